// What the Import command and its builders read of the import window: the list rows with
// their keys and ticks, the tree ticks, the panel captions and the options chosen. Plain
// values, so the window model fills them and tests build them by hand.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace qurel::rrimport {

// The five lists, numbered as the window's lists are.
enum class ImportListId {
    Talkgroups = 0,   // talkgroups
    SiteFreqs = 1,    // site frequencies
    Sites = 2,        // sites
    ConvFreqs = 3,    // conventional and agency frequencies
    TalkgroupCats = 4 // talkgroup categories
};
inline constexpr int kImportLists = 5;

// One list row: its key, its tick and its column texts (cells[0] the item text, cells[i]
// sub-item i).
struct ImportListRow {
    QString key;
    bool checked = false;
    QStringList cells;
    // Sub-item i, or "" when the row has none.
    QString cell(int i) const { return cells.value(i); }
};

// One tree node as the selection sees it.
struct TreeTick {
    QString key;
    bool checked = false;
};

// Frequency rows (conventional list).
enum ConvColumn {
    conv_freq = 0,
    conv_description = 1,
    conv_alpha_tag = 2,
    conv_tone = 3,
    conv_group = 4, // "SubCategory/Category:"
    conv_mode = 7,
    conv_color_code = 10,
    conv_slot = 11
};
// Site-frequency rows.
enum SiteFreqColumn {
    site_freq = 2,
    site_lcn = 3,
    site_use = 4 // "d" primary control channel, "a" alternate
};
// Site rows.
enum SiteColumn {
    site_number = 0,
    site_name = 1,
    site_reband = 4,
    site_splinter = 5
};

inline constexpr int kFleetBlocks = 8;
inline constexpr int kPlanRows = 3;
inline constexpr int kControlChannelOptions = 4;
enum ControlChannelOption {
    cc_primary = 0,
    cc_alternate = 1,
    cc_pro96 = 2,
    cc_all = 3
};

// The captions of the trunk information panel.
struct TrunkCaptions {
    QString type;                                   // "Motorola", "Edacs", "LTR", "Project 25" ...
    QString flavor;                                 // "Type II", "Type I" ...
    std::array<QString, kFleetBlocks> fleet_blocks; // size numbers "0".."14" or ""
    std::array<QString, kPlanRows> base;            // band-plan entry i: base MHz
    std::array<QString, kPlanRows> offset;          // channel offset
    std::array<QString, kPlanRows> spacing;         // spacing kHz
    // The 250 family's trunk builder.
    QString band_mark; // "VHF", "UHF" or ""
};

// A band-plan entry of the system record as the service gives it.
struct RecordPlanEntry {
    QString base;    // MHz
    QString spacing; // kHz
    QString offset;  // channel number, "0" when none
};

// 245 family: one service-type LED row of the window (ticked, service type, colour, pattern).
struct ImportLedRow {
    bool ticked = false;
    QString service;
    QString colour;
    QString pattern;
};
// 245 family: further columns of the site, site-frequency and conventional lists.
enum SiteColumn245 {
    site_lat = 6,
    site_lon = 7,
    site_range = 8,
    site_county = 9
};
enum SiteFreqColumn245 {
    site_color_code = 7,
    site_ch_id = 8,
    site_ran = 9
};
enum ConvColumn245 {
    conv_tag_id = 5, // "Callsign:" holds the first service-tag id
    conv_subcategory = 6,
    conv_gps = 8
};

// The bank-name choice of the window.
enum class BankNameChoice {
    DontChange = 0,
    AgencyName = 1, // "Use Agency/County Name:"
    Custom = 2      // "Custom:"
};

inline constexpr int kTalkgroupFilterBoxes = 6;
inline constexpr int kGroupFilterSlots = 20;

// The 500 family's scan-list choice ("Assign all freqs/talkgroups to scanlist(s):",
// "Auto-assign scanlist number per category", "Use Single Scanlist").
enum class ScanListChoice {
    AssignAll = 0,
    PerCategory = 1,
    Single = 2
};

