#include "core/text_clean.h"

#include "core/lenient_number.h"

#include <array>
#include <initializer_list>
#include <span>
#include "core/settings_store.h"

namespace qurel::core {

namespace {

// Unicode characters of the code page's positions 0x80-0x9F; the five unused positions
// pass through as the C1 code of the same number.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

enum class Op {
    Remove,            // drop every character whose code lies in lo..hi
    Underscore,        // replace every character of code lo by "_"
    Upper,             // upper-case the whole text
    BlankToUnderscore, // every blank becomes "_" when the filterspace option is on
    LeadingIToEnd,     // a leading "I" is dropped and "i" appended
};

struct Step {
    Op op;
    int lo = 0;
    int hi = 0;
};

constexpr Step remove(int lo, int hi) { return {Op::Remove, lo, hi}; }
constexpr Step remove(int code) { return {Op::Remove, code, code}; }
constexpr Step underscore(int code) { return {Op::Underscore, code, code}; }

constexpr Step kCleanText[] = {remove(0, 31),  underscore(34), underscore(61),
                               remove(91, 93), underscore(96), remove(123, 255)};
constexpr Step kCleanText101[] = {{Op::BlankToUnderscore},
                                  remove(0, 31),
                                  remove(33, 42),
                                  remove(58, 64),
                                  remove(92),
                                  remove(94),
                                  remove(96),
                                  remove(123, 255)};
constexpr Step kCleanFilename[] = {remove(0, 31), remove(34), underscore(46),  remove(42),
                                   remove(47),    remove(58), remove(60, 64),  remove(92),
                                   remove(94),    remove(96), remove(123, 255)};
constexpr Step kKeepAlnumStar[] = {remove(0, 41), remove(43, 47), remove(58, 64), remove(91, 96),
                                   remove(123, 255)};
constexpr Step kKeepHex[] = {
    {Op::Upper}, remove(1, 45), remove(47), remove(58, 64), remove(71, 255)};
// Of the control codes only TAB (9), LF (10) and CR (13) survive a paste.
constexpr Step kCleanPaste[] = {underscore(34), remove(0, 8),   remove(11, 12),  remove(14, 31),
                                remove(91, 93), underscore(96), remove(123, 255)};
constexpr Step kKeepDigitsDot[] = {remove(1, 45), remove(47), remove(59, 255)};
constexpr Step kCleanTgid[] = {remove(1, 41),   {Op::LeadingIToEnd}, remove(43),
                               remove(44),      remove(46),          remove(47),
                               remove(58, 104), remove(106, 255)};
constexpr Step kKeepDigitsMinus[] = {remove(1, 44), remove(46), remove(47), remove(58, 255)};

QString apply_steps(const QString& text, std::span<const Step> steps, bool filterspace = false) {
    QString out = text;
    for (const Step& s : steps) {
        switch (s.op) {
        case Op::Remove:
            out.removeIf([&](QChar c) {
                const int code = cp1252_code(c);
                return code >= s.lo && code <= s.hi;
            });
            break;
        case Op::Underscore:
            for (QChar& c : out)
                if (cp1252_code(c) == s.lo) c = u'_';
            break;
        case Op::Upper:
            out = out.toUpper();
            break;
        case Op::BlankToUnderscore:
            if (filterspace) out.replace(u' ', u'_');
            break;
        case Op::LeadingIToEnd:
            if (out.startsWith(u'I')) out = out.mid(1) + u'i';
            break;
        }
    }
    return out;
}

// The stored "filterspace" option; it counts as on only when it reads as the number 1.
bool filterspace_option() {
    const auto v = convert_number(read_setting(QStringLiteral("filterspace"), QStringLiteral("0x"),
                                               QStringLiteral("options")));
    return v && *v == 1;
}

} // namespace

int cp1252_code(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < int(kHighControls.size()); ++i)
        if (kHighControls[i] == u) return 0x80 + i;
    return -1;
}

QString clean_text(const QString& text) { return apply_steps(text, kCleanText); }
QString clean_text101(const QString& text) { return clean_text101(text, filterspace_option()); }
QString clean_text101(const QString& text, bool filterspace) {
    return apply_steps(text, kCleanText101, filterspace);
}
QString clean_filename(const QString& text) { return apply_steps(text, kCleanFilename); }
QString keep_alnum_star(const QString& text) { return apply_steps(text, kKeepAlnumStar); }
QString keep_hex(const QString& text) { return apply_steps(text, kKeepHex); }
QString clean_paste_text(const QString& text) { return apply_steps(text, kCleanPaste); }
QString keep_digits_dot(const QString& text) { return apply_steps(text, kKeepDigitsDot); }
QString clean_tgid(const QString& text, qint16) { return apply_steps(text, kCleanTgid); }
QString keep_digits_minus(const QString& text) { return apply_steps(text, kKeepDigitsMinus); }

} // namespace qurel::core
