// The lock file beside the settings file ("<file>.lock", the name and form QSettings' own lock
// takes: the holder's process number, program and machine, made with the permissions the umask
// leaves, as QLockFile makes it), which every copy of the program takes for its save, of any
// user. Its holder keeps it locked (flock) for as long as it holds it, and removes it while it
// is still locked, so that a lock no process holds is one left behind, whoever made it: a lock
// another user's live copy holds is waited for (QLockFile takes it for a stale one, as it cannot
// see another user's process). A lock this user may not read is never removed: whether a process
// holds it cannot be told. A lock left behind is removed as QLockFile removes one, under the
// lock of its removal ("<lock>.rmlock", itself such a lock), so that no two removals, ours or
// QLockFile's, meet; and only while this copy holds the very file the name still gives.
#pragma once

#include <QString>
#include <chrono>

namespace qurel::core {

// One exclusive flock of the open file fd, without waiting (again after a signal): Busy where
// another open file holds one, None where the file system keeps no such locks.
enum class Flock {
    Taken,
    Busy,
    None
};
Flock try_flock(int fd);

class SettingsLockFile {
public:
    // What a try at the lock found.
    enum class Found {
        Taken,
        Busy,        // a live process holds it (or made it a moment ago), or it went meanwhile
        Unreadable,  // this user may not read it: whether a process holds it cannot be told
        LeftBehind,  // no process holds it and it lapses by itself (lapses_in)
        Stuck,       // no process holds it and this user may not remove it: it never lapses
        NoPlainFile, // the lock file is no plain file (a folder, a link, a FIFO, a device)
        Unwritable   // no lock file can be made in the folder
    };

    // depth: how many removals deep this lock is (0: the settings file's own lock).
    explicit SettingsLockFile(QString lock_file, int depth = 0);
    ~SettingsLockFile(); // lets go of it where it is held
    SettingsLockFile(const SettingsLockFile&) = delete;
    SettingsLockFile& operator=(const SettingsLockFile&) = delete;

    // One try, without waiting: takes the lock where it is free, or where it was left behind
    // by a process that has ended (removed first); else says what holds it.
    Found try_take();

    // Where the last try found a lock left behind: how long until it lapses.
    std::chrono::seconds lapses_in() const { return lapses_in_; }
    // The file the last try's finding is about: the lock file, or the lock of its removal
    // (Unreadable, Stuck, NoPlainFile).
    const QString& found_at() const { return found_at_; }

    // How long a lock no process holds, whose maker may still run, is kept (half a minute,
    // QLockFile's own time).
    static constexpr std::chrono::milliseconds kLapse{30000};

private:
    Found look_at_held();
    bool remove_if_named(int fd);

    Found remove_left_behind(int fd);

    QString lock_file_;
    int depth_ = 0;
    int fd_ = -1; // the lock file, where held
    std::chrono::seconds lapses_in_{0};
    QString found_at_;
};

} // namespace qurel::core
