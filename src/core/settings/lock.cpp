#include "core/settings/lock.h"
#include "core/settings/companions.h"
#include "core/settings/lock_file.h"
#include "core/settings/test_hooks.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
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

// The locks of a removal (QLockFile's, an earlier edition's, or this program's) that a process
// which ended during a removal left beside the lock file, however deep the removals went: each
// taken and so let go of, unless a process holds it, as a lock left behind is. Nothing else
// would ever remove them. One that is no plain file is no lock of a removal, and stays.
void clear_left_removal_locks(const QString& lock_file) {
    QString removal = lock_file;
    for (int depth = 1; depth <= kDeepestLockRemoval; ++depth) {
        removal += QStringLiteral(".rmlock");
        struct stat st {};
        if (::lstat(QFile::encodeName(removal).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        SettingsLockFile left(removal, depth);
        left.try_take(); // (taken, it goes with left)
    }
}

// What a try at the lock file found means for the wait (it goes on while the lock may come
// free: a live process's, or one left behind that lapses meanwhile) and for a sync that could
// not have the lock.
struct Meaning {
    SettingsLockFile::Found found;
    Try wait;
    SettingsSyncLock::Outcome outcome;
};
const Meaning& meaning_of(SettingsLockFile::Found found) {
    using Found = SettingsLockFile::Found;
    using Outcome = SettingsSyncLock::Outcome;
    static constexpr std::array<Meaning, 7> kMeanings{{
        {Found::Taken, Try::Taken, Outcome::Held},
        {Found::Busy, Try::Busy, Outcome::Busy},
        {Found::Unreadable, Try::Busy, Outcome::Unreadable},
        {Found::LeftBehind, Try::Busy, Outcome::LeftBehind},
        {Found::Stuck, Try::Failed, Outcome::Stuck},
        {Found::NoPlainFile, Try::Failed, Outcome::NoPlainFile},
        {Found::Unwritable, Try::Failed, Outcome::Unwritable},
    }};
    return *std::find_if(kMeanings.cbegin(), kMeanings.cend(),
                         [found](const Meaning& m) { return m.found == found; });
}

} // namespace

void set_settings_lock_patience(std::chrono::milliseconds patience) { g_patience = patience; }

std::chrono::milliseconds settings_lock_patience() { return g_patience; }

void set_settings_lock_wait_observer(std::function<void()> observer) {
    g_wait_observer = std::move(observer);
}

SettingsSyncLock::SettingsSyncLock(const QString& settings_file, std::chrono::milliseconds patience,
                                   const QString& reached_as) {
    if (g_depth++ > 0) {
        nested_ = true;
        return;
    }
    take(settings_file, patience, reached_as);
}

void SettingsSyncLock::take(const QString& settings_file, std::chrono::milliseconds patience,
                            const QString& reached_as) {
    const QDeadlineTimer deadline(patience);
    give_waiting_copies_their_turn(deadline);
    WaitTeller wait;
    const QByteArray folder = QFile::encodeName(QFileInfo(settings_file).absolutePath());
    folder_fd_ = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd_ >= 0) {
        const Try locked = keep_trying(deadline, wait, [this] {
            const Flock flocked = try_flock(folder_fd_);
            return flocked == Flock::Taken  ? Try::Taken
                   : flocked == Flock::Busy ? Try::Busy
                                            : Try::Failed; // (a file system without such locks)
        });
        if (locked != Try::Taken) {
            ::close(folder_fd_);
            folder_fd_ = -1;
        }
        if (locked == Try::Busy) {
            outcome_ = Outcome::Busy;
            return;
        }
    }
    // (QSettings locks a file by the name it was given: a writer through a link takes the
    // link's lock, so a save through one takes that lock too, before the file's own)
    QStringList lock_files{settings_lock_name(settings_file)};
    if (!reached_as.isEmpty() && reached_as != settings_file)
        if (const QString named = QFileInfo(reached_as).absoluteFilePath(); named != settings_file)
            lock_files.prepend(settings_lock_name(named));
    for (const QString& name : std::as_const(lock_files)) {
        lock_file_ = name;
        auto& lock = file_locks_.emplace_back(std::make_unique<SettingsLockFile>(name));
        SettingsLockFile::Found found = SettingsLockFile::Found::Busy;
        const Try locked = keep_trying(deadline, wait, [&lock, &found] {
            found = lock->try_take();
            return meaning_of(found).wait;
        });
        if (locked != Try::Taken) {
            // (what the last try found: the lock may have gone since, which the next sync finds)
            outcome_ = meaning_of(found).outcome;
            lapses_in_ = lock->lapses_in();
            if (outcome_ != Outcome::Busy) lock_file_ = lock->found_at();
            let_go();
            return;
        }
        clear_left_removal_locks(name);
    }
    held_.start();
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
    while (!file_locks_.empty()) // (lets go of the locks it holds, the last taken first)
        file_locks_.pop_back();
    if (folder_fd_ >= 0) ::close(folder_fd_);
    folder_fd_ = -1;
}

} // namespace qurel::core
