#include "core/settings/lock_file.h"
#include "core/settings/companions.h"
#include "core/settings/open_file.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qurel::core {

namespace {

// What a lock file says of its maker, in QLockFile's form (a line each): its process number,
// program and machine, and the machine's and the boot's own numbers.
struct Maker {
    qint64 pid = 0; // 0: none yet (the maker may be writing it now)
    QString host;
    QByteArray machine_id;
    QByteArray boot_id;
};

Maker read_maker(int fd) {
    char buffer[4096];
    ssize_t got;
    do
        got = ::pread(fd, buffer, sizeof buffer, 0);
    while (got < 0 && errno == EINTR);
    Maker maker;
    if (got <= 0) return maker;
    const QList<QByteArray> lines = QByteArray(buffer, got).split('\n');
    bool ok = false;
    maker.pid = lines.value(0).toLongLong(&ok);
    if (!ok) maker.pid = 0;
    maker.host = QString::fromUtf8(lines.value(2));
    maker.machine_id = lines.value(3);
    maker.boot_id = lines.value(4);
    return maker;
}

// This process as a lock file names its maker (read once a process: a child made by fork
// alone, which has a number of its own, never saves).
const QByteArray& this_maker() {
    static const QByteArray maker = [] {
        char exe[PATH_MAX];
        const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        const QByteArray program =
            length > 0 ? QFileInfo(QFile::decodeName(QByteArray(exe, length))).fileName().toUtf8()
                       : QByteArray();
        return QByteArray::number(qint64(::getpid())) + '\n' + program + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
               QSysInfo::bootUniqueId() + '\n';
    }();
    return maker;
}

// Whether the maker of a lock that no process holds has ended for certain: the machine has
// started anew since it made the lock, or, on this machine, its number names no process (or
// this very one, which holds no lock of it: an earlier run that had its number). Another
// user's live process is alive too, though this one may not signal it.
bool maker_ended(const Maker& maker) {
    if (!maker.machine_id.isEmpty() && maker.machine_id == QSysInfo::machineUniqueId() &&
        !maker.boot_id.isEmpty() && maker.boot_id != QSysInfo::bootUniqueId())
        return true;
    if (!maker.host.isEmpty() && maker.host != QSysInfo::machineHostName()) return false;
    if (maker.pid <= 0 || maker.pid > qint64(INT_MAX)) return false;
    if (maker.pid == qint64(::getpid())) return true;
    return ::kill(pid_t(maker.pid), 0) != 0 && errno == ESRCH;
}

// Whether the maker of a lock on a file system that keeps no flock runs still (for all this
// process can tell).
bool maker_runs(const Maker& maker) {
    if (maker.pid <= 0 || maker_ended(maker)) return false;
    return maker.host.isEmpty() || maker.host == QSysInfo::machineHostName();
}

// How long until a lock no process holds, whose maker may still run, lapses: half a minute
// from its file's time, either way (a file dated ahead of the clock lapses that much later).
std::chrono::seconds lapse_time(const struct stat& st) {
    const QDateTime made =
        QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
    const qint64 age = made.msecsTo(QDateTime::currentDateTimeUtc());
    const qint64 lapse = SettingsLockFile::kLapse.count();
    const qint64 left = -age > lapse ? 0 : lapse - age;
    return std::chrono::seconds(left <= 0 ? 0 : (left + 999) / 1000);
}

// Whether this process may remove the file from its folder: the folder is writable for it, and
// where it is sticky (mode 1777), it owns the file or the folder, or is root.
bool may_remove(const QByteArray& file) {
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(file)).absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    struct stat dir {
    }, st{};
    if (::stat(folder.constData(), &dir) != 0 || !(dir.st_mode & S_ISVTX)) return true;
    const uid_t me = ::geteuid();
    return me == 0 || me == dir.st_uid || (::lstat(file.constData(), &st) == 0 && st.st_uid == me);
}

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

Flock try_flock(int fd) {
    int locked;
    do
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked == 0) return Flock::Taken;
    return errno == EWOULDBLOCK ? Flock::Busy : Flock::None;
}

SettingsLockFile::SettingsLockFile(QString lock_file, int depth)
    : lock_file_(std::move(lock_file)), depth_(depth) {}

SettingsLockFile::~SettingsLockFile() {
    if (fd_ < 0) return;
    // Removed while still locked, so that no other copy can take it for one left behind
    // between its last lock and its removal; only where the name still gives this very file.
    const QByteArray native = QFile::encodeName(lock_file_);
    struct stat mine {
    }, named{};
    if (::fstat(fd_, &mine) == 0 && ::lstat(native.constData(), &named) == 0 &&
        same_file(mine, named))
        ::unlink(native.constData());
    ::close(fd_);
}

