/*
 * Cuts the bytes of a settings file in QSettings' INI form into lines, and turns names and values
 * between their text and their written form. next_line goes on from pos and moves it, so a loop
 * that keeps the same pos meets the lines in order; section_of, value_bounds and unescape_key then
 * take a line's pieces apart. In the other direction, value_line and header_line build whole rows
 * from escape_key, stored_form and escape_value. The two directions must keep matching: a name
 * written here has to read back as the same name.
 */
#include "core/settings/ini_text.h"

#include <QStringEncoder>
#include <algorithm>
#include <array>

namespace qurel::core::ini {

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
    // Line breaks are both: next_line skips them between lines and has to stop at them within one.
    traits['\n'] = kBlank | kShaping;
    traits['\r'] = kBlank | kShaping;
    for (const unsigned char c : {'"', ';', '=', '\\'})
        traits[c] = kShaping;
    return traits;
}
constexpr std::array<unsigned char, 256> kTraits = make_traits();

// The cast matters where char is signed: a byte of 0x80 or more would otherwise be a negative
// index.
unsigned char trait(char c) { return kTraits[static_cast<unsigned char>(c)]; }

char hex_digit(uint value) { return "0123456789ABCDEF"[value & 0xF]; }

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

// Whether UTF-8 gives the character at i of text back as it is: not U+FEFF, nor half of a
// surrogate pair without its other half.
bool utf8_keeps(const QString& text, qsizetype i) {
    const QChar ch = text.at(i);
    if (ch.unicode() == 0xFEFF) return false;
    if (ch.isHighSurrogate()) return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (ch.isLowSurrogate()) return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

} // namespace

// In "a=1 ;note", a line break and "b=2", the first call gives bytes 0 to 4 with equals at 1 and
// leaves pos on the ";". The second call finds that ";" at its start, skips the comment and the
// break, and gives the line from byte 10. The result is false once only blanks and comments are
// left.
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
            // Only the first "=" outside quotes parts key and value; later ones belong to the
            // value.
            if (!quoted && line.equals == -1) line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                // The break stays outside the line, and the next call skips it as a blank. Inside
                // quotes a break does not end the line, so a value may span rows.
                --i;
                break;
            }
        } else if (ch == '\\') {
            // A backslash takes the next byte with it, so an escaped quote does not toggle quoted
            // and an escaped break does not end the line. A two-byte break counts as one. The
            // flags note a text that ends right after the backslash or right after the one break
            // byte it took, for closing_of.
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

// Quotes are not looked at, and the place returned is the break itself or the end of the data.
// From a line's end this passes a comment that follows the value.
qsizetype end_of_row(QByteArrayView data, qsizetype from) {
    while (from < data.size() && data[from] != '\n' && data[from] != '\r')
        ++from;
    return from;
}

std::pair<qsizetype, qsizetype> value_bounds(QByteArrayView data, qsizetype from, qsizetype to) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (from < to && blank(data[from]))
        ++from;
    // The bound to > from keeps a value of blanks only as an empty range at its end, not a
    // reversed one.
    while (to > from && blank(data[to - 1]))
        --to;
    return {from, to};
}

