// Makes QSettings read the settings file again at its next sync, whatever the file's size and
// time: QSettings reads it again only where one of them changed since it last read or wrote it,
// which another copy's write of the same size within one tick of the file system's clock (or
// with its time set back) does not show.
#pragma once

#include <QString>

namespace qurel::core {

// The file's size and time (to the millisecond, as QSettings compares them) as QSettings saw
// them: the caller takes it right after each sync of QSettings.
struct SettingsFileSeen {
    bool exists = false;
    qint64 size = 0;
    qint64 msecs = 0;
    bool operator==(const SettingsFileSeen&) const = default;
};
SettingsFileSeen settings_file_seen(const QString& path);

// Moves the file's time on to a millisecond that is neither its own nor the one QSettings saw
// last (seen), so that QSettings' next sync reads the file as it is. A missing file needs
// nothing; a time that cannot be set (not the file's owner) is left as it is.
void make_settings_read_again(const QString& path, const SettingsFileSeen& seen);

} // namespace qurel::core