SettingsLockFile::Found SettingsLockFile::try_take() {
    if (fd_ >= 0) return Found::Taken;
    const QByteArray native = QFile::encodeName(lock_file_);
    lapses_in_ = std::chrono::seconds(0);
    found_at_ = lock_file_;
    for (int tries = 0; tries < 2; ++tries) { // (again once where one left behind was removed)
        // (the permissions the umask leaves, as QLockFile gives its own: a QLockFile of a user
        // who may write the settings file then may clear it where it was left behind)
        OpenFile made(
            ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
        if (made.fd() < 0) {
            if (errno != EEXIST) return Found::Unwritable;
            const Found found = look_at_held();
            if (found != Found::Taken) return found; // (Taken: it was removed)
            continue;
        }
        // Locked before it names this process: until then no copy takes it for one left
        // behind, as it names none.
        if (try_flock(made.fd()) == Flock::Busy) { // (another copy looks at it this moment)
            remove_if_named(made.fd());
            return Found::Busy;
        }
        const QByteArray& maker = this_maker();
        if (::pwrite(made.fd(), maker.constData(), size_t(maker.size()), 0) != maker.size()) {
            ::unlink(native.constData());
            return Found::Unwritable;
        }
        fd_ = made.release();
        return Found::Taken;
    }
    return Found::Busy;
}

// The lock file is there: says what holds it, or removes it where it was left behind by a
// process that has ended, or lapsed (Taken: removed, for a try anew).
SettingsLockFile::Found SettingsLockFile::look_at_held() {
    const QByteArray native = QFile::encodeName(lock_file_);
    struct stat named {};
    if (::lstat(native.constData(), &named) != 0)
        return errno == ENOENT ? Found::Busy : Found::Unwritable; // (gone meanwhile: try anew)
    // A folder, a link, a FIFO or a device is never opened: a FIFO would keep the look waiting
    // for ever, a link to a device might never end.
    if (!S_ISREG(named.st_mode)) return Found::NoPlainFile;
    OpenFile held(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat opened {};
    if (held.fd() < 0) // (one this user may not read: made by another user's program)
        return errno == EACCES ? Found::Unreadable : Found::Busy; // (Busy: gone meanwhile)
    if (::fstat(held.fd(), &opened) != 0 || !same_file(opened, named)) return Found::Busy;
    const Flock flocked = try_flock(held.fd());
    if (flocked == Flock::Busy) return Found::Busy; // a live process holds it
    // (its holder removed it as it let go, after this look opened it: a try anew)
    struct stat now {};
    if (::lstat(native.constData(), &now) != 0 || !same_file(now, opened)) return Found::Busy;
    const Maker maker = read_maker(held.fd());
    if (flocked == Flock::None && maker_runs(maker)) return Found::Busy;
    // (one this user may not remove never lapses for it, however fresh it is kept)
    if (!may_remove(native)) return Found::Stuck;
    if (!maker_ended(maker)) {
        lapses_in_ = lapse_time(named);
        if (lapses_in_.count() > 0) return Found::LeftBehind;
    }
    return remove_left_behind(held.fd());
}

// Removes the lock left behind that fd has open (and locked, where the file system keeps such
// locks), under the lock of its removal, as QLockFile removes one: Taken where it is gone.
SettingsLockFile::Found SettingsLockFile::remove_left_behind(int fd) {
    if (depth_ >= kDeepestLockRemoval) return Found::Busy; // (removals that deep: waited for)
    SettingsLockFile removal(lock_file_ + QStringLiteral(".rmlock"), depth_ + 1);
    const Found removing = removal.try_take();
    if (removing != Found::Taken) {
        // (another process removes it now, or the lock of its removal was left behind, or is
        // none to be taken)
        found_at_ = removal.found_at();
        lapses_in_ = removal.lapses_in();
        return removing;
    }
    return remove_if_named(fd) ? Found::Taken : Found::Stuck;
}

// Removes the lock file fd has open (locked), where its name still gives that very file (no
// other copy removed it and made one anew meanwhile). False where this user may not remove it.
bool SettingsLockFile::remove_if_named(int fd) {
    const QByteArray native = QFile::encodeName(lock_file_);
    struct stat locked {
    }, named{};
    if (::fstat(fd, &locked) != 0 || ::lstat(native.constData(), &named) != 0 ||
        !same_file(locked, named))
        return true; // (gone already: a try anew)
    return ::unlink(native.constData()) == 0 || errno == ENOENT;
}

} // namespace qurel::core
