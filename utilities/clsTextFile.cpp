/*
 * Writes a text file line by line through a POSIX file descriptor, and deletes files by a name
 * pattern. Create_File opens the descriptor that Write_Line and Close_File then use; a negative
 * fileNumber_ means that no file is open. Failures of these three are shown in a message box and
 * returned as false, while Kill_Files reports through its result alone.
 */
#include "utilities/clsTextFile.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/EventDispatch.h"
#include "shared/core/MessageService.h"
#include "shared/core/RuntimeError.h"
#include "utilities/core/Wildcard.h"

namespace fs = std::filesystem;

namespace {
// Whether this system's file names tell capitals from small letters.
constexpr bool kNamesKeepCase =
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    false;
#else
    true;
#endif
}  // namespace

clsTextFile::~clsTextFile() {
    // Closes without a message, unlike Close_File.
    if (fileNumber_ >= 0) ::close(fileNumber_);
}

bool clsTextFile::DeleteWithWildCard(const QString& pattern) { return Kill_Files(pattern); }

QString clsTextFile::LocalTempPath() const { return Get_Temp_Path(); }

bool clsTextFile::FileClose() { return Close_File(); }

bool clsTextFile::FileCreate(const QString& path) { return Create_File(path); }

bool clsTextFile::WriteLine(const QString& text) { return Write_Line(text); }

QString clsTextFile::Get_Temp_Path() const { return Cut_At_Nul(QDir::tempPath()) + "/"; }

bool clsTextFile::Kill_Files(const QString& pattern) {
    // Only the last part is a pattern; the folder is taken as written.
    const qsizetype slash = pattern.lastIndexOf('/');
    // No slash means the current folder, a slash only at the start means the root, and "/x/a*"
    // gives "/x".
    const QString folder = slash < 0 ? QString(".") : slash == 0 ? QString("/") : pattern.left(slash);
    const std::string names = pattern.mid(slash + 1).toStdString();
    // A pattern that is empty or ends in a slash names no files.
    if (names.empty()) return false;

    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.toStdString()), ec);
    if (ec) return false;
    bool matched = false;
    bool allGone = true;
    for (const fs::directory_entry& entry : it) {
        std::error_code statusError;
        // Links are not followed: a matching link is removed itself and its target stays. Folders
        // are skipped even when their names match.
        const fs::file_status status = entry.symlink_status(statusError);
        if (statusError || !(fs::is_regular_file(status) || fs::is_symlink(status))) continue;
        if (!matchesWildcard(names, entry.path().filename().string(), kNamesKeepCase)) continue;
        matched = true;
        std::error_code removeError;
        // A failure does not stop the loop, so the other matches are still deleted. A file that
        // has vanished in the meantime also makes remove return false and counts as a failure.
        if (!fs::remove(entry.path(), removeError)) allGone = false;
    }
    return matched && allGone;
}

bool clsTextFile::Create_File(const QString& path) {
    // A failed close shows its own message, and the new file is created all the same.
    if (fileNumber_ >= 0) Close_File();
    doEvents();
    // Opening truncates: the old contents go only once the new file is there.
    const int fd = path.contains(QChar(0)) ? -1
                                           : ::open(path.toUtf8().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        showFailure(path.isEmpty() || path.contains(QChar(0)) ? ENOENT : errno, "Text File Creation Error ...", path);
        return false;
    }
    fileNumber_ = fd;
    fileName_ = path;
    return true;
}

bool clsTextFile::Close_File() {
    if (fileNumber_ < 0) {
        showFailure(EBADF, "Error Closing:." + fileName_, QString());
        return false;
    }
    const int fd = fileNumber_;
    // Forgotten before closing, so that neither a second call nor the destructor closes the number
    // again. It may by then belong to another file, since Linux frees it even when close reports
    // an error.
    fileNumber_ = -1;
    if (::close(fd) != 0) {
        showFailure(errno, "Error Closing:." + fileName_, QString());
        return false;
    }
    return true;
}

bool clsTextFile::Write_Line(const QString& text) {
    const int fd = fileNumber_;
    if (fd < 0) {
        showFailure(EBADF, "Error Writing to " + fileName_, QString());
        return false;
    }
    const QByteArray line = text.toUtf8() + "\r\n";
    qsizetype done = 0;
    while (done < line.size()) {
        // write may take fewer bytes than it was given: if 4 of 10 go out, the next turn sends the
        // other 6 from offset 4.
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        // A signal arrived before anything was written, so the same bytes are sent again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A return of 0 sets no errno, so it is reported as a full disk. Part of the line may
            // already be in the file.
            showFailure(n < 0 ? errno : ENOSPC, "Error Writing to " + fileName_, QString());
            return false;
        }
        done += n;
    }
    return true;
}

QString clsTextFile::Cut_At_Nul(const QString& text) {
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

void clsTextFile::showFailure(int systemError, const QString& title, const QString& after) {
    const FileError error = fileErrorOf(systemError);
    const std::string prompt = "Error " + std::to_string(error.number) + "\r\n\r\n" + error.description + "\r\n" +
                               after.toStdString();
    showMessage(prompt, Msg::OkOnly | Msg::Exclamation, title.toStdString());
}
