// Plain comma-separated fields: every comma separates two fields, quotes protect nothing.
#pragma once

#include <QString>

namespace qurel::core {

// One field read by csv_field.
struct CsvField {
    enum class Kind {
        Text,       // the field (possibly empty)
        EmptyLine,  // the line was empty; nothing was split
        WrongCount, // the line's field count differs from what the caller expected
    };
    Kind kind = Kind::EmptyLine;
    QString text; // the field without its enclosing quotes; empty unless kind is Text

    // The field as the old callers read it: "0" for a wrong count, else the text.
    QString value() const { return kind == Kind::WrongCount ? QStringLiteral("0") : text; }
};

// Field index (0-based) of the line without one leading and one trailing double quote.
// CR and LF are removed from the caller's line first. When last is above 0 and the line's
// highest field index is not last, a non-empty field reads as WrongCount. An index outside
// the line gives the empty text.
CsvField csv_field(QString& line, qint16 index, qint16 last = 0);

// Field index exactly as it stands, quotes included; CR and LF are removed from the
// caller's line first. An index outside the line gives the empty text.
QString csv_field_raw(QString& line, qint16 index);

// The line with field index replaced by value. An empty line or an index outside the line
// gives the line unchanged.
QString set_csv_field(const QString& line, const QString& value, qint16 index);

} // namespace qurel::core
