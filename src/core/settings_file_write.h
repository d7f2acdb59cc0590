// One write of the settings file, on the file as it is: QSettings reads a copy of it made just
// now (so no older memory of the file is ever written back) and writes the copy, which replaces
// the file only once it is known whole. Qt's own write can report success on a full disk and
// leave the file cut off: the copy is written twice, and the two must come out the same. The
// caller holds the copies' lock (settings_lock.h).
#pragma once

#include <QString>
#include <functional>

class QSettings;

namespace qurel::core {

struct SettingsWrite {
    bool ok = false;      // the file holds what was handed, or nothing was to be handed
    bool written = false; // the file was replaced
    QString problem;      // why not, for the user: "the file could not be written: ..."
};

// hand is given a QSettings on a copy of the file as it is now (empty where it is missing) and
// gives it the values to write; it returns false where it has nothing to hand. It is called
// twice, on two copies of the same content, and does the same both times. The new file keeps
// the old one's permissions and, where this user may give it, its group.
SettingsWrite write_settings_file(const QString& path, const std::function<bool(QSettings&)>& hand);

} // namespace qurel::core
