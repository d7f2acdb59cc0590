#include "rrimport/import_tree.h"

#include <QSignalBlocker>

namespace qurel::rrimport {

void ImportTreeModel::take_nodes_for_reuse() {
    beginResetModel();
    {
        // the nodes go while the tree is being reset: nobody is told of each
        const QSignalBlocker quiet(this);
        QStandardItem* root = invisibleRootItem();
        for (int r = 0; r < root->rowCount(); ++r) {
            for (int c = 0; c < root->columnCount(); ++c)
                if (QStandardItem* node = root->takeChild(r, c)) keep_subtree(node);
        }
        removeRows(0, rowCount());
    }
    endResetModel();
}

void ImportTreeModel::keep_subtree(QStandardItem* node) {
    // outside the tree, nodes leave their parents without notice; taken out of a parent in
    // no model, a row taken as a whole forgets the parent, a child taken alone does not
    for (int r = node->rowCount() - 1; r >= 0; --r) {
        for (QStandardItem* child : node->takeRow(r))
            if (child) keep_subtree(child);
    }
    if (node->type() == ListRowItem::kType)
        spare_nodes_.keep(static_cast<ListRowItem*>(node));
    else
        delete node;
}

ListRowItem* ImportTreeModel::new_node(const QString& key, const QString& text) {
    return spare_nodes_.take(key, {text});
}

QMap<int, QVariant> ImportTreeModel::itemData(const QModelIndex& index) const {
    QMap<int, QVariant> roles = TreeModel::itemData(index);
    if (const ListRowItem* node = first_cell_item(*this, index)) node->add_own_roles(roles);
    return roles;
}

bool ImportTreeModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) {
    if (ListRowItem* node = first_cell_item(*this, index)) node->give_roles_replaced_by(roles);
    return TreeModel::setItemData(index, roles);
}

bool ImportTreeModel::clearItemData(const QModelIndex& index) {
    if (ListRowItem* node = first_cell_item(*this, index)) node->give_roles();
    return TreeModel::clearItemData(index);
}

} // namespace qurel::rrimport
