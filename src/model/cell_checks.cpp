/*
 * Decides whether a text typed or read for a grid column is an allowed value. Most checkers are
 * one-line calls of passes with a CheckRule: the text is trimmed and upper-cased, looked up in the
 * column's value list, then in the extra texts for the current model. Mode and Bank Group have
 * checks of their own. cell_checker maps a column caption to its checker. Results depend on the
 * shared program state (model number and P25 mode) at the moment of the call, so the same text can
 * pass on one model and fail on another.
 */
#include "model/cell_checks.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/blank_trim.h"
#include "model/value_lists.h"

#include <QHash>
#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <vector>

namespace qurel::model {

namespace {

// Texts a checker accepts on some models beyond its value list; no models means every
// model not named before. with_p25 counts only while the model has P25.
struct AcceptRow {
    std::vector<int> models;
    QStringList texts;
    QStringList with_p25 = {};
};

// The value list counts on every model; the rows only add to it. Rows are tried in order and the
// first that fits the model is the only one used, so a row without models must come last.
struct CheckRule {
    QString domain_key; // the value list whose items are accepted; null for none
    std::vector<AcceptRow> rows;
};

// Numbers are not padded: "E1P", 1, 15 gives E1P1 to E1P15. An empty head gives bare numbers, and
// a last below first gives an empty list.
QStringList numbered(const char* head, int first, int last) {
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << QLatin1String(head) + QString::number(n);
    return out;
}

// For SQ Mode, model 245 gets the first row, 1030 the second and 396 the last, which names no
// models. A rule without such a row can give nullptr, which callers must test for.
const AcceptRow* row_for(const CheckRule& rule, int model) {
    for (const AcceptRow& r : rule.rows)
        if (r.models.empty() ||
            std::find(r.models.begin(), r.models.end(), model) != r.models.end())
            return &r;
    return nullptr;
}

// Expects the text already upper-cased, as passes hands it over.
bool in_domain(const QString& key, QStringView upper) {
    return !key.isNull() && domain_holds_upper(key, upper);
}

// A text upper-cased as QString::toUpper does it. An ASCII text, where that changes only the
// letters a to z, is upper-cased into a buffer of its own without making a QString.
class UpperText {
public:
    explicit UpperText(QStringView text) {
        // One character outside ASCII sends the whole text through toUpper, which may change its
        // length ("ß" becomes "SS"), something the one-for-one loop below cannot do.
        if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            other_ = text.toString().toUpper();
            view_ = other_;
            return;
        }
        ascii_.reserve(text.size());
        // In ASCII a small letter lies 32 above its capital: 'a' is 97 and 'A' is 65. Digits,
        // signs and blanks are copied as they are.
        for (const QChar c : text)
            ascii_.append(c >= u'a' && c <= u'z' ? char16_t(c.unicode() - 32) : c.unicode());
        view_ = QStringView(ascii_.constData(), ascii_.size());
    }
    // view_ points into this object's own storage. A copied view would still point at the source
    // object and dangle once that is gone.
    UpperText(const UpperText&) = delete;
    UpperText& operator=(const UpperText&) = delete;
    QStringView view() const { return view_; }

private:
    // Up to 32 characters fit inside the object; a longer text makes the array allocate.
    QVarLengthArray<char16_t, 32> ascii_;
    QString other_;
    // Refers to ascii_ or other_, whichever the constructor filled, so it is valid only while the
    // object lives.
    QStringView view_;
};

// Blanks at both ends removed, compared without letter case.
bool passes(const CheckRule& rule, const QString& text) {
    // Must stay a named local, since t looks into its storage until the last comparison. For
    // example " e1p7 " becomes "E1P7", which the Fleetmap row holds.
    const UpperText upper(blanks_trimmed(text));
    const QStringView t = upper.view();
    // A hit in the value list settles it, whatever the model.
    if (in_domain(rule.domain_key, t)) return true;
    const AcceptRow* row = row_for(rule, state().modelnumber);
    if (!row) return false;
    // On model 396 "P25" as SQ Mode passes this way only while mode_p25 is not 0. On 1030 it is
    // among the plain texts and passes regardless.
    return row->texts.contains(t) || (state().mode_p25 != 0 && row->with_p25.contains(t));
}

// Texts in the rules must be written in capitals: they are compared with an upper-cased text, so a
// small letter here could never match. These two lists stand before the rules that copy them,
// because objects in one file are built in the order they are defined.
const QStringList kOnOffTexts = {"OFF", "ON"};
const QStringList kDelaySeconds = {"-10", "-5", "0", "1", "2", "3", "4", "5"};

// What each checker accepts: the value list named first, and the texts of its rows.
const CheckRule kDelayTime{
    "Delay Time", {{{125}, kDelaySeconds}, {{245}, kDelaySeconds + QStringList{"10", "30"}}}};
// The row accepts TYPE 2, CUSTOM and E1P1 to E1P15; E1P0 and E1P16 pass only if the value list has
// them.
const CheckRule kFleetmap{"Fleetmap",
                          {{{}, QStringList{"TYPE 2", "CUSTOM"} + numbered("E1P", 1, 15)}}};
const CheckRule kAlertLight{"Alert Light",
                            {{{}, {"BLUE", "RED", "MAGENTA", "GREEN", "CYAN", "YELLOW", "WHITE"}}}};
const CheckRule kDuplex{"Duplex", {{{}, {"SIMPLEX", "-DUPLEX", "+DUPLEX"}}}};
const CheckRule kAlertPattern{"Alert Pattern", {{{}, {"ON", "SLOW", "FAST"}}}};
const CheckRule kAlertTone{"Alert Tone", {{{}, numbered("", 1, 9)}}};
const CheckRule kAlertLevel{"Alert Level", {{{}, numbered("", 1, 15)}}};
const CheckRule kAudioType{"AudioType", {{{}, {"ALL", "ANALOG", "DIGITAL"}}}};
const CheckRule kAlarm{
    "Alarm", {{{}, {"NONE", "CHIRP", "HI-LO", "ALERT", "RING", "2-CHIRP", "FAST HI-LO", "DTMF#"}}}};
const CheckRule kSearchDir{"Search Dir", {{{}, {"UP", "DOWN"}}}};
// Only model 1500 has extra texts. On any other model row_for finds nothing and the value list
// alone decides.
const CheckRule kFilter{"Filter", {{{1500}, {"2.8K", "6K", "15K", "50K"}}}};
// Serves many captions, all through the "LockOut" value list, so an item added to that list
// becomes valid in every one of those columns.
const CheckRule kOnOff{"LockOut", {{{}, kOnOffTexts}}};
const CheckRule kYesNo{"Primary", {{{}, {"YES", "NO"}}}};
const CheckRule kMultiSite{"Multi-Site", {{{}, {"OFF", "ROAM", "STATIONARY"}}}};
// "0" is not among the texts, so it passes only if the value list has it.
const CheckRule kVolumeOffset{"Volume Offset", {{{}, {"-3", "-2", "-1", "1", "2", "3"}}}};
const CheckRule kTtables{"T-Tables", {{{}, {"NORMAL", "SPLINTER", "CUSTOM"}}}};
const CheckRule kBacklight{"Backlight", {{{}, {"OFF", "ON", "FLASH"}}}};
// The order matters: with the general row first, models 245 and 1030 would never reach their own
// texts.
const CheckRule kSqMode{"SQ Mode",
                        {{{245}, {"ALL", "CTCSS", "DCS", "P25", "DMR", "DPMR"}},
                         {{1030},
                          {"ALL", "CTCSS", "CTCSS-R", "DTCS-R", "DTCS", "P25", "DMR", "RAN",
                           "COMMON ID", "CSQL", "UC"}},
                         {{}, {"SEARCH", "NONE", "CTCSS", "DCS"}, {"P25"}}}};
const CheckRule kSqlType{"SQL Type", {{{}, {"OFF", "NAC", "SEL"}}}};
// The two P25 types sit in the with_p25 part, so the row accepts them only while the model has
// P25.
const CheckRule kSystemType{
    "System Type",
    {{{},
      {"MOT 800/900", "MOT VHF/UHF", "EDACS STANDARD", "EDACS NARROW", "LTR"},
      {"P25 MANUAL", "P25 AUTO"}}}};
const CheckRule kSkip{"Skip", {{{}, {"OFF", "SKIP", "PSKIP"}}}};
const CheckRule kToneMode{"Tone", {{{}, {"OFF", "TSQL", "DTCS", "TSQL-R", "DTCS-R", "VSC"}}}};
const CheckRule kSearchType{"Type", {{{}, {"ALL BANDS", "PUBLIC SAFETY"}}}};
const CheckRule kSrvc{
    "SRVC",
    {{{}, {"AMATEUR", "AIRCRAFT", "PUBLIC SAFETY", "CB", "MARINE", "FRS/GMRS/MURS", "RAILROAD"}}}};
const CheckRule kTtype{"TType", {{{}, {"GROUP", "PRIVATE"}}}};
const CheckRule kLedMode{"LED Mode", {{{}, {"SOLID", "FLASH"}}}};
// Starts at 0, unlike the alert tones and levels, which start at 1.
const CheckRule kLedColor{"LED Color", {{{}, numbered("", 0, 7)}}};
const CheckRule kSearchMode{"SearchMode", {{{}, {"AM", "FM", "AUTO"}}}};
// Same texts as kOnOff, but with a value list of its own.
const CheckRule kAttenuator{"Attenuator", {{{}, kOnOffTexts}}};
} // namespace

