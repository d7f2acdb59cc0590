// How QSettings (Qt 6.4, as Debian 12 ships it: QConfFileSettingsPrivate::readIniLine,
// readIniSection, iniEscapedKey and iniEscapedString) cuts the text of an INI file into lines
// and spells names and values in it: what the line editor (settings/ini_edit.h) reads and
// writes a settings file by. Names and sections are as QSettings names them ("/" between
// groups; a section "" for General, else its name and "/").
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>

namespace qurel::core::ini {

// The bytes of a byte order mark in UTF-8: QSettings' reader drops one that leads a name or a
// value as it decodes it.
inline constexpr QByteArrayView kByteOrderMark("\xef\xbb\xbf");

// One line as the reader cuts the text: its bytes [start, end) and its first "=" outside quotes
// (-1: none). Comments and blank lines are no lines; a value in quotes, or one whose line end
// follows a "\", goes on over the line end.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
    // For a line the end of the text cut off: what the reader still waits for there, which the
    // bytes that follow would give it (a new line added after it would become part of it).
    bool quoted = false;         // the closing quote
    bool escape_pending = false; // the byte a "\" as the last byte escapes
    bool break_escaped = false;  // the partner of an escaped CR or LF, which it would take too
    bool open() const { return quoted || escape_pending || break_escaped; }
};

// The next line from pos on, found as QSettings' reader finds it; pos moves past it. False at
// the end of the text.
bool next_line(QByteArrayView data, qsizetype& pos, Line& line);

// Where the row of a line ends (its line end, or that of a comment after it): a new line goes
// there.
qsizetype end_of_row(QByteArrayView data, qsizetype from);

// Where the value of a line lies: between the "=" and the line's end, without the blanks that
// QSettings passes over on either side (they stay as the user typed them).
std::pair<qsizetype, qsizetype> value_bounds(QByteArrayView data, qsizetype from, qsizetype to);

// The name an escaped key or section stands for, added to result: "\" is "/", "%XX" and
// "%UXXXX" a character by its code.
void unescape_key(QByteArrayView key, QString& result);

// The section a header line opens, named as QSettings names it: "" for the General section,
// else its name and "/" ("/" for a header without a name, "[]").
QString section_of(QByteArrayView header);

// The name of a section as section_of names it: "" for General, else without its "/".
QString section_name(const QString& section);

// A key or section name as the file spells it: "/" as "\", characters other than letters,
// digits, "_", "-" and "." by their code.
void escape_key(const QString& key, QByteArray& out);

// A text as QSettings keeps one: a text holding a NUL as "@String(...)", one that starts with
// "@" with a second one before it.
QString stored_form(const QString& text);

// A value as the file spells it: control characters escaped, the rest in UTF-8 (bytes of its
// own for the forms QSettings keeps bytes in), in quotes where it holds ";", "," or "=" or
// starts or ends with a blank. What UTF-8 cannot give back is written by its code ("\xfeff"),
// which QSettings reads back as it is: U+FEFF (a byte order mark, which its decoding drops
// where it leads the value) and half a surrogate pair. (QSettings' own write loses both.)
void escape_value(const QString& text, QByteArray& out);

// The line a value is kept on, without its line end.
QByteArray value_line(const QString& key_in_section, const QString& text);

// The header of a new section, as QSettings writes it. A header that reads as the General
// section ("general" in any case) is spelled otherwise: QSettings' own "[%General]" reads as
// "General", so another case of it has its first letter by its code.
QByteArray header_line(const QString& name);

// The line end the file uses: its first one ("\r\n", "\r" or "\n"), or "\n".
QByteArray line_end_of(const QByteArray& content);

// What ends a last line the end of the text cut off, before lines are added after it, so that
// the reader reads it as it read it before: the byte a pending escape takes (a line end, which
// the value reads as a line joined), a line end for an escaped one whose partner would be taken
// too, and the closing quote.
QByteArray closing_of(const Line& last, const QByteArray& eol);

} // namespace qurel::core::ini
