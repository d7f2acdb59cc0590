// What the import window shows for a scanner model: its tabs, the trunk option, the import
// target rows, the bank, quick-key, country and untagged-data lists, and the column headers.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace qurel::rrimport {

enum class ModelFamily {
    ConventionalOnly,
    TrunkCapable,
    ModelZero,
    NotDefined
};

ModelFamily model_family(qint16 modelnumber);

inline constexpr int kImportTabCount = 10;
// The tabs, in order.
enum class ImportTab {
    Data,
    AlphaTags,
    TrunkOptions,
    Trunk,
    Conv,
    TrunkInfo,
    ScanLists,
    ServiceTags,
    TgFilters,
    LedColors
};
const char* import_tab_caption(ImportTab tab);

struct CountryRow {
    const char* text;
    qint32 id;
};
inline constexpr std::array<CountryRow, 15> kCountries{{
    {"Select", 0},
    {"USA", 1},
    {"Canada", 2},
    {"Australia", 16},
    {"Belgium", 22},
    {"Denmark", 57},
    {"Finland", 68},
    {"France", 73},
    {"Germany", 55},
    {"Ireland", 99},
    {"Japan", 109},
    {"The Netherlands", 159},
    {"Norway", 160},
    {"New Zealand", 165},
    {"United Kingdom", 223},
}};
// The position of the country id in kCountries, or -1.
int country_index(qint32 id);

// A list entry with its item data.
struct ChoiceEntry {
    QString text;
    qint32 data = 0;
    bool operator==(const ChoiceEntry&) const = default;
};

struct ColumnHeader {
    const char* caption;
    double factor; // of the list's width; fixed_width when >= 0
    double fixed_width = -1;
};
// The five lists in their fill order: talkgroups, site frequencies, sites, conventional
// frequencies, talkgroup groups.
inline constexpr int kListCount = 5;
const QList<ColumnHeader>& list_headers(int list);

struct ImportLayout {
    ModelFamily family = ModelFamily::NotDefined;
    std::array<bool, kImportTabCount> tabs{};
    bool trunk_option = false;  // "Trunk Systems" of the view choice
    bool filter_labels = false; // the talkgroup filter status labels
    bool not_defined = false;   // the "not defined" box is due
    QString target_caption;     // "Bank Name:", "System Name:", "Trunk System Name:"
    bool target_frame = true;
    bool bank_row = false;
    bool quick_key_row = false;
    bool channel_row = true;
    bool find_free_qkey = false;
    bool gps_option = false;
    bool untagged_frame = false;
    bool clear_bottom_caption = false;
    qint16 bank_base = 0;
    QStringList bank_list;
    QStringList quick_keys;
    QList<ChoiceEntry> untagged_conv; // sorted alphabetically
    QList<ChoiceEntry> untagged_trunk;
    QStringList alert_tags; // the tag names of each alert row
    QStringList list_choices;
};

// The layout for the model; bank names and service tag names come from the callers' tables.
ImportLayout import_layout(qint16 modelnumber, qint16 modelnumber2, qint16 num_banks,
                           const QStringList& bank_names, const QStringList& service_tags);

inline constexpr char kNotDefinedMessage[] = "not defined";

// The edition named by a second model number, or "" when none is.
QString edition_for_model2(qint16 modelnumber2);

} // namespace qurel::rrimport
