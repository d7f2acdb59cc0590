/*
 * Keeps the cell texts of tree groups in a hash and the record-tree state in a single shared
 * object. A system and group pair is turned into one number that serves as hash key, and both
 * reading and writing refuse indexes outside the fixed limits.
 */
#include "tools/find/record_tree.h"

namespace qurel::tools {

namespace {

bool in_range(int system, int group, int cell) {
    return system >= 0 && system < TreeCells::kSystems && group >= 0 &&
           group < TreeCells::kGroups && cell >= 0 && cell < TreeCells::kCells;
}

// Unique as long as group stays below kGroups: system 2, group 5 gives 2 * 400 + 5 = 805.
int slot(int system, int group) { return system * TreeCells::kGroups + group; }

} // namespace

QString TreeCells::at(int system, int group, int cell) const {
    if (!in_range(system, group, cell)) return {};
    // Looked up without inserting, so reading an absent group takes no room.
    const auto it = cells_.constFind(slot(system, group));
    return it == cells_.cend() ? QString() : (*it)[size_t(cell)];
}

bool TreeCells::set(int system, int group, int cell, const QString& value) {
    if (!in_range(system, group, cell)) return false;
    cells_[slot(system, group)][size_t(cell)] = value;
    return true;
}

RecordTreeState& record_tree_state() {
    static RecordTreeState state;
    return state;
}

void reset_record_tree_state() {
    RecordTreeState& s = record_tree_state();
    // Only the pointer is dropped; the tree itself is not deleted here.
    s.tree = nullptr;
    s.tree_sys = 0;
    s.dynamic_mode = 0;
    s.cells.clear();
}

} // namespace qurel::tools
