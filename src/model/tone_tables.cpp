/*
 * Builds the tone and code tables of a model from constant lists and keeps each finished set for
 * later calls. build_tone_tables starts from empty entries and fills the CTCSS list for any model,
 * the radio code table for model 8200 alone, and the DCS list by kind. tone_tables runs it on the
 * first request for a model and afterwards returns the stored result. Positions in these tables
 * serve as codes elsewhere, so the order of the constants matters as much as their values.
 */
#include "model/tone_tables.h"

#include "core/lenient_number.h"
#include "core/program_state.h"

#include <algorithm>
#include <map>
#include <vector>

namespace qurel::model {

namespace {

// ExtraTone::before counts positions in this list, so inserting or moving a tone here also moves
// the place where the extras go.
constexpr const char* kStandardToneList[kStandardTones] = {
    "67.0",  "69.3",  "71.9",  "74.4",  "77.0",  "79.7",  "82.5",  "85.4",  "88.5",  "91.5",
    "94.8",  "97.4",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3",
    "131.8", "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9",
    "171.3", "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5",
    "203.5", "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1"};

// Model 8200's code order; the position of a tone is its code in the radio.
constexpr int kFirstToneCode = 6;
// The 50 tones fill entries 6 to 55, the same range that the lookup in tone_checks.cpp searches.
// Their order is not ascending and must stay, since moving a tone changes its code.
constexpr const char* kModel8200Codes[] = {
    "94.8",  "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
    "136.5", "141.3", "146.2", "151.4", "156.7", "162.2", "167.9", "173.8", "179.9", "186.2",
    "192.8", "203.5", "210.7", "218.1", "225.7", "233.7", "241.8", "250.3", "67.0",  "71.9",
    "74.4",  "77.0",  "79.9",  "82.5",  "85.4",  "88.5",  "91.5",  "97.4",  "69.4",  "159.8",
    "165.5", "171.3", "177.3", "183.5", "189.9", "196.6", "199.5", "206.5", "229.1", "254.1"};

constexpr const char* kDcs104[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065", "071",
    "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134", "143", "145",
    "152", "155", "156", "162", "165", "172", "174", "205", "212", "223", "225", "226", "243",
    "244", "245", "246", "251", "252", "255", "261", "263", "265", "266", "271", "274", "306",
    "311", "315", "325", "331", "332", "343", "346", "351", "356", "364", "365", "371", "411",
    "412", "413", "423", "431", "432", "445", "446", "452", "454", "455", "462", "464", "465",
    "466", "503", "506", "516", "523", "526", "532", "546", "565", "606", "612", "624", "627",
    "631", "632", "654", "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// The eight codes the longer list adds to the 104.
constexpr const char* kDcsExtra[] = {"006", "007", "015", "017", "021", "050", "141", "214"};

// Extra tones merged into the standard list: the tone, the standard tone it goes before.
struct ExtraTone {
    const char* tone;
    int before; // 1-based position in the standard list
};

struct ToneModel {
    qint16 model;
    std::vector<ExtraTone> extras;
    // Puts a second "Search" in the last entry of the list, far beyond the tones and not included
    // in ctcss_count.
    bool search_at_99;
};

// Models without a row get the plain standard list. The extras of a row are added in the order
// written, which would matter if two went before the same tone.
const std::vector<ToneModel>& tone_models() {
    static const std::vector<ToneModel> models = {
        {2300, {{"60.0", 1}}, false},
        {5001, {{"60.0", 1}, {"120.0", 19}}, false},
        {101, {{"60.0", 1}, {"120.0", 19}}, true},
        {1500, {{"71.0", 3}}, false},
    };
    return models;
}

enum class DcsKind {
    Codes104,
    Codes112,
    None
};

// A model not listed here gets the 112 codes, so a new model needs an entry only if it has the
// shorter list or none.
DcsKind dcs_kind(qint16 model) {
    static constexpr qint16 k104[] = {125, 160, 370, 1005, 1006, 1020, 1030, 1090, 1500};
    if (model == 5001) return DcsKind::None;
    return std::find(std::begin(k104), std::end(k104), model) != std::end(k104) ? DcsKind::Codes104
                                                                                : DcsKind::Codes112;
}

void fill_ctcss_list(ToneTables& t, qint16 model) {
    t.ctcss_list[0] = QStringLiteral("Search");
    const auto& models = tone_models();
    const auto row = std::find_if(models.begin(), models.end(),
                                  [model](const ToneModel& m) { return m.model == model; });
    int entry = 1;
    // Each extra goes in just ahead of its standard tone and pushes the rest up. For model 5001,
    // "60.0" takes entry 1 and "67.0" entry 2; "120.0" lands at 20, between "118.8" at 19 and
    // "123.0" at 21, and the count becomes 52.
    for (int k = 1; k <= kStandardTones; ++k) {
        if (row != models.end())
            for (const ExtraTone& e : row->extras)
                if (e.before == k) t.ctcss_list[size_t(entry++)] = QLatin1String(e.tone);
        t.ctcss_list[size_t(entry++)] = QLatin1String(kStandardToneList[k - 1]);
    }
    // The counter stands one past the last tone, and entry 0 is not counted.
    t.ctcss_count = qint16(entry - 1);
    if (row != models.end() && row->search_at_99)
        t.ctcss_list[kCtcssEntries - 1] = QStringLiteral("Search");
}

void fill_ctcss_codes(ToneTables& t) {
    t.ctcss_codes[1] = QStringLiteral("Search");
    int entry = kFirstToneCode;
    for (const char* tone : kModel8200Codes)
        t.ctcss_codes[size_t(entry++)] = QLatin1String(tone);
}

void fill_dcs_104(ToneTables& t) {
    int entry = 1;
    for (const char* code : kDcs104)
        t.dcs_list[size_t(entry++)] = QLatin1String(code);
}

// Sorting the extra codes in shifts the positions: five of them come before "023", which is entry
// 6 here but entry 1 in the shorter list.
void fill_dcs_112(ToneTables& t) {
    std::vector<QString> codes;
    for (const char* c : kDcs104)
        codes.emplace_back(QLatin1String(c));
    for (const char* c : kDcsExtra)
        codes.emplace_back(QLatin1String(c));
    std::sort(codes.begin(), codes.end()); // three digits each: text order is number order
    int entry = 1;
    for (const QString& c : codes)
        t.dcs_list[size_t(entry++)] = c;
}

struct StepCode {
    double khz;
    const char* code;
};
constexpr StepCode kStepCodes[] = {{5, "0"},   {6.25, "1"},   {10, "2"},  {12.5, "3"},
                                   {15, "4"},  {18.75, "5"},  {20, "6"},  {25, "7"},
                                   {30, "8"},  {31.25, "9"},  {35, "10"}, {37.5, "11"},
                                   {40, "12"}, {43.75, "13"}, {50, "14"}};

} // namespace

ToneTables build_tone_tables(qint16 model) {
    ToneTables t;
    fill_ctcss_list(t, model);
    if (model == 8200) fill_ctcss_codes(t);
    switch (dcs_kind(model)) {
    case DcsKind::Codes104:
        fill_dcs_104(t);
        break;
    case DcsKind::Codes112:
        fill_dcs_112(t);
        break;
    case DcsKind::None:
        break;
    }
    return t;
}

// Elements of a std::map stay where they are when others are added, so a returned reference
// remains valid after tables for further models are built.
const ToneTables& tone_tables(qint16 model) {
    static std::map<qint16, ToneTables> built;
    auto it = built.find(model);
    if (it == built.end()) it = built.emplace(model, build_tone_tables(model)).first;
    return it->second;
}

const ToneTables& tone_tables() { return tone_tables(state().modelnumber); }

QString step_code(const QString& step) {
    const double khz = leading_number(step);
    // Exact comparison of doubles works here because the listed steps are multiples of 0.25, which
    // binary floating point holds exactly.
    for (const StepCode& s : kStepCodes)
        if (s.khz == khz) return QLatin1String(s.code);
    return QStringLiteral("-1");
}

} // namespace qurel::model
