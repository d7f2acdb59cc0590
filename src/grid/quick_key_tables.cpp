/*
 * Maps a column caption and a key press to the text that key writes. Tables of KeyRule are built
 * once, on first use, from small builder functions; quick_key_rules hands out the list for a
 * caption, and KeyRule::matches tests one rule against the key, the cell's text and the program
 * state. The model and flag conditions are stored as data and evaluated at each match, so the
 * tables stay valid when the model changes.
 */
#include "grid/quick_key_tables.h"

#include "core/key_codes.h"
#include "model/model_state.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

namespace qurel::grid {

// All parts must hold together: the model list, every flag in flags_set non-zero and every flag in
// flags_clear zero. A default condition has nothing to fail and so holds everywhere.
bool RuleCondition::holds(const ProgramState& s) const {
    // An empty list puts no limit on the model, whatever except_models says; on({}) would
    // therefore hold on every model, not on none.
    if (!models.empty()) {
        const bool listed = std::find(models.begin(), models.end(), s.modelnumber) != models.end();
        // One comparison serves both kinds of list. With except({245}) on model 245 both sides are
        // true and the rule fails; with on({245}) on model 125 both are false and it fails too.
        if (listed == except_models) return false;
    }
    for (auto f : flags_set)
        if (s.*f == 0) return false;
    for (auto f : flags_clear)
        if (s.*f != 0) return false;
    return true;
}

bool KeyRule::matches(int key_code, const QString& cell_before, const ProgramState& s) const {
    if (std::find(keys.begin(), keys.end(), key_code) == keys.end()) return false;
    // A rule without a from text accepts any cell. A from text of "" is still a condition: it
    // matches only an empty cell. The comparison is exact, including letter case.
    if (from && *from != cell_before) return false;
    return when.holds(s);
}

namespace {

using Keys = std::vector<int>;
using Rules = std::vector<KeyRule>;

const Keys kMinusKeys{vk::Minus, vk::NumpadMinus};

RuleCondition on(std::vector<int> models) { return {std::move(models), false, {}, {}}; }
RuleCondition except(std::vector<int> models) { return {std::move(models), true, {}, {}}; }
// Sets flag conditions only, as on() and except() set models only. A rule that needs both starts
// from one of these and fills in the other field by hand, as mode_fm_chain does.
RuleCondition when(std::vector<qint16 ProgramState::*> set,
                   std::vector<qint16 ProgramState::*> clear = {}) {
    return {{}, false, std::move(set), std::move(clear)};
}

KeyRule rule(Keys keys, const char* value, RuleCondition c = {}) {
    return {std::move(keys), QString::fromLatin1(value), std::move(c), std::nullopt};
}

// A rule that works from the cell's present text.
KeyRule from_text(Keys keys, const char* before, const char* value) {
    return {std::move(keys), QString::fromLatin1(value), {}, QString::fromLatin1(before)};
}

// Main-keyboard digits lo to hi write prefix + digit; with keypad, the keypad digits too.
Rules digits(int lo, int hi, const char* prefix = "", bool keypad = false) {
    Rules out;
    for (int n = lo; n <= hi; ++n) {
        Keys keys{vk::digit(n)};
        if (keypad) keys.push_back(vk::numpad(n));
        // With keypad the digit and its keypad twin share one rule. digits(1, 9, "RFG") gives nine
        // rules writing "RFG1" to "RFG9"; lo above hi gives none.
        out.push_back({keys, QString::fromLatin1(prefix) + QString::number(n), {}, std::nullopt});
    }
    return out;
}

// Keeps the left rules in front of the right ones. Order matters to preserve because several rules
// of a column can match the same key.
Rules operator+(Rules a, const Rules& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Captions listed together get the same rules, each its own copy in the lookup table.
struct ColumnKeys {
    QStringList captions;
    Rules rules;
};

// The "FM" keys of the "Mode" column: "FM", "NFM", then the model's P25 form.
Rules mode_fm_chain(int key, std::vector<int> skip_models) {
    // Joins the models that a rule excludes by itself with those the whole chain skips, so one
    // except list covers both.
    auto not_in = [&](std::vector<int> more) {
        more.insert(more.end(), skip_models.begin(), skip_models.end());
        return except(std::move(more));
    };
    auto on_models = [&](std::vector<int> models, auto flag) {
        RuleCondition c = on(std::move(models));
        c.flags_set = {flag};
        return c;
    };
    // These three models are left out because the last two rules give them their own text. With
    // mode_p25 set, the key offers "FM/P25" on an ordinary model, "FM" on 101 and 1030, and "P25"
    // on 1500.
    RuleCondition p25 = not_in({101, 1030, 1500});
    p25.flags_set = {&ProgramState::mode_p25};
    // The flags are independent, so with mode_fm, mode_nfm and mode_p25 all set the same key
    // matches three rules at once, in the order "FM", "NFM", P25 form.
    RuleCondition fm = skip_models.empty() ? RuleCondition{} : except(skip_models);
    fm.flags_set = {&ProgramState::mode_fm};
    RuleCondition nfm = skip_models.empty() ? RuleCondition{} : except(skip_models);
    nfm.flags_set = {&ProgramState::mode_nfm};
    return {
        rule({key}, "FM", fm),
        rule({key}, "NFM", nfm),
        rule({key}, "FM/P25", p25),
        rule({key}, "FM", on_models({101, 1030}, &ProgramState::mode_p25)),
        rule({key}, "P25", on_models({1500}, &ProgramState::mode_p25)),
    };
}

// Several keys occur more than once here: 'T' matches "AUTO/FM" on any model and also "CTCSS" when
// mode_ctcss is set. 'N' is split by flags instead: "NFM" when mode_nfm is set, "FM" only when
// mode_fm is set and mode_nfm is not. The trunked modes need both their own flag and
// trunk_capable.
Rules mode_rules() {
    const auto trunk = &ProgramState::trunk_capable;
    return Rules{
               rule({'T'}, "AUTO/FM"),
               rule({'W'}, "WFM", when({&ProgramState::mode_wfm})),
               rule({'S'}, "SFM", when({&ProgramState::mode_sfm})),
               rule({'A'}, "AM", when({&ProgramState::mode_am})),
           } +
           mode_fm_chain('F', {}) + mode_fm_chain('P', {396}) +
           Rules{
               rule({'P'}, "P-25", on({101})),
               rule({'F'}, "FM", on({75, 125, 245, 396})),
               rule({'N'}, "NFM", when({&ProgramState::mode_nfm})),
               rule({'N'}, "FM", when({&ProgramState::mode_fm}, {&ProgramState::mode_nfm})),
               rule({'M'}, "MOT", when({&ProgramState::mode_mot, trunk})),
               rule({'E'}, "EDACS", when({&ProgramState::mode_edacs, trunk})),
               rule({'L'}, "LTR", when({&ProgramState::mode_ltr})),
               rule({'U'}, "AUTO", on({396})),
               rule({'T', 'C'}, "CTCSS", when({&ProgramState::mode_ctcss})),
               rule({'D'}, "DCS",
                    [] {
                        // Neither except() nor when() can express a model exclusion and a flag in
                        // one call, so the condition is put together in place.
                        RuleCondition c = except({1030, 1500});
                        c.flags_set = {&ProgramState::mode_dcs};
                        return c;
                    }()),
           };
}

// Rules with a from text depend on what the cell holds. In "Volume Offset" the key 2 writes "2"
// and a minus key then turns it into "-2"; an empty cell becomes "-1", while "0" or an already
// negative value matches no minus rule. Model conditions can give one key different texts: in
// "Delay Time" the key 1 writes "10" on model 245, "1" on 125 and 75, and nothing elsewhere.
std::vector<ColumnKeys> column_tables() {
    return {
        {{"RF-Gain"}, digits(1, 9, "RFG") + Rules{rule({'M'}, "RFGMAX")}},
        {{"ColorCode"}, {rule({'S'}, "Srch")}},
        {{"DMR Tslot"}, Rules{rule({'A'}, "Any")} + digits(1, 2)},
        {{"AGC"},
         {rule({'S'}, "Slow"), rule({'M'}, "Medium"), rule({'F'}, "Fast"), rule({'A'}, "Manual")}},
        {{"Squelch"}, {rule({'A'}, "Auto"), rule({'N'}, "Noise"), rule({'L'}, "Level")}},
        {{"NR", "Notch"}, {rule({'L'}, "Low"), rule({'M'}, "Medium"), rule({'H'}, "High")}},
        {{"SQL Type"}, {rule({'N'}, "NAC"), rule({'S'}, "Sel")}},
        {{"DTCS Polarity"},
         {rule({'N'}, "Normal"), rule({'R'}, "Reverse"),
          from_text({vk::Space}, "Normal", "Reverse"), from_text({vk::Space}, "Reverse", "Normal"),
          from_text({vk::Space}, "", "Normal")}},
        {{"Duplex"},
         {rule({'S'}, "Simplex"), rule({'D', vk::NumpadPlus, vk::PlusEquals}, "+Duplex"),
          rule(kMinusKeys, "-Duplex")}},
        {{"Skip"}, {rule({'F', '0'}, "Off"), rule({'P'}, "PSkip"), rule({'S'}, "Skip")}},
        {{"Alert Light"},
         {rule({'F'}, "Off"), rule({'R'}, "Red"), rule({'B'}, "Blue"), rule({'G'}, "Green"),
          rule({'M'}, "Magenta"), rule({'C'}, "Cyan"), rule({'W'}, "White"),
          rule({'Y'}, "Yellow")}},
        {{"Alert Pattern"},
         {rule({'O', 'N', '1'}, "On"), rule({'S'}, "Slow"), rule({'F'}, "Fast")}},
        {{"AudioType"}, {rule({'A'}, "Analog"), rule({'L'}, "All"), rule({'D'}, "Digital")}},
        {{"Alert Tone"}, Rules{rule({'F'}, "Off")} + digits(1, 9)},
        {{"Alert Level"}, Rules{rule({'A'}, "Auto")} + digits(1, 9) + Rules{rule({'0'}, "10")}},
        {{"Volume Offset"},
         digits(0, 3) + Rules{from_text(kMinusKeys, "", "-1"), from_text(kMinusKeys, "1", "-1"),
                              from_text(kMinusKeys, "2", "-2"), from_text(kMinusKeys, "3", "-3")}},
        {{"LED Color"}, digits(0, 7, "", true)},
        {{"Primary"},
         {rule({'N', '1', 'Y'}, "Yes"), rule({'F', '0'}, "No"), from_text({vk::Space}, "", "Yes"),
          from_text({vk::Space}, "Yes", "")}},
        {{"Check All CC"}, {rule({'M'}, "Yes"), rule({'L'}, "No")}},
        {{"System Type"},
         {rule({'M'}, "MOT 800/900"), rule({'L'}, "LTR"), rule({'N'}, "EDACS NARROW"),
          rule({'S', 'E'}, "EDACS STANDARD"), rule({'V', 'U'}, "MOT VHF/UHF")}},
        {{"Type"}, {rule({'B', 'A'}, "All Bands"), rule({'S', 'P'}, "Public Safety")}},
        {{"SRVC"},
         {rule({'A'}, "Airband"), rule({'H'}, "Amateur"), rule({'M'}, "Marine"),
          rule({'C', 'B'}, "CB"), rule({'G', 'F', 'U'}, "FRS/GMRS/MURS"),
          rule({'S', 'P'}, "Public Safety"), rule({'R'}, "Railroad")}},
        {{"Search Dir"}, {rule({'U'}, "Up"), rule({'D'}, "Down")}},
        {{"TType"}, {rule({'G'}, "Group"), rule({'P'}, "Private")}},
        {{"Multi-Site"}, {rule({'R'}, "Roam"), rule({'S'}, "Stationary"), rule({'F', '0'}, "Off")}},
        {{"SearchMode"}, {rule({'A'}, "AM"), rule({'F'}, "FM"), rule({'U'}, "AUTO")}},
        {{"CTCSS", "DCS", "CTCSS-R", "DCS-R", "DTCS", "DTCS-R", "SQ Code", "PL/DPL", "P25NAC"},
         {rule({'S'}, "Search")}},
        {{"Backlight"}, {rule({'F'}, "Flash"), rule({'N', '1'}, "On"), rule({'0'}, "Off")}},
        {{"LED Mode"}, {rule({'S'}, "Solid"), rule({'F'}, "Flash")}},
        {{"T-Tables"}, {rule({'D'}, "Default"), rule({'S'}, "Splinter"), rule({'C'}, "Custom")}},

        // Columns whose keys depend on the model code.
        {{"Tone"},
         {rule({'F', '0', 'O'}, "Off"), rule({'T', 'C'}, "TSQL"), rule({'D'}, "DTCS"),
          rule({'V'}, "VSC", on({1020}))}},
        {{"Talkgroup"}, {rule({'I'}, "i00000", except({245}))}},
        {{"Delay Time"},
         {rule({'F', '0'}, "0"), rule({'1'}, "10", on({245})), rule({'1'}, "1", on({125, 75})),
          rule({'D', '2', 'N'}, "2"), rule({'3'}, "30", on({245})), rule({'3'}, "3", on({125, 75})),
          rule({'4'}, "4"), rule({'5'}, "5"), from_text(kMinusKeys, "", "-5"),
          from_text(kMinusKeys, "5", "-5"), from_text(kMinusKeys, "10", "-10")}},
        {{"SQ Mode"},
         {rule({'A'}, "All", on({245, 101})), rule({'F', '0', 'N'}, "All", on({245})),
          rule({'F', '0', 'N'}, "None", except({245})), rule({'T', 'C'}, "CTCSS"),
          rule({'D'}, "DCS"), rule({'P'}, "P25"), rule({'R'}, "RAN"),
          rule({'S'}, "Search", except({245}))}},
        {{"Mode"}, mode_rules()},
    };
}

// Captions must match exactly, including letter case. A caption added here replaces any entry of
// the same name in column_tables, because the flag columns are inserted later.
const QStringList kFlagColumns{
    "Voice Sql", "AutoMode",        "Protect",    "NB",          "AFC",          "Pass",
    "Recording", "Avoid",           "VSC",        "AF Filter",   "Select",       "RF Amplifier",
    "Delay",     "Trunk",           "Priority",   "Attenuator",  "Narrow FM",    "AudioBoost",
    "LockOut",   "Latch LED",       "SuperTrack", "Digital AGC", "Edacs Invert", "Favorite",
    "Skywarn",   "LTR Automove HR", "Zeromatic",  "Special",     "Record",
};

// The rules of one flag column: its own letter first, then those of every flag column.
Rules flag_rules(const QString& caption) {
    static const QHash<QString, int> kOwnLetter{
        {"Attenuator", 'A'}, {"RF Amplifier", 'R'}, {"LockOut", 'L'},
        {"Priority", 'P'},   {"Delay", 'D'},
    };
    Rules out;
    // A caption without an entry yields 0, which skips the extra rule. "LockOut" therefore gets
    // 'L' for "On" as well as the shared keys.
    if (const int letter = kOwnLetter.value(caption)) out.push_back(rule({letter}, "On"));
    out.push_back(rule({'N', '1', vk::numpad(1)}, "On"));
    out.push_back(rule({'F', '0', vk::numpad(0)}, "Off"));
    // Space fills only an empty cell; one that already reads "On" or "Off" does not match.
    out.push_back(from_text({vk::Space}, "", "On"));
    return out;
}

struct Tables {
    QHash<QString, Rules> by_caption;
    // The empty caption has no letter of its own, so this holds just the shared rules, ready for
    // the model's loutstring column, which by_caption may not contain.
    Rules common_flag_rules = flag_rules(QString());

    Tables() {
        for (ColumnKeys& c : column_tables())
            for (const QString& caption : c.captions)
                by_caption.insert(caption, c.rules);
        for (const QString& caption : kFlagColumns)
            by_caption.insert(caption, flag_rules(caption));
    }
};

// The tables read the constants above, so the first call must come after this file's static
// initialisation.
const Tables& tables() {
    static const Tables t;
    return t;
}

} // namespace

bool is_flag_column(const QString& caption) {
    // Read at each call, since the caption belongs to the current model state and not to the fixed
    // tables. The emptiness test below keeps a column without a caption from counting as a flag
    // column when loutstring is empty.
    const QString& lout = model_state().loutstring;
    return kFlagColumns.contains(caption) || (!lout.isEmpty() && caption == lout);
}

// Returns nullptr for a column without quick keys. The pointer refers to the static tables, which
// are not altered once built, so it stays valid and must not be deleted. A caption's own entry
// comes before the loutstring test: with loutstring "Skip", the "Skip" rules are returned and not
// the shared flag rules, although is_flag_column is true.
const std::vector<KeyRule>* quick_key_rules(const QString& caption) {
    const Tables& t = tables();
    const auto it = t.by_caption.constFind(caption);
    if (it != t.by_caption.constEnd()) return &it.value();
    return is_flag_column(caption) ? &t.common_flag_rules : nullptr;
}

} // namespace qurel::grid
