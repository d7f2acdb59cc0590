// The program-wide tables that the trunk-tree import builders fill for the main windows of
// the tree, navigation-tree and trunk-grid families (the per-system record table itself is
// core's sys_table).
#pragma once

#include "core/namespaces.h"
#include "document/sized_table.h"

#include <QString>

namespace qurel::document {

inline constexpr int kFamilySystems = 1000;  // system numbers 0..999, as in sys_table
inline constexpr int kGroupSlots = 21;       // group slots 1..20
inline constexpr int kGroupAttributes = 6;   // attributes 1..5
inline constexpr int kTrunkColumns = 18;     // sys_trunk_table columns 0..17
inline constexpr int kSiteFreqEntries = 101; // 230/330 site_freq_table entries 1..100
inline constexpr int kSiteFreqFields = 4;    // fields 1..3
inline constexpr int kCcSlots = 33;          // 500-family site_freq_table slots 0..32
inline constexpr int kSiteSlots = 1000;      // site slots of the 996 site tables
inline constexpr int kSiteFields = 16;       // site_table fields 0..15
inline constexpr int kSiteMbpFields = 2;     // site_mbp_table field 1
inline constexpr int kSitePlanFields = 9;    // site_plan_table fields 1..8
inline constexpr int kTsInfoFields = 8;      // ts_info_table fields 0..7
inline constexpr int kTreeHeaderColumns = 8; // tree_header row 0, columns 0..7

using Text2 = SizedTable<QString, 2>;
using Text3 = SizedTable<QString, 3>;

struct FamilyTables {
    SizedTable<bool, 1> sys_dirty{{kFamilySystems}};
    Text3 sys_group_table{{kFamilySystems, kGroupSlots, kGroupAttributes}}; // system, slot, attr
    Text2 sys_trunk_table{{kFamilySystems, kTrunkColumns}};                 // system, column
    // (system, entry, field) of the 230/330 site builder.
    Text3 site_freq_table{{kFamilySystems, kSiteFreqEntries, kSiteFreqFields}};
    // (trunk system, slot) of the 500-family site builders: its own table, so that neither
    // family's writes land in the other's cells.
    Text2 site_freq_table500{{kFamilySystems, kCcSlots}};
    Text3 site_table{{kFamilySystems, kSiteSlots, kSiteFields}};          // system, slot, field
    Text3 site_mbp_table{{kFamilySystems, kSiteSlots, kSiteMbpFields}};   // system, slot, field
    Text3 site_plan_table{{kFamilySystems, kSiteSlots, kSitePlanFields}}; // system, slot, field
    Text2 ts_info_table{{kFamilySystems, kTsInfoFields}};                 // system, field
    Text2 tree_header{{1, kTreeHeaderColumns}};                           // row 0, column

    // Empties every table.
    void clear_family_tables();
};

// The channel memory and per-bank trunk talkgroups of the families that keep their channels
// in tables rather than grids (model codes 83, 95, 250, 433). The channel memory is laid out
// by the family's memory layout and is empty (no bank, no slot) until then.
inline constexpr int kTalkgroupSystems = 21;    // trunk_talkgroups systems 0..20
inline constexpr int kTalkgroupSlotCount = 151; // slots 0..150
inline constexpr int kTalkgroupFields = 5;      // fields 0..4

// Fields of mem_channels(bank, slot, field).
enum MemChannelField : int {
    mem_freq = 1, // the frequency text; a slot whose frequency reads as 0 is free
    mem_tag = 2,
    mem_flag = 3,
    mem_flag_1433 = 6
};
// Fields of mem_channel_codes(bank, slot, field).
enum MemCodeField : int {
    mem_tone_code = 8,
    mem_channel_kind = 12
};
// Fields of trunk_talkgroups(system, slot, field).
enum TalkgroupField : int {
    tgf_id = 0,
    tgf_tag = 1
};

struct ChannelMemoryTables {
    Text3 mem_channels{{0, 0, 0}};      // bank, slot, field
    Text3 mem_channel_codes{{0, 0, 0}}; // bank, slot, field
    Text3 trunk_talkgroups{{kTalkgroupSystems, kTalkgroupSlotCount, kTalkgroupFields}};

    // Lays out the channel memory (both tables) with the given sizes, every cell empty.
    void size_channel_memory(int banks, int slot_count, int fields);
    // Empties every cell of the three tables, keeping their sizes.
    void clear_channel_memory();
};

} // namespace qurel::document
