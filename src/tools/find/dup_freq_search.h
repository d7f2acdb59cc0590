// The duplicate frequency search over the channel grids: every group of channels on one
// frequency (optionally with one subtone), head first, added to the hit list.
#pragma once

#include "core/namespaces.h"
#include "tools/find/hit_rows.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class HitList;

enum class FreqMatch {
    Value = 0,
    ValueAndSubtone = 2
};

// Channels compare by the number their frequency text begins with (above 0); with
// ValueAndSubtone the subtone must be set, not "Search", and equal. Channels whose data text
// (and subtone) is already listed are left out. The list is not emptied first.
void find_dup_freq(Document& doc, HitList& list, FreqMatch kind, BankScope scope);

} // namespace qurel::tools
