#include "core/settings_ini_edit.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace qurel::core {

namespace {

// How QSettings' reader sorts the bytes of a file: blanks between lines, and the bytes that end
// a line or change how it goes on.
enum : unsigned char {
    kBlank = 1,
    kShaping = 2
};

constexpr std::array<unsigned char, 256> make_traits() {
    std::array<unsigned char, 256> traits{};
    traits['\t'] = kBlank;
    traits[' '] = kBlank;
    traits['\n'] = kBlank | kShaping;
    traits['\r'] = kBlank | kShaping;
    for (const unsigned char c : {'"', ';', '=', '\\'})
        traits[c] = kShaping;
    return traits;
}
constexpr std::array<unsigned char, 256> kTraits = make_traits();

unsigned char trait(char c) { return kTraits[static_cast<unsigned char>(c)]; }

// One line as the reader cuts the text: its bytes [start, end) and its first "=" outside quotes
// (-1: none). Comments and blank lines are no lines; a value in quotes, or one whose line end
// follows a "\", goes on over the line end.
struct Line {
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype equals = -1;
};

// The next line from pos on, found as QSettings' reader finds it; pos moves past it. False at
// the end of the text.
bool next_line(QByteArrayView data, qsizetype& pos, Line& line) {
    const qsizetype size = data.size();
    bool quoted = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && (trait(data[start]) & kBlank))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (!(trait(ch) & kShaping)) continue;
        if (ch == '=') {
            if (!quoted && line.equals == -1) line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size) {
                    const char after = data[i];
                    if ((escaped == '\n' && after == '\r') || (escaped == '\r' && after == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (i == start + 1) { // ';' at the start: a comment, to the line end
            while (i < size && data[i] != '\n' && data[i] != '\r')
                ++i;
            while (i < size && (trait(data[i]) & kBlank))
                ++i;
            start = i;
        } else if (!quoted) { // ';' after the line: a comment follows it
            --i;
            break;
        }
    }
    pos = i;
    line.start = start;
    line.end = i;
    return i > start;
}

// Where the row of a line ends (its line end, or that of a comment after it): a new line goes
// there.
qsizetype end_of_row(QByteArrayView data, qsizetype from) {
    while (from < data.size() && data[from] != '\n' && data[from] != '\r')
        ++from;
    return from;
}

// Where the value of a line lies: between the "=" and the line's end, without the blanks that
// QSettings passes over on either side (they stay as the user typed them).
std::pair<qsizetype, qsizetype> value_bounds(QByteArrayView data, qsizetype from, qsizetype to) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (from < to && blank(data[from]))
        ++from;
    while (to > from && blank(data[to - 1]))
        --to;
    return {from, to};
}

// The name an escaped key or section stands for, added to result: "\" is "/", "%XX" and
// "%UXXXX" a character by its code.
void unescape_key(QByteArrayView key, QString& result) {
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t ch = decoded.at(i).unicode();
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(first) == u'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        const ushort code = first + digits > size
                                ? 0
                                : QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(code);
        i = first + digits;
    }
}

// The section a header line opens, named as QSettings names it: "" for the General section,
// else its name and "/".
QString section_of(QByteArrayView header) {
    qsizetype close = header.indexOf(']');
    if (close < 0) close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) return QString();
    QString section;
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        section = QString::fromLatin1(name.sliced(1));
    else
        unescape_key(name, section);
    return section + u'/';
}

char hex_digit(uint value) { return "0123456789ABCDEF"[value & 0xF]; }

// A key or section name as the file spells it: "/" as "\", characters other than letters,
// digits, "_", "-" and "." by their code.
void escape_key(const QString& key, QByteArray& out) {
    for (const QChar qch : key) {
        const char16_t ch = qch.unicode();
        if (ch == u'/') {
            out += '\\';
        } else if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') ||
                   (ch >= u'0' && ch <= u'9') || ch == u'_' || ch == u'-' || ch == u'.') {
            out += char(ch);
        } else if (ch <= 0xFF) {
            out += '%';
            out += hex_digit(ch >> 4);
            out += hex_digit(ch);
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex_digit(ch >> shift);
        }
    }
}

// A text as QSettings keeps one: a text holding a NUL as "@String(...)", one that starts with
// "@" with a second one before it.
QString stored_form(const QString& text) {
    if (text.contains(QChar::Null)) return QStringLiteral("@String(") + text + u')';
    if (text.startsWith(u'@')) return u'@' + text;
    return text;
}

// The characters a value writes as "\" and a letter.
constexpr std::array<std::pair<char16_t, char>, 9> kEscapes{{{u'\a', 'a'},
                                                             {u'\b', 'b'},
                                                             {u'\f', 'f'},
                                                             {u'\n', 'n'},
                                                             {u'\r', 'r'},
                                                             {u'\t', 't'},
                                                             {u'\v', 'v'},
                                                             {u'"', '"'},
                                                             {u'\\', '\\'}}};

