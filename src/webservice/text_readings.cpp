/*
 * Lists the characters that a text can be read as holding at one position, and finds where markup
 * ends, so that a caller can match through escapes and skip tags. read appends the plain character
 * first and then adds the decoded forms from read_references and read_percent, each with the
 * position after it, so the caller can follow every alternative. markup_end is separate and keeps
 * its last searches in the object, which is why it is not const. The reader holds only a view: the
 * text must outlive it.
 */
#include "webservice/text_readings.h"

#include <QChar>

namespace qurel::webservice {

namespace {

struct NamedEntity {
    char32_t c;
    const char* name; // after the "&", with its ";"
};

// The names XML gives the five characters it escapes.
constexpr NamedEntity kNamedEntities[] = {
    {U'&', "amp;"}, {U'<', "lt;"}, {U'>', "gt;"}, {U'"', "quot;"}, {U'\'', "apos;"}};

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Surrogates are halves of a UTF-16 pair and not characters, so a reference or UTF-8 sequence that
// encodes one is turned down.
bool is_code_point(char32_t c) { return c <= kLastCodePoint && !QChar::isSurrogate(c); }

// Changes A to Z only. A letter outside ASCII stays as it is and so cannot match an entity name or
// a hex digit.
char16_t lower_ascii(QChar c) {
    const char16_t u = c.unicode();
    return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
}

// The length of a UTF-8 sequence by its lead byte and the least value it may encode; 0 for a
// byte that cannot lead.
struct Utf8Lead {
    // length counts the lead byte too; bits are the payload the lead byte contributes; least
    // guards against a character encoded in more bytes than it needs.
    int length;
    char32_t bits;
    char32_t least;
};
// C0 and C1 could only start overlong forms, and F5 and above would pass the last code point, so
// none of them can lead. For E0 and F0 the lead byte alone does not tell, which is what least is
// for: E0 80 80 would give 0, below 0x800.
Utf8Lead utf8_lead(uint b) {
    if (b < 0x80) return {1, b, 0};
    if (b >= 0xC2 && b < 0xE0) return {2, b & 0x1F, 0x80};
    if (b >= 0xE0 && b < 0xF0) return {3, b & 0x0F, 0x800};
    if (b >= 0xF0 && b < 0xF5) return {4, b & 0x07, 0x10000};
    return {0, 0, 0};
}

} // namespace

// The text is lowered but what is not, so what must be given in lower case. A name cut off by the
// end of the text does not match.
bool TextReader::ascii_at(qsizetype at, const char* what) const {
    for (qsizetype k = 0; what[k] != '\0'; ++k)
        if (at + k >= text_.size() || lower_ascii(text_[at + k]) != char16_t(what[k])) return false;
    return true;
}

int TextReader::hex_at(qsizetype at) const {
    if (at >= text_.size()) return -1;
    const char16_t c = lower_ascii(text_[at]);
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

// Appends at least one reading, and each ends after at, so a caller that follows them moves
// forward. "%41" gives "%" ending at at + 1 and "a" ending at at + 3. A surrogate pair is one
// character of two units; a lone half is read as itself.
void TextReader::read(qsizetype at, Readings& out) const {
    const QChar c = text_[at];
    if (c.isHighSurrogate() && at + 1 < text_.size() && text_[at + 1].isLowSurrogate())
        out.append({QChar::toCaseFolded(QChar::surrogateToUcs4(c, text_[at + 1])), at + 2});
    else
        out.append({QChar::toCaseFolded(char32_t(c.unicode())), at + 1});
    if (c == u'&') read_references(at, out);
    if (c == u'%') read_percent(at, out);
    if (c == u'+') out.append({U' ', at + 1});
}

void TextReader::read_references(qsizetype at, Readings& out) const {
    // "&amp;amp;lt;" is "<" escaped twice: each "amp;", "#38;" or "#x26;" may stand for the
    // "&" of what follows.
    for (qsizetype name = at + 1;;) {
        for (const NamedEntity& e : kNamedEntities)
            if (ascii_at(name, e.name)) out.append({e.c, name + qsizetype(qstrlen(e.name))});
        // In "&amp;lt;" the first round gives "&" ending after "amp;", the second "<" ending after
        // "lt;". The loop ends because name moves forward with each escaped "&".
        const std::optional<Reading> number = read_number(name);
        if (number) out.append(*number);
        if (ascii_at(name, "amp;"))
            name += 4;
        else if (number && number->c == U'&')
            name = number->end;
        else
            break;
    }
}

std::optional<Reading> TextReader::read_number(qsizetype at) const {
    if (!ascii_at(at, "#")) return std::nullopt;
    const bool hex = ascii_at(at + 1, "x");
    const int base = hex ? 16 : 10;
    qsizetype q = at + (hex ? 2 : 1);
    const qsizetype digits = q;
    char32_t value = 0;
    // The value is held at one past the last code point, so a long row of digits cannot overflow
    // and wrap round to a valid character; is_code_point then rejects it. In base 10 a letter ends
    // the digits, because its value is 10 or more.
    for (int d; (d = hex_at(q)) >= 0 && d < base; ++q)
        value = qMin<char32_t>(value * base + char32_t(d), kLastCodePoint + 1);
    // At least one digit and the closing ";" are required. "#x41;" gives 65, folded to "a", and
    // ends after the ";".
    if (q == digits || !ascii_at(q, ";") || !is_code_point(value)) return std::nullopt;
    return Reading{QChar::toCaseFolded(value), q + 1};
}

// "%C3%A9" at depth 0: lead C3 has length 2 and bits 3, A9 adds 0x29, and 3 * 64 + 0x29 is 0xE9.
// In "%25C3%25A9" the same character is found at depth 1, while depth 0 reads the "%25" as a plain
// "%".
void TextReader::read_percent(qsizetype at, Readings& out) const {
    // "%2541" is "A" encoded twice: each "25" may stand for the "%" of what follows, and every
    // byte of the character is then encoded as often.
    for (qsizetype depth = 0, first = at + 1;; ++depth, first += 2) {
        const int high = hex_at(first);
        const int low = hex_at(first + 1);
        if (high >= 0 && low >= 0) {
            const Utf8Lead lead = utf8_lead(uint(high * 16 + low));
            char32_t value = lead.bits;
            qsizetype q = first + 2;
            int k = 1;
            for (; k < lead.length; ++k) {
                if (!ascii_at(q, "%")) break;
                qsizetype hex = q + 1;
                for (qsizetype d = 0; d < depth && ascii_at(hex, "25"); ++d)
                    hex += 2;
                const int h = hex_at(hex);
                const int l = hex_at(hex + 1);
                // A following byte must carry as many "25" as the lead byte and lie in 80 to BF.
                // Otherwise the sequence stays short, k does not reach length and nothing is
                // appended.
                if (hex != q + 1 + 2 * depth || h < 0 || l < 0 || (h * 16 + l) < 0x80 ||
                    (h * 16 + l) > 0xBF)
                    break;
                value = (value << 6) | char32_t((h * 16 + l) & 0x3F);
                q = hex + 2;
            }
            if (lead.length > 0 && k == lead.length && value >= lead.least && is_code_point(value))
                out.append({QChar::toCaseFolded(value), q});
        }
        if (!ascii_at(first, "25")) break;
    }
}

// Each memo belongs to one search text; sharing it between two would return the place of the wrong
// one. After a search from 10 that found 50, starts from 10 to 50 are answered at once and 51
// searches again. A -1 holds for each later start, so many unclosed comments do not cause a scan
// each.
qsizetype TextReader::find(qsizetype from, QLatin1StringView what, Search& memo) const {
    // The last search answers any later start up to the place it found.
    if (memo.from >= 0 && from >= memo.from && (memo.found < 0 || memo.found >= from))
        return memo.found;
    memo.from = from;
    memo.found = text_.indexOf(what, from);
    return memo.found;
}

// A ">" inside quotes does not end the tag: for a "<" at 0, <a t="x>y"> ends at 11. Stopping at
// the next "<" also keeps calls for successive "<" from scanning the same stretch again.
qsizetype TextReader::tag_end(qsizetype at) const {
    // A "<" cannot stand inside a tag, not even in a quoted value: the scan ends there.
    char16_t quote = 0;
    for (qsizetype q = at + 1; q < text_.size(); ++q) {
        const char16_t c = text_[q].unicode();
        if (c == u'<') return -1;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'>') {
            return q + 1;
        }
    }
    return -1;
}

qsizetype TextReader::markup_end(qsizetype at) {
    if (text_[at] != u'<' && text_[at] != u']') return -1;
    const auto starts = [&](const char* what) {
        return text_.sliced(at).startsWith(QLatin1StringView(what));
    };
    // For a CDATA section only its opening and closing marks are passed over, 9 and 3 characters;
    // what stands between them is text and has to be read.
    if (starts("]]>")) return at + 3;
    if (text_[at] != u'<') return -1;
    if (starts("<![CDATA[")) return at + 9;
    // Tested before the plain tag, since tag_end would stop at the first ">" inside a comment. The
    // search starts after the opening, so its own dashes cannot serve as the end. A comment that
    // is not closed gives -1, and its "<" counts as text.
    if (starts("<!--")) {
        const qsizetype end = find(at + 4, QLatin1StringView("-->"), comment_end_);
        return end < 0 ? -1 : end + 3;
    }
    if (starts("<?")) {
        const qsizetype end = find(at + 2, QLatin1StringView("?>"), instruction_end_);
        return end < 0 ? -1 : end + 2;
    }
    return tag_end(at);
}

} // namespace qurel::webservice
