// The lock-out review: locked-out or skipped channels, locked-out talkgroups and, on models
// with trunked systems, the banks switched off, added to the hit list.
#pragma once

#include "tools/find/dup_freq_search.h"

enum class LockoutGrids {
    Channels = 0,
    Talkgroups = 1,
    Both = 2
};

void review_lockouts(Document& doc, HitList& list, LockoutGrids kind, BankScope scope);
