#include "core/ini_text.h"

#include <QDataStream>
#include <QIODevice>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <utility>

namespace qurel::core {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool plain_name_character(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c == u'-' || c == u'.';
}

bool hex_digit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "\x" and the code in lower-case hex without leading zeros.
void append_hex_escape(char16_t c, QByteArray& out) {
    out += "\\x";
    out += QByteArray::number(uint(c), 16);
}

// The characters that have an escape of their own, and its letter.
constexpr std::pair<char16_t, char> kShortEscapes[] = {
    {u'\a', 'a'}, {u'\b', 'b'}, {u'\f', 'f'}, {u'\n', 'n'},  {u'\r', 'r'},
    {u'\t', 't'}, {u'\v', 'v'}, {u'"', '"'},  {u'\\', '\\'},
};

// A character's own escape letter; 0 where it has none.
char short_escape(char16_t c) {
    for (const auto& [character, letter] : kShortEscapes)
        if (character == c) return letter;
    return 0;
}

// UTF-8 of one code point.
void append_utf8(char32_t code, QByteArray& out) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The characters a text writes as they are, through one UTF-8 encoder that keeps a high
// surrogate until the next character it is given: a low one completes it, anything else
// makes it U+FFFD first, and at the end of the text it is dropped, as in QSettings' files.
class Utf8Run {
public:
    void append(char16_t c, QByteArray& out) {
        if (high_) {
            const char16_t high = high_;
            high_ = 0;
            if (QChar::isLowSurrogate(c)) {
                append_utf8(QChar::surrogateToUcs4(high, c), out);
                return;
            }
            append_utf8(QChar::ReplacementCharacter, out);
        }
        if (QChar::isHighSurrogate(c))
            high_ = c;
        else
            append_utf8(QChar::isLowSurrogate(c) ? char32_t(QChar::ReplacementCharacter) : c, out);
    }

private:
    char16_t high_ = 0;
};

// One text of a value, escaped; where raw_high is set (the byte forms of @ByteArray and
// @Variant), characters from U+007F on are hex escapes too. A hex digit right after a
// numeric escape is escaped as well, so that it does not join it.
void append_escaped_text(QStringView text, bool raw_high, QByteArray& out) {
    const qsizetype start = out.size();
    bool quote = false;
    bool after_number = false;
    Utf8Run plain;
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        quote = quote || c == u';' || c == u',' || c == u'=';
        if (after_number && hex_digit(c)) {
            append_hex_escape(c, out);
            continue;
        }
        after_number = false;
        if (c == 0) {
            out += "\\0";
            after_number = true;
        } else if (const char e = short_escape(c)) {
            out += '\\';
            out += e;
        } else if (c <= 0x1F || (c >= 0x7F && raw_high)) {
            append_hex_escape(c, out);
            after_number = true;
        } else if (raw_high) {
            out += char(c);
        } else {
            plain.append(c, out);
        }
    }
    if (quote || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

QString stream_form(const char* prefix, const QVariant& value, QDataStream::Version version) {
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(version);
        stream << value;
    }
    return QLatin1String(prefix) + QString::fromLatin1(bytes) + u')';
}

// A value's text form: a text as it is ("@" doubled at its start, a text holding NUL
// wrapped as "@String(...)"), other kinds in their "@Kind(...)" forms.
QString text_form(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        return QStringLiteral("@Invalid()");
    case QMetaType::QByteArray:
        return QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')';
    case QMetaType::QString:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Bool:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QKeySequence: {
        const QString text = value.toString();
        if (text.contains(QChar(u'\0'))) return QStringLiteral("@String(") + text + u')';
        return text.startsWith(u'@') ? u'@' + text : text;
    }
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)")
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height());
    }
    case QMetaType::QSize: {
        const QSize s = value.toSize();
        return QStringLiteral("@Size(%1 %2)").arg(s.width()).arg(s.height());
    }
    case QMetaType::QPoint: {
        const QPoint p = value.toPoint();
        return QStringLiteral("@Point(%1 %2)").arg(p.x()).arg(p.y());
    }
    case QMetaType::QDateTime:
        return stream_form("@DateTime(", value, QDataStream::Qt_5_6);
    default:
        return stream_form("@Variant(", value, QDataStream::Qt_4_0);
    }
}

void append_text_form(const QString& text, QByteArray& out) {
    const bool bytes = text.startsWith(u"@ByteArray(") || text.startsWith(u"@Variant(");
    append_escaped_text(text, bytes, out);
}

} // namespace

void append_ini_name(QStringView name, QByteArray& out) {
    for (const QChar qc : name) {
        const char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if (plain_name_character(c)) {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
}

void append_ini_section(QStringView section, QByteArray& out) {
    if (section.isEmpty()) {
        out += "[General]";
        return;
    }
    const qsizetype start = out.size();
    out += '[';
    append_ini_name(section, out);
    if (QLatin1StringView(out.constData() + start + 1, out.size() - start - 1)
            .compare(QLatin1StringView("general"), Qt::CaseInsensitive) == 0) {
        out.truncate(start);
        out += "[%General";
    }
    out += ']';
}

void append_ini_value(const QVariant& value, QByteArray& out) {
    const bool list = value.typeId() == QMetaType::QStringList ||
                      (value.typeId() == QMetaType::QVariantList && value.toList().size() != 1);
    if (!list) {
        append_text_form(text_form(value), out);
        return;
    }
    const QVariantList items = value.toList();
    if (items.isEmpty()) {
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0) out += ", ";
        append_text_form(text_form(items[i]), out);
    }
}

} // namespace qurel::core
