/*
 * Answers the questions of in-cell editing by table lookup: what activating a cell does, what its
 * next flag value is, which editor fits, how long the text may be and which characters it takes.
 * The tables are function-local statics built on first use, and in row tables the first matching
 * row wins. The action, editor and character tables are separate, so a new caption may need an
 * entry in several of them.
 */
#include "mainwin/cell_caption_tables.h"

#include "core/program_state.h"
#include "model/model_state.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace qurel::mainwin {

namespace {

using Captions = std::vector<const char*>;

// Entries pass through resolve_caption at each lookup, not when the table is built, so the static
// tables need no rebuilding if its answer changes. The match is exact: "RF Gain" and "RF-Gain" are
// two different captions.
bool listed(const Captions& captions, const QString& caption) {
    for (const char* c : captions)
        if (resolve_caption(c) == caption) return true;
    return false;
}

bool model_in(qint16 model, std::initializer_list<qint16> models) {
    for (qint16 m : models)
        if (m == model) return true;
    return false;
}

// ---- double-click and F2 ------------------------------------------------------------------

struct ActionRow {
    // Applies to every caption of the row.
    CellAction action;
    Captions captions;
};

// Spelling decides here: "RF Gain" opens the editor with a text length, "RF-Gain" a list.
// Attenuator opens a list in this group, while default_group toggles it.
const std::vector<ActionRow>& first_group() { // models 101, 5001, 8200
    static const std::vector<ActionRow> rows = {
        {CellAction::Editor,
         {"Frequency", kAlphaCaptionRef, "Start Frequency", "Stop Frequency", "RF Gain", "P25NAC"}},
        {CellAction::ListEditor,
         {"CTCSS-R",    "DCS-R",   "DTCS-R",    "dPMR CC",  "RF-Gain",   "NXDN",
          "AGC",        "Notch",   "NR",        "NB",       "Squelch",   "Offset",
          "CTCSS",      "DCS",     "Mode",      "Step",     "BandWidth", "IF Bandwidth",
          "Attenuator", "SQ Mode", "DMR Color", "DMR Slot", "NXDN Ran",  "Tetra Slot"}},
        {CellAction::SimpleToggle,
         {"Voice Sql", "Protect", "AutoMode", "AFC", "LockOut", "Priority", "RF Amplifier",
          "Select", "Record", "VSC", "AF Filter", "Pass", "Recording"}},
    };
    return rows;
}

// NR and NB are toggled here, though first_group opens a list for them and default_group does not
// have them at all.
const std::vector<ActionRow>& second_group() { // models 200, 2300
    static const std::vector<ActionRow> rows = {
        {CellAction::Editor, {"Frequency", kAlphaCaptionRef}},
        {CellAction::ListEditor,
         {"CTCSS", "DCS", "Attenuator", "Mode", "Step", "CTCSS-R", "DCS-R", "DTCS-R"}},
        {CellAction::SimpleToggle,
         {"NR", "AutoMode", "AFC", "NB", "LockOut", "Priority", "RF Amplifier", "Select", "Record",
          "VSC", "AF Filter", "Pass", "Recording"}},
    };
    return rows;
}

// Serves every model the other two groups don't name. Its toggles are the extended kind, so cells
// holding "ON" or "OFF" step as well; the polarity and yes cycles occur in this group alone.
const std::vector<ActionRow>& default_group() {
    static const std::vector<ActionRow> rows = {
        {CellAction::Editor,
         {"dPMR Scr. Key",
          "NXDN Enc. Key",
          "DCR Enc. Key",
          "Latitude",
          "Longitude",
          "ColorCode",
          "Unit ID",
          "NAC",
          "TGID",
          "Frequency",
          kAlphaCaptionRef,
          kCommentsCaptionRef,
          "Car#",
          "FIPS Code",
          "Talkgroup",
          "NumberTag",
          "LCN",
          "P25NAC",
          "Start Frequency",
          "End Frequency",
          "Offset Frequency",
          "Bank Channel"}},
        {CellAction::ListEditor,
         {"CTCSS-R",       "DCS-R",       "DTCS-R",        "dPMR CC",    "Common ID",
          "RF-Gain",       "RAN",         "DMR Tslot",     "Delay Time", "SQL Type",
          "Service Type",  "SQ Code",     "SQ Mode",       "FuncTag",    "Step SSB",
          "Step FM",       "Filter",      "CTCSS",         "DCS",        "Subtone",
          "Mode",          "PL/DPL",      "Skip",          "Step",       "AudioType",
          "Volume Offset", "Alert Light", "Alert Pattern", "Alert Tone", "Alert Level",
          "TSQL",          "DTCS",        "Duplex",        "Tone",       "Bank Group"}},
        {CellAction::ExtendedToggle,
         {"dPMR Scrambler", "NXDN Encryption", "DCR Encryption", "Avoid", "Tone L/Out", "LockOut",
          "Delay", "Trunk", "Attenuator", "Priority", "RF Amplifier", "Select", "Record", "VSC",
          "AF Filter"}},
        {CellAction::PolarityCycle, {"DTCS Polarity"}},
        {CellAction::YesCycle, {"Primary"}},
    };
    return rows;
}

// ---- value steps ----------------------------------------------------------------------------

struct Step {
    // The whole cell text before the step, compared case-sensitively.
    const char* from;
    const char* to;
};

// Returns references to statics, which outlive the call. Actions that open an editor, and None,
// get the empty table, so stepping them changes nothing.
const std::vector<Step>& steps_of(CellAction action) {
    static const std::vector<Step> none;
    // The empty text is a starting point that the toggle never returns to.
    static const std::vector<Step> simple = {{"", "On"}, {"On", "Off"}, {"Off", "On"}};
    // Upper-case values are read but not written: "ON" goes to "Off", and from there the cell
    // alternates between "Off" and "On".
    static const std::vector<Step> extended = {
        {"", "On"}, {"On", "Off"}, {"ON", "Off"}, {"Off", "On"}, {"OFF", "On"}};
    static const std::vector<Step> polarity = {
        {"", "Normal"}, {"Reverse", "Normal"}, {"Normal", "Reverse"}};
    // Unlike the toggles, this cycle does return to an empty cell.
    static const std::vector<Step> yes = {{"", "Yes"}, {"Yes", ""}};
    switch (action) {
    case CellAction::SimpleToggle:
        return simple;
    case CellAction::ExtendedToggle:
        return extended;
    case CellAction::PolarityCycle:
        return polarity;
    case CellAction::YesCycle:
        return yes;
    default:
        return none;
    }
}

// ---- editor choice --------------------------------------------------------------------------

const Captions& textbox_captions() {
    // editor_kind looks here before the value list, so a caption put in both tables would get the
    // text box.
    static const Captions c = {"dPMR Scr. Key",
                               "NXDN Enc. Key",
                               "DCR Enc. Key",
                               "Latitude",
                               "Longitude",
                               "ColorCode",
                               "RF Gain",
                               "Unit ID",
                               "NAC",
                               "TGID",
                               "LCN",
                               "NumberTag",
                               "Frequency",
                               kAlphaCaptionRef,
                               kCommentsCaptionRef,
                               "Car#",
                               "Tag (file only)",
                               "FIPS Code",
                               "Talkgroup",
                               "Start Frequency",
                               "End Frequency",
                               "Stop Frequency",
                               "P25NAC",
                               "Offset Frequency",
                               "Bank Channel"};
    return c;
}

const Captions& value_list_captions() {
    // Some of these captions, such as "DTCS Polarity" in default_group or "Voice Sql" in
    // first_group, are stepped in place by cell_action. The entry here says which editor they get
    // if one is opened.
    static const Captions c = {"CTCSS-R",
                               "DCS-R",
                               "DTCS-R",
                               "dPMR CC",
                               "Common ID",
                               "RF-Gain",
                               "RAN",
                               "DMR Tslot",
                               "NXDN",
                               "Offset",
                               "Notch",
                               "AGC",
                               "NR",
                               "Voice Sql",
                               "Squelch",
                               "NXDN Ran",
                               "DMR Slot",
                               "Tetra Slot",
                               "DMR Color",
                               "SQ Code",
                               "IF Bandwidth",
                               "BandWidth",
                               "Delay Time",
                               "SQL Type",
                               "Attenuator",
                               "Service Type",
                               "SQ Mode",
                               "FuncTag",
                               "Step SSB",
                               "Step FM",
                               "Filter",
                               "TSQL",
                               "DTCS Polarity",
                               "DTCS",
                               "CTCSS",
                               "DCS",
                               "Subtone",
                               "Mode",
                               "Skip",
                               "Step",
                               "Volume Offset",
                               "Alert Light",
                               "Alert Pattern",
                               "Alert Tone",
                               "Alert Level",
                               "AudioType",
                               "Duplex",
                               "Tone",
                               "Bank Group"};
    return c;
}

// ---- character filters ----------------------------------------------------------------------

// Rejected codes as closed ranges; kAbove stands for "and above".
constexpr int kAbove = 0x10FFFF;
// Both ends belong to the range, so a single code has lo equal to hi: {47, 47} is the slash.
struct Range {
    int lo, hi;
};
using Ranges = std::vector<Range>;

// An empty list rejects nothing, which is how a row lets every character through.
bool rejected(const Ranges& ranges, int ch) {
    for (const Range& r : ranges)
        if (ch >= r.lo && ch <= r.hi) return true;
    return false;
}

struct FilterRow {
    // Matched through listed, so caption references work here too.
    Captions captions;
    std::vector<qint16> models; // empty: every model
    // Names what is refused; a code in no range is accepted. To allow one more character, split
    // the range that covers it.
    Ranges reject;
};

// What the gaps between the ranges leave is what can be typed. For "Frequency" that is 22 to 32,
// 46 (the point) and 48 to 57 (the digits); "Latitude" ends one range at 44 instead of 45 and so
// takes the minus sign too. "Talkgroup" leaves the digits, 42 (*), 45 (-), 73 (I) and 105 (i).
const std::vector<FilterRow>& grid_filters() {
    // The alpha and comments row for models 1005 and 1006 must stand before the row for every
    // model, which would otherwise match first and apply its refusals to them.
    static const std::vector<FilterRow> rows = {
        {{"Frequency", "Start Frequency", "End Frequency", "Offset Frequency"},
         {},
         {{0, 21}, {33, 45}, {47, 47}, {58, kAbove}}},
        {{"Latitude", "Longitude"}, {}, {{0, 21}, {33, 44}, {47, 47}, {58, kAbove}}},
        {{"Car#", "FIPS Code", "NumberTag", "LCN", "Bank Channel", "TGID", "Unit ID", "RF Gain",
          "ColorCode", "dPMR Scr. Key", "NXDN Enc. Key", "DCR Enc. Key"},
         {},
         {{33, 47}, {58, kAbove}}},
        {{"Talkgroup"},
         {},
         {{0, 21}, {33, 41}, {43, 44}, {46, 47}, {58, 72}, {74, 104}, {106, kAbove}}},
        {{kAlphaCaptionRef, kCommentsCaptionRef}, {1005, 1006}, {}},
        {{kAlphaCaptionRef, kCommentsCaptionRef},
         {},
         {{44, 44}, {58, 58}, {61, 61}, {91, 93}, {123, kAbove}}},
        {{"P25NAC", "NAC"}, {}, {{44, 44}, {58, 58}, {61, 64}, {71, 96}, {103, kAbove}}},
        {{"Stop Frequency"}, {}, {}},
    };
    return rows;
}

// Every row starts its refusals at 25, so lower control codes such as backspace (8) and return
// (13) pass. "SQ Code" leaves the space, the point, the digits and A to F in either case.
const std::vector<FilterRow>& column_filters() {
    // The row with a model list comes first, as in grid_filters, and differs in what it refuses:
    // it takes the equals sign (61), which the general row rejects. It lacks "NAC", so on those
    // models that caption falls through to the general row.
    static const std::vector<FilterRow> rows = {
        {{"Frequency", "Car#", "Start Frequency", "End Frequency", "Stop Frequency"},
         {},
         {{25, 45}, {47, 47}, {58, kAbove}}},
        {{"SQ Code"}, {}, {{25, 31}, {33, 45}, {47, 47}, {58, 64}, {71, 96}, {103, kAbove}}},
        {{"Unit ID", "TGID", "Talkgroup ID", "Talkgroup", "TalkGroup", "FIPS Code"},
         {},
         {{25, 41}, {43, 44}, {46, 47}, {58, kAbove}}},
        {{kAlphaCaptionRef, kCommentsCaptionRef, "Name", "P25NAC"},
         {1005, 1006, 1020, 1500},
         {{25, 30}, {33, 39}, {44, 44}, {46, 46}, {60, 60}, {62, 64}, {91, 93}, {123, kAbove}}},
        {{kAlphaCaptionRef, kCommentsCaptionRef, "Name", "P25NAC", "NAC"},
         {},
         {{25, 30}, {34, 34}, {44, 44}, {61, 61}, {91, 93}, {123, kAbove}}},
    };
    return rows;
}

// Gives the first row that admits the model and lists the caption, as a pointer into the static
// table, or null. The callers read null in opposite ways: the grid filter refuses the key, the
// column filter accepts it.
const FilterRow* filter_for(const std::vector<FilterRow>& rows, qint16 model,
                            const QString& caption) {
    for (const FilterRow& row : rows) {
        // A row with models is skipped for other models, and the search goes on, so a later
        // general row can still match.
        if (!row.models.empty() &&
            std::find(row.models.begin(), row.models.end(), model) == row.models.end())
            continue;
        if (listed(row.captions, caption)) return &row;
    }
    return nullptr;
}

} // namespace

