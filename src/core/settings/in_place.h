// The settings file written in place, for a save whose new file could not take all the old one
// has (owner, group, permissions, access list, attributes): its earlier content is kept whole
// beside it first, so that a kill during the write leaves a whole file there, which every look
// reads in place of the file until a save has put it back.
//
// The earlier content lies under "<file>.earlier" (companions.h), or where something else holds
// that name, under "<file>.earlier-<n>". Its maker gives it the access the file gives, none
// more (settings/access_list.h). It begins with a line that names the file it was kept for (by
// its number on the disk), so that one kept for a file since replaced is no longer taken for the
// file's. Only what a user who may write the file made there for it counts: a plain file of one
// link, opened without following a link and judged on what was opened (owner, kind, links, its
// first line). Anything else at those names (another user's file, a link, a FIFO, a file of the
// earlier edition's) is a stranger: left alone, never read as settings nor copied into the file,
// and named to the user once (take_strangers_beside_settings); it never stops a save.
#pragma once

#include "core/settings/write_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qurel::core {

// The earlier content of a save in place that was cut off, beside the file (a link's target).
struct Earlier {
    enum class Kind {
        None,
        Found,     // content is the file's earlier content, kept at path
        Unreadable // one this user may not read lies at path, of a user who may write the file
    };
    Kind kind = Kind::None;
    QByteArray content;
    QString path;
};

// Looks beside the file (a link's target) for the earlier content of a save in place that was
// cut off: under its first name, and where something else holds that name, under the others
// (which a save takes only while something holds the first: one whose maker removed what held
// the first name since is not found).
Earlier find_earlier(const QByteArray& file);

// Writes content into the file (a link's target) in place, its earlier content kept beside it
// meanwhile, made under save_name where it cannot be made nameless. Where the write fails, the
// earlier content is put back.
SettingsWrite write_in_place(const QByteArray& file, const QByteArray& content,
                             const QByteArray& save_name);

// Where a save in place that was cut off left the earlier content beside the file (a link's
// target): puts it back into the file (the caller holds the copies' lock, so no save runs), and
// removes it, or where this user may not remove it, empties it (an empty one is none). Earlier
// content kept for a file since replaced goes too. Why it could not, in words for the user (""
// where it did, or where there is none).
QString put_back_earlier(const QByteArray& file);

// The files found at the earlier content's names that are strangers (see above), each once a
// run, since the last call, in words for the user.
QStringList take_strangers_beside_settings();

// The bytes a save in place keeps beside the file numbered inode for its earlier content (the
// tests make what a cut-off save leaves with it).
QByteArray earlier_record(quint64 inode, const QByteArray& content);

} // namespace qurel::core
