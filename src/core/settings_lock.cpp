#include "core/settings_lock.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qurel::core {

namespace {
int g_depth = 0; // a sync inside a sync of this process holds the lock already
}

SettingsSyncLock::SettingsSyncLock(const QString& settings_file) {
    if (g_depth++ > 0) return;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_file).absolutePath());
    fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int locked;
    do
        locked = ::flock(fd_, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) { // no lock to be had here (a file system without locks)
        ::close(fd_);
        fd_ = -1;
    }
}

SettingsSyncLock::~SettingsSyncLock() {
    --g_depth;
    if (fd_ >= 0) ::close(fd_); // lets go of the lock
}

} // namespace qurel::core
