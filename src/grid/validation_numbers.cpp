// The number rules of the whole-grid validation.
#include "core/lenient_number.h"
#include "grid/validation_rules.h"

#include <cmath>
#include <optional>
#include <vector>

namespace qurel::grid {

namespace {

struct NumberRule {
    enum class Empty {
        Stays,         // an empty cell is left alone
        Becomes,       // an empty cell takes empty_text and the row is done
        BecomesBounded // an empty cell takes empty_text, then the bounds apply
    };
    std::vector<const char*> captions;
    Empty empty = Empty::Stays;
    const char* empty_text = "";
    double lo = 0;
    const char* lo_text = "";
    double hi = 0;
    const char* hi_text = "";
    bool bounds_in_used_rows_only = false;
    bool whole_down = false;       // the leading number rounded down
    bool whole_conversion = false; // the whole text must be a number (halves to even)
    bool keeps_leading_zeros = false;
};

using E = NumberRule::Empty;

const std::vector<NumberRule>& number_rules() {
    static const std::vector<NumberRule> rules = {
        {.captions = {"Delay Time"},
         .empty = E::Becomes,
         .empty_text = "20",
         .lo = 1,
         .lo_text = "1",
         .hi = 200,
         .hi_text = "200"},
        {.captions = {"Dwell"},
         .empty = E::Becomes,
         .empty_text = "0",
         .lo = 0,
         .lo_text = "0",
         .hi = 200,
         .hi_text = "200"},
        {.captions = {"Lo Chan:", "Hi Chan:", "Offset:"},
         .lo = 0,
         .lo_text = "0",
         .hi = 65535,
         .hi_text = "65535",
         .whole_down = true},
        {.captions = {"Bank Channel"}, .lo = 0, .lo_text = "0", .hi = 99, .hi_text = "99"},
        {.captions = {"TGID"},
         .lo = 0,
         .lo_text = "0",
         .hi = 65535,
         .hi_text = "65535",
         .bounds_in_used_rows_only = true},
        {.captions = {"Unit ID"},
         .lo = 0,
         .lo_text = "0",
         .hi = 99999999,
         .hi_text = "99999999",
         .bounds_in_used_rows_only = true,
         .whole_conversion = true},
        {.captions = {"Threshold High", "Threshold Low"},
         .empty = E::BecomesBounded,
         .empty_text = "0",
         .lo = 1,
         .lo_text = "1",
         .hi = 99,
         .hi_text = "99"},
        {.captions = {"LCN"},
         .empty = E::BecomesBounded,
         .empty_text = "0",
         .lo = 1,
         .lo_text = "1",
         .hi = 30,
         .hi_text = "30"},
        {.captions = {"NumberTag"}, .lo = 0, .lo_text = "", .hi = 999, .hi_text = "999"},
        {.captions = {"Object-ID"},
         .empty = E::BecomesBounded,
         .empty_text = "0",
         .lo = 0,
         .lo_text = "",
         .hi = 1852,
         .hi_text = ""},
        {.captions = {"Car", "Car#"},
         .lo = 1,
         .lo_text = "",
         .hi = 999,
         .hi_text = "999",
         .keeps_leading_zeros = true},
    };
    return rules;
}

// "00" or "0" in front of a car number, as the text had them.
QString zero_prefix(const QString& text) {
    if (text.startsWith(u"00")) return QStringLiteral("00");
    if (text.startsWith(u'0')) return QStringLiteral("0");
    return QString();
}

// The number text of a cell, or no value when the whole text must be a number and is not.
std::optional<QString> number_text(const NumberRule& rule, const QString& text) {
    if (rule.whole_conversion) {
        const auto number = convert_number(text);
        const auto whole = number ? to_int32(*number) : std::nullopt;
        if (!whole) return std::nullopt;
        return QString::number(*whole);
    }
    double v = leading_number(text);
    if (rule.whole_down) v = std::floor(v);
    return written_as_text(v);
}

void apply(const NumberRule& rule, ColumnPass& pass) {
    for (int r = 1; r < pass.rows(); ++r) {
        QString text = pass.cell(r);
        if (text.isEmpty()) {
            if (rule.empty == E::Stays) continue;
            text = QString::fromLatin1(rule.empty_text);
            if (rule.empty == E::Becomes) {
                pass.write(r, text);
                continue;
            }
        }
        const QString prefix = rule.keeps_leading_zeros ? zero_prefix(text) : QString();
        const auto rewritten = number_text(rule, text);
        if (!rewritten) {
            pass.refuse(r);
            continue;
        }
        text = *rewritten;
        if (!rule.bounds_in_used_rows_only || pass.used(r)) {
            // Each bound reads the text as the step before left it.
            if (leading_number(text) < rule.lo) text = QString::fromLatin1(rule.lo_text);
            if (leading_number(text) > rule.hi) text = QString::fromLatin1(rule.hi_text);
        }
        pass.write(r, prefix + text);
        if (rule.whole_conversion) pass.clear_mark(r);
    }
}

} // namespace

ColumnRule number_rule(const QString& caption) {
    for (const NumberRule& rule : number_rules())
        for (const char* c : rule.captions)
            if (caption == QLatin1String(c))
                return [&rule](ColumnPass& pass) { apply(rule, pass); };
    return [](ColumnPass&) {};
}

} // namespace qurel::grid
