/*
 * Creates a file through an unnamed O_TMPFILE descriptor or, failing that, an exclusive named one;
 * the caller fills it with write_all through fd(), then calls take_name or discard.
 */
#include "core/settings/new_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qurel::core {

NewFile::NewFile(const QByteArray& folder, const QByteArray& name, mode_t mode) {
    fd_ = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // (a nameless file takes its name through /proc)
    nameless_ = fd_ >= 0 && ::access("/proc/self/fd", X_OK) == 0;
    if (fd_ >= 0 && !nameless_) ::close(fd_);
    // O_EXCL makes this fail where the name exists, so another's file is never opened or cut
    // short.
    if (!nameless_) fd_ = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
}

NewFile::~NewFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool NewFile::take_name(const QByteArray& name) const {
    if (!nameless_) return true;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
    // linkat replaces nothing: a name already taken gives false.
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

void NewFile::discard(const QByteArray& name) {
    const int error = errno;
    // Without a descriptor the name may be another's file, so it stays.
    if (fd_ >= 0 && !nameless_) ::unlink(name.constData());
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    errno = error;
}

bool write_all(int fd, const QByteArray& content, off_t offset) {
    qsizetype done = 0;
    while (done < content.size()) {
        const char* from = content.constData() + done;
        const size_t size = size_t(content.size() - done);
        // After 4 of 10 bytes, the next pass writes 6, with pwrite at offset + 4.
        const ssize_t n =
            offset < 0 ? ::write(fd, from, size) : ::pwrite(fd, from, size, offset + done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

} // namespace qurel::core
