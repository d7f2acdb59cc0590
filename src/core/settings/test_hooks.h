// What only the store's tests use, beyond what the program does: the file the store uses and
// how long a sync waits for another copy's, the names a save leaves beside the settings file, a
// value the file cannot keep, the moment a save in place has kept the earlier content, and the
// moment a sync begins to wait for another copy's.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

namespace qurel::core {

// Which file holds the settings: a temporary file of a test's, or with an empty path the
// program's own (settings_file). Pending changes of the previous file are written first.
void set_settings_file(const QString& path);

// How long a sync waits for another copy's (kSettingsLockPatience, settings/lock.h).
void set_settings_lock_patience(std::chrono::milliseconds patience);

// The name the new content takes beside the file (a link's target) just before it replaces it;
// where another user's file holds that name and this one may not remove it, the name of this
// user's own (user_save_name_beside_settings).
QString save_name_beside_settings(const QString& path);
QString user_save_name_beside_settings(const QString& path);

// Makes the check before a save find that the file cannot keep the values unkeepable names
// (by their key in the file and text), as if QSettings read them otherwise however they were
// written; none by default.
void set_settings_unkeepable(
    std::function<bool(const QString& key, const QString& text)> unkeepable);

// Called in a save in place once the file's earlier content has its name beside the file, before
// the file is written (the tests cut a save off there); none by default.
void set_settings_in_place_observer(std::function<void()> observer);

// Called as a sync begins to wait for another copy's, once a sync (the tests of two copies
// follow it); none by default.
void set_settings_lock_wait_observer(std::function<void()> observer);

} // namespace qurel::core
