// The locks a copy of the program holds while it writes its settings file: the folder's lock
// every copy takes for its sync, so that between its look at the file and its write no other
// copy's sync comes, and the lock file beside the settings file (settings/lock_file.h), which
// copies that cannot lock the folder take too, and any other writer through QSettings. Both
// together are waited for no longer than one patience, on the caller's thread, and a wait that
// gave up holds nothing. A waiting copy tries at short pauses, the shorter the longer it has
// waited, and a copy that just let go of the locks gives the waiting ones their turn (as long
// as it held them) before it takes them again, so that of copies saving back to back the one
// that waited longest most likely takes the locks next (a busy machine may still give it the
// processor only after another took them again).
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <chrono>
#include <memory>
#include <vector>

namespace qurel::core {

class SettingsLockFile;

// How long a sync waits for another copy's sync to end before it gives up (tests of two copies
// set it: set_settings_lock_patience, test_hooks.h).
inline constexpr std::chrono::milliseconds kSettingsLockPatience{5000};
std::chrono::milliseconds settings_lock_patience();

// Held while it lives. A folder that cannot be opened or that takes no lock gives no folder
// lock; the sync goes on without it. One inside another of the same process takes nothing
// more.
class SettingsSyncLock {
public:
    enum class Outcome {
        Held,
        Busy,        // a live process held one of the locks for longer than the patience
        Unreadable,  // a lock file this user may not read (another user's program made it):
                     // it is never removed, and was waited for as long as the patience
        LeftBehind,  // the lock file, which no process holds, names a process that may still
                     // run, or none: it lapses by itself (lapses_in)
        Stuck,       // a lock file no process holds, which this user may not remove: it never
                     // lapses
        NoPlainFile, // a lock file that is no plain file (a folder, a link, a FIFO): it is
                     // never opened, and never lapses
        Unwritable   // the lock file cannot be made in the folder
    };

    // Waits for the locks no longer than patience (none: takes them only where they are free).
    // settings_file is the file the settings path leads to (settings_target), so that copies
    // that reach one file by different names take one lock; where the settings path reached_as
    // is a link, its own lock file is taken first, which QSettings takes when it writes through
    // that link.
    SettingsSyncLock(const QString& settings_file, std::chrono::milliseconds patience,
                     const QString& reached_as = QString());
    ~SettingsSyncLock();
    SettingsSyncLock(const SettingsSyncLock&) = delete;
    SettingsSyncLock& operator=(const SettingsSyncLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // The lock file the outcome is about: QSettings' lock file, or the lock of its removal
    // where that was what could not be had (settings/lock_file.h); for a lock left behind, how
    // long it takes to lapse.
    const QString& lock_file() const { return lock_file_; }
    std::chrono::seconds lapses_in() const { return lapses_in_; }

private:
    void take(const QString& settings_file, std::chrono::milliseconds patience,
              const QString& reached_as);
    void let_go();

    bool nested_ = false;
    int folder_fd_ = -1;
    std::vector<std::unique_ptr<SettingsLockFile>> file_locks_; // in the order taken
    Outcome outcome_ = Outcome::Held;
    QElapsedTimer held_; // since the locks were taken
    QString lock_file_;
    std::chrono::seconds lapses_in_{0};
};

} // namespace qurel::core
