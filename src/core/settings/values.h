// Every value QSettings reads of a settings file, as the program reads it, and the check that
// an edit of the file's text changed no value but the ones it stored.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/settings/ini_edit.h"

class QSettings;

namespace qurel::core {

// A key ("group/name", as QSettings::allKeys gives it) and the value QSettings reads for it.
struct FileValue {
    QString key;
    QVariant value;
};
// A file's values by key, in code-unit order.
using FileValues = QList<FileValue>;

// The keys of a file that QSettings reaches under their own spelling, in code-unit order:
// the ones all_keys lists that it looks up as they are. It looks a key up with its slashes
// tidied ("a//b" as "a/b", "/a" and "a/" as "a"), so a key typed so reads the value of the
// tidy one, or none.
QStringList reachable_keys(QStringList all_keys);

// The values of keys (in code-unit order), read from settings once it has read the whole file
// (settings/view.h does so for every content it shows).
FileValues values_of(const QSettings& settings, const QStringList& keys);

// The text a value is kept as (a text, or an unquoted "a,b" typed by hand, which QSettings
// reads as a list); nullopt for a value of another kind.
std::optional<QString> stored_text(const QVariant& raw);

// What an edit of a file's text does to its values: before, as QSettings read the text, and
// after, as it reads the edited one; written, the values the edit stored (a key given twice
// stores its last text).
struct EditCheck {
    QString changed;    // the first key not written whose value reads otherwise, or ""
    QStringList unkept; // the keys written whose value does not read as stored
};
EditCheck check_edit(const FileValues& before, const FileValues& after,
                     const QList<IniValue>& written);

} // namespace qurel::core