// The lists, the trees and the window's boxes at the moment of an Import. The builders
// write back the boxes they rewrite (name_text, custom_text, start_text, bank_list).
struct ImportInput {
    std::array<QList<ImportListRow>, kImportLists> lists;
    QList<TreeTick> tv1; // frequencies, or sites with their frequencies in the trunked view
    QList<TreeTick> tv2; // talkgroup categories and talkgroups

    qint16 view_type = 1; // 0 trunked systems, 1 conventional, 2 agencies, 3 nationwide
    QString system_text;  // the system or agency box's text
    QString county_text;  // the county box's text
    QString system_type;  // the trunk panel's type caption ("Motorola", "Edacs", "LTR" ...)
    TrunkCaptions panel;  // the rest of the trunk information panel
    QList<RecordPlanEntry> record_plan;
    bool system_rebanded = false; // a site of the system is marked rebanded
    int tg_list_offset = 0;       // model 96: 30 times the chosen talkgroup list
    bool edacs_afs = false;       // "Convert Edacs To AFS"
    // "Import Primary Control Channels", "Import Alternate Control Channels", "Pro96 ",
    // "Import All Control Channels".
    std::array<bool, kControlChannelOptions> cc_options{true, true, false, false};
    std::array<bool, kTalkgroupFilterBoxes> tg_filters{true, true, true, true, true, true};

    int bank = -1;             // 0-based import target bank, -1 none
    QStringList bank_list;     // the entries of the bank list
    qint16 bank_base = 0;      // the number of the first bank in the list
    QString start_text;        // "Starting at channel:"
    bool remove_spaces = true; // "Automatically Remove Spaces from Tags"
    bool short_tag = true;     // "Use short Alpha Tag (if available)"
    bool upper_case = false;   // "Convert To Upper Case"
    BankNameChoice name_choice = BankNameChoice::DontChange;
    QString name_text;   // the box of "Use Agency/County Name:"
    QString custom_text; // the box of "Custom:"

    // Set by the Import command for the trunk builders.
    QString systekst;
    std::array<QString, kGroupFilterSlots + 1> tg_group_filter; // ticked categories, slots 1..20

    // The 250 family's trunk builder.
    bool tag_filters = false; // "Use Tag Filters"

    // 396 family: the quick-key box and "Import GPS data (if available)".
    QString quick_key = QStringLiteral("None");
    bool import_gps = false;
    // The 230/330/996 family: the quick-key list's item (0 "None", k the key k - 1).
    int quick_key_item = 0;
    // The 500 family's scan lists (the window fills them): the choice, the caption of the
    // ticked lists ("-1-3" for lists 1 and 3) and "Rename Scanlists". The single list chosen
    // is `bank` (its list holds "ScanList 1" to "ScanList 20").
    ScanListChoice scan_list_choice = ScanListChoice::AssignAll;
    QString scan_list_caption;
    bool rename_scanlists = false;

    QList<ImportListRow>& list(ImportListId id) { return lists[std::size_t(id)]; }
    const QList<ImportListRow>& list(ImportListId id) const { return lists[std::size_t(id)]; }

    // Read by the 245 family's builders.
    QString flavor_number;                    // the flavor number caption (decimal text)
    QString updated;                          // the updated caption
    QString band;                             // the band caption: "VHF", "UHF" or ""
    std::array<QString, 3> county_position;   // the county latitude, longitude, range captions
    qint32 sys_id = 0;                        // the service's id of the chosen trunked system
    bool keep_short = false;                  // "Do not modify tags smaller than 16 characters"
    std::array<int, 2> untagged_tags{0, 0};   // "Untagged Data:": conventional, talkgroup tag id
    QList<ImportLedRow> led_rows;             // "Set Default Led Color/Pattern per Service Type:"
    QList<QList<RecordPlanEntry>> site_plans; // the band plan of each site, by site-list row
};

// Number of ticked rows of a list.
int lv_any_checked(const QList<ImportListRow>& rows);

// 396 family: the row keys the site and site-frequency lists carry in a column.
enum ListColumn396 {
    site_key = 3,     // the site's row key, on site rows
    site_freq_key = 5 // the frequency's row key, its site's key and "d" in front
};

} // namespace qurel::rrimport
