// The PRO-96 family trunk builder: the trunked system shown into the chosen bank's trunk
// panel values, band plan and talkgroup grid (model codes 96, 160 and 300).
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

namespace qurel::model {
struct TrunkTables;
} // namespace qurel::model

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

inline constexpr int kTalkgroupLimit = 150;

struct Trunk96Result {
    int talkgroups = 0;     // written
    bool limit_hit = false; // more than 150 were ticked
};

// Writes the bank's panel values, band plan (that system only) and ticked talkgroups, then
// names the bank. No bank chosen: nothing is written.
Trunk96Result create_data96(Document& doc, ImportInput& in);

// The 800 MHz rebanding plan into segments 1 to 6 of the system.
void load_reband(TrunkTables& tables, int system);

} // namespace qurel::rrimport
