#include "core/settings/lock.h"
#include "core/settings/companions.h"
#include "core/settings/test_hooks.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

int g_depth = 0; // a sync inside a sync of this process holds the locks already
std::chrono::milliseconds g_patience = kSettingsLockPatience;
std::function<void()> g_wait_observer;

// The pause between two tries at a lock another copy holds: short, and the shorter the longer
// the copy has waited, so that of the copies waiting the one that waited longest most likely
// takes the lock when it comes free (no copy waits its turn for ever behind newer ones).
constexpr qint64 kLongestPauseMs = 8;
constexpr qint64 kPauseShortensEveryMs = 125;
qint64 pause_after(qint64 waited_ms) {
    return std::max<qint64>(1, kLongestPauseMs - waited_ms / kPauseShortensEveryMs);
}
// How long a copy that let go of the locks leaves them to the copies that wait for them, before
// it takes them again: long enough for each of them to try once, and no shorter than it held
// them itself (on a busy machine a waiting copy may get the processor only that late). Only a
// copy that had to wait for them lately leaves them so (where no other copy saves, none waits).
constexpr std::chrono::milliseconds kTurn{5};
constexpr std::chrono::milliseconds kLately{2000};

// When this copy last let go of the locks, and last had to wait for them (not valid: not yet).
QElapsedTimer& last_let_go() {
    static QElapsedTimer timer;
    return timer;
}
qint64 g_last_hold_ms = 0; // how long it held them then
QElapsedTimer& last_wait() {
    static QElapsedTimer timer;
    return timer;
}

// Notes that a sync waits, and tells the observer once.
class WaitTeller {
public:
    void begins() {
        last_wait().start();
        if (!told_ && g_wait_observer) g_wait_observer();
        told_ = true;
    }

private:
    bool told_ = false;
};

// What one try at a lock gave.
enum class Try {
    Taken,
    Busy,  // another copy holds it
    Failed // none to be had here
};

// Tries at a lock until it is taken, fails, or the deadline comes (Busy).
Try keep_trying(const QDeadlineTimer& deadline, WaitTeller& wait,
                const std::function<Try()>& attempt) {
    QElapsedTimer waited;
    for (;;) {
        const Try tried = attempt();
        if (tried != Try::Busy) return tried;
        const qint64 left = deadline.remainingTime();
        if (left <= 0) return Try::Busy;
        wait.begins();
        if (!waited.isValid()) waited.start();
        QThread::msleep(ulong(std::min(pause_after(waited.elapsed()), left)));
    }
}

// flock without waiting, again after a signal. A file system without locks has none to give.
Try try_flock(int fd) {
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) return Try::Taken;
    return errno == EWOULDBLOCK ? Try::Busy : Try::Failed;
}

// Where this copy let go of the locks just now and other copies save too, the copies waiting
// for them take them first.
void give_waiting_copies_their_turn(const QDeadlineTimer& deadline) {
    const QElapsedTimer& let_go = last_let_go();
    if (!let_go.isValid() || !last_wait().isValid() || last_wait().elapsed() > kLately.count())
        return;
    const qint64 turn = std::max<qint64>(kTurn.count(), g_last_hold_ms);
    const qint64 left = std::min(turn - let_go.elapsed(), deadline.remainingTime());
    if (left > 0) QThread::msleep(ulong(left));
}

