// The duplicate search of the tone-code models: frequencies in fixed-point form (with the
// subtone when asked) sorted, equal neighbours listed, the list ordered by frequency.
#pragma once

#include "core/namespaces.h"
#include "tools/find/dup_freq_search.h"

namespace qurel::tools {

// Empties the list first; beeps when done, also when nothing was found.
void find_dup_sorted(Document& doc, HitList& list, BankScope scope, bool with_tone);

} // namespace qurel::tools