// Here "10" and "30" pass on model 245 through its row, but on 125 only through the value list.
// This and the functions after it, down to check_attenuator, just tie a rule to a name that
// cell_checker can store.
bool check_delay_time(const QString& text) { return passes(kDelayTime, text); }
bool check_fleetmap(const QString& text) { return passes(kFleetmap, text); }
bool check_alert_light(const QString& text) { return passes(kAlertLight, text); }
bool check_duplex(const QString& text) { return passes(kDuplex, text); }
bool check_alert_pattern(const QString& text) { return passes(kAlertPattern, text); }
bool check_alert_tone(const QString& text) { return passes(kAlertTone, text); }
bool check_alert_level(const QString& text) { return passes(kAlertLevel, text); }
bool check_audio_type(const QString& text) { return passes(kAudioType, text); }
bool check_alarm(const QString& text) { return passes(kAlarm, text); }
bool check_search_dir(const QString& text) { return passes(kSearchDir, text); }
bool check_filter(const QString& text) { return passes(kFilter, text); }
bool check_on_off(const QString& text) { return passes(kOnOff, text); }
bool check_yes_no(const QString& text) { return passes(kYesNo, text); }
bool check_multi_site(const QString& text) { return passes(kMultiSite, text); }
bool check_volume_offset(const QString& text) { return passes(kVolumeOffset, text); }
bool check_ttables(const QString& text) { return passes(kTtables, text); }
bool check_backlight(const QString& text) { return passes(kBacklight, text); }
bool check_sq_mode(const QString& text) { return passes(kSqMode, text); }
bool check_sql_type(const QString& text) { return passes(kSqlType, text); }
bool check_system_type(const QString& text) { return passes(kSystemType, text); }
bool check_skip(const QString& text) { return passes(kSkip, text); }
bool check_tone_mode(const QString& text) { return passes(kToneMode, text); }
bool check_search_type(const QString& text) { return passes(kSearchType, text); }
bool check_srvc(const QString& text) { return passes(kSrvc, text); }
bool check_ttype(const QString& text) { return passes(kTtype, text); }
bool check_led_mode(const QString& text) { return passes(kLedMode, text); }
bool check_led_color(const QString& text) { return passes(kLedColor, text); }
bool check_search_mode(const QString& text) { return passes(kSearchMode, text); }
bool check_attenuator(const QString& text) { return passes(kAttenuator, text); }

