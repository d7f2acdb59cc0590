// The duplicate talkgroup search over the talkgroup grids: every group of rows holding the
// same talkgroup text, head first, added to the hit list.
#pragma once

#include "core/namespaces.h"
#include "tools/find/dup_freq_search.h"

namespace qurel::tools {

// Talkgroups compare as exact texts. Rows whose talkgroup is already listed are left out.
void find_dup_talkgroups(Document& doc, HitList& list, BankScope scope);

} // namespace qurel::tools
