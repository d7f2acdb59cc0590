/*
 * Builds checkable nodes that carry their key as item data, and walks, checks, clears and removes
 * them in a standard item model. Lookups and the count are answered by TreeModel, while the full
 * walk visits the items themselves. A new node belongs to the caller until it is appended, when
 * the model takes ownership.
 */
#include "core/tree_items.h"

#include "core/item_key.h"
#include "core/tree_model.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace qurel::core {

namespace {

// Shortest key that names a node for removal.
constexpr int kMinRemoveKeyLength = 3;

} // namespace

QStandardItem* tree_new_node(const QString& key, const QString& text) {
    auto* node = new QStandardItem(text);
    node->setData(key, kItemKeyRole);
    node->setCheckable(true);
    node->setCheckState(Qt::Unchecked);
    node->setEditable(false);
    return node;
}

QStandardItem* tree_add_node(QStandardItemModel& tree, QStandardItem* parent, const QString& key,
                             const QString& text) {
    QStandardItem* node = tree_new_node(key, text);
    (parent ? parent : tree.invisibleRootItem())->appendRow(node);
    return node;
}

QList<QStandardItem*> tree_nodes(const QStandardItemModel& tree) {
    QList<QStandardItem*> nodes;
    QList<QStandardItem*> pending; // a stack, next node last
    const QStandardItem* root = tree.invisibleRootItem();
    // Rows are pushed last first so that the top one is popped first: A with children A1 and A2,
    // followed by B, gives A, A1, A2, B.
    for (int row = root->rowCount() - 1; row >= 0; --row)
        pending << root->child(row);
    while (!pending.isEmpty()) {
        QStandardItem* node = pending.takeLast();
        // A row with no item in column 0 yields a null child.
        if (!node) continue;
        nodes << node;
        for (int row = node->rowCount() - 1; row >= 0; --row)
            pending << node->child(row);
    }
    return nodes;
}

QStandardItem* tree_find_key(const TreeModel& tree, const QString& key) {
    return tree.find_key(key);
}

int tree_node_count(const TreeModel& tree) { return tree.node_count(); }

void tree_clear(QStandardItemModel& tree, QItemSelectionModel* selection) {
    // Listeners hear of the cleared selection while the old nodes still exist.
    if (selection) selection->clear();
    QStandardItem* root = tree.invisibleRootItem();
    root->removeRows(0, root->rowCount());
}

void tree_check_all(QStandardItemModel& tree, bool checked) {
    for (QStandardItem* node : tree_nodes(tree))
        node->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void tree_remove_key(TreeModel& tree, const QString& key) {
    if (key.size() < kMinRemoveKeyLength) return;
    QStandardItem* node = tree_find_key(tree, key);
    if (!node) return;
    // A top-level item has a null parent(), so the invisible root stands in. Removing the row
    // deletes the node and its subtree, leaving pointers to them invalid.
    QStandardItem* parent = node->parent() ? node->parent() : tree.invisibleRootItem();
    parent->removeRow(node->row());
}

QString tree_node_text(const QString& key, const TreeModel& tree) {
    const QStandardItem* node = tree_find_key(tree, key);
    return node ? node->text() : QString();
}

} // namespace qurel::core
