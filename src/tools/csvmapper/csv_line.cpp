#include "tools/csvmapper/csv_line.h"

#include <algorithm>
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

// Appends the text without its control characters.
void append_kept(QString& field, QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x20) field += c;
}

} // namespace

QStringList split_csv_line(QStringView line) {
    const bool plain = std::none_of(line.begin(), line.end(),
                                    [](QChar c) { return c == u'"' || c.unicode() < 0x20; });
    if (plain) return line.toString().split(u',');
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    for (;;) {
        QString field;
        if (i < n && line[i] == u'"') {
            for (++i; i < n;) {
                const qsizetype q = line.indexOf(u'"', i);
                if (q < 0) { // no closing quote: the field runs to the end of the line
                    append_kept(field, line.mid(i));
                    i = n;
                } else if (q + 1 < n && line[q + 1] == u'"') {
                    append_kept(field, line.mid(i, q + 1 - i));
                    i = q + 2;
                } else {
                    append_kept(field, line.mid(i, q - i));
                    i = q + 1;
                    break;
                }
            }
        }
        const qsizetype comma = line.indexOf(u',', i);
        const qsizetype end = comma < 0 ? n : comma;
        append_kept(field, line.mid(i, end - i));
        fields << field;
        if (comma < 0) return fields;
        i = comma + 1;
    }
}

void normalise_mode_words(QStringList& fields) {
    for (qsizetype i = 1; i < fields.size(); ++i)
        for (const auto& [word, written] : kModeWords)
            if (fields[i] == word) {
                fields[i] = written;
                break;
            }
}
