// The locks a copy of the program takes to write its settings file: the folder's lock every
// copy holds while it syncs, so that between its look at the file and its write no other copy's
// sync comes, and QSettings' own lock file. Neither is waited for longer than a patience: a
// sync that cannot have them in time fails, as a sync of an unwritable file does.
#pragma once

#include <QString>
#include <chrono>

namespace qurel::core {

// How long a sync waits for another copy's sync to end, and for QSettings' lock file to be
// let go, before it gives up (tests of two copies set it).
inline constexpr std::chrono::milliseconds kSettingsLockPatience{5000};
void set_settings_lock_patience(std::chrono::milliseconds patience);

// Held while it lives: the settings file's folder, locked for this process (flock), which
// another copy's sync waits for. A folder that cannot be opened (away) or that takes no lock
// gives none; a sync goes on without it (one of a folder that is away fails anyway). One inside
// another of the same process takes nothing more. Where another copy holds the lock for longer
// than the patience, it is not taken (timed_out): the wait goes on on a thread of its own, which
// lets go of the lock at once should it come later.
class SettingsSyncLock {
public:
    explicit SettingsSyncLock(const QString& settings_file);
    ~SettingsSyncLock();
    SettingsSyncLock(const SettingsSyncLock&) = delete;
    SettingsSyncLock& operator=(const SettingsSyncLock&) = delete;

    bool timed_out() const { return timed_out_; }

private:
    int fd_ = -1;
    bool timed_out_ = false;
};

// Whether QSettings' own lock file of settings_file can be had within the patience (a sync of
// QSettings that writes waits for it without end: one that a copy left behind where it cannot
// be cleared, or one of a live process). It is let go at once, so QSettings' write takes it;
// no other copy of the program can take it meanwhile while this one holds SettingsSyncLock.
bool settings_file_lock_free(const QString& settings_file);

} // namespace qurel::core
