#include "core/text_clean.h"

#include "core/lenient_number.h"

#include <initializer_list>
#include <span>
#include "core/settings_store.h"

namespace qurel::core {

namespace {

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