// The model picks one group and the others are not consulted. "NR" is ListEditor on model 101,
// SimpleToggle on 200 and None on a model of the default group.
CellAction cell_action(qint16 model, const QString& caption) {
    const std::vector<ActionRow>& rows = model_in(model, {101, 5001, 8200}) ? first_group()
                                         : model_in(model, {200, 2300})     ? second_group()
                                                                            : default_group();
    for (const ActionRow& row : rows)
        if (listed(row.captions, caption)) return row.action;
    return CellAction::None;
}

// Takes one step per call. With ExtendedToggle "ON" becomes "Off"; with SimpleToggle "ON" is not
// listed and comes back unchanged.
QString step_flag_value(CellAction action, const QString& text) {
    for (const Step& s : steps_of(action))
        if (text == QLatin1String(s.from)) return QString::fromLatin1(s.to);
    return text;
}

// The model matters for "PL/DPL" alone, which is in neither list and is therefore tested by
// itself. Model 396 gets the tone list for it, model 101 gets Nothing.
EditorKind editor_kind(qint16 model, const QString& caption) {
    if (listed(textbox_captions(), caption)) return EditorKind::TextBox;
    if (listed(value_list_captions(), caption)) return EditorKind::ValueList;
    if (caption == QLatin1String("PL/DPL"))
        return model_in(model, {396, 300, 96, 160, 125, 75, 370}) ? EditorKind::ToneList
                                                                  : EditorKind::Nothing;
    return EditorKind::Undefined;
}

