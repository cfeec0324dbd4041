/*
 * Finds the system information tool through the registry and starts it. startTool reads the tool's
 * full path first and, only when that cannot be read, its folder, to which the file name is added.
 * Launch_System_Info shows the same message whether the start returned false or threw a standard
 * exception.
 */
#include "platform/SystemInfo.h"

#include <QFileInfo>
#include <exception>

#include "platform/ProgramLauncher.h"
#include "platform/SystemRegistry.h"
#include "shared/core/MessageService.h"

const char* const kSystemInfoUnavailable = "System Information Is Unavailable At This Time";

namespace {
const QString kRootKey = QStringLiteral("HKEY_LOCAL_MACHINE");
const QString kToolPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolPathValue = QStringLiteral("PATH");
const QString kToolFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kToolFolderValue = QStringLiteral("MSINFO");
const QString kToolFileName = QStringLiteral("MSINFO32.EXE");

// Room for the text and its terminator.
constexpr qsizetype kValueBufferBytes = 1024;

bool startTool() {
    QString path;
    // A path that was read settles the matter: if it does not start, the folder is not tried.
    if (Read_Registry_Value(kRootKey, kToolPathKey, kToolPathValue, path)) return startProgram(path);
    QString folder;
    if (!Read_Registry_Value(kRootKey, kToolFolderKey, kToolFolderValue, folder)) return false;
    const QString tool = folder + QLatin1Char('/') + kToolFileName;
    return QFileInfo(tool).isFile() && startProgram(tool);
}
}  // namespace

bool Read_Registry_Value(const QString& root, const QString& keyPath, const QString& valueName, QString& value) {
    // Cleared first, so that each failure below leaves the value empty.
    value.clear();
    const std::optional<QByteArray> stored = SystemRegistry::storedValue(root, keyPath, valueName);
    if (!stored) return false;
    // The text and its terminator must fit the buffer; the terminator is not part of the value.
    if (stored->size() + 1 > kValueBufferBytes) return false;
    // A text of 1023 bytes still fits with its terminator, one of 1024 does not. Bytes are
    // counted, so non-ASCII text reaches the limit with fewer characters.
    value = QString::fromUtf8(*stored);
    return true;
}

void Launch_System_Info() {
    bool started = false;
    try {
        started = startTool();
    } catch (const std::exception&) {
        started = false;
    }
    if (!started) showMessage(kSystemInfoUnavailable, Msg::OkOnly);
}
