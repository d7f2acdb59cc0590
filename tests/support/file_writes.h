// Counts how often the program writes one file, as inotify reports it from the outside.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <sys/inotify.h>
#include <unistd.h>

// Counts the writes of one file's content from now on, as inotify reports them: a file moved
// onto its name or linked in under it (the atomic writer's ways), or the file written in place
// and closed. Opening it for writing without writing (a check that it can be written) is none.
class FileWrites {
public:
    explicit FileWrites(const QString& path)
        : name_(QFile::encodeName(QFileInfo(path).fileName())) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        constexpr uint32_t kEvents = IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE;
        if (fd_ >= 0 && inotify_add_watch(fd_, folder.constData(), kEvents) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileWrites() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileWrites(const FileWrites&) = delete;
    FileWrites& operator=(const FileWrites&) = delete;

    bool watching() const { return fd_ >= 0; }
    int count() {
        alignas(inotify_event) char buffer[4096];
        ssize_t n = 0;
        while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0)
            for (const char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && name_ == e->name) note(e->mask);
                p += sizeof(inotify_event) + e->len;
            }
        return count_;
    }

private:
    void note(uint32_t mask) {
        if (mask & (IN_CREATE | IN_MOVED_TO)) {
            ++count_;
            created_ = true;
        }
        if (mask & IN_MODIFY) modified_ = true;
        if (mask & IN_CLOSE_WRITE) {
            if (modified_ && !created_) ++count_;
            modified_ = created_ = false;
        }
    }

    QByteArray name_;
    int fd_ = -1;
    int count_ = 0;
    bool created_ = false, modified_ = false;
};
