#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {
QString& programOverride() {
    static QString folder;
    return folder;
}
QString& documentsOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    return programOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programOverride();
}

QString documentsFolder() {
    return documentsOverride().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : documentsOverride();
}

void setProgramFolderOverride(const QString& folder) { programOverride() = folder; }
void setDocumentsFolderOverride(const QString& folder) { documentsOverride() = folder; }