void unescape_key(QByteArrayView key, QString& result) {
    if (!key.contains('%')) { // (most names: at most a "\" for a "/")
        const qsizetype start = result.size();
        result += QString::fromUtf8(key);
        QChar* const chars = result.data();
        // Only what was appended here is changed; result may already hold text from the caller.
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
        // A "%" as the last character stands for itself, which also keeps the read at i + 1 in
        // range.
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
        // Too few characters left leaves ok false, so the "%" is kept and what follows is read as
        // plain text: "%4" stays "%4", while "%20" gives a blank and "%U20AC" one character.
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

// The header must begin with "[", which sliced(1) drops; a missing "]" lets the name run to the
// end. "[General]" gives "", "[%General]" gives "General/" and "[a\b]" gives "a/b/", so a key's
// full path starts with its section's text.
QString section_of(QByteArrayView header) {
    qsizetype close = header.indexOf(']');
    if (close < 0) close = header.size();
    const QByteArrayView name = header.first(close).sliced(1).trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0) return QString();
    QString section;
    // unescape_key would keep this "%", as "Ge" is no hexadecimal number.
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        section = QString::fromLatin1(name.sliced(1));
    else
        unescape_key(name, section);
    return section + u'/';
}

QString section_name(const QString& section) { return section.chopped(section.isEmpty() ? 0 : 1); }

// Works by UTF-16 unit, so a character outside the basic plane becomes two "%U" codes. A backslash
// in the name is written "%5C", since a bare one reads back as "/".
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

QString stored_form(const QString& text) {
    // A leading "@" marks a typed value to QSettings, so "@home" is stored as "@@home". The null
    // test comes first: such a text is wrapped whole, and its own "@" is not doubled.
    if (text.contains(QChar::Null)) return QStringLiteral("@String(") + text + u')';
    if (text.startsWith(u'@')) return u'@' + text;
    return text;
}

void escape_value(const QString& text, QByteArray& out) {
    const bool as_utf8 = !text.startsWith(QLatin1StringView("@ByteArray(")) &&
                         !text.startsWith(QLatin1StringView("@Variant(")) &&
                         !text.startsWith(QLatin1StringView("@DateTime("));
    QStringEncoder to_utf8(QStringEncoder::Utf8);
    const qsizetype start = out.size();
    bool needs_quotes = false;
    bool hex_follows = false; // a hex digit after "\x.." or "\0" is written by its code too
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar qch = text.at(i);
        const char16_t ch = qch.unicode();
        if (ch == u';' || ch == u',' || ch == u'=') needs_quotes = true;
        // The reader takes hex digits after "\x" as long as they last. U+0001 followed by "ff" is
        // written "\x1\x66\x66": hex_follows stays true across the run, until a character that is
        // no hex digit.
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
        } else if (ch <= 0x1F || (ch >= 0x7F && !as_utf8) || (as_utf8 && !utf8_keeps(text, i))) {
            out += "\\x" + QByteArray::number(uint(ch), 16);
            hex_follows = true;
        } else if (as_utf8) {
            // The encoder keeps its state between calls: the first half of a surrogate pair yields
            // no bytes until the second arrives. utf8_keeps has already turned lone halves away to
            // codes.
            out += QByteArray(to_utf8(QStringView(&qch, 1)));
        } else {
            out += char(ch);
        }
    }
    // Unquoted, a ";" would begin a comment, a "," would split the value into a list, and blanks
    // at the ends would be lost. The opening quote goes in at start, since out may already hold
    // the key and "=".
    if (needs_quotes ||
        (start < out.size() && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QByteArray value_line(const QString& key_in_section, const QString& text) {
    QByteArray line;
    escape_key(key_in_section, line);
    line += '=';
    escape_value(stored_form(text), line);
    return line;
}

QByteArray header_line(const QString& name) {
    QByteArray escaped;
    escape_key(name, escaped);
    if (escaped.isEmpty()) return QByteArrayLiteral("[General]");
    if (escaped == "General") return QByteArrayLiteral("[%General]");
    // Any other spelling would be read as the General section too, so its first letter is written
    // by code: "general" gives "[%67eneral]".
    if (escaped.compare("general", Qt::CaseInsensitive) == 0) {
        QByteArray first;
        first += '%';
        first += hex_digit(uchar(escaped.at(0)) >> 4);
        first += hex_digit(uchar(escaped.at(0)));
        escaped.replace(0, 1, first);
    }
    return '[' + escaped + ']';
}

// The first break in the content decides, even where later ones differ; content without a break
// gets "\n".
QByteArray line_end_of(const QByteArray& content) {
    const qsizetype at = content.indexOf('\n') < 0 ? content.indexOf('\r')
                         : content.indexOf('\r') < 0
                             ? content.indexOf('\n')
                             : std::min(content.indexOf('\n'), content.indexOf('\r'));
    if (at < 0 || content.at(at) == '\n') return QByteArrayLiteral("\n");
    return at + 1 < content.size() && content.at(at + 1) == '\n' ? QByteArrayLiteral("\r\n")
                                                                 : QByteArrayLiteral("\r");
}

QByteArray closing_of(const Line& last, const QByteArray& eol) {
    QByteArray closing;
    // The pending backslash swallows this line end, so it must come before the quote, which would
    // otherwise be escaped and close nothing. Without quotes, the line end the caller adds next is
    // then the one that ends the line.
    if (last.escape_pending || (last.break_escaped && !last.quoted)) closing += eol;
    if (last.quoted) closing += '"';
    return closing;
}

} // namespace qurel::core::ini
