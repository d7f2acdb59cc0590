// The 500 family's site frequencies: the control channels collected once per import, and the
// 32 site-frequency slots of each trunk system the import creates.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"
#include "rrimport/trunk_rows.h"

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr int kCcListSize = 201;    // control channels an import collects at most
inline constexpr int kSlotsPerSystem = 32; // site-frequency slots 1..32 of a trunk system
inline constexpr char kLcnsNotPlaced[] =
    "These site frequencies were not placed (LCN missing, beyond 32 or taken, or no slot "
    "left): ";

// Collects the distinct frequencies of the ticked site-frequency rows marked "d" (primary)
// or "a" (alternate) into `state.cc_list`, emptied first, in the order they come; rows
// without a frequency are passed over, and the collection stops at kCcListSize. Gives the
// number collected.
int count_cc_500(const ImportInput& in, TrunkImportState& state);

// Fills the slots of the trunk system `state.cur_system`: for Motorola and Project 25 the
// next 32 collected control channels (`state.site_freq_count` runs on from copy to copy);
// for EDACS and LTR every ticked frequency in the slot of its LCN, the rows whose LCN is not
// 1 to 32 or already taken and those beyond 32 named in one message; other types get none.
void create_site500(Document& doc, const ImportInput& in, TrunkImportState& state,
                    Prompter& prompter);

} // namespace qurel::rrimport
