#include "core/settings_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace qurel::core {

namespace {

int g_depth = 0; // a sync inside a sync of this process holds the lock already
std::chrono::milliseconds g_patience = kSettingsLockPatience;

// flock that goes on after a signal.
int lock_folder(int fd, int how) {
    int locked;
    do
        locked = ::flock(fd, how);
    while (locked != 0 && errno == EINTR);
    return locked;
}

// A wait for the folder's lock on a thread of its own, so that the sync waits no longer than
// the patience. What the thread touches lives until it ends; a lock it gets after the sync gave
// up is let go at once.
struct LockWait {
    std::mutex mutex;
    std::condition_variable done_cv;
    int fd = -1;
    bool done = false;
    bool locked = false;
    bool abandoned = false;
};

// The folder's lock on fd within the patience: 1 taken, 0 none to be had here (a file system
// without locks), -1 another copy held it for longer. fd is the caller's to close unless -1 is
// returned (the thread closes it then).
int lock_within_patience(int fd) {
    if (lock_folder(fd, LOCK_EX | LOCK_NB) == 0) return 1;
    if (errno != EWOULDBLOCK) return 0;
    auto wait = std::make_shared<LockWait>();
    wait->fd = fd;
    std::thread([wait] {
        const bool locked = lock_folder(wait->fd, LOCK_EX) == 0;
        const std::lock_guard<std::mutex> guard(wait->mutex);
        wait->done = true;
        wait->locked = locked;
        if (wait->abandoned) ::close(wait->fd); // lets go of a lock nobody waits for now
        wait->done_cv.notify_all();
    }).detach();
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (!wait->done_cv.wait_for(guard, g_patience, [&] { return wait->done; })) {
        wait->abandoned = true;
        return -1;
    }
    return wait->locked ? 1 : 0;
}

} // namespace

void set_settings_lock_patience(std::chrono::milliseconds patience) { g_patience = patience; }

SettingsSyncLock::SettingsSyncLock(const QString& settings_file) {
    if (g_depth++ > 0) return;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_file).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    switch (lock_within_patience(fd)) {
    case 1:
        fd_ = fd;
        break;
    case 0:
        ::close(fd);
        break;
    default:
        timed_out_ = true; // the waiting thread owns fd now
        break;
    }
}

SettingsSyncLock::~SettingsSyncLock() {
    --g_depth;
    if (fd_ >= 0) ::close(fd_); // lets go of the lock
}

bool settings_file_lock_free(const QString& settings_file) {
    QLockFile lock(settings_file + QStringLiteral(".lock"));
    if (!lock.tryLock(int(g_patience.count()))) return false;
    lock.unlock();
    return true;
}

} // namespace qurel::core