// Models with a mode table are checked against that table alone; the others go through passes with
// the rule below.
bool check_mode(const QString& text) {
    static const std::vector<int> kModeTableModels = {101, 1030, 5001, 8200};
    // Built on the first call and kept. It has no row for unnamed models, so those depend on the
    // "Mode" value list, and row_for can return nullptr.
    static const CheckRule rule{
        "Mode",
        {{{75, 125, 245}, {"FM", "NFM", "AM", "AUTO"}},
         {{96}, {"AM", "FM/P25", "MOT", "EDACS", "DCS", "CTCSS"}},
         {{160}, {"FM", "MOT", "EDACS", "LTR"}},
         {{200, 2300}, {"NFM", "FM", "WFM", "AM", "SFM"}},
         {{300}, {"AM", "FM", "MOT", "EDACS", "LTR", "DCS", "CTCSS"}},
         {{396}, {"AM", "FM", "AUTO", "NFM", "WFM", "FMB"}},
         {{1005, 1006}, {"FM", "WFM", "AM"}},
         {{1020}, {"AM", "FM", "CW", "LSB", "WFM", "USB", "AUTO"}},
         {{1500}, {"AM", "FM", "CW", "LSB", "WFM", "USB", "AUTO", "P25", "DV"}}}};
    const int model = state().modelnumber;
    if (std::find(kModeTableModels.begin(), kModeTableModels.end(), model) !=
        kModeTableModels.end()) {
        // Exact names from the model's mode table; its empty places hold no mode.
        const QString t = trim_blanks(text);
        // Letter case counts here: "fm" passes on model 101 only if the table holds it just so,
        // while on 396 it is upper-cased and passes. The empty test comes first so that a blank
        // cell cannot match an empty place in the table.
        return !t.isEmpty() && value_tables().mode_list.contains(t);
    }
    if (passes(rule, text)) return true;
    // The message appears only when there was nothing to compare with: no row for the model and an
    // empty value list. "CW" on model 75 is simply refused, because that model has a row.
    if (!row_for(rule, model) && domain_items(QStringLiteral("Mode")).isEmpty())
        prompter().message(QStringLiteral("mode deffen"));
    return false;
}

