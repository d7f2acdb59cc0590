// Slots of a bank's channel memory as the table-keeping families' import builders fill them:
// the free slot, the bank's last slot, the search for the next free one and whether a slot
// may take a given frequency.
#pragma once

#include "core/namespaces.h"
#include "document/family_tables.h"

namespace qurel::rrimport {

// Whether bank b is laid out in the channel memory.
bool memory_bank(const Text3& mem, int bank);

// The highest slot of a bank (-1 before the memory is laid out).
int last_memory_slot(const Text3& mem);

// A slot whose frequency field reads as 0 (empty, "0", or not a number); slots outside the
// table read as free.
bool free_slot(const Text3& mem, int bank, int slot);

// The next free slot after `after`, searching up to `last`; last + 1 when there is none.
int next_free_slot(const Text3& mem, int bank, int after, int last);

// Whether a slot may take the frequency: it is free or already holds that frequency (compared
// as numbers, so "851.0125" and "851.01250" are one).
bool slot_takes(const Text3& mem, int bank, int slot, const QString& freq);

} // namespace qurel::rrimport
