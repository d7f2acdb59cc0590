// Trees held in an item model: building nodes with keys, finding a node by key, reading
// its text, and clearing, checking and removing nodes.
//
// A tree is a QStandardItemModel whose nodes are the items of column 0: each has a text,
// a key (kItemKeyRole) that the caller keeps unique, and a check state. Routines that find
// nodes by key take a TreeModel, whose key index answers without walking the tree. Views
// keep the selected node and which nodes are expanded.
#pragma once

#include <QList>
#include <QString>

class QItemSelectionModel;
class QStandardItem;
class QStandardItemModel;

namespace qurel::core {

class TreeModel;

// An unchecked node with a key and a text, in no tree yet.
QStandardItem* tree_new_node(const QString& key, const QString& text);

// Appends an unchecked node with a key and a text under `parent` (nullptr: at the top
// level); returns it.
QStandardItem* tree_add_node(QStandardItemModel& tree, QStandardItem* parent, const QString& key,
                             const QString& text);

// The first node with this key in tree order, or nullptr.
QStandardItem* tree_find_key(const TreeModel& tree, const QString& key);

// Every node, parents before their children, top to bottom.
QList<QStandardItem*> tree_nodes(const QStandardItemModel& tree);

// The number of nodes at every level.
int tree_node_count(const TreeModel& tree);

// Removes every node; with a selection model, its selection and current node are cleared
// first.
void tree_clear(QStandardItemModel& tree, QItemSelectionModel* selection = nullptr);

// Sets every node's check box.
void tree_check_all(QStandardItemModel& tree, bool checked);

// Removes the node with this key (and the nodes under it). Keys shorter than 3 characters
// remove nothing.
void tree_remove_key(TreeModel& tree, const QString& key);

// The text of the node with this key, or an empty text.
QString tree_node_text(const QString& key, const TreeModel& tree);

} // namespace qurel::core
