// Single values changed in the text of a settings file in QSettings' INI form: a value's lines
// are found as QSettings' reader cuts the text, and only the value on them is written anew, so
// every other line (a comment, a line typed by hand, a value of another copy's) stays byte for
// byte; a value the file lacks gets a line where QSettings' own write would put it (the keys of
// a section and the sections in the order of their names). A last line the end of the text cuts
// off open (inside quotes, after a "\") is closed before anything follows it, so it reads as
// before.
//
// The reader followed is that of Qt 6.4 (QConfFileSettingsPrivate::readIniLine and
// readIniSection, with their reading of a byte order mark as part of the first line's key), as
// Debian 12 ships it; tst_settings_ini_against_qt checks the two readers agree on generated
// files. Check it again on another version of Qt.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace qurel::core {

// A text to store under a QSettings key ("Software/Qurel/JIX404/k": "/" between the groups,
// the first group being the file's section).
struct IniValue {
    QString key;
    QString text;
};

// content with each of values stored as QSettings stores a text: every line that holds the
// key takes the new text, and a key the content has no line of gets one. Where values name a
// key twice, the later text is stored.
QByteArray with_ini_values(const QByteArray& content, const QList<IniValue>& values);

} // namespace qurel::core
