// The lines of an INI settings file as Qt's INI format writes them: section headers, escaped
// names and values, so that a file written here reads back through QSettings unchanged.
#pragma once

#include <QByteArray>
#include <QStringView>
#include <QVariant>

namespace qurel::core {

// Appends a section's or a name's escaped form: letters, digits, "_", "-" and "." as they
// are, "/" as "\", other characters as %XX (up to U+00FF) or %UXXXX.
void append_ini_name(QStringView name, QByteArray& out);

// Appends the header line of a section (the part of a key before its first "/"; empty for
// keys without one): "[General]" for the empty section, "[%General]" for one named General
// in any letter case, else "[<escaped name>]".
void append_ini_section(QStringView section, QByteArray& out);

// Appends a value as the text after "=": a text list as its escaped items joined by ", ",
// any other value as its text form escaped and, where it holds ";", "," or "=" or begins or
// ends with a blank, quoted.
void append_ini_value(const QVariant& value, QByteArray& out);

} // namespace qurel::core
