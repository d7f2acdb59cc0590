// The settings file replaced by its new content, as the user keeps it: a link stays and its
// target takes the content, the file keeps its permissions and group, a file this user may not
// write is left as it is, and the old content stays until the new one is whole on the disk. A
// save cut off by a kill leaves at most one name beside the file (settings_save_name), which the
// next save clears. The caller holds the copies' lock (settings_lock.h), so no two saves of the
// file run at once.
#pragma once

#include <QByteArray>
#include <QString>

namespace qurel::core {

struct SettingsWrite {
    bool ok = false;
    QString problem; // why not, for the user: "the file could not be written: ..."
};

SettingsWrite replace_settings_file(const QString& path, const QByteArray& content);

// The name the new content takes beside the file (a link's target) just before it replaces it.
QString settings_save_name(const QString& path);

} // namespace qurel::core
