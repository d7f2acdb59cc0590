#include "tools/csvmapper/csv_line.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qurel::tools {

namespace {

const std::array<std::pair<QString, QString>, 5> kModeWords = {{
    {QStringLiteral("fm"), QStringLiteral("FM")},
    {QStringLiteral("am"), QStringLiteral("AM")},
    {QStringLiteral("wfm"), QStringLiteral("WFM")},
    {QStringLiteral("OFF"), QStringLiteral("Off")},
    {QStringLiteral("ON"), QStringLiteral("On")},
}};
constexpr qsizetype kShortestModeWord = 2;
constexpr qsizetype kLongestModeWord = 3;

bool is_control(QChar c) { return c.unicode() < 0x20; }

// The position of the first c at or after from; the line's length when there is none. A plain
// scan: the lines are short, and the library's search costs more to set up than to run here.
qsizetype find_from(QStringView line, qsizetype from, char16_t c) {
    return std::find(line.begin() + from, line.end(), QChar(c)) - line.begin();
}

// Appends the text without its control characters, a run of kept characters at a time.
void append_kept(QString& field, QStringView text) {
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (is_control(text[i])) {
            field.append(text.mid(from, i - from));
            from = i + 1;
        }
    field.append(text.mid(from));
}

// The text without its control characters, in one allocation.
QString kept(QStringView text) {
    if (std::none_of(text.begin(), text.end(), is_control)) return text.toString();
    QString field;
    field.reserve(text.size());
    append_kept(field, text);
    return field;
}

// The field that starts with a quote at `i`, up to the comma after its closing quote; `i` is
// left at that comma, or at the end of the line.
QString quoted_field(QStringView line, qsizetype& i) {
    const qsizetype n = line.size();
    QString field;
    for (++i; i < n;) {
        const qsizetype q = find_from(line, i, u'"');
        if (q == n) { // no closing quote: the field runs to the end of the line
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
    const qsizetype end = find_from(line, i, u',');
    append_kept(field, line.mid(i, end - i));
    i = end;
    return field;
}

} // namespace

QStringList split_csv_line(QStringView line) {
    QStringList fields;
    fields.reserve(std::count(line.begin(), line.end(), QChar(u',')) + 1);
    const qsizetype n = line.size();
    for (qsizetype i = 0;; ++i) { // i: the start of a field
        if (i < n && line[i] == u'"') {
            fields.append(quoted_field(line, i));
        } else {
            const qsizetype end = find_from(line, i, u',');
            fields.append(kept(line.mid(i, end - i)));
            i = end;
        }
        if (i >= n) return fields;
    }
}

void normalise_mode_words(QStringList& fields) {
    for (qsizetype i = 1; i < fields.size(); ++i) {
        if (fields[i].size() < kShortestModeWord || fields[i].size() > kLongestModeWord) continue;
        for (const auto& [word, written] : kModeWords)
            if (fields[i] == word) {
                fields[i] = written;
                break;
            }
    }
}

} // namespace qurel::tools
