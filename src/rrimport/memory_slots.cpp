/*
 * Judges slots by their frequency field alone: next_free_slot and slot_takes both rest on
 * free_slot, and nothing here writes to the table.
 */
#include "rrimport/memory_slots.h"

#include "core/lenient_number.h"

namespace qurel::rrimport {

bool memory_bank(const Text3& mem, int bank) { return bank >= 0 && bank < mem.extents()[0]; }

int last_memory_slot(const Text3& mem) { return mem.extents()[1] - 1; }

bool free_slot(const Text3& mem, int bank, int slot) {
    return leading_number(mem.at({bank, slot, mem_freq})) == 0;
}

int next_free_slot(const Text3& mem, int bank, int after, int last) {
    // With after = 0 and slots 1 and 2 taken the result is 3.
    int slot = after + 1;
    while (slot <= last && !free_slot(mem, bank, slot))
        ++slot;
    return slot;
}

bool slot_takes(const Text3& mem, int bank, int slot, const QString& freq) {
    return free_slot(mem, bank, slot) ||
           leading_number(mem.at({bank, slot, mem_freq})) == leading_number(freq);
}

} // namespace qurel::rrimport
