// The import window's values that the trunk-tree builders read, as plain rows: the trunk
// detail captions, the tag options, the talkgroup list and the LED rows. The window fills
// them from its widgets; the builders write back what they change (the updated caption,
// the "Use Tag Filters" box, the group slots and the new system number).
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qurel::rrimport {

// The tag check boxes (1 ticked).
struct TagOptions {
    bool remove_spaces = false; // "Automatically Remove Spaces from Tags"
    bool short_tag = false;     // "Use short Alpha Tag (if available)"
    bool keep_short = false;    // "Do not modify tags smaller than 16 characters"
    bool upper_case = false;    // "Convert To Upper Case"
    bool afs = false;           // "Convert Edacs To AFS"
};

// One row of the talkgroup list.
struct TalkgroupRow {
    bool ticked = false;
    QString talkgroup;   // "Talkgroup:" decimal ID
    QString description; // "Description:"
    QString display;     // "Display:" short tag
    QString group;       // "Group:" category
    QString subfleet;    // "Subfleet:"
    QString tag;         // "tag:" service-tag id
    QString mode;        // "mode:" code
    QString gps;         // "gps:" latitude, longitude and range joined by ","
};

// One service-type LED row.
struct LedRow {
    bool ticked = false;
    QString service; // service-type name
    QString colour;
    QString pattern;
};

struct TrunkRows {
    QString type_caption;          // trunk type name ("Motorola", "Edacs", ...)
    QString flavor_number;         // flavor number as decimal text
    QString updated;               // the system's last update; the builder fills an empty one
    QString band;                  // "VHF", "UHF" or empty
    std::array<QString, 3> county; // county latitude, longitude, range
    qint32 sys_id = 0;
    QString sys_name;
    qint16 import_seq = 0;
    TagOptions tags;
    int untagged_talkgroup_tag = 0; // service-tag id for untagged talkgroups, 0: none
    QList<LedRow> leds;
    QList<TalkgroupRow> talkgroups;
    QStringList service_tags; // service-tag names by id

    // 396 family: the flavor caption ("Type I" ...) and the fleet-map size codes of blocks
    // 0 to 7 ("0".."14" or empty; the builder writes "0" into an empty one it reads).
    QString flavor;
    QStringList fleet_blocks;
};

// One group slot of an import: its category and how many talkgroups it took.
struct GroupSlot {
    QString name;
    int count = 0;
    bool taken = false; // an empty category holds a slot of its own too
};

inline constexpr int kGroupSlotCount = 400;

// What the builders leave in the import window.
struct TrunkImportState {
    qint16 import_sys_index = -1;
    qint16 use_tag_filters = 1; // "Use Tag Filters"
    std::vector<GroupSlot> import_groups = std::vector<GroupSlot>(kGroupSlotCount);
    qint16 group_controls_max = 0;

    // The 500 family: the trunk system just created (-1 none), the control channels
    // collected, the running site-frequency slot (-1 before the first copy of a system) and
    // whether this import was refused for want of a scan list.
    qint16 cur_system = -1;
    QStringList cc_list;
    qint16 site_freq_count = -1;
    bool scan_list_refused = false;
};

// 245 family: the site list, the site frequencies and the band plans a site builder reads.
struct SiteRow {
    QString key;
    QString name;   // "Site:"
    QString lat;    // "lat:", "0" when none
    QString lon;    // "lon:", "0" when none
    QString range;  // "range", "0" when none
    QString county; // "county": the site's county id
    BandPlan plan;  // the site's own band plan
};

struct SiteFreqRow {
    bool ticked = false;
    QString key; // the key of its site, then "d" and its number
    QString site;
    QString freq;
    QString lcn;
    QString use; // "d" primary, "a" alternate control channel
    QString colour_code;
    QString ch_id;
    QString ran; // "RAN=" and the site's RAN
};

struct SiteRows {
    QList<SiteRow> sites; // site-list row r is sites[r - 1]
    QList<SiteFreqRow> freqs;
    BandPlan system_plan;
    bool primary = false;   // "Import Primary Control Channels"
    bool alternate = false; // "Import Alternate Control Channels"
    bool all = false;       // "Import All Control Channels"
};

// 245 family: one row of the conventional frequency list.
struct ConvFreqRow {
    bool ticked = false;
    QString freq;        // MHz
    QString description; // "Description:"
    QString display;     // "Display:" short tag
    QString tone;        // "Subtone:"
    QString tag;         // the first service-tag id
    QString subcategory; // "SubCategory:"
    QString mode;        // "Mode:" code
    QString gps;         // "GPS:" latitude, longitude and range joined by ","
    QString colour_code; // "CC"
};

struct ConvRows {
    bool named = false; // a name choice other than "Don't change"
    QString name;       // the system name it gave
    qint16 import_seq = 0;
    TagOptions tags;
    int untagged_tag = 0; // service-tag id for untagged frequencies, 0: none
    QList<LedRow> leds;
    QStringList service_tags;
    std::array<QString, 3> county; // county latitude, longitude, range
    QList<ConvFreqRow> freqs;
};

} // namespace qurel::rrimport
