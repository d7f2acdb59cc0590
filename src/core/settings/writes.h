// The one way the program writes settings: a window's or dialog's writes, held at its start so
// that a close (or OK) its user changed nothing in writes nothing, and a command's writes.
#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace qurel::core {

// What a window or dialog stores at its close or OK, written as write_setting (or another
// writer of the store) calls of its current values. hold() runs them once the window shows
// what it started with: what they would store then is its start, and nothing is written.
// write() runs them again and passes on only what differs from the start, so that another
// copy's values stay where this window's user changed nothing. Before hold(), write() writes
// nothing: a window closed before it started changed nothing. A command that stores one of
// its values while it holds its start moves the start to what the command stored.
class SettingsWrites {
public:
    using Writes = std::function<void()>;
    explicit SettingsWrites(Writes writes);
    ~SettingsWrites();
    SettingsWrites(const SettingsWrites&) = delete;
    SettingsWrites& operator=(const SettingsWrites&) = delete;
    void hold();
    // False when the store refused a change (the file cannot be written).
    bool write();

private:
    Writes writes_;
    std::optional<QHash<QString, QString>> start_; // by setting: the text its start stores
};

// A command's writes (a reset the user confirmed, a start-up's counter): every value they
// store is a change of this run's. A store write outside this and SettingsWrites is refused.
// False when the store refused one (the file cannot be written).
bool settings_change(const std::function<void()>& writes);

} // namespace qurel::core
