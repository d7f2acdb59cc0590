// The names of the files a save keeps beside the settings file for a moment (its lock, the new
// content's name, the earlier content during a save in place), each the file's own name and a
// suffix, made to fit the file system's longest name: where they would not, the file's name is
// cut short and a check sum of the whole name keeps it the file's own.
#pragma once

#include <QByteArray>
#include <QString>

namespace qurel::core {

// How deep the locks of a lock's removal go (".rmlock" after ".rmlock"), where a copy was
// killed within each removal in turn, at the very moment.
inline constexpr int kDeepestLockRemoval = 4;

// The lock file of the settings file at target (a file, no link): "<file>.lock", the name
// QSettings locks by, with room left for the locks QLockFile adds to it (".rmlock" each).
QString settings_lock_name(const QString& target);

// The names the new content may take beside target just before it replaces it: the one every
// user's save takes ("<file>.saving"), and this user's own ("<file>.saving-<uid>").
QByteArray settings_save_name_of(const QByteArray& target);
QByteArray settings_user_save_name_of(const QByteArray& target);

// The name the file's earlier content takes beside target while the file is written in place
// ("<file>.earlier", settings/in_place.h), with room after it for the other names it may take
// ("-" and eight digits).
inline constexpr qsizetype kEarlierOtherRoom = 9;
QByteArray settings_earlier_name_of(const QByteArray& target);

} // namespace qurel::core
