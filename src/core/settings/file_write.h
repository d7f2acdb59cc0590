// The settings file replaced by its new content, as the user keeps it: a link stays and the
// file it leads to (as the system follows it) takes the content, with its owner, group,
// permissions, access list and other extended attributes, and no access list where it had none,
// whoever saves it; a file without write permission is left as it is, whoever runs the
// program; and a kill at any moment leaves a whole file, the old or the new, under its name or
// beside it.
//
// Why not QSaveFile, which follows links and keeps permissions too, and on Linux leaves nothing
// where a kill comes before its commit: it drops the access list and the extended attributes,
// gives the file to whoever saves it, lets root write a file without write permission, and a
// kill inside its commit leaves the new content under a name of its making, a new one each
// time, which nothing clears. Here the new content is nameless until it is whole and takes one
// fixed name (companions.h) only for the moment before it replaces the file, so a kill leaves
// at most that one name beside the file, which the next save clears. Where this user may not
// give a new file all the old one has (a user the access list lets write it, a member of its
// group, a folder that gives new files its own group), the file is written in place, its
// earlier content kept whole beside it meanwhile (settings/in_place.h). The caller holds the
// copies' lock (settings/lock.h), so no two saves of the file run at once.
#pragma once

#include "core/settings/write_result.h"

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

// Replaces the file path leads to by content: by a new file in its place, or where the new
// file could not take all the old one has (owner, group, permissions, access list, attributes),
// by a write in place (settings/in_place.h).
SettingsWrite replace_settings_file(const QString& path, const QByteArray& content);

} // namespace qurel::core
