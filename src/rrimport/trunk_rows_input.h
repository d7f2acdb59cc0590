// The trunk builders' plain rows taken from the import window's values at an Import.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/trunk_rows.h"

namespace qurel::rrimport {

// Talkgroup-list columns as the window fills them.
enum TalkgroupListColumn {
    tg_row = 0,
    tg_decimal = 1,
    tg_description = 2,
    tg_alpha = 3,
    tg_group = 4,
    tg_subfleet = 5,
    tg_tag = 6,
    tg_mode = 7,
    tg_gps = 9,
    tg_slot = 10,
    tg_date = 11
};

// The system captions, the tag options and the talkgroup list (with its ticks) of `in`.
TrunkRows trunk_rows_from(const ImportInput& in);

// 245 family: the site list with its band plans, the site frequencies (with their ticks)
// and the control-channel options of `in`.
SiteRows site_rows_from(const ImportInput& in);
// 245 family: the conventional frequency list (with its ticks) and the options it is built
// with.
ConvRows conv_rows_from(const ImportInput& in);

} // namespace qurel::rrimport
