// The lock-out review: locked-out or skipped channels, locked-out talkgroups and, on models
// with trunked systems, the banks switched off, added to the hit list.
#pragma once

#include "core/namespaces.h"
#include "tools/find/dup_freq_search.h"

namespace qurel::tools {

enum class LockoutGrids {
    Channels = 0,
    Talkgroups = 1,
    Both = 2
};

void review_lockouts(Document& doc, HitList& list, LockoutGrids kind, BankScope scope);

} // namespace qurel::tools
