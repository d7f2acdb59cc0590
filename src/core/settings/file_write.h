// The settings file replaced by its new content, as the user keeps it: a link stays and the
// file it leads to (as the system follows it) takes the content, with its owner (where the
// process may give it), group, permissions, access list and other extended attributes, and no
// access list where it had none; a file without write permission is left as it is, whoever runs
// the program; and the old content stays until the new one is whole on the disk.
//
// Why not QSaveFile, which follows links and keeps permissions too, and on Linux leaves nothing
// where a kill comes before its commit: it drops the access list and the extended attributes,
// gives the file to whoever saves it, lets root write a file without write permission, and a
// kill inside its commit leaves the new content under a name of its making, a new one each
// time, which nothing clears. Here the new content is nameless until it is whole and takes one
// fixed name (companions.h) only for the moment before it replaces the file, so a kill leaves
// at most that one name beside the file, which the next save clears. The caller holds the
// copies' lock (settings/lock.h), so no two saves of the file run at once.
#pragma once

#include <QByteArray>
#include <QString>

namespace qurel::core {

// The file the settings path leads to once its links are followed as the system follows them
// (a relative link from the folder it lies in, as that folder really is); a link to a file not
// made yet leads to that file. problem says why there is none (a loop of links, a folder on
// the way that is not there), in words for the user.
struct SettingsTarget {
    QString path;
    QString problem;
};
SettingsTarget settings_target(const QString& path);

// Why the settings file at path cannot be replaced now, in words for the user ("" where it
// can): no file the links lead to, one that is no plain file (a FIFO, a folder, a device), one
// without write permission for this process (for root too: a file the user made read-only is
// left alone), or a folder in which this process may not make the new file.
QString settings_file_write_problem(const QString& path);

struct SettingsWrite {
    bool ok = false;
    QString problem; // why not, for the user: "the file could not be written: ..."
};

SettingsWrite replace_settings_file(const QString& path, const QByteArray& content);

// Writes all of content to the open file fd, again after a signal; false where it could not.
bool write_all(int fd, const QByteArray& content);

} // namespace qurel::core
