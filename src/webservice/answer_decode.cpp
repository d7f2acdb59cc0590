#include "webservice/answer_decode.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <iterator>
#include <type_traits>

namespace qurel::webservice {

namespace {

// How far into the bytes the XML declaration is looked for.
constexpr qsizetype kDeclarationReach = 1024;

qsizetype skip_blanks(QByteArrayView text, qsizetype at) {
    while (at < text.size() &&
           (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    return at;
}

// The declaration "<?xml ... ?>" at the start of the bytes; empty when there is none.
QByteArrayView declaration(QByteArrayView bytes) {
    const QByteArrayView head = bytes.first(qMin(bytes.size(), kDeclarationReach));
    if (!head.startsWith("<?xml") || head.size() < 6 || skip_blanks(head, 5) == 5) return {};
    const qsizetype end = QByteArrayView(head).indexOf("?>");
    return end < 0 ? QByteArrayView() : head.first(end + 2);
}

// The value of the declaration's encoding="..." (or '...') where it lies in the declaration;
// empty when it names none.
QByteArrayView encoding_value(QByteArrayView decl) {
    qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    at = skip_blanks(decl, at + qsizetype(qstrlen("encoding")));
    if (at >= decl.size() || decl[at] != '=') return {};
    at = skip_blanks(decl, at + 1);
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return {};
    const qsizetype end = decl.indexOf(decl[at], at + 1);
    return end < 0 ? QByteArrayView() : decl.sliced(at + 1, end - at - 1);
}

// The encoding the declaration names, when Qt knows it and it reads the declaration itself as
// written (a 16-bit or EBCDIC encoding named in 8-bit ASCII does not); empty otherwise.
QByteArray declared_encoding(QByteArrayView bytes) {
    const QByteArrayView decl = declaration(bytes);
    QByteArray name = encoding_value(decl).toByteArray();
    if (name.isEmpty()) return {};
    QStringDecoder check(name.constData());
    if (!check.isValid() || QString(check(decl)) != QLatin1String(decl)) return {};
    return name;
}

// What a decoder that has read a whole text gives for more bytes: `reads` alone, unless the
// text cut a character off, whose first bytes the decoder holds. A line end in the encoding
// serves every encoding but those with shift states, which may read it otherwise in the state
// the text left them in: there one of these must read as said.
struct Probe {
    const char* encoding;
    QByteArrayView bytes;
    QStringView reads;
};
constexpr Probe kShiftStateProbes[] = {
    {"HZ-GB-2312", "\n", u"\n"}, // its encoder shifts to ASCII before a line end, needlessly
    {"HZ-GB-2312", "~}\n", u"\n"},
    {"HZ-GB-2312", "VP~}\n", u"\u4e2d\n"},
    {"ISO-2022-KR", "\x0f\n", u"\n"},
    {"ISO-2022-KR", "\x71\x69\x0f\n", u"\u4e2d\n"},
    // a line end closes an open base64 run: a whole one reads as the line end alone, a cut
    // one adds a U+FFFD (the end of the text closes a run as well, which its whole decoder
    // counts as an error)
    {"UTF-7", "\n", u"\n"},
};

// SCSU (Unicode's Standard Compression Scheme) mixes characters with tags. A tag that only
// switches a window or the mode is whole by itself, and may end a text; a text ends inside a
// character where a quote lacks its character, a window's definition its argument, or in
// Unicode mode a character its second byte. The decoder holds back none of them, so the
// bytes are read through once, their mode followed: a window defined in Unicode mode is made
// active, and single bytes follow it.
bool is_scsu(const char* encoding) { return qstricmp(encoding, "SCSU") == 0; }

bool scsu_cut(QByteArrayView bytes) {
    enum : quint8 {
        kQuoteFirst = 0x01, // SQ0..SQ7: one byte follows
        kQuoteLast = 0x08,
        kDefineExtended = 0x0B, // SDX: two bytes follow
        kQuoteUnicode = 0x0E,   // SQU: two bytes follow
        kUnicodeMode = 0x0F,    // SCU
        kDefineFirst = 0x18,    // SD0..SD7: one byte follows
        kDefineLast = 0x1F,
        kUnicodeSwitchFirst = 0xE0, // UC0..UC7: back to single bytes
        kUnicodeSwitchLast = 0xE7,
        kUnicodeDefineFirst = 0xE8, // UD0..UD7: one byte follows, then single bytes
        kUnicodeDefineLast = 0xEF,
        kUnicodeQuote = 0xF0,          // UQU: two bytes follow
        kUnicodeDefineExtended = 0xF1, // UDX: two bytes follow, then single bytes
        kUnicodeReserved = 0xF2,
    };
    bool unicode = false;
    int owed = 0; // bytes the tag or character under way still wants
    for (const char c : bytes) {
        const quint8 b = quint8(c);
        if (owed > 0) {
            --owed;
        } else if (!unicode) {
            if (b >= kQuoteFirst && b <= kQuoteLast) owed = 1;
            if (b >= kDefineFirst && b <= kDefineLast) owed = 1;
            if (b == kDefineExtended || b == kQuoteUnicode) owed = 2;
            unicode = b == kUnicodeMode;
        } else if (b >= kUnicodeSwitchFirst && b <= kUnicodeSwitchLast) {
            unicode = false;
        } else if (b >= kUnicodeDefineFirst && b <= kUnicodeDefineLast) {
            owed = 1; // a window's definition, made active: back to single bytes
            unicode = false;
        } else if (b == kUnicodeDefineExtended) {
            owed = 2;
            unicode = false;
        } else if (b == kUnicodeQuote) {
            owed = 2;
        } else if (b != kUnicodeReserved) {
            owed = 1; // a character's second byte
        }
    }
    return owed > 0;
}

template <class Encoding> bool reads_after(QByteArrayView text, Encoding e, const Probe& probe) {
    QStringDecoder decoder(e);
    [[maybe_unused]] const QString ignored = decoder(text);
    return QString(decoder(probe.bytes)) == probe.reads;
}

bool shift_state(const char* encoding) {
    return std::any_of(std::begin(kShiftStateProbes), std::end(kShiftStateProbes),
                       [&](const Probe& p) { return qstricmp(encoding, p.encoding) == 0; });
}

// The text of the bytes in the encoding: a character cut off at the end becomes exactly one
// U+FFFD, whatever the encoding (a held-back part, half a surrogate pair); undecodable bytes
// within the text stay as the decoder gives them.
template <class Encoding> QString decoded(QByteArrayView bytes, Encoding encoding) {
    QStringDecoder decoder(encoding); // holds back a cut-off character's bytes
    QString text = decoder(bytes);
    const bool errors_within = decoder.hasError();
    const QByteArray line_end = QStringEncoder(encoding)(u"\n");
    bool cut = QString(decoder(line_end)) != u"\n";
    if constexpr (!std::is_same_v<Encoding, QStringConverter::Encoding>) {
        if (is_scsu(encoding)) {
            cut = scsu_cut(bytes);
        } else if (shift_state(encoding)) {
            for (const Probe& probe : kShiftStateProbes)
                if (cut && qstricmp(encoding, probe.encoding) == 0)
                    cut = !reads_after(bytes, encoding, probe);
        } else {
            // Told the bytes are the whole text, a named encoding's decoder counts a cut-off
            // character as an error; the line end may read otherwise after a whole text, or
            // alike after a cut-off one, where no other error hides the count.
            QStringDecoder whole(encoding, QStringConverter::Flag::Stateless);
            [[maybe_unused]] const QString flushed = whole(bytes); // read for its errors
            cut = whole.hasError() && (cut || !errors_within);
        }
    }
    if (!text.isEmpty() && text.back().isHighSurrogate()) { // the pair's second half is cut off
        text.chop(1);
        cut = true;
    }
    if (cut) text += QChar(QChar::ReplacementCharacter);
    return text;
}

} // namespace

QString decode_answer(QByteArrayView bytes) {
    // A mark, or the first "<" in 16 or 32 bits, decides; the declaration comes next.
    if (const auto by_form = QStringConverter::encodingForData(bytes, u'<'))
        return decoded(bytes, *by_form);
    const QByteArray name = declared_encoding(bytes);
    if (name.isEmpty()) return decoded(bytes, QStringConverter::Utf8);
    if (const auto own = QStringConverter::encodingForName(name.constData()))
        return decoded(bytes, *own);
    return decoded(bytes, name.constData());
}

QByteArray utf8_copy(const QString& text) {
    QByteArray bytes = text.toUtf8();
    const QByteArrayView value = encoding_value(declaration(bytes));
    if (!value.isEmpty()) bytes.replace(value.data() - bytes.constData(), value.size(), "UTF-8");
    return bytes;
}

} // namespace qurel::webservice