// Whether a lock of QLockFile's holds the lock file now (it keeps the file locked while it
// holds it): Unknown where the file system takes no such lock.
enum class Holding {
    Held,
    Free,
    Unknown
};
Holding holding(const QString& lock_file) {
    const int fd = ::open(QFile::encodeName(lock_file).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Holding::Free;
    const Try tried = try_flock(fd);
    ::close(fd); // (lets go of the lock where it took it)
    return tried == Try::Busy    ? Holding::Held
           : tried == Try::Taken ? Holding::Free
                                 : Holding::Unknown;
}

// Whether a live process holds the lock file another holds: a copy on another machine that
// shares the folder, or one here that holds its lock. One that is empty was left by a copy that
// ended while it made it; one that names a process (whichever, this one too) that holds no lock
// of the file was left by a copy that ended, or by an earlier run that had its number. Each is
// a lock left behind.
bool names_live_owner(const QLockFile& lock, const QString& lock_file) {
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) return true;
    switch (holding(lock_file)) {
    case Holding::Held:
        return true;
    case Holding::Free:
        return false;
    case Holding::Unknown:
        break;
    }
    return pid > 0 && pid != qint64(::getpid()) && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

// Whether the lock file names this process.
bool names_this_process(const QLockFile& lock) {
    qint64 pid = 0;
    QString host, app;
    return lock.getLockInfo(&pid, &host, &app) && pid == qint64(::getpid()) &&
           (host.isEmpty() || host == QSysInfo::machineHostName());
}

// Whether this process may remove the lock file as QLockFile removes one left behind: it opens
// the file for writing, and removes it from its folder (which it may write; in a sticky folder,
// mode 1777, where it owns the file or the folder, or is root).
bool may_remove(const QString& file) {
    const QByteArray native = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0 ||
        ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return false;
    struct stat dir {
    }, st{};
    if (::stat(folder.constData(), &dir) != 0 || !(dir.st_mode & S_ISVTX)) return true;
    const uid_t me = ::geteuid();
    return me == 0 || me == dir.st_uid ||
           (::lstat(native.constData(), &st) == 0 && st.st_uid == me);
}

// The files QLockFile opens for the lock of a settings file: the lock file, and the lock of its
// removal (and of that lock's removal, in turn) where a copy killed during a removal left them.
QStringList lock_files(const QString& lock_file) {
    QStringList files{lock_file};
    for (int depth = 0; depth < kDeepestLockRemoval; ++depth)
        files.append(files.back() + QStringLiteral(".rmlock"));
    return files;
}

// The first of the lock's files that is there and is no plain file (a folder, a link, a FIFO or
// a device): QLockFile would open it to read who holds it (a FIFO keeps the reader waiting for
// ever, a link to a device may never end) and could never remove it. Empty where there is none.
QString no_plain_lock_file(const QString& lock_file) {
    for (const QString& file : lock_files(lock_file)) {
        struct stat st {};
        if (::lstat(QFile::encodeName(file).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return file;
    }
    return QString();
}

// How long until QLockFile takes a lock file left behind for stale: once its time is further
// than the stale time from the clock's, either way (a file dated ahead of the clock lapses that
// much later).
std::chrono::seconds lapse_time(const QString& file, std::chrono::milliseconds stale) {
    const QFileInfo info(file);
    if (!info.exists()) return std::chrono::seconds(0);
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTimeUtc());
    const qint64 left = -age > stale.count() ? 0 : stale.count() - age;
    return std::chrono::seconds(left <= 0 ? 0 : (left + 999) / 1000);
}

// The locks QLockFile takes while it removes a lock file that a copy which ended left (and, for
// the removal of such a lock, its own in turn), where a copy that ended during a removal left
// them: each taken and let go (which removes it) unless a live process holds it. Nothing else
// would ever remove them.
void clear_left_removal_locks(const QString& lock_file) {
    const QStringList files = lock_files(lock_file);
    for (qsizetype i = 1; i < files.size(); ++i) {
        if (!QFileInfo::exists(files[i])) continue;
        QLockFile left(files[i]);
        if (left.tryLock(0)) left.unlock();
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
    take(settings_file, patience);
}

void SettingsSyncLock::take(const QString& settings_file, std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    give_waiting_copies_their_turn(deadline);
    WaitTeller wait;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_file).absolutePath());
    folder_fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ >= 0) {
        const Try locked = keep_trying(deadline, wait, [this] { return try_flock(folder_fd_); });
        if (locked != Try::Taken) {
            ::close(folder_fd_);
            folder_fd_ = -1;
        }
        if (locked == Try::Busy) {
            outcome_ = Outcome::Busy;
            return;
        }
    }
    lock_file_ = settings_lock_name(settings_file);
    file_lock_ = std::make_unique<QLockFile>(lock_file_);
    QString no_plain_file;
    const Try locked = keep_trying(deadline, wait, [this, &no_plain_file] {
        // (looked at before each try: QLockFile would open it)
        no_plain_file = no_plain_lock_file(lock_file_);
        if (!no_plain_file.isEmpty()) return Try::Failed;
        if (file_lock_->tryLock(0)) return Try::Taken;
        if (file_lock_->error() != QLockFile::LockFailedError) return Try::Failed;
        // (one an earlier run with this process's number left goes at once)
        if (names_this_process(*file_lock_) && holding(lock_file_) == Holding::Free &&
            file_lock_->removeStaleLockFile() && file_lock_->tryLock(0))
            return Try::Taken;
        return Try::Busy;
    });
    if (locked == Try::Taken) {
        held_.start();
        clear_left_removal_locks(lock_file_);
        return;
    }
    const std::chrono::milliseconds stale(file_lock_->staleLockTime());
    if (!no_plain_file.isEmpty()) {
        outcome_ = Outcome::NoPlainFile;
        lock_file_ = no_plain_file;
    } else if (locked == Try::Failed) {
        outcome_ = Outcome::Unwritable;
    } else if (names_live_owner(*file_lock_, lock_file_)) {
        outcome_ = Outcome::Busy;
    } else if (!may_remove(lock_file_)) {
        outcome_ = Outcome::Stuck;
    } else {
        outcome_ = Outcome::LeftBehind;
        lapses_in_ = std::max(lapse_time(lock_file_, stale),
                              lapse_time(lock_file_ + QStringLiteral(".rmlock"), stale));
    }
    let_go();
}

SettingsSyncLock::~SettingsSyncLock() {
    --g_depth;
    if (nested_) return;
    let_go();
    if (outcome_ != Outcome::Held) return;
    g_last_hold_ms = held_.elapsed();
    last_let_go().start();
}

void SettingsSyncLock::let_go() {
    file_lock_.reset(); // unlocks a lock it holds
    if (folder_fd_ >= 0) ::close(folder_fd_);
    folder_fd_ = -1;
}

} // namespace qurel::core
