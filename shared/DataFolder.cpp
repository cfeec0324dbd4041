/*
 * Prepares the folder for reports; gDataPath is set as the very last step, so every failure shows
 * its message and returns with the path as it was.
 */
#include "shared/DataFolder.h"

#include <QDir>
#include <QFileInfo>

#include "platform/AppPaths.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"

namespace {
const char* const kDataFolderName = "CorvaneWin21";

}  // namespace

// QFileInfo::exists follows symbolic links, so a link whose target is gone counts as missing.
bool Path_Exists(const QString& path) { return !path.isEmpty() && QFileInfo::exists(path); }

void Setup_Data_Folder() {
    auto& session = ModMain().SessionState;
    const QString documents = documentsFolder();
    if (documents.isEmpty()) {
        showAdministratorError(76, "Path not found");
        return;
    }
    // The slash is added only where the documents path does not already end in one.
    const QString path = documents.endsWith('/') ? documents + kDataFolderName : documents + '/' + kDataFolderName;
    // A file of that name is no data folder; a missing documents folder is created with it.
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        showAdministratorError(75, "Path/File access error");
        return;
    }
    if (!info.exists() && !QDir().mkpath(path)) {
        showAdministratorError(75, "Path/File access error");
        return;
    }
    session.gDataPath = path.toStdString();
}
