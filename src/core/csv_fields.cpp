/*
 * Splits a line at its commas to read or replace one field. The readers strip line breaks from the
 * caller's own string, while set_csv_field works on a copy and adds no quotes.
 */
#include "core/csv_fields.h"

#include <QStringList>

namespace qurel::core {

namespace {

void strip_line_breaks(QString& line) {
    line.remove(u'\r');
    line.remove(u'\n');
}

} // namespace

CsvField csv_field(QString& line, qint16 index, qint16 last) {
    if (line.isEmpty()) return {};
    strip_line_breaks(line);
    const QStringList fields = line.split(u',');
    // Comes before the count check, so an empty or absent field never reads as WrongCount.
    if (index < 0 || index >= fields.size() || fields[index].isEmpty())
        return {CsvField::Kind::Text, QString()};
    QString field = fields[index];
    if (field.startsWith(u'"')) field.remove(0, 1);
    if (field.endsWith(u'"')) field.chop(1);
    // last is an index, so 3 demands four fields.
    if (last > 0 && fields.size() - 1 != last) return {CsvField::Kind::WrongCount, QString()};
    return {CsvField::Kind::Text, field};
}

QString csv_field_raw(QString& line, qint16 index) {
    strip_line_breaks(line);
    if (line.isEmpty()) return {};
    const QStringList fields = line.split(u',');
    return index >= 0 && index < fields.size() ? fields[index] : QString();
}

QString set_csv_field(const QString& line, const QString& value, qint16 index) {
    if (line.isEmpty()) return line;
    QStringList fields = line.split(u',');
    if (index < 0 || index >= fields.size()) return line;
    fields[index] = value;
    return fields.join(u',');
}

} // namespace qurel::core
