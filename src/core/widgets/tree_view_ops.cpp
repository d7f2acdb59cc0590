/*
 * Runs operations on a view's whole tree, with painting held off by a PaintFreeze while nodes are
 * expanded, collapsed or cleared. Clearing does nothing without a QStandardItemModel, and g_n_i
 * answers -1 without a TreeModel.
 */
#include "core/widgets/tree_view_ops.h"

#include "core/node_numbers.h"
#include "core/tree_items.h"
#include "core/tree_model.h"

#include <QStandardItemModel>
#include <QTreeView>

namespace qurel::core {

namespace {

QStandardItemModel* tree_model(const QTreeView& tree) {
    return qobject_cast<QStandardItemModel*>(tree.model());
}

const TreeModel* keyed_tree_model(const QTreeView& tree) {
    return qobject_cast<const TreeModel*>(tree.model());
}

} // namespace

PaintFreeze::PaintFreeze(QWidget& widget) : widget_(widget), was_enabled_(widget.updatesEnabled()) {
    widget_.setUpdatesEnabled(false);
}

// Puts back the earlier state instead of switching painting on, so an inner freeze does not end an
// outer one.
PaintFreeze::~PaintFreeze() { widget_.setUpdatesEnabled(was_enabled_); }

void tree_expand_all(QTreeView& tree) {
    PaintFreeze freeze(tree);
    tree.expandAll();
}

void tree_collapse_all(QTreeView& tree) {
    PaintFreeze freeze(tree);
    tree.collapseAll();
}

void tree_clear(QTreeView& tree) {
    QStandardItemModel* model = tree_model(tree);
    if (!model) return;
    PaintFreeze freeze(tree);
    tree_clear(*model, tree.selectionModel());
}

int g_n_i(const QString& level, QTreeView& tree, qint16 sys) {
    const TreeModel* model = keyed_tree_model(tree);
    if (!model) return -1;
    const int n = g_n_i(level, *model, sys);
    if (tree_node_count(*model) > kTreeNodeLimit) {
        tree.setUpdatesEnabled(true);
        // The attribute tells a view hidden by a call from one that was just never shown yet,
        // which is left alone.
        if (tree.isHidden() && tree.testAttribute(Qt::WA_WState_ExplicitShowHide)) tree.show();
        tree.viewport()->update();
    }
    return n;
}

} // namespace qurel::core
