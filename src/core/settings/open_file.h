// A file descriptor closed where it goes out of scope, errno kept as it was, so that a caller
// that returns on a failure still says why.
#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace qurel::core {

class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() {
        if (fd_ < 0) return;
        const int error = errno;
        ::close(fd_);
        errno = error;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int fd() const { return fd_; } // -1 where none was opened
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace qurel::core
