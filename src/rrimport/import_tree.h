// The item model of the import window's trees: nodes made of row items (a text, a key and a
// check box), which a listing takes out all at once to fill them again in place of making
// new ones.
#pragma once

#include "core/namespaces.h"
#include "core/tree_model.h"
#include "rrimport/row_item.h"

namespace qurel::rrimport {

// A tree whose nodes are ListRowItem of one text. Reading or replacing a node's roles as a
// whole through the model (itemData, setItemData, clearItemData) sees its text and key as
// roles, as with any node; nodes of other items behave as in any TreeModel.
class ImportTreeModel : public TreeModel {
    Q_OBJECT
public:
    using TreeModel::TreeModel;

    // Takes every node out of the tree at once (views are told the tree was reset) and keeps
    // the row items among them, without their children, for new_node.
    void take_nodes_for_reuse();
    // A node with this text and key and no children, not ticked: a node kept by
    // take_nodes_for_reuse filled again, or a new one. It belongs to the caller until it is
    // added to a tree.
    ListRowItem* new_node(const QString& key, const QString& text);
    // Frees the nodes kept that no listing took again.
    void drop_spare_nodes() { spare_nodes_.drop(); }

    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    bool clearItemData(const QModelIndex& index) override;

private:
    // Keeps node (taken from its parent) and every node below it, each taken from its parent.
    void keep_subtree(QStandardItem* node);

    SpareRows spare_nodes_;
};

} // namespace qurel::rrimport