// Compares the text as it stands, without trimming or changing case, first with the bank group
// list and then with the value list items.
bool check_bank_group(const QString& text) {
    // Refused before the lookup, so an empty entry in either list cannot make an empty cell valid.
    if (text.isEmpty()) return false;
    if (value_tables().bank_group_list.contains(text)) return true;
    const QList<ComboItem> items = domain_items(QStringLiteral("Bank Group"));
    return std::any_of(items.begin(), items.end(),
                       [&](const ComboItem& i) { return i.text == text; });
}

// Captions must match exactly, letter case included, which is why both "T Tables" and "T-Tables"
// are listed. An empty result means the column has no check, so a caller must test it before
// calling.
CellCheck cell_checker(const QString& caption) {
    // Filled once, on the first call, so nothing that depends on the model may go in. The
    // exception for model 5001 is therefore tested on each call, outside the table.
    static const QHash<QString, CellCheck> checkers = [] {
        QHash<QString, CellCheck> h;
        for (const char* c :
             {"Protect",   "Pass",       "AFC",       "AutoMode",     "NB",         "AF Filter",
              "VSC",       "Tone L/Out", "Record",    "Favorite",     "Skywarn",    "Delay",
              "Priority",  "LockOut",    "Latch LED", "Digital AGC",  "SuperTrack", "AudioBoost",
              "Narrow FM", "Zeromatic",  "Special",   "RF Amplifier", "Select"})
            h.insert(QLatin1String(c), check_on_off);
        // A caption need not equal the key of the value list used: "Check All CC" is checked
        // against the "Primary" list.
        const std::pair<const char*, CellCheck> named[] = {{"Delay Time", check_delay_time},
                                                           {"Bank Group", check_bank_group},
                                                           {"Fleetmap", check_fleetmap},
                                                           {"Alert Light", check_alert_light},
                                                           {"Duplex", check_duplex},
                                                           {"Alert Pattern", check_alert_pattern},
                                                           {"Alert Tone", check_alert_tone},
                                                           {"Alert Level", check_alert_level},
                                                           {"AudioType", check_audio_type},
                                                           {"Alarm", check_alarm},
                                                           {"Search Dir", check_search_dir},
                                                           {"Filter", check_filter},
                                                           {"Attenuator", check_attenuator},
                                                           {"Primary", check_yes_no},
                                                           {"Check All CC", check_yes_no},
                                                           {"Multi-Site", check_multi_site},
                                                           {"Volume Offset", check_volume_offset},
                                                           {"T Tables", check_ttables},
                                                           {"T-Tables", check_ttables},
                                                           {"Backlight", check_backlight},
                                                           {"SQL Type", check_sql_type},
                                                           {"Skip", check_skip},
                                                           {"Tone", check_tone_mode},
                                                           {"Type", check_search_type},
                                                           {"SRVC", check_srvc},
                                                           {"TType", check_ttype},
                                                           {"LED Mode", check_led_mode},
                                                           {"LED Color", check_led_color},
                                                           {"SearchMode", check_search_mode},
                                                           {"SQ Mode", check_sq_mode},
                                                           {"System Type", check_system_type},
                                                           {"Mode", check_mode}};
        // insert replaces an existing entry, so a caption also present in the on/off list above
        // would get the checker named here.
        for (const auto& [c, f] : named)
            h.insert(QLatin1String(c), f);
        return h;
    }();
    // Model 5001's attenuator steps are not checked.
    if (state().modelnumber == 5001 && caption == QLatin1String("Attenuator")) return nullptr;
    // "LockOut" gives check_on_off, while "Lockout" is not found and gives nullptr.
    return checkers.value(caption, nullptr);
}

} // namespace qurel::model
