// The settings file written in place, for a save whose new file could not take all the old one
// has (owner, group, permissions, access list, attributes): its earlier content is kept whole
// beside it first ("<file>.earlier", companions.h), so that a kill during the write leaves a
// whole file there, which every look reads in place of the file until a save has put it back.
#pragma once

#include "core/settings/file_write.h"

#include <QByteArray>
#include <QString>

namespace qurel::core {

// Writes content into the file (a link's target) in place, its earlier content kept beside it
// meanwhile under its name for that, made under save_name where it cannot be made nameless.
// Where the write fails, the earlier content is put back.
SettingsWrite write_in_place(const QByteArray& file, const QByteArray& content,
                             const QByteArray& save_name);

// Where a save in place that was cut off left the earlier content beside the file (a link's
// target): puts it back in place of the file (the caller holds the copies' lock, so no save
// runs). Why it could not, in words for the user ("" where it did, or where there is none).
QString put_back_earlier(const QByteArray& file);

// The file a look at the settings reads: the earlier content kept beside the file while a save
// in place runs, or after one was cut off, else file itself.
QString settings_content_path(const QString& file);

} // namespace qurel::core
