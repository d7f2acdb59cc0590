// What the value lists hold on this edition's model and its siblings, as the field
// descriptions give them: count, first and last item of every field key.
#pragma once

#include <initializer_list>
#include <vector>

namespace expected_lists {

// One expected list, reduced to its key, its size and its two end items; the items between are not
// recorded. The strings are bare pointers that get copied from table to table, so only string
// literals or other text that outlives the tables may go in.
struct Expect {
    // The key counts to the letter, with its case and trailing spaces: "Alarm" has 8 items but
    // "Alarm " has 6, and "Delay time" has 9 but "Delay Time" has 20. Compare the text, not the
    // pointer, and never trim or fold it.
    const char* key;
    // Number of items, not the highest value: "range7" runs from "0" to "7" and so counts 8. A
    // count of 0 goes together with null in both first and last throughout these tables.
    int count;
    // Test for null, or for a count of 0, before building a string from this.
    const char* first; // nullptr when the list is empty
    // Null under the same condition as first. A list of one item names it twice, as "IF_5" does
    // with "Auto" and "Auto".
    const char* last;
};

// Model 100 with the start-up flags and the program lists still empty.
inline const Expect kModel100[] = {
    {"ufilter", 8, "Global", "Off"},
    {"GPS", 3, "None", "Exact"},
    {"RF-Gain", 10, "RFG1", "RFGMAX"},
    {"Squelch", 3, "Auto", "Level"},
    {"DMR Slot", 4, "1+2", "2"},
    {"Tetra Slot", 5, "Auto", "4"},
    {"DMR Tslot", 3, "Any", "2"},
    {"SQ Code_dcr", 511, "1", "511"},
    {"Common ID", 255, "1", "255"},
    {"SQ Code_i", 255, "1", "255"},
    {"SQ Code_dpmr", 255, "1", "255"},
    {"RAN", 67, "Srch", "RAN=63"},
    {"RAN2", 65, "Search", "RAN=63"},
    {"DMR Color", 17, "Search", "15"},
    {"ColorCode", 17, "Search", "15"},
    {"SQ Code_dmr", 17, "Search", "15"},
    {"SQL Type", 3, "Off", "Sel"},
    {"FuncTag", 0, nullptr, nullptr},
    {"Service Type", 0, nullptr, nullptr},
    {"Offset", 14, "0.600", "-45.000"},
    {"P25_thres", 3, "Auto", "Default"},
    {"mot_end1", 3, "Ignore", "Analog and Digital"},
    {"Volume Offset", 7, "-3", "3"},
    {"sitetype_m", 3, "800/900 Standard", "Custom"},
    {"sitetype_m2", 3, "Standard", "Custom/Rebanded"},
    {"sitetype_e", 2, "Wide(standard)", "Narrow"},
    {"Audiotype", 3, "All", "Digital"},
    {"AudioType", 3, "All", "Digital"},
    {"record", 3, "Off", "All On"},
    {"IF Bandwidth", 0, nullptr, nullptr},
    {"BandWidth", 0, nullptr, nullptr},
    {"IF_0", 4, "3.8 kHz", "15 kHz"},
    {"IF_1", 5, "6 kHz", "200 kHz"},
    {"IF_2", 2, "3.8 kHz", "5.5 kHz"},
    {"IF_3", 2, "1.8 kHz", "2.6 kHz"},
    {"IF_4", 2, "200 Hz", "500 Hz"},
    {"IF_5", 1, "Auto", "Auto"},
    {"Step", 15, "1.0", "100.0"},
    {"Step SSB", 15, "1.0", "100.0"},
    {"Step FM", 15, "1.0", "100.0"},
    {"Step Adjust", 15, "1.0", "100.0"},
    {"Skip", 3, "Off", "PSkip"},
    {"Filter", 4, "2.8k", "50k"},
    {"Tone", 3, "Off", "DTCS"},
    {"Dup", 3, "Simplex", "-Duplex"},
    {"Duplex", 3, "Simplex", "-Duplex"},
    {"DTCS Pol", 2, "Normal", "Reverse"},
    {"DTCS Polarity", 2, "Normal", "Reverse"},
    {"Group", 27, "Off", "Bank-Z"},
    {"Bank Group", 0, nullptr, nullptr},
    {"FMTS", 15, "0.01k", "100k"},
    {"TS", 15, "0.01k", "100k"},
    {"SSBTS", 15, "0.01k", "100k"},
    {"dimmer", 3, "Normal", "Off"},
    {"300type", 3, "Not Trunked", "Edacs"},
    {"Trunk System", 0, nullptr, nullptr},
    {"Mode", 0, nullptr, nullptr},
    {"Primary", 2, "Yes", "No"},
    {"Mode2", 4, "AM", "DCS"},
    {"modext", 3, "AUTO", "NFM"},
    {"modext2", 5, "AM", "FMB"},
    {"tg_for", 0, nullptr, nullptr},
    {"wx_pri", 0, nullptr, nullptr},
    {"bl_mode", 0, nullptr, nullptr},
    {"bl_area", 0, nullptr, nullptr},
    {"batt", 0, nullptr, nullptr},
    {"snd_mode", 0, nullptr, nullptr},
    {"al_mode", 0, nullptr, nullptr},
    {"SearchMode", 0, nullptr, nullptr},
    {"SRVC", 7, "Public Safety", "Railroad"},
    {"SQ Mode", 5, "Search", "P25"},
    {"SQ Code_c", 51, "Search", "254.1"},
    {"CTCSS", 51, "Search", "254.1"},
    {"TSQL", 51, "Search", "254.1"},
    {"SQ Code", 51, "Search", "254.1"},
    {"CTCSS-R", 51, "Search", "254.1"},
    {"SQ Code_d", 113, "Search", "754"},
    {"DCS", 113, "Search", "754"},
    {"DTCS", 113, "Search", "754"},
    {"DTCS-R", 113, "Search", "754"},
    {"SQ Code_n", 4095, "1", "FFF"},
    {"SQ Code_r", 64, "0", "63"},
    {"dPMR CC", 64, "0", "63"},
    {"SQ Code_a", 2, "0", "1"},
    {"NAC_S", 4097, "Search", "FFF"},
    {"CTCSS/DCS", 182, "Search", ""},
    {"PL/DPL", 182, "Search", ""},
    {"Threshold", 99, "1", "99"},
    {"Alarm", 8, "None", "DTMF#"},
    {"Alarm ", 6, "None", "Siren 4"},
    {"Backlight", 3, "On", "Flash"},
    {"LED Color", 8, "0", "7"},
    {"Color", 8, "Off", "White"},
    {"Alert Light", 8, "Off", "White"},
    {"Color2", 7, "Blue", "White"},
    {"Alert Pattern", 3, "On", "Fast"},
    {"Pattern", 3, "On", "Fast"},
    {"pattern", 3, "On", "Fast"},
    {"LED Mode", 2, "Solid", "Flash"},
    {"TType", 2, "Group", "Private"},
    {"LED Flash", 2, "Solid", "Flash"},
    {"Type", 2, "All Bands", "Public Safety"},
    {"Contrast", 7, "1", "7"},
    {"Multi-Site", 3, "Off", "Stationary"},
    {"Search Dir", 2, "Up", "Down"},
    {"T-Tables", 3, "Default", "Custom"},
    {"System Type", 7, "MOT 800/900", "LTR"},
    {"System Type310", 5, "MOT 800/900", "LTR"},
    {"System Type XT", 11, "Conventional", "NXDN One Freq Trunk"},
    {"System Type HP1", 7, "Conventional", "P25 X2 TDMA"},
    {"System Type BC536", 11, "Conventional", "Nxdn One Frequency"},
    {"Alert Tone", 10, "Off", "9"},
    {"Alert Level", 16, "Auto", "15"},
    {"Startkey", 11, "0", "None"},
    {"Delay time", 9, "-10", "30"},
    {"Delay Time", 20, "10", "200"},
    {"Scanlijst", 20, "1", "20"},
    {"Fleetmap", 17, "E1P1", "Custom"},
    {"sizecode", 15, "0", "14"},
    {"Cmap", 17, "Type 2", "dummy"},
    {"vscan", 21, "0", "20"},
    {"vscan96", 11, "0", ". (10)"},
    {"step300", 15, "5.0", "50.0"},
    {"step396bp", 11, "5.0", "100.0"},
    {"p25wait", 11, "0", "1000"},
    {"step160", 16, "5.0", "100.0"},
    {"afs", 2, "Decimal", "AFS"},
    {"range7", 8, "0", "7"},
    {"range9", 9, "1", "9"},
    {"range10", 10, "1", "10"},
    {"range15", 15, "1", "15"},
    {"range19", 19, "com/usb: 1", "com/usb: 19"},
    {"range64", 65, "0", "64"},
    {"NXDN", 65, "0", "64"},
    {"range99", 100, "0", "99"},
    {"SQ Code_dstar", 100, "0", "99"},
    {"range5", 5, "1", "5"},
    {"range16", 16, "1", "16"},
    {"range", 7, "1", "100"},
    {"dPMR Scrambler", 2, "Off", "On"},
    {"NXDN Encryption", 2, "Off", "On"},
    {"DCR Encryption", 2, "Off", "On"},
    {"Voice Sql", 2, "Off", "On"},
    {"Protect", 2, "Off", "On"},
    {"AutoMode", 2, "Off", "On"},
    {"NB", 2, "Off", "On"},
    {"Select", 2, "Off", "On"},
    {"Recording", 2, "Off", "On"},
    {"Pass", 2, "Off", "On"},
    {"AFC", 2, "Off", "On"},
    {"VSQ", 2, "Off", "On"},
    {"IF-Inv", 2, "Off", "On"},
    {"DTMF", 2, "Off", "On"},
    {"Avoid", 2, "Off", "On"},
    {"VSC", 2, "Off", "On"},
    {"AF Filter", 2, "Off", "On"},
    {"Tone L/Out", 2, "Off", "On"},
    {"L/Out", 2, "Off", "On"},
    {"Record", 2, "Off", "On"},
    {"Trunk", 2, "Off", "On"},
    {"Favorite", 2, "Off", "On"},
    {"Skywarn", 2, "Off", "On"},
    {"Latch LED", 2, "Off", "On"},
    {"Delay", 2, "Off", "On"},
    {"LockOut", 2, "Off", "On"},
    {"Priority", 2, "Off", "On"},
    {"AudioBoost", 2, "Off", "On"},
    {"Digital AGC", 2, "Off", "On"},
    {"SuperTrack", 2, "Off", "On"},
    {"Narrow FM", 2, "Off", "On"},
    {"Zeromatic", 2, "Off", "On"},
    {"Special", 2, "Off", "On"},
    {"RF Amplifier", 2, "Off", "On"},
    {"NR", 2, "Off", "On"},
    {"Attenuator", 2, "Off", "On"},
    {"AGC", 4, "Off", "Slow"},
    {"Notch", 4, "Off", "High"},
    {"Antenna", 4, "ANT 1", "ANT 4"},
    {"De-Emp.", 2, "50 us", "75 us"},
    {"CW Pitch", 9, "300", "700"},
    {"IF Shift", 2, "-1200", "-11500"},
    {"SCR", 6, "Off", "2200"},
};

// Where another model differs from model 100. Each line names its keys.
struct ModelRows {
    // The model number these rows apply to. The entry for 100 has no rows because that model is
    // the base itself.
    int model;
    // Complete replacements for the base rows with the same key, not changes to them: count, first
    // and last are all restated even if only one differs. Every key used below also has a row in
    // kModel100, and a key may stand only once per model, since nothing here removes duplicates.
    std::vector<Expect> rows;
};

// Builds one row per key, in the order of the keys, all with the same count and end items. It
// suits keys that are different names for equal lists: with kStepKeys, 0 and two nulls it gives
// four rows that each expect an empty list.
inline std::vector<Expect> each(std::initializer_list<const char*> keys, int count,
                                const char* first, const char* last) {
    std::vector<Expect> out;
    // Only the pointers are copied into the rows, so the key text has to live as long as the
    // result. No keys give no rows.
    for (const char* k : keys)
        out.push_back({k, count, first, last});
    return out;
}

// Five keys expected to hold equal tone lists on every model here: 51 items on model 100, 52 on
// 1500 and 2300, 53 on 101 and 5001. Adding a key here adds it to the rows of those four siblings,
// so it needs a row in kModel100 as well.
inline const std::initializer_list<const char*> kCtcssKeys = {"SQ Code_c", "CTCSS", "TSQL",
                                                              "SQ Code", "CTCSS-R"};
// Four keys that change together: 113 items ending in "754" on model 100 and 114 on model 101,
// while the shorter code table comes from dcs104().
inline const std::initializer_list<const char*> kDcsKeys = {"SQ Code_d", "DCS", "DTCS", "DTCS-R"};
// The lists that hold tones and codes together. They have their own count, because a change in
// either half alters it: 182 on model 100, 174 with the 104 codes and 70 on model 5001.
inline const std::initializer_list<const char*> kCombinedKeys = {"CTCSS/DCS", "PL/DPL"};
// The four step lists that are expected to be empty on several siblings but hold 15 items on model
// 100. Keys such as "step300" and "step160" are not part of this group and keep their base rows.
inline const std::initializer_list<const char*> kStepKeys = {"Step", "Step SSB", "Step FM",
                                                             "Step Adjust"};

// 104 DCS codes: the code lists end with eight empty places, the combined list is shorter.
inline std::vector<Expect> dcs104() {
    // 113 is one place for "Search", 104 codes and the eight empty places. The count therefore
    // equals that of model 100, and only the last item tells the two lists apart.
    auto rows = each(kDcsKeys, 113, "Search", "");
    // The combined lists lose the eight places instead of keeping them empty: 182 - 8 = 174.
    for (const Expect& e : each(kCombinedKeys, 174, "Search", ""))
        rows.push_back(e);
    // Six rows, four for the code keys and two for the combined ones. A model that uses them must
    // not list any of these keys again.
    return rows;
}

// Puts several groups of rows behind each other, so that a model can mix single rows with the
// groups from each() and dcs104(). Model 160, for example, gets one "Mode" row and the six code
// rows, seven in all. Rows with the same key are both kept; a later one does not replace an
// earlier one.
inline std::vector<Expect> join(std::initializer_list<std::vector<Expect>> parts) {
    std::vector<Expect> out;
    // The elements of an initializer list are const, so the rows can only be copied out of the
    // parts, not moved. The reference at least avoids copying each part a second time.
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Hands out the one table of differences, with 100 first and 0 last. The reference stays valid
// until the program ends, so callers can loop over it without a copy.
inline const std::vector<ModelRows>& sibling_models() {
    // Built on the first call and not at program start, then shared by every source file that
    // includes this header. Single rows stand in an extra pair of braces within join(), because
    // each part has to be a list of rows itself.
    static const std::vector<ModelRows> models = {
        {100, {}},
        {300, {{"Mode", 4, "AM", "EDACS"}}},
        {160, join({{{"Mode", 4, "AM", "EDACS"}}, dcs104()})},
        {125, join({{{"Mode", 4, "AUTO", "FM"}, {"Delay Time", 8, "-10", "5"}}, dcs104()})},
        {245,
         {{"Mode", 4, "AUTO", "FM"},
          {"Delay Time", 10, "-10", "30"},
          {"SQ Mode", 8, "All", "dPMR"}}},
        {370, join({{{"Mode", 4, "Auto", "AM"}}, dcs104()})},
        {396, {{"Mode", 6, "Auto", "FMB"}}},
        {101, join({each({"DMR Color", "ColorCode", "SQ Code_dmr"}, 18, "Off", "16"),
                    each(kStepKeys, 0, nullptr, nullptr),
                    each(kCtcssKeys, 53, "Search", "254.1"),
                    each(kDcsKeys, 114, "Search", "754"),
                    {{"Offset", 1, "None", "None"},
                     {"SQ Mode", 3, "All", "DCS"},
                     {"NR", 4, "Off", "High"},
                     {"AGC", 4, "Slow", "Manual"}}})},
        {1005, join({each(kStepKeys, 0, nullptr, nullptr),
                     {{"Bank Group", 19, "Off", "Y"}, {"Mode", 3, "FM", "WFM"}},
                     dcs104()})},
        {1006, join({each(kStepKeys, 0, nullptr, nullptr),
                     {{"Bank Group", 23, "Off", "Y"},
                      {"Mode", 3, "FM", "WFM"},
                      {"Tone", 5, "Off", "DTCS-R"}},
                     dcs104()})},
        {1020, join({each(kStepKeys, 0, nullptr, nullptr),
                     {{"Mode", 7, "FM", "Auto"}, {"Tone", 4, "Off", "VSC"}},
                     dcs104()})},
        {1500, join({each(kStepKeys, 0, nullptr, nullptr),
                     each(kCtcssKeys, 52, "Search", "254.1"),
                     {{"Mode", 8, "LSB", "P25"}, {"Tone", 5, "Off", "DTCS-R"}},
                     dcs104()})},
        {2300, join({each(kCtcssKeys, 52, "Search", "254.1"),
                     {{"Mode", 23, "FM", "AIQ(15k)"}, {"Attenuator", 5, "Amp", "Auto"}}})},
        {1030,
         join({each(kStepKeys, 0, nullptr, nullptr), {{"SQ Mode", 10, "All", "UC"}}, dcs104()})},
        {8200, each(kStepKeys, 0, nullptr, nullptr)},
        {5001, join({each(kStepKeys, 0, nullptr, nullptr),
                     each(kCtcssKeys, 53, "Search", "254.1"),
                     each(kDcsKeys, 113, "Search", ""),
                     each(kCombinedKeys, 70, "Search", ""),
                     {{"Mode", 0, nullptr, nullptr}, {"Attenuator", 5, "Amp", "Auto"}}})},
        {0,
         {{"tg_for", 3, "Native", "Hex"},
          {"wx_pri", 8, "Off", "162.550"},
          {"bl_mode", 5, "Normal", "Stealth"},
          {"bl_area", 3, "Both", "Keys"},
          {"batt", 3, "NiMH", "Nicad"},
          {"snd_mode", 2, "On", "Stealth"},
          {"al_mode", 4, "Both", "Off"},
          {"SearchMode", 3, "AM", "AUTO"},
          {"Mode", 4, "AM", "EDACS"}}},
    };
    return models;
}

} // namespace expected_lists
