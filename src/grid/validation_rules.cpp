// The column rules of the whole-grid validation and the caption table that chooses them.
#include "grid/validation_rules.h"

#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/program_state.h"
#include "core/text_clean.h"
#include "grid/grid_access.h"
#include "model/cell_checks.h"
#include "model/model_state.h"
#include "model/tone_checks.h"
#include "model/value_lists.h"
#include "model/value_tables.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace qurel::grid {

namespace {

using Models = std::vector<int>;

// Reads the current model number at each call, so rules that use it follow a change of model.
bool on_model(const Models& models) {
    return std::find(models.begin(), models.end(), int(state().modelnumber)) != models.end();
}

// One rule on the listed models, another on the rest.
ColumnRule by_model(Models models, ColumnRule listed, ColumnRule others) {
    // The model is tested when the rule runs, not when it is made: the rule table is built once
    // and must still fit after the model changes. Capturing by value keeps both rules alive after
    // by_model has returned.
    return [=](ColumnPass& pass) { (on_model(models) ? listed : others)(pass); };
}

// Gives a caption an entry that writes nothing, so validation_rule returns a rule for it and not
// null.
void unchanged(ColumnPass&) {}

// Checker rules: a refused cell takes the default, in used rows or in every row.
enum class Rows {
    Used,
    Every
};

// The check only accepts or refuses; an accepted text is not rewritten. With Rows::Used and
// "Simplex", a refused duplex text turns into "Simplex" in a used row and stays in an unused one.
// With Rows::Every even an empty cell takes the default if the check refuses it. An empty default
// clears the cell.
ColumnRule checked(CellCheck check, Rows rows, const char* fallback) {
    const QString deflt = QString::fromLatin1(fallback);
    return [=](ColumnPass& pass) {
        for (int r = 1; r < pass.rows(); ++r)
            if ((rows == Rows::Every || pass.used(r)) && !check(pass.cell(r))) pass.write(r, deflt);
    };
}

// Rewrite rules: every cell replaced by the normaliser's result.
ColumnRule rewritten(QString (*normalise)(const QString&)) {
    // No row is skipped, so the normaliser must cope with empty texts and with rows not in use.
    return [=](ColumnPass& pass) {
        for (int r = 1; r < pass.rows(); ++r)
            pass.write(r, normalise(pass.cell(r)));
    };
}

// check_offset gets a copy, so whatever it does to its argument, the cell's text is untouched and
// only the returned text counts. step_text works the same way.
QString offset_text(const QString& text) {
    QString copy = text;
    return check_offset(copy);
}
QString step_text(const QString& text) {
    QString copy = text;
    return check_step(copy);
}
// Fixes the second argument at 0 to give clean_tgid the one-argument form that the rewritten rules
// need.
QString talkgroup_text(const QString& text) { return clean_tgid(text, 0); }
QString tag_text(const QString& text) {
    const QString cleaned = state().modelnumber == 101 ? clean_text101(text) : clean_text(text);
    // The cut comes after the cleaning, so the length limit applies to the text that is stored.
    // The lower bound of 0 matters because left() returns the whole string for a negative length.
    return cleaned.left(std::max<int>(0, state().alpha_len));
}

// A frequency that gives no usable frequency keeps its text and is refused, so that the
// save can stop instead of dropping the channel; a blank cell becomes empty.
void frequency_rule(ColumnPass& pass) {
    for (int r = 1; r < pass.rows(); ++r) {
        const QString text = pass.cell(r);
        // Handled before the frequency check, so a blank cell is never refused and loses a mark
        // left from before.
        if (text.trimmed().isEmpty()) {
            pass.write(r, QString());
            pass.clear_mark(r);
            continue;
        }
        QString copy = text;
        const FreqCheck check = check_freq_detailed(copy);
        if (check.accepted()) {
            pass.write(r, check.text);
            pass.clear_mark(r);
        } else if (check.outcome != FreqCheck::Outcome::NoRules) {
            // The NoRules outcome reaches neither branch: the cell keeps both its text and its
            // mark, because nothing could be judged.
            pass.refuse(r);
        }
    }
}

// Empty "Service Type" cells of used rows take the default service type (option 7).
void service_type_rule(ColumnPass& pass) {
    const QString deflt = state().option(7);
    // Only empty cells are filled; a service type already entered is not checked here.
    for (int r = 1; r < pass.rows(); ++r)
        if (pass.used(r) && pass.cell(r).isEmpty()) pass.write(r, deflt);
}

// "TSQL" keeps only CTCSS tones, "DTCS" only DCS codes.
ColumnRule tone_of_kind(qint16 kind) {
    // Tests the kind alone and empties each cell of another kind, whether its row is used or not.
    // The kind is captured by value, since the rule outlives this call.
    return [=](ColumnPass& pass) {
        for (int r = 1; r < pass.rows(); ++r)
            if (tone_kind(pass.cell(r)) != kind) pass.write(r, QString());
    };
}

void dtcs_polarity_rule(ColumnPass& pass) {
    for (int r = 1; r < pass.rows(); ++r) {
        const QString& t = pass.cell(r);
        // The comparison is exact, so "reverse" in lower case becomes "Normal", and so does an
        // empty cell.
        if (t != QLatin1String("Reverse") && t != QLatin1String("Normal"))
            pass.write(r, QStringLiteral("Normal"));
    }
}

// "PL/DPL": a tone or code; an empty "Mode" cell of its row is filled to match.
void pl_dpl_rule(ColumnPass& pass) {
    const int mode_col = g_get_colnum(&pass.grid, QStringLiteral("Mode"));
    // Model 370 is only in the first list: there a CTCSS tone fills in "FM", but a DCS code fills
    // in "DCS".
    const bool fm_for_ctcss = on_model({160, 125, 75, 370});
    const bool fm_for_dcs = on_model({160, 125, 75});
    for (int r = 1; r < pass.rows(); ++r) {
        // Must come before keep_hex rewrites the cell, so that the word stays whole. Only this row
        // is skipped; the rows below are still handled.
        if (pass.cell(r) == QLatin1String("Search")) continue;
        pass.write(r, keep_hex(pass.cell(r)));
        // The cell is read again after the write, so the kind is judged on the cleaned text.
        const qint16 kind = tone_kind(pass.cell(r));
        // A NAC is cleared here like a text that is no code, whereas sq_code_rule keeps it.
        if (kind == ToneNone || kind == ToneNac) {
            pass.write(r, QString());
            continue;
        }
        // Column 0 or a negative number counts as no "Mode" column. A mode that is already filled
        // in is never replaced, even when it does not match the tone.
        if (mode_col <= 0 || !pass.grid.text(r, mode_col).isEmpty()) continue;
        if (kind == ToneCtcss)
            pass.write_at(r, mode_col,
                          fm_for_ctcss ? QStringLiteral("FM") : QStringLiteral("CTCSS"));
        else if (kind == ToneDcs)
            pass.write_at(r, mode_col, fm_for_dcs ? QStringLiteral("FM") : QStringLiteral("DCS"));
    }
}

// "SQ Code", "CTCSS/DCS": a "Search" cell ends the column; an empty "SQ Mode" cell of the
// row is filled to match the code.
void sq_code_rule(ColumnPass& pass) {
    const int sq_mode_col = g_get_colnum(&pass.grid, QStringLiteral("SQ Mode"));
    for (int r = 1; r < pass.rows(); ++r) {
        // Leaves the whole rule, not just the row: rows above are already cleaned, while those
        // below keep their code and their "SQ Mode".
        if (pass.cell(r) == QLatin1String("Search")) return;
        pass.write(r, keep_hex(pass.cell(r)));
        const qint16 kind = tone_kind(pass.cell(r));
        if (kind == ToneNone) {
            pass.write(r, QString());
            continue;
        }
        if (sq_mode_col <= 0 || !pass.grid.text(r, sq_mode_col).isEmpty()) continue;
        // A kind outside these three gives a null pointer, and the "SQ Mode" cell then stays
        // empty.
        const char* mode = kind == ToneCtcss ? "CTCSS"
                           : kind == ToneDcs ? "DCS"
                           : kind == ToneNac ? "P25"
                                             : nullptr;
        if (mode) pass.write_at(r, sq_mode_col, QString::fromLatin1(mode));
    }
}

// A refused mode of a used row: "FM" unless modes are kept; some models have their own.
void mode_rule(ColumnPass& pass) {
    // Stays null when refused modes are to be left alone, which the loop tests with isNull(). The
    // three models with their own text replace refused modes whatever keep_modes says; on other
    // models a keep_modes other than 0 prevents any write.
    QString replacement;
    switch (state().modelnumber) {
    case 101:
        replacement = QStringLiteral("AUTO/FM");
        break;
    case 96:
        replacement = QStringLiteral("FM/P25");
        break;
    case 8200:
        replacement = QStringLiteral("NFM");
        break;
    default:
        if (pass.keep_modes == 0) replacement = QStringLiteral("FM");
    }
    for (int r = 1; r < pass.rows(); ++r) {
        const bool accepted = check_mode(pass.cell(r));
        if (!accepted && pass.used(r) && !replacement.isNull()) pass.write(r, replacement);
    }
}

// "SQ Mode": an empty default, and "All" in used rows on model 245.
void sq_mode_rule(ColumnPass& pass) {
    const bool all_245 = state().modelnumber == 245;
    // Rows not in use are judged too, but a refused text there is always emptied, on model 245 as
    // well.
    for (int r = 1; r < pass.rows(); ++r)
        if (!check_sq_mode(pass.cell(r)))
            pass.write(r, all_245 && pass.used(r) ? QStringLiteral("All") : QString());
}

// Shared by both step rules, and written in this short form rather than in the shape that
// step_shape gives.
const QString kDefaultStep = QStringLiteral("5.0");

// The step texts of the models with a step list, in the shape 005.000. Without a list
// nothing can be judged and the column is left alone.
QString step_shape(const QString& text) {
    QString copy = text;
    return format_freq(copy, 6, 4);
}

void listed_step_rule(ColumnPass& pass) {
    const QStringList& steps = value_tables().step_list;
    if (steps.isEmpty()) return;
    QStringList shaped;
    // List and cell go through the same formatting, so two spellings that format_freq brings to
    // one text count as equal. The shape serves the comparison only; an accepted cell keeps its
    // own spelling.
    for (const QString& s : steps)
        shaped << step_shape(s);
    for (int r = 1; r < pass.rows(); ++r)
        if (pass.used(r) && !shaped.contains(step_shape(pass.cell(r)))) pass.write(r, kDefaultStep);
}

void step_fm_ssb_rule(ColumnPass& pass) {
    const QStringList& steps = value_tables().step_list;
    if (steps.isEmpty()) return;
    // Compares the plain texts, unlike listed_step_rule: if the list holds "5.0", a cell with "5"
    // does not match and is replaced by the default.
    for (int r = 1; r < pass.rows(); ++r)
        if (pass.used(r) && !steps.contains(pass.cell(r))) pass.write(r, kDefaultStep);
}

// Bank groups are judged only when the model has a list of them.
void bank_group_rule(ColumnPass& pass) {
    if (domain_items(QStringLiteral("Bank Group")).isEmpty()) return;
    // checked() builds the rule and the second pair of brackets runs it at once on this pass.
    checked(check_bank_group, Rows::Used, "")(pass);
}

struct RuleEntry {
    std::vector<const char*> captions; // fixed captions or caption variables
    ColumnRule rule;
};

// Built on the first call and never changed afterwards, so positions and pointers into it stay
// valid. Order matters: when a caption fits several entries, the earliest one wins. Captions must
// match exactly, colon included: "Offset:" is a bounded number, while "Offset" is left unchanged.
// The caption handed to number_rule is only a key to its own table, and one that is unknown there
// yields a rule that does nothing, so a misspelt key would switch the check off silently.
const std::vector<RuleEntry>& rule_table() {
    // "Step" has three treatments: model 1030 keeps its texts, these models are judged against
    // their step list, and the rest are rewritten by step_text.
    static const Models kListStepModels = {101, 1005, 1006, 1500, 5001, 8200};
    static const std::vector<RuleEntry> table = {
        {{"Service Type"}, service_type_rule},
        {{"Filter"}, by_model({1500}, checked(check_filter, Rows::Used, ""), unchanged)},
        {{"Step FM", "Step SSB"}, step_fm_ssb_rule},
        {{"Lo Chan:", "Hi Chan:", "Offset:"}, number_rule(QStringLiteral("Lo Chan:"))},
        {{"Frequency", "Frequency:", "Start Frequency", "Stop Frequency", "Base:"}, frequency_rule},
        {{"Latitude", "Longitude"}, unchanged}, // coordinates are kept as typed
        {{"Offset Frequency"}, rewritten(offset_text)},
        {{"Step:", "Step"},
         by_model({1030}, unchanged,
                  by_model(kListStepModels, listed_step_rule, rewritten(step_text)))},
        {{"FIPS Code"}, unchanged},
        {{"Tone"}, checked(check_tone_mode, Rows::Used, "")},
        {{"Bank Group"}, bank_group_rule},
        {{"Duplex"}, checked(check_duplex, Rows::Used, "Simplex")},
        {{"TSQL"}, tone_of_kind(ToneCtcss)},
        {{"DTCS"}, tone_of_kind(ToneDcs)},
        {{"DTCS Polarity"}, dtcs_polarity_rule},
        {{"SQ Code", "CTCSS/DCS"}, sq_code_rule},
        {{"PL/DPL"}, pl_dpl_rule},
        {{"Scan Lists"}, rewritten(keep_digits_minus)},
        {{"Talkgroup ID", "Talkgroup"}, rewritten(talkgroup_text)},
        {{"TrunkFrequency"}, frequency_rule},
        {{"Name", kAlphaCaptionRef, "Name:"}, rewritten(tag_text)},
        {{"Protect",   "Pass",       "AFC",       "AutoMode",     "NB",         "AF Filter",
          "VSC",       "Tone L/Out", "Record",    "Favorite",     "Skywarn",    "Delay",
          "Priority",  "LockOut",    "Latch LED", "Digital AGC",  "SuperTrack", "AudioBoost",
          "Narrow FM", "Zeromatic",  "Special",   "RF Amplifier", "Select"},
         checked(check_on_off, Rows::Every, "")},
        {{"Attenuator"}, by_model({5001}, unchanged, checked(check_attenuator, Rows::Every, ""))},
        {{"P25NAC", "NAC"}, checked(check_nac, Rows::Every, "")},
        {{"AudioType"}, checked(check_audio_type, Rows::Every, "All")},
        {{"Alert Light"}, checked(check_alert_light, Rows::Used, "Off")},
        {{"Alert Pattern"}, checked(check_alert_pattern, Rows::Used, "On")},
        {{"Alert Tone"}, checked(check_alert_tone, Rows::Used, "Off")},
        {{"Alert Level"}, checked(check_alert_level, Rows::Used, "Auto")},
        {{"Skip"}, checked(check_skip, Rows::Used, "Off")},
        {{"Backlight"}, checked(check_backlight, Rows::Every, "")},
        {{"Primary"}, checked(check_yes_no, Rows::Every, "")},
        {{"Volume Offset"}, checked(check_volume_offset, Rows::Used, "0")},
        {{"Check All CC"}, checked(check_yes_no, Rows::Every, "No")},
        {{"Mode"}, mode_rule},
        {{"Fleetmap"}, checked(check_fleetmap, Rows::Every, "Type 2")},
        {{"SearchMode"}, checked(check_search_mode, Rows::Every, "AUTO")},
        {{"LED Mode"}, checked(check_led_mode, Rows::Every, "Solid")},
        {{"LED Color"}, checked(check_led_color, Rows::Every, "")},
        {{"System Type"}, checked(check_system_type, Rows::Every, "")},
        {{"Type"}, checked(check_search_type, Rows::Every, "")},
        {{"SRVC"}, checked(check_srvc, Rows::Every, "")},
        {{"TType"}, checked(check_ttype, Rows::Every, "")},
        {{"SQL Type"}, checked(check_sql_type, Rows::Used, "Off")},
        {{"SQ Mode"}, sq_mode_rule},
        {{"Alarm"}, checked(check_alarm, Rows::Every, "")},
        {{"Multi-Site"}, checked(check_multi_site, Rows::Every, "")},
        {{"T Tables"}, checked(check_ttables, Rows::Every, "")},
        {{"Search Dir"}, checked(check_search_dir, Rows::Every, "")},
        {{"Delay Time"},
         by_model({125, 245}, checked(check_delay_time, Rows::Used, "2"),
                  number_rule(QStringLiteral("Delay Time")))},
        {{"Dwell"}, number_rule(QStringLiteral("Dwell"))},
        {{"Car", "Car#"}, number_rule(QStringLiteral("Car"))},
        {{"Bank Channel"}, number_rule(QStringLiteral("Bank Channel"))},
        {{"Unit ID"}, number_rule(QStringLiteral("Unit ID"))},
        {{"TGID"}, number_rule(QStringLiteral("TGID"))},
        {{"Threshold High", "Threshold Low"}, number_rule(QStringLiteral("Threshold High"))},
        {{"LCN"}, number_rule(QStringLiteral("LCN"))},
        {{"NumberTag"}, number_rule(QStringLiteral("NumberTag"))},
        {{"Object-ID"}, number_rule(QStringLiteral("Object-ID"))},
        {{"CTCSS", "Offset", "Step Adjust"}, unchanged},
    };
    return table;
}

// Caption variables are told apart by a leading "<", so a fixed caption must not begin with that
// character.
bool is_variable(const char* caption) { return caption[0] == '<'; }

// Fixed captions to the first entry naming them; caption variables are resolved at each
// lookup, since the model's column set may change them.
struct RuleIndex {
    // The value is the entry's position in rule_table().
    QHash<QString, int> fixed;
    // Position and caption variable, in table order.
    std::vector<std::pair<int, const char*>> variables;
};

const RuleIndex& rule_index() {
    // The lambda runs once, on the first lookup. Fixed captions added to the table need no other
    // registration.
    static const RuleIndex index = [] {
        RuleIndex out;
        const auto& table = rule_table();
        for (int i = 0; i < int(table.size()); ++i)
            for (const char* c : table[size_t(i)].captions) {
                if (is_variable(c))
                    out.variables.emplace_back(i, c);
                else if (!out.fixed.contains(QLatin1String(c)))
                    out.fixed.insert(QLatin1String(c), i);
            }
        return out;
    }();
    return index;
}

} // namespace

// Returns null for an empty caption or one without an entry, so the caller must test the result.
// The pointer leads into the static table: it stays valid and must not be deleted.
const ColumnRule* validation_rule(const QString& caption) {
    if (caption.isEmpty()) return nullptr;
    const RuleIndex& index = rule_index();
    // The default is -1 because 0 is a real position, that of "Service Type".
    int found = index.fixed.value(caption, -1);
    // A variable beats a fixed caption only if its entry stands earlier. The tag entry is at
    // position 20: if the alpha caption resolves to "Select" (position 21), the tag rule takes
    // over; if it resolves to "Tone" (position 9), the fixed entry stays. Testing the position
    // first also saves resolving variables that could not win.
    for (const auto& [i, ref] : index.variables)
        if ((found < 0 || i < found) && resolve_caption(ref) == caption) found = i;
    return found < 0 ? nullptr : &rule_table()[size_t(found)].rule;
}

} // namespace qurel::grid
