#include "core/settings/ini_edit.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <vector>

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
    // For a line the end of the text cut off: what the reader still waits for there, which the
    // bytes that follow would give it (a new line added after it would become part of it).
    bool quoted = false;         // the closing quote
    bool escape_pending = false; // the byte a "\" as the last byte escapes
    bool break_escaped = false;  // the partner of an escaped CR or LF, which it would take too
    bool open() const { return quoted || escape_pending || break_escaped; }
};

// The next line from pos on, found as QSettings' reader finds it; pos moves past it. False at
// the end of the text.
bool next_line(QByteArrayView data, qsizetype& pos, Line& line) {
    const qsizetype size = data.size();
    bool quoted = false;
    bool escape_pending = false, break_escaped = false;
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
            escape_pending = i == size;
            if (i < size) {
                const char escaped = data[i++];
                break_escaped = i == size && (escaped == '\n' || escaped == '\r');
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
    const bool cut_off = i == size;
    line.quoted = cut_off && quoted;
    line.escape_pending = cut_off && escape_pending;
    line.break_escaped = cut_off && break_escaped;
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
    if (!key.contains('%')) { // (most names: at most a "\" for a "/")
        const qsizetype start = result.size();
        result += QString::fromUtf8(key);
        QChar* const chars = result.data();
        std::replace(chars + start, chars + result.size(), QChar(u'\\'), QChar(u'/'));
        return;
    }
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
// else its name and "/" ("/" for a header without a name, "[]").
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

// The name of a section as section_of names it: "" for General, else without its "/".
QString section_name(const QString& section) { return section.chopped(section.isEmpty() ? 0 : 1); }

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

// The header of a new section, as QSettings writes it. A header that reads as the General
// section ("general" in any case) is spelled otherwise: QSettings' own "[%General]" reads as
// "General", so another case of it has its first letter by its code.
QByteArray header_line(const QString& name) {
    QByteArray escaped;
    escape_key(name, escaped);
    if (escaped.isEmpty()) return QByteArrayLiteral("[General]");
    if (escaped == "General") return QByteArrayLiteral("[%General]");
    if (escaped.compare("general", Qt::CaseInsensitive) == 0) {
        QByteArray first;
        first += '%';
        first += hex_digit(uchar(escaped.at(0)) >> 4);
        first += hex_digit(uchar(escaped.at(0)));
        escaped.replace(0, 1, first);
    }
    return '[' + escaped + ']';
}

// The line end the file uses: its first one ("\r\n", "\r" or "\n"), or "\n".
QByteArray line_end_of(const QByteArray& content) {
    const qsizetype at = content.indexOf('\n') < 0 ? content.indexOf('\r')
                         : content.indexOf('\r') < 0
                             ? content.indexOf('\n')
                             : std::min(content.indexOf('\n'), content.indexOf('\r'));
    if (at < 0 || content.at(at) == '\n') return QByteArrayLiteral("\n");
    return at + 1 < content.size() && content.at(at + 1) == '\n' ? QByteArrayLiteral("\r\n")
                                                                 : QByteArrayLiteral("\r");
}

// What ends a last line the end of the text cut off, before lines are added after it, so that
// the reader reads it as it read it before: the byte a pending escape takes (a line end, which
// the value reads as a line joined), a line end for an escaped one whose partner would be taken
// too, and the closing quote.
QByteArray closing_of(const Line& last, const QByteArray& eol) {
    QByteArray closing;
    if (last.escape_pending || (last.break_escaped && !last.quoted)) closing += eol;
    if (last.quoted) closing += '"';
    return closing;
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

namespace {

// The start of the row a line stands on (after the line end before it, or the text's start).
qsizetype row_start(QByteArrayView data, qsizetype text_start, qsizetype at) {
    while (at > text_start && data[at - 1] != '\n' && data[at - 1] != '\r')
        --at;
    return at;
}

// The rows of a file's text that new lines go between, as QSettings' own write (on systems
// other than Windows) orders them: sections by their names, the General one first, and the keys
// of a section by theirs. A new key goes before the first line of its section whose key comes
// after it, else after the section's last line (or header); a new section before the first
// header whose section comes after it (after any lines before it, which stay in theirs), else
// at the end of the text. A file QSettings wrote so becomes the text its own write gives.
struct Rows {
    struct KeyRow {
        QByteArrayView name; // within its section, as typed
        qsizetype start = 0;
        qsizetype end = 0; // where its row ends
    };
    struct Section {
        QList<KeyRow> keys;          // in the order of the text
        qsizetype after_header = -1; // the end of its first header's row; -1: lines before any
    };
    QHash<QString, Section> sections;             // by section (as section_of names it)
    QList<std::pair<QString, qsizetype>> headers; // each header's name and row start
    qsizetype text_start = 0;
    qsizetype first_row_end = 0;   // where the row of the text's first line ends
    Line last_line;                // the last line of the text
    bool last_open_edited = false; // it was cut off open, and takes a new value (closed)
};

// A wanted key that the lines of a section may hold, by its name within the section.
struct Candidate {
    QString name;
    QByteArray utf8; // the name in UTF-8, where that gives the name back
    qsizetype wanted = 0;
};

// The wanted keys a section ("" for General, else its name and "/") may hold.
QList<Candidate> candidates_in(const QString& section, const QList<IniValue>& wanted) {
    QList<Candidate> candidates;
    for (qsizetype i = 0; i < wanted.size(); ++i) {
        if (!wanted[i].key.startsWith(section)) continue;
        Candidate c{wanted[i].key.mid(section.size()), QByteArray(), i};
        c.utf8 = c.name.toUtf8();
        if (QString::fromUtf8(c.utf8) != c.name) c.utf8.clear(); // (half a surrogate pair)
        candidates.append(std::move(c));
    }
    return candidates;
}

// Whether a name typed without "%" and in valid UTF-8 is the name utf8: byte for byte, a "\\"
// typed being a "/".
bool same_name(QByteArrayView typed, const QByteArray& utf8) {
    if (typed.size() != utf8.size() || utf8.isEmpty()) return false;
    for (qsizetype i = 0; i < typed.size(); ++i)
        if (typed[i] != utf8[i] && !(typed[i] == '\\' && utf8[i] == '/')) return false;
    return true;
}

// The wanted key (its place in wanted) whose name a line's name, as typed, is; -1 for none.
// Most names are compared as typed; one spelled by codes, or not in UTF-8, is read first.
qsizetype wanted_name(QByteArrayView typed, const QList<Candidate>& candidates) {
    if (candidates.isEmpty()) return -1;
    if (typed.contains('%') || !typed.isValidUtf8()) {
        QString name;
        unescape_key(typed, name);
        for (const Candidate& c : candidates)
            if (c.name == name) return c.wanted;
        return -1;
    }
    for (const Candidate& c : candidates)
        if (same_name(typed, c.utf8)) return c.wanted;
    return -1;
}

// Every line of content that holds a wanted key takes the new text after its "=" (a comment
// after it and the blanks around the value stay), found notes the keys it holds, and the rows
// are noted where new lines go between them.
Rows edit_lines(const QByteArray& content, const QList<IniValue>& wanted, QList<bool>& found,
                QList<Edit>& edits) {
    Rows rows;
    const QByteArrayView data(content);
    qsizetype pos = content.startsWith("\xef\xbb\xbf") ? 3 : 0;
    rows.text_start = pos;
    QString section;             // the section the lines belong to now ("" before any header)
    Rows::Section* in = nullptr; // its rows (none yet)
    QList<Candidate> candidates = candidates_in(section, wanted);
    Line line;
    bool first = true;
    while (next_line(data, pos, line)) {
        // (QSettings reads a byte order mark, and the blanks after it, as part of the key of a
        // first line on its row)
        const bool after_mark =
            first && rows.text_start > 0 && end_of_row(data, rows.text_start) >= line.start;
        if (first) rows.first_row_end = end_of_row(data, line.end);
        first = false;
        rows.last_line = line;
        rows.last_open_edited = false;
        const QByteArrayView text = data.sliced(line.start, line.end - line.start);
        if (text.startsWith('[')) {
            section = section_of(text);
            rows.headers.append(
                {section_name(section), row_start(data, rows.text_start, line.start)});
            in = &rows.sections[section];
            if (in->after_header < 0 && in->keys.isEmpty())
                in->after_header = end_of_row(data, line.end);
            candidates = candidates_in(section, wanted);
            continue;
        }
        if (!in) in = &rows.sections[section];
        if (line.equals < 0) continue;
        const qsizetype key_start = after_mark ? 0 : line.start;
        const QByteArrayView name = data.sliced(key_start, line.equals - key_start).trimmed();
        in->keys.append(
            {name, row_start(data, rows.text_start, line.start), end_of_row(data, line.end)});
        const qsizetype at = wanted_name(name, candidates);
        if (at < 0) continue;
        found[at] = true;
        QByteArray value;
        escape_value(stored_form(wanted[at].text), value);
        const auto [from, to] = value_bounds(data, line.equals + 1, line.end);
        edits.append({from, to - from, value});
        rows.last_open_edited = line.open();
    }
    return rows;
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
    const Rows rows = edit_lines(content, wanted, found, edits);
    QHash<QString, QStringList> names; // by section: the names of its rows, read once needed
    const auto names_in = [&names](const QString& section, const Rows::Section& in) {
        auto at = names.constFind(section);
        if (at != names.cend()) return *at;
        QStringList read;
        for (const Rows::KeyRow& k : in.keys) {
            read.append(QString());
            unescape_key(k.name, read.back());
        }
        return *names.insert(section, read);
    };

    // The keys without a line, in the order of their names.
    std::vector<qsizetype> missing;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        if (!found[i]) missing.push_back(i);
    std::sort(missing.begin(), missing.end(),
              [&wanted](qsizetype a, qsizetype b) { return wanted[a].key < wanted[b].key; });
    const QByteArray eol = line_end_of(content);
    // (a last line cut off open, which no edit closed, is closed before anything follows it)
    const QByteArray closing =
        rows.last_open_edited ? QByteArray() : closing_of(rows.last_line, eol);
    bool closed = closing.isEmpty();
    const auto at_the_end = [&](QByteArray added) {
        if (!closed) added.prepend(closing);
        closed = true;
        return added;
    };
    QStringList new_sections;
    QHash<QString, QByteArray> new_rows; // by new section: its rows
    for (const qsizetype i : missing) {
        const QString& key = wanted[i].key;
        const qsizetype slash = key.indexOf(u'/');
        const QString section = key.left(slash + 1); // (as section_of names it)
        const QString name = key.mid(slash + 1);
        const QByteArray row = value_line(name, wanted[i].text);
        const auto in = rows.sections.constFind(section);
        if (in == rows.sections.cend()) {
            if (!new_rows.contains(section)) new_sections.append(section);
            new_rows[section] += row + eol;
            continue;
        }
        const QStringList row_names = names_in(section, *in);
        const qsizetype later = std::find_if(row_names.cbegin(), row_names.cend(),
                                             [&name](const QString& n) { return name < n; }) -
                                row_names.cbegin();
        qsizetype after = in->keys.isEmpty() ? in->after_header : in->keys.back().end;
        if (later < in->keys.size() || after < 0) {
            const qsizetype before =
                later < in->keys.size() ? in->keys[later].start : rows.text_start;
            if (before != rows.text_start || rows.text_start == 0) {
                edits.append({before, 0, row + eol});
                continue;
            }
            // (QSettings reads a byte order mark as part of the line after it, whichever it
            // is: that line stays first)
            after = rows.first_row_end;
        }
        const QByteArray added = eol + row;
        edits.append({after, 0, after == content.size() ? at_the_end(added) : added});
    }
    std::sort(new_sections.begin(), new_sections.end(),
              [](const QString& a, const QString& b) { return section_name(a) < section_name(b); });
    QByteArray at_end; // the new sections after every header
    for (const QString& prefix : std::as_const(new_sections)) {
        const QString section = section_name(prefix);
        const QByteArray block = header_line(section) + eol + new_rows.value(prefix);
        const auto later = std::find_if(rows.headers.cbegin(), rows.headers.cend(),
                                        [&section](const auto& h) { return section < h.first; });
        if (later != rows.headers.cend())
            edits.append({later->second, 0, block + eol});
        else
            at_end += (at_end.isEmpty() ? QByteArray() : eol) + block;
    }
    QByteArray out = apply(content, edits);
    if (at_end.isEmpty()) return out;
    if (!out.isEmpty()) { // after a blank line
        QByteArray before = at_the_end(QByteArray());
        const char last = before.isEmpty() ? out.back() : before.back();
        if (last != '\n' && last != '\r') before += eol;
        out += before + eol;
    }
    return out + at_end;
}

} // namespace qurel::core
