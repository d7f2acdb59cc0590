#include "document/family_tables.h"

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