bool is_hex(char16_t ch) {
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

// A value as the file spells it: control characters escaped, the rest in UTF-8 (bytes of its
// own for the forms QSettings keeps bytes in), in quotes where it holds ";", "," or "=" or
// starts or ends with a blank.
void escape_value(const QString& text, QByteArray& out) {
    const bool as_utf8 = !text.startsWith(QLatin1StringView("@ByteArray(")) &&
                         !text.startsWith(QLatin1StringView("@Variant(")) &&
                         !text.startsWith(QLatin1StringView("@DateTime("));
    QStringEncoder to_utf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    bool needs_quotes = false;
    bool hex_follows = false; // a hex digit after "\x.." or "\0" is written by its code too
    for (const QChar qch : text) {
        const char16_t ch = qch.unicode();
        if (ch == u';' || ch == u',' || ch == u'=') needs_quotes = true;
        if (hex_follows && is_hex(ch)) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            continue;
        }
        hex_follows = false;
        const auto escape = std::find_if(kEscapes.begin(), kEscapes.end(),
                                         [ch](const auto& e) { return e.first == ch; });
        if (ch == 0) {
            out += "\\0";
            hex_follows = true;
        } else if (escape != kEscapes.end()) {
            out += '\\';
            out += escape->second;
        } else if (ch <= 0x1F || (ch >= 0x7F && !as_utf8)) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            hex_follows = true;
        } else if (as_utf8) {
            out += QByteArray(to_utf8(QStringView(&qch, 1)));
        } else {
            out += char(ch);
        }
    }
    if (needs_quotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// The line a value is kept on, without its line end.
QByteArray value_line(const QString& key_in_section, const QString& text) {
    QByteArray line;
    escape_key(key_in_section, line);
    line += '=';
    escape_value(stored_form(text), line);
    return line;
}

// The header of a new section, as QSettings writes it.
QByteArray header_line(const QString& name) {
    QByteArray escaped;
    escape_key(name, escaped);
    if (escaped.isEmpty()) return QByteArrayLiteral("[General]");
    if (escaped.compare("general", Qt::CaseInsensitive) == 0)
        return QByteArrayLiteral("[%General]");
    return '[' + escaped + ']';
}

// The line end the file uses: the first one's, or "\n".
QByteArray line_end_of(const QByteArray& content) {
    const qsizetype newline = content.indexOf('\n');
    return newline > 0 && content.at(newline - 1) == '\r' ? QByteArrayLiteral("\r\n")
                                                          : QByteArrayLiteral("\n");
}

// A change of the text: removed bytes from at on give way to inserted.
struct Edit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QByteArray inserted;
};

QByteArray apply(const QByteArray& content, QList<Edit>& edits) {
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at < b.at; });
    QByteArray out;
    out.reserve(content.size() + 256);
    qsizetype copied = 0;
    for (const Edit& e : edits) {
        out.append(QByteArrayView(content).sliced(copied, e.at - copied));
        out.append(e.inserted);
        copied = e.at + e.removed;
    }
    out.append(QByteArrayView(content).sliced(copied));
    return out;
}

} // namespace

QByteArray with_ini_values(const QByteArray& content, const QList<IniValue>& values) {
    QHash<QString, qsizetype> wanted_at; // by key: its place in wanted
    QList<IniValue> wanted;              // each key once, with its last text
    for (const IniValue& v : values) {
        if (const auto at = wanted_at.constFind(v.key); at != wanted_at.cend()) {
            wanted[*at].text = v.text;
        } else {
            wanted_at.insert(v.key, wanted.size());
            wanted.append(v);
        }
    }
    QList<bool> found(wanted.size(), false);
    QList<Edit> edits;
    QHash<QString, qsizetype> section_end; // by section: the end of its last row in the file

    // Every line that holds a wanted key takes the new text after its "="; a comment after it
    // and the blanks around the value stay.
    const QByteArrayView data(content);
    qsizetype pos = content.startsWith("\xef\xbb\xbf") ? 3 : 0;
    QString section;          // the section the lines belong to now ("" before any header)
    qsizetype block_end = -1; // the end of its last row so far; -1: it has none yet
    Line line;
    while (next_line(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            if (block_end >= 0) section_end.insert(section, block_end);
            section = section_of(text);
        }
        block_end = end_of_row(data, line.end);
        if (text.startsWith('[') || line.equals < 0) continue;
        QString key = section;
        unescape_key(data.sliced(line.start, line.equals - line.start).trimmed(), key);
        const auto at = wanted_at.constFind(key);
        if (at == wanted_at.cend()) continue;
        found[*at] = true;
        QByteArray value;
        escape_value(stored_form(wanted[*at].text), value);
        const auto [from, to] = value_bounds(data, line.equals + 1, line.end);
        edits.append({from, to - from, value});
    }
    if (block_end >= 0) section_end.insert(section, block_end);

    // A key without a line: a line at the end of its section's last block, or in a section
    // made at the end of the file.
    const QByteArray eol = line_end_of(content);
    QStringList new_sections;
    QHash<QString, QByteArray> new_rows; // by new section: its rows
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (found[i]) continue;
        const QString& key = wanted[i].key;
        const qsizetype slash = key.indexOf(u'/');
        const QString name = slash < 0 ? QString() : key.left(slash);
        const QByteArray row = value_line(slash < 0 ? key : key.mid(slash + 1), wanted[i].text);
        const auto end = section_end.constFind(slash < 0 ? QString() : name + u'/');
        if (end != section_end.cend()) {
            edits.append({*end, 0, eol + row});
            continue;
        }
        if (!new_rows.contains(name)) new_sections.append(name);
        new_rows[name] += row + eol;
    }
    QByteArray out = apply(content, edits);
    for (const QString& name : std::as_const(new_sections)) {
        if (!out.isEmpty()) {
            if (!out.endsWith('\n') && !out.endsWith('\r')) out += eol;
            out += eol;
        }
        out += header_line(name) + eol + new_rows.value(name);
    }
    return out;
}

} // namespace qurel::core
