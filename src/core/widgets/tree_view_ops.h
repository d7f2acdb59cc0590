// Tree-view routines that need the view: expanding or collapsing every node, clearing the
// tree, and the free node number with the view shown again when the tree is full. The view
// does not repaint while its tree changes.
#pragma once

#include "core/namespaces.h"

#include <QString>

class QTreeView;
class QWidget;

namespace qurel::core {

// Stops a widget from repainting while it lives; the old state comes back afterwards.
class PaintFreeze {
public:
    explicit PaintFreeze(QWidget& widget);
    ~PaintFreeze();
    PaintFreeze(const PaintFreeze&) = delete;
    PaintFreeze& operator=(const PaintFreeze&) = delete;

private:
    QWidget& widget_;
    bool was_enabled_;
};

// Every node expanded (collapsed).
void tree_expand_all(QTreeView& tree);
void tree_collapse_all(QTreeView& tree);

// Every node removed and no node selected. Needs a QStandardItemModel.
void tree_clear(QTreeView& tree);

// The free node number of the view's tree (see node_numbers.h); -1 when the view holds no
// TreeModel. When the tree is full the view is made visible and repainted, so a
// builder that hid it shows the user what is there.
int g_n_i(const QString& level, QTreeView& tree, qint16 sys);

} // namespace qurel::core
