#include "tools/csvmapper/csv_line.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<QString, QString>, 5> kModeWords = {{
    {QStringLiteral("fm"), QStringLiteral("FM")},
    {QStringLiteral("am"), QStringLiteral("AM")},
    {QStringLiteral("wfm"), QStringLiteral("WFM")},
    {QStringLiteral("OFF"), QStringLiteral("Off")},
    {QStringLiteral("ON"), QStringLiteral("On")},
}};

void append_kept(QString& field, QChar c) {
    if (c.unicode() >= 0x20)
        field += c;
}

} // namespace

QStringList split_csv_line(QStringView line) {
    QStringList fields;
    QString field;
    bool quoted = false;   // inside a quoted stretch
    bool at_start = true;  // nothing of the field read yet
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != u'"') {
                append_kept(field, c);
            } else if (i + 1 < line.size() && line[i + 1] == u'"') {
                field += u'"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u',') {
            fields << field;
            field.clear();
            at_start = true;
            continue;
        } else if (c == u'"' && at_start) {
            quoted = true;
        } else {
            append_kept(field, c);
        }
        at_start = false;
    }
    fields << field;
    return fields;
}

void normalise_mode_words(QStringList& fields) {
    for (qsizetype i = 1; i < fields.size(); ++i)
        for (const auto& [word, written] : kModeWords)
            if (fields[i] == word) {
                fields[i] = written;
                break;
            }
}
