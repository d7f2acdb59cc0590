#include "core/settings_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qurel::core {

namespace {

int g_depth = 0; // a sync inside a sync of this process holds the locks already
std::chrono::milliseconds g_patience = kSettingsLockPatience;
std::function<void()> g_wait_observer;

// Tells the observer once that a sync waits.
class WaitTeller {
public:
    void begins() {
        if (!told_ && g_wait_observer) g_wait_observer();
        told_ = true;
    }

private:
    bool told_ = false;
};

// The longest pause between two tries at the folder's lock.
constexpr int kLongestPauseMs = 100;

// flock without waiting, again after a signal.
int try_lock_folder(int fd) {
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    return locked;
}

// The folder's lock on fd before the deadline: 1 taken, 0 none to be had here (a file system
// without locks), -1 another copy held it until the deadline. Tries again after a pause that
// grows, never past the deadline.
int lock_folder_before(int fd, const QDeadlineTimer& deadline, WaitTeller& wait) {
    int pause_ms = 5;
    for (;;) {
        if (try_lock_folder(fd) == 0) return 1;
        if (errno != EWOULDBLOCK) return 0;
        const qint64 left = deadline.remainingTime();
        if (left <= 0) return -1;
        wait.begins();
        QThread::msleep(ulong(std::min<qint64>(pause_ms, left)));
        pause_ms = std::min(pause_ms * 2, kLongestPauseMs);
    }
}

} // namespace

void set_settings_lock_patience(std::chrono::milliseconds patience) { g_patience = patience; }

std::chrono::milliseconds settings_lock_patience() { return g_patience; }

void set_settings_lock_wait_observer(std::function<void()> observer) {
    g_wait_observer = std::move(observer);
}

SettingsSyncLock::SettingsSyncLock(const QString& settings_file,
                                   std::chrono::milliseconds patience) {
    if (g_depth++ > 0) {
        nested_ = true;
        return;
    }
    const QDeadlineTimer deadline(patience);
    WaitTeller wait;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_file).absolutePath());
    folder_fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ >= 0) {
        const int locked = lock_folder_before(folder_fd_, deadline, wait);
        if (locked <= 0) {
            ::close(folder_fd_);
            folder_fd_ = -1;
        }
        if (locked < 0) {
            outcome_ = Outcome::Busy;
            return;
        }
    }
    file_lock_ = std::make_unique<QLockFile>(settings_file + QStringLiteral(".lock"));
    if (file_lock_->tryLock(0)) return;
    if (file_lock_->error() == QLockFile::LockFailedError && deadline.remainingTime() > 0) {
        wait.begins();
        if (file_lock_->tryLock(int(std::max<qint64>(deadline.remainingTime(), 0)))) return;
    }
    outcome_ =
        file_lock_->error() == QLockFile::LockFailedError ? Outcome::Busy : Outcome::Unwritable;
    let_go();
}

SettingsSyncLock::~SettingsSyncLock() {
    --g_depth;
    if (!nested_) let_go();
}

void SettingsSyncLock::let_go() {
    file_lock_.reset(); // unlocks a lock it holds
    if (folder_fd_ >= 0) ::close(folder_fd_);
    folder_fd_ = -1;
}

} // namespace qurel::core
