// The trunk-record tree of the tree-based models as the duplicate searches reach it: the
// tree itself (handed over by the window that shows it), the current system, the record
// layout switch of the hit list, and the names of the systems' groups.
#pragma once

#include "core/namespaces.h"

#include <QHash>
#include <QString>
#include <QtGlobal>

#include <array>

namespace qurel::core {
class TreeModel;
} // namespace qurel::core

namespace qurel::tools {

// Cells 0 to 6 of every group (0 to 399) of every system (0 to 999); cell 1 is the group's
// name. Only the groups that were given a cell take room.
class TreeCells {
public:
    static constexpr int kSystems = 1000;
    static constexpr int kGroups = 400;
    static constexpr int kCells = 7;

    // The cell; an empty text when an index is out of range or nothing was stored.
    QString at(int system, int group, int cell) const;
    // Stores the cell; false (nothing stored) when an index is out of range.
    bool set(int system, int group, int cell, const QString& value);
    void clear() { cells_.clear(); }

private:
    QHash<int, std::array<QString, kCells>> cells_;
};

struct RecordTreeState {
    const TreeModel* tree = nullptr; // none until a window hands its record tree over
    qint16 tree_sys = 0;             // current system (1 to 999), 0 for none
    qint16 dynamic_mode = 0;         // the hit list shows the record columns
    TreeCells cells;
};

RecordTreeState& record_tree_state();
// Back to the state of program start (tests call it between cases).
void reset_record_tree_state();

} // namespace qurel::tools
