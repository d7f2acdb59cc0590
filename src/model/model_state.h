// The model tables' own state (column captions, the preset search table and the tab flag,
// reached through model_state()) and the search and trunk-system table types the document
// holds.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>
#include <vector>

namespace qurel::model {

// Sizes of the model tables (highest index + 1).
inline constexpr int kColumnNames = 31; // caption lists, entries 0..30
inline constexpr int kSearchLimitEntries = 41;
inline constexpr int kSearchLimitFields = 6;
inline constexpr int kLockoutLists = 8;
inline constexpr int kLockoutEntries = 51;
inline constexpr int kFipsEntries = 10;
inline constexpr int kFipsFields = 4;
inline constexpr int kTrunkTypes = 101; // trunk_type, systems 0..100
inline constexpr int kTrunkSettingSystems = 501;
inline constexpr int kTrunkSettingFields = 21;
inline constexpr int kTrunkSystems = 21; // trunk_plan and bandplan, systems 0..20
inline constexpr int kTrunkPlanRows = 17;
inline constexpr int kTrunkPlanFields = 8;
inline constexpr int kBandSegments = 17;
inline constexpr int kBandFields = 7;
inline constexpr int kSrcRecords = 201; // src_table, records 0..200
inline constexpr int kSrcFields = 4;

using CaptionList = std::array<QString, kColumnNames>;

// A 2- or 3-dimensional table of texts with fixed bounds; out-of-range reads give an empty
// text and out-of-range writes are refused, so indexes from files need no extra care.
template <int N1, int N2, int N3 = 1> class TextTable {
public:
    TextTable() : cells_(size_t(N1) * N2 * N3) {}
    static bool in_range(int a, int b, int c = 0) {
        return a >= 0 && a < N1 && b >= 0 && b < N2 && c >= 0 && c < N3;
    }
    QString at(int a, int b = 0, int c = 0) const {
        return in_range(a, b, c) ? cells_[index(a, b, c)] : QString();
    }
    bool set(int a, int b, const QString& value) { return set3(a, b, 0, value); }
    bool set3(int a, int b, int c, const QString& value) {
        if (!in_range(a, b, c)) return false;
        cells_[index(a, b, c)] = value;
        return true;
    }

private:
    static size_t index(int a, int b, int c) { return (size_t(a) * N2 + size_t(b)) * N3 + c; }
    std::vector<QString> cells_;
};

// The settings of the radio's service, stalker and limit searches.
struct SearchSettings {
    static constexpr int kMarineChannels = 60;
    static constexpr int kCbChannels = 40;
    static constexpr int kFrsChannels = 34;

    // One digit per channel; the texts always keep their length (see set_flag_text).
    QString marine_flags;
    QString cb_flags;
    QString frs_flags;
    std::array<qint16, 5> sr_flags{}; // service searches 3 to 7
    std::array<qint16, 5> sr_masks{}; // service searches 3, 4, 5, stalker searches 1, 2
    std::array<qint16, 3> sr_extra{}; // service searches 3 to 5
    QString limit_low;
    QString limit_high;
    QString limit_name;
};

// A flag text of exactly `length` characters: padded with blanks on the right or cut.
QString fixed_length_flags(const QString& value, int length);

// The search tables of a document: search settings, search limits, lock-out lists, FIPS
// codes. The document holds the one set of a run.
struct SearchTables {
    SearchSettings search_settings;
    TextTable<kSearchLimitEntries, kSearchLimitFields> search_limits;
    TextTable<kLockoutLists, kLockoutEntries> lockout_lists;
    std::array<qint16, kLockoutLists> lockout_counts{};
    TextTable<kFipsEntries, kFipsFields> fips_list;
};

// The trunk-system tables of a document: type, settings, frequency plan and band plan. The
// document holds the one set of a run.
struct TrunkTables {
    TextTable<kTrunkTypes, 1> trunk_type;
    TextTable<kTrunkSettingSystems, kTrunkSettingFields> trunk_settings;
    TextTable<kTrunkSystems, kTrunkPlanRows, kTrunkPlanFields> trunk_plan;
    TextTable<kTrunkSystems, kBandSegments, kBandFields> bandplan;
};

struct ModelState {
    // Column captions of the current model
    QString alpha_caption;
    QString tone_caption;
    QString comments_caption;
    QString delay_caption;
    QString loutstring;
    CaptionList chan_colnames;
    CaptionList tg_colnames;
    CaptionList limit_colnames;

    // Preset search ranges and the tab flag
    TextTable<kSrcRecords, kSrcFields> src_table;
    qint16 tab_flag = 0;
};

// The one model state of the run.
ModelState& model_state();

// The caption defaults the start-up sets before the model set-up: "Alpha Tag", "Comments",
// "Delay", "LockOut", and tab_flag True.
void apply_caption_defaults();

// Captions in the column tables may name a caption variable instead of a fixed text.
inline constexpr char kAlphaCaptionRef[] = "<alpha_caption>";
inline constexpr char kToneCaptionRef[] = "<tone_caption>";
inline constexpr char kCommentsCaptionRef[] = "<comments_caption>";
inline constexpr char kDelayCaptionRef[] = "<delay_caption>";
inline constexpr char kLoutstringRef[] = "<loutstring>";

// The caption a table entry stands for now: the variable's value, or the text itself.
QString resolve_caption(const char* entry);

} // namespace qurel::model
