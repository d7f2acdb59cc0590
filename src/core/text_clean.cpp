#include "core/text_clean.h"

#include "core/lenient_number.h"

#include "core/settings/store.h"

#include <algorithm>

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

constexpr Step kCleanTextSteps[] = {remove(0, 31),  underscore(34), underscore(61),
                                    remove(91, 93), underscore(96), remove(123, 255)};
constexpr Step kCleanText101Steps[] = {{Op::BlankToUnderscore},
                                       remove(0, 31),
                                       remove(33, 42),
                                       remove(58, 64),
                                       remove(92),
                                       remove(94),
                                       remove(96),
                                       remove(123, 255)};
constexpr Step kCleanFilenameSteps[] = {remove(0, 31), remove(34), underscore(46),  remove(42),
                                        remove(47),    remove(58), remove(60, 64),  remove(92),
                                        remove(94),    remove(96), remove(123, 255)};
constexpr Step kKeepAlnumStarSteps[] = {remove(0, 41), remove(43, 47), remove(58, 64),
                                        remove(91, 96), remove(123, 255)};
constexpr Step kKeepHexSteps[] = {
    {Op::Upper}, remove(1, 45), remove(47), remove(58, 64), remove(71, 255)};
// Of the control codes only TAB (9), LF (10) and CR (13) survive a paste.
constexpr Step kCleanPasteSteps[] = {underscore(34),  remove(0, 8),   remove(11, 12),
                                     remove(14, 31),  remove(91, 93), underscore(96),
                                     remove(123, 255)};
constexpr Step kKeepDigitsDotSteps[] = {remove(1, 45), remove(47), remove(59, 255)};
constexpr Step kCleanTgidSteps[] = {remove(1, 41),   {Op::LeadingIToEnd}, remove(43),
                                    remove(44),      remove(46),          remove(47),
                                    remove(58, 104), remove(106, 255)};
constexpr Step kKeepDigitsMinusSteps[] = {remove(1, 44), remove(46), remove(47), remove(58, 255)};

// What a run of per-character steps does to a character of a code.
enum class Act : quint8 {
    Keep,
    Drop,
    Underscore,
};

// A sanitiser as stages: a whole-text step, or a run of per-character steps folded into a
// table of what the run does to each code (a code outside the code page is kept).
struct Stage {
    Op op = Op::Remove;
    Act acts[256] = {};
};
constexpr int kMaxStages = 3;
struct Plan {
    Stage stages[kMaxStages] = {};
    int count = 0;
};

constexpr bool per_character(Op op) { return op == Op::Remove || op == Op::Underscore; }

// One code through a run of steps in their order; a character made "_" meets the later
// steps as "_".
constexpr Act act_of(const Step* run, const Step* end, int code) {
    Act act = Act::Keep;
    for (const Step* s = run; s != end; ++s) {
        if (s->op == Op::Remove && code >= s->lo && code <= s->hi) return Act::Drop;
        if (s->op == Op::Underscore && code == s->lo) {
            act = Act::Underscore;
            code = '_';
        }
    }
    return act;
}

template <size_t N> constexpr Plan plan_of(const Step (&steps)[N]) {
    Plan plan;
    for (size_t i = 0; i < N;) {
        if (plan.count == kMaxStages) throw "a sanitiser has more stages than a plan holds";
        Stage& stage = plan.stages[plan.count++];
        stage.op = steps[i].op;
        size_t end = i + 1;
        if (per_character(stage.op)) {
            while (end < N && per_character(steps[end].op))
                ++end;
            for (int code = 0; code < 256; ++code)
                stage.acts[code] = act_of(steps + i, steps + end, code);
        }
        i = end;
    }
    return plan;
}

constexpr Plan kCleanText101 = plan_of(kCleanText101Steps);
constexpr Plan kCleanText = plan_of(kCleanTextSteps);
constexpr Plan kCleanFilename = plan_of(kCleanFilenameSteps);
constexpr Plan kKeepAlnumStar = plan_of(kKeepAlnumStarSteps);
constexpr Plan kKeepHex = plan_of(kKeepHexSteps);
constexpr Plan kCleanPaste = plan_of(kCleanPasteSteps);
// The paste's cleaning, in its one stage, dropping LF as well.
constexpr Plan lf_dropped(Plan plan) {
    if (plan.count != 1 || !per_character(plan.stages[0].op)) throw "not one per-character stage";
    plan.stages[0].acts[int(u'\n')] = Act::Drop;
    return plan;
}
constexpr Plan kCleanPasteLines = lf_dropped(kCleanPaste);
constexpr Plan kKeepDigitsDot = plan_of(kKeepDigitsDotSteps);
constexpr Plan kCleanTgid = plan_of(kCleanTgidSteps);
constexpr Plan kKeepDigitsMinus = plan_of(kKeepDigitsMinusSteps);

Act act_on(const Stage& stage, QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80) return stage.acts[u];
    const int code = cp1252_code(c);
    return code < 0 ? Act::Keep : stage.acts[code];
}

// A run of per-character steps in one pass; a text it leaves as it is stays shared. The
// stretches of characters kept as they are move down in one piece each.
void apply_run(QString& out, const Stage& stage) {
    const auto kept = [&stage](QChar c) { return act_on(stage, c) == Act::Keep; };
    const QChar* const begin = out.constBegin();
    const qsizetype first = std::find_if_not(begin, out.constEnd(), kept) - begin;
    if (first == out.size()) return;
    QChar* const d = out.data();
    QChar* const end = d + out.size();
    QChar* to = d + first;
    for (QChar* from = to; from != end;) {
        if (act_on(stage, *from) == Act::Underscore) *to++ = u'_';
        QChar* const stretch_end = std::find_if_not(++from, end, kept);
        to = std::copy(from, stretch_end, to);
        from = stretch_end;
    }
    out.truncate(to - d);
}

QString apply_steps(const QString& text, const Plan& plan, bool filterspace = false) {
    QString out = text;
    for (int i = 0; i < plan.count; ++i) {
        const Stage& stage = plan.stages[i];
        switch (stage.op) {
        case Op::Remove:
        case Op::Underscore:
            apply_run(out, stage);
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

// Whether clean_paste_text(text) ends with CR LF: the last two characters its one stage keeps
// (a character it makes "_" is neither).
bool cleaned_paste_ends_with_cr_lf(const QString& text) {
    char16_t wanted = u'\n';
    for (qsizetype i = text.size(); i-- > 0;) {
        const Act act = act_on(kCleanPaste.stages[0], text[i]);
        if (act == Act::Drop) continue;
        if (act != Act::Keep || text[i] != wanted) return false;
        if (wanted == u'\r') return true;
        wanted = u'\r';
    }
    return false;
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
QString clean_paste_lines(const QString& text) {
    // Dropping every LF with the rest leaves the CR of a final CR LF last.
    QString out = apply_steps(text, kCleanPasteLines);
    if (cleaned_paste_ends_with_cr_lf(text)) out.chop(1);
    return out;
}
QString keep_digits_dot(const QString& text) { return apply_steps(text, kKeepDigitsDot); }
QString clean_tgid(const QString& text, qint16) { return apply_steps(text, kCleanTgid); }
QString keep_digits_minus(const QString& text) { return apply_steps(text, kKeepDigitsMinus); }

} // namespace qurel::core
