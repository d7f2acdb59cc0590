#include "grid/cell_commit.h"

#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "grid/grid.h"
#include "grid/grid_edit_support.h"
#include "model/model_state.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace qurel::grid {

namespace {

constexpr int kCommentsLength = 60;
constexpr double kUnitIdMax = 99999999;

// What a rule does with the typed text.
struct Outcome {
    enum Kind {
        Write,    // the cell takes text; the document is marked
        KeepCell, // the cell stays as it was; the document is still marked
        Refuse,   // nothing changes, not even the mark
    } kind = Write;
    QString text;
};

using CommitFn = std::function<Outcome(const QString&)>;

struct CommitRule {
    std::vector<const char*> captions; // fixed captions or caption variables
    CommitFn apply;
};

// The decimal text of the leading number: "0012" gives "12", "3.50" "3.5", "abc" "0".
QString renormalised(const QString& text) { return written_as_text(leading_number(text)); }

QString bound_text(double v) { return written_as_text(v); }

// Renormalised, then above hi becomes hi and below lo becomes lo (in that order).
CommitFn bounded(double lo, double hi, bool empty_keeps_cell) {
    return [=](const QString& text) -> Outcome {
        if (empty_keeps_cell && text.isEmpty()) return {Outcome::KeepCell, {}};
        QString t = renormalised(text);
        double v = leading_number(t);
        if (v > hi) {
            t = bound_text(hi);
            v = hi;
        }
        if (v < lo) t = bound_text(lo);
        return {Outcome::Write, t};
    };
}

// A checker or cleaner working on a copy of the text.
CommitFn checked(QString (*fn)(QString&)) {
    return [fn](const QString& text) -> Outcome {
        QString copy = text;
        return {Outcome::Write, fn(copy)};
    };
}
CommitFn cleaned(QString (*fn)(const QString&)) {
    return [fn](const QString& text) -> Outcome { return {Outcome::Write, fn(text)}; };
}

// Cleaned as a tag and cut to the length the function gives when the commit runs.
CommitFn tag_text(int (*length)()) {
    return [length](const QString& text) -> Outcome {
        return {Outcome::Write, clean_text(text).left(std::max(0, length()))};
    };
}

// Car numbers keep up to two leading zeros: "007" stays, "0" becomes "00".
Outcome car_number(const QString& text) {
    const QString prefix = text.startsWith(u"00")  ? QStringLiteral("00")
                           : text.startsWith(u'0') ? QStringLiteral("0")
                                                   : QString();
    const Outcome o = bounded(0, 999, false)(text);
    return {Outcome::Write, prefix + o.text};
}

// The whole text as a whole number (halves to even) within 1 to 99999999.
Outcome unit_id(const QString& text) {
    if (text.isEmpty()) return {Outcome::KeepCell, {}};
    const auto number = convert_number(text);
    const auto whole = number ? to_int32(*number) : std::nullopt;
    if (!whole) return {Outcome::Refuse, {}};
    const qint64 v = std::clamp<qint64>(*whole, 1, qint64(kUnitIdMax));
    return {Outcome::Write, QString::number(v)};
}

// Coordinates are kept as typed.
Outcome as_typed(const QString& text) { return {Outcome::Write, text}; }

int alpha_length() { return state().alpha_len; }
int comments_length() { return kCommentsLength; }

// In the order of testing: the first rule naming the caption applies.
const std::vector<CommitRule>& commit_rules() {
    static const std::vector<CommitRule> rules = {
        {{"Frequency", "Start Frequency", "Stop Frequency", "Base:", "Upper:"},
         checked(check_freq)},
        {{"dPMR Scr. Key", "NXDN Enc. Key", "DCR Enc. Key"}, bounded(1, 32767, false)},
        {{"Offset Frequency"}, checked(check_offset)},
        {{"Latitude", "Longitude"}, as_typed},
        {{"Step:", "Spacing:"}, checked(check_step)},
        {{"Talkgroup"}, cleaned([](const QString& t) { return clean_tgid(t, 0); })},
        {{"FIPS Code", "Event"}, cleaned(keep_alnum_star)},
        {{kAlphaCaptionRef, "Name"}, tag_text(alpha_length)},
        {{kCommentsCaptionRef}, tag_text(comments_length)},
        {{"Car#", "Car"}, car_number},
        {{"Delay Time", "Dwell"}, bounded(0, 200, false)},
        {{"LCN"}, bounded(0, 4094, true)},
        {{"NumberTag"}, bounded(0, 999, true)},
        {{"Bank Channel", "Threshold Low", "Threshold High", "RF Gain"}, bounded(0, 99, true)},
        {{"Lo Chan:", "Hi Chan:", "Offset:", "TGID"}, bounded(0, 65535, true)},
        {{"Unit ID"}, unit_id},
        {{"ColorCode"}, bounded(0, 15, true)},
        {{"SQ Code", "P25NAC", "NAC"}, cleaned(keep_hex)},
    };
    return rules;
}

const CommitRule* rule_for(const QString& caption) {
    for (const CommitRule& rule : commit_rules())
        for (const char* c : rule.captions)
            if (resolve_caption(c) == caption) return &rule;
    return nullptr;
}

// The cursor cell, or every selected cell while the fill style is Repeat; a selection
// reaching into the caption row or the label column writes only its data cells.
void write_selection(Grid& grid, const QString& text) {
    const int row_sel = grid.row_sel();
    const int col_sel = grid.col_sel();
    grid.set_row_sel(std::max(row_sel, 1));
    grid.set_col_sel(std::max(col_sel, 1));
    grid.set_cell_text(text);
    grid.set_row_sel(row_sel);
    grid.set_col_sel(col_sel);
}

} // namespace

bool g_commit_cell(Grid* grid, const QString& text, int /*mode*/) {
    if (!grid || grid->row() < 1 || grid->col() < 1) return false;
    const QString caption = grid->text(0, grid->col());
    const CommitRule* rule = caption.isEmpty() ? nullptr : rule_for(caption);
    if (!rule) {
        prompter().message(QStringLiteral("define table cgrid"));
        return false;
    }
    const Outcome o = rule->apply(text);
    if (o.kind == Outcome::Refuse) return false;
    if (o.kind == Outcome::Write) write_selection(*grid, o.text);
    mark_modified();
    return o.kind == Outcome::Write;
}

} // namespace qurel::grid
