#include "shared/core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

bool writeFileReplacing(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".part";
    struct stat old {};
    const bool replacing = ::stat(path.c_str(), &old) == 0;
    errno = 0;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    int reason = 0;  // errno of the first step that failed: the clean-up must not hide it
    const auto failed = [&reason] { reason = errno ? errno : EIO; };
    if (!writeAll(fd, bytes)) failed();
    else if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) failed();
    // On disk before the move: a full disk may only say so when the data is written out.
    else if (::fsync(fd) != 0) failed();
    if (::close(fd) != 0 && reason == 0) failed();
    if (reason == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) failed();
    if (reason == 0) return true;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}