// The result also tells whether a text box can open: show_cell_textbox takes 0 as a refusal. Fixed
// captions are tried first, so a model's alpha caption that equals one of them gets the fixed
// length, not alpha_len.
int textbox_max_length(const QString& caption) {
    static const std::vector<std::pair<Captions, int>> fixed = {
        {{"Unit ID"}, 9},
        {{"TGID"}, 5},
        {{"Talkgroup"}, 9},
        {{"FIPS Code"}, 6},
        {{"dPMR Scr. Key", "NXDN Enc. Key", "DCR Enc. Key"}, 6},
        {{"Frequency", "Start Frequency", "End Frequency", "Stop Frequency", "Offset Frequency",
          "Latitude", "Longitude"},
         16},
        {{"LCN", "ColorCode"}, 4},
        {{"Car#", "Bank Channel"}, 3},
        {{"NumberTag", "P25NAC", "NAC", "RF Gain"}, 3},
    };
    constexpr int kCommentsLength = 60;
    for (const auto& [captions, length] : fixed)
        if (listed(captions, caption)) return length;
    // Both captions and alpha_len are read at each call because they belong to the current state;
    // the static table would freeze their first values.
    if (caption == model_state().alpha_caption) return state().alpha_len;
    if (caption == model_state().comments_caption) return kCommentsLength;
    return 0;
}

bool takes_typed_values(const QString& caption) {
    // Model 0 matches the rows without a model list. That is enough while each caption of a
    // model-bound row also stands in a general row; a caption listed for certain models alone
    // would be reported here as taking no typing.
    return filter_for(grid_filters(), 0, caption) != nullptr;
}

// A caption without a row refuses every key. In "NAC" the code 70 (F) is accepted and 71 (G) is
// refused.
bool grid_key_accepted(qint16 model, const QString& caption, int ch) {
    const FilterRow* row = filter_for(grid_filters(), model, caption);
    return row && !rejected(row->reject, ch);
}

// A caption without a row accepts every key, the reverse of grid_key_accepted. The two tables also
// differ for shared captions: a space (32) in "Frequency" passes the grid filter but is refused
// here.
bool column_key_accepted(qint16 model, const QString& caption, int ch) {
    const FilterRow* row = filter_for(column_filters(), model, caption);
    return !row || !rejected(row->reject, ch);
}

} // namespace qurel::mainwin
