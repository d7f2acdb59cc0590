// The lock every copy of the program holds while it syncs its settings file, so that between
// its look at the file and its write no other copy's sync comes.
#pragma once

#include <QString>

namespace qurel::core {

// Held while it lives: the settings file's folder, locked for this process (flock), which
// another copy's sync waits for. A folder that cannot be opened (away) gives no lock; a sync
// then fails anyway. One inside another of the same process takes nothing more.
class SettingsSyncLock {
public:
    explicit SettingsSyncLock(const QString& settings_file);
    ~SettingsSyncLock();
    SettingsSyncLock(const SettingsSyncLock&) = delete;
    SettingsSyncLock& operator=(const SettingsSyncLock&) = delete;

private:
    int fd_ = -1;
};

} // namespace qurel::core
