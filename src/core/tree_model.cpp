/*
 * Keeps two hashes in step with the item tree by listening to the model's own signals, so that a
 * lookup by key needs no walk. Inserted rows go through add_subtree, rows about to leave through
 * remove_subtree, edits in column 0 through keys_changed, and a reset through rebuild. key_of_
 * remembers the key and level each node was filed under, which lets a later edit or removal find
 * the old entry in nodes_of_. The extra indexes are told of the same additions and removals.
 */
#include "core/tree_model.h"

#include "core/item_key.h"

#include <algorithm>

namespace qurel::core {

namespace {

// The rows from the root down to the node, to compare nodes in tree order.
QList<int> tree_path(const QStandardItem* node) {
    // QList compares element by element, so a parent at [0] sorts before its child at [0, 2], and
    // both before [1].
    QList<int> path;
    for (; node; node = node->parent())
        path.prepend(node->row());
    return path;
}

} // namespace

TreeModel::TreeModel(QObject* parent) : QStandardItemModel(parent) {
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent_index, int first, int last) {
                for_children(
                    parent_index,
                    [this, &parent_index](QStandardItem* node) {
                        add_subtree(node, !parent_index.isValid());
                    },
                    first, last);
            });
    // This must run before the removal: the items still have to exist for their subtrees to be
    // walked.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent_index, int first, int last) {
                for_children(
                    parent_index, [this](QStandardItem* node) { remove_subtree(node); }, first,
                    last);
            });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) {
                // Keys belong to the items of column 0, so a range that starts further right
                // changes none.
                if (first.column() == 0) keys_changed(first, last);
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { rebuild(); });
    // Column 0 holds the nodes: inserting or removing it brings or takes a parent's nodes.
    connect(this, &QAbstractItemModel::columnsInserted, this,
            [this](const QModelIndex& parent_index, int first) {
                if (first == 0)
                    for_children(parent_index, [this, &parent_index](QStandardItem* node) {
                        add_subtree(node, !parent_index.isValid());
                    });
            });
    connect(this, &QAbstractItemModel::columnsAboutToBeRemoved, this,
            [this](const QModelIndex& parent_index, int first) {
                if (first == 0)
                    for_children(parent_index,
                                 [this](QStandardItem* node) { remove_subtree(node); });
            });
}

template <typename Visit>
void TreeModel::for_children(const QModelIndex& parent_index, Visit visit, int first, int last) {
    QStandardItem* parent_item =
        parent_index.isValid() ? itemFromIndex(parent_index) : invisibleRootItem();
    if (!parent_item) return;
    // Both ends are clamped to the rows the parent has. With no rows, last becomes -1 and the loop
    // does not run.
    last = last < 0 ? parent_item->rowCount() - 1 : std::min(last, parent_item->rowCount() - 1);
    for (int row = std::max(first, 0); row <= last; ++row) {
        if (QStandardItem* node = parent_item->child(row)) visit(node);
    }
}

TreeModel::~TreeModel() {
    // Items are deleted after this object's own part is gone; stop following them first.
    disconnect(this, nullptr, this, nullptr);
}

// Nodes that share a key come out of the hash in no useful order, so their paths are compared. A
// key held by one node costs no path at all.
QStandardItem* TreeModel::find_key(const QString& key) const {
    auto [node, end] = nodes_of_.equal_range(key);
    if (node == end) return nullptr;
    QStandardItem* first = *node;
    while (++node != end)
        if (tree_path(*node) < tree_path(first)) first = *node;
    return first;
}

TreeKeyIndex* TreeModel::extra_index(const QString& name) const {
    for (const auto& [n, index] : extra_) {
        if (n == name) return index.get();
    }
    return nullptr;
}

TreeKeyIndex* TreeModel::add_extra_index(const QString& name,
                                         std::unique_ptr<TreeKeyIndex> index) const {
    // Read from key_of_ because its entries carry the level as well as the key. The order is that
    // of the hash, so an index cannot count on parents coming before children.
    for (auto it = key_of_.constBegin(); it != key_of_.constEnd(); ++it)
        index->key_added(it->key, it->top_level);
    extra_.emplace_back(name, std::move(index));
    // The index itself lives on the heap, so this pointer stays good when extra_ grows and moves
    // its elements.
    return extra_.back().second.get();
}

// Files the node first and then its children, which are never top level. A node already followed
// ends the call with its subtree unvisited.
void TreeModel::add_subtree(QStandardItem* node, bool top_level) {
    if (key_of_.contains(node)) // already followed (a repeated signal)
        return;
    const QString key = item_key(node);
    key_of_.insert(node, Entry{key, top_level});
    nodes_of_.insert(key, node);
    for (const auto& extra : extra_)
        extra.second->key_added(key, top_level);
    for (int row = 0; row < node->rowCount(); ++row) {
        if (QStandardItem* child = node->child(row)) add_subtree(child, false);
    }
}

void TreeModel::remove_subtree(QStandardItem* node) {
    for (int row = 0; row < node->rowCount(); ++row) {
        if (QStandardItem* child = node->child(row)) remove_subtree(child);
    }
    const auto it = key_of_.constFind(node);
    if (it == key_of_.constEnd()) return;
    // A copy, because the erase destroys the entry while forget still needs its key and level.
    const Entry entry = *it;
    key_of_.erase(it);
    forget(node, entry);
}

void TreeModel::forget(QStandardItem* node, const Entry& entry) {
    // Removes just this pair of key and node; another node with the same key stays findable.
    nodes_of_.remove(entry.key, node);
    for (const auto& extra : extra_)
        extra.second->key_removed(entry.key, entry.top_level);
}

void TreeModel::keys_changed(const QModelIndex& first, const QModelIndex& last) {
    for (int row = first.row(); row <= last.row(); ++row) {
        QStandardItem* node = itemFromIndex(first.siblingAtRow(row));
        if (!node) continue;
        const auto it = key_of_.find(node);
        if (it == key_of_.end()) {
            // An item put in place of another one: the old one is gone without notice.
            rebuild();
            return;
        }
        const QString key = item_key(node);
        // The signal also comes for changes of other data, such as the text, which leave the index
        // as it is.
        if (key == it->key) continue;
        // Copied before the key is overwritten. When "a" becomes "b", forget must drop the node
        // under "a" before it is filed under "b". The level stays, as an edit does not move the
        // node.
        const Entry old = *it;
        it->key = key;
        forget(node, old);
        nodes_of_.insert(key, node);
        for (const auto& extra : extra_)
            extra.second->key_added(key, old.top_level);
    }
}

// Starts again from the tree as it stands. The old pointers are dropped without being followed,
// since their items may already be deleted.
void TreeModel::rebuild() {
    nodes_of_.clear();
    key_of_.clear();
    for (const auto& extra : extra_)
        extra.second->clear();
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row) {
        if (QStandardItem* node = root->child(row)) add_subtree(node, true);
    }
}

} // namespace qurel::core
