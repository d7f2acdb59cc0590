/*
 * Empties the import tables and sizes the channel memory.
 */
#include "document/family_tables.h"

namespace qurel::document {

void FamilyTables::clear_family_tables() {
    sys_dirty.clear();
    sys_group_table.clear();
    sys_trunk_table.clear();
    site_freq_table.clear();
    site_freq_table500.clear();
    site_table.clear();
    site_mbp_table.clear();
    site_plan_table.clear();
    ts_info_table.clear();
    tree_header.clear();
}

// Assigning new tables drops whatever they held. Both get the same shape, so one bank, slot and
// field index is valid in either.
void ChannelMemoryTables::size_channel_memory(int banks, int slot_count, int fields) {
    mem_channels = Text3(std::array<int, 3>{banks, slot_count, fields});
    mem_channel_codes = Text3(std::array<int, 3>{banks, slot_count, fields});
}

void ChannelMemoryTables::clear_channel_memory() {
    mem_channels.clear();
    mem_channel_codes.clear();
    trunk_talkgroups.clear();
}

} // namespace qurel::document
