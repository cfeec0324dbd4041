#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <optional>

namespace {
QString& programOverride() {
    static QString folder;
    return folder;
}
// Set, even to an empty text, it replaces the system's answer (empty: no documents folder known).
std::optional<QString>& documentsOverride() {
    static std::optional<QString> folder;
    return folder;
}
}  // namespace

QString programFolder() {
    return programOverride().isEmpty() ? QCoreApplication::applicationDirPath() : programOverride();
}

QString documentsFolder() {
    return documentsOverride() ? *documentsOverride()
                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void setProgramFolderOverride(const QString& folder) { programOverride() = folder; }
void setDocumentsFolderOverride(const QString& folder) { documentsOverride() = folder; }
