// The lock every copy of the program takes on the settings file's folder for its sync, held by
// a test as another copy holds it while it saves its settings.
#pragma once

#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

class SettingsFolderLock {
public:
    explicit SettingsFolderLock(const QString& folder) {
        fd_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        held_ = fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0;
    }
    ~SettingsFolderLock() { let_go(); }
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;

    bool holds() const { return held_; }
    void let_go() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        held_ = false;
    }

private:
    int fd_ = -1;
    bool held_ = false;
};
