// The ID and alpha tag of a ticked talkgroup row, as the trunk builders of the PRO-96 and 250
// families store them.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QString>

namespace qurel::rrimport {

// Talkgroup rows.
enum TalkgroupColumn {
    tg_number = 1,      // "Talkgroup:"
    tg_description = 2, // "Description:"
    tg_display = 3,     // "Display:", the short alpha tag
    tg_subfleet = 5     // "Subfleet:"
};

// The talkgroup number, or the subfleet when it is empty or "0"; on LTR (upper_type "LTR") an
// ID of 4 or 5 characters padded with zeros to six. Not cleaned.
QString talkgroup_number(const ImportListRow& row, const QString& upper_type);

// The alpha tag: the short tag (when chosen and given) or the description without blanks
// when it is longer than alpha_len and remove_spaces is on; entities decoded and cleaned
// before the cut to alpha_len, then upper-cased as chosen.
QString talkgroup_tag(const ImportListRow& row, const ImportInput& in);

} // namespace qurel::rrimport
