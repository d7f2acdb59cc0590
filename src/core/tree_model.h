// A tree item model that keeps a key-to-node index beside its nodes, so that finding a
// node by key, counting nodes and numbering new ones never walk the tree.
#pragma once

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QStandardItemModel>
#include <QString>
#include <memory>
#include <vector>

namespace qurel::core {

// Follows the keys of a tree as nodes come and go (for example to keep the numbers that
// keys of one kind use). A node counts as top level when it sits directly under the root.
class TreeKeyIndex {
public:
    virtual ~TreeKeyIndex() = default;
    virtual void key_added(const QString& key, bool top_level) = 0;
    virtual void key_removed(const QString& key, bool top_level) = 0;
    virtual void clear() = 0;
};

// The nodes are the items of column 0; each has a key (kItemKeyRole) that callers keep
// unique. The index follows every change of the model, whoever makes it: nodes added or
// removed with their subtrees, a key changed, the model cleared.
class TreeModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit TreeModel(QObject* parent = nullptr);
    ~TreeModel() override;

    // The first node with this key in tree order, or nullptr.
    QStandardItem* find_key(const QString& key) const;

    // The number of nodes at every level.
    int node_count() const { return int(key_of_.size()); }

    // The extra index registered under `name`; nullptr when there is none yet.
    TreeKeyIndex* extra_index(const QString& name) const;

    // Registers an extra index under `name` and feeds it every key the tree holds now;
    // returns it.
    TreeKeyIndex* add_extra_index(const QString& name, std::unique_ptr<TreeKeyIndex> index) const;

private:
    struct Entry {
        QString key;
        bool top_level = false;
    };

    // Calls visit for the nodes in rows first..last (-1: the last row) under a parent.
    template <typename Visit>
    void for_children(const QModelIndex& parent_index, Visit visit, int first = 0, int last = -1);
    void add_subtree(QStandardItem* node, bool top_level);
    void remove_subtree(QStandardItem* node);
    void forget(QStandardItem* node, const Entry& entry);
    void keys_changed(const QModelIndex& first, const QModelIndex& last);
    void rebuild();

    QMultiHash<QString, QStandardItem*> nodes_of_;
    QHash<QStandardItem*, Entry> key_of_;
    mutable std::vector<std::pair<QString, std::unique_ptr<TreeKeyIndex>>> extra_;
};

} // namespace qurel::core
