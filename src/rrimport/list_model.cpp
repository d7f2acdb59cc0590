#include "rrimport/list_model.h"

#include "core/item_key.h"

#include <QSignalBlocker>

namespace qurel::rrimport {

namespace {

// The flags of a cell that cannot be edited, as a list's cells are.
constexpr Qt::ItemFlags kCellFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

} // namespace

ImportListModel::ImportListModel(QObject* parent) : QStandardItemModel(parent) {
    // an item a cell gets is as little editable as the cell was
    auto* prototype = new QStandardItem;
    prototype->setEditable(false);
    setItemPrototype(prototype);
}

void ImportListModel::take_rows_for_reuse() {
    beginResetModel();
    {
        // the rows go while the list is being reset: nobody is told of each
        const QSignalBlocker quiet(this);
        QStandardItem* root = invisibleRootItem();
        spare_rows_.reserve(root->rowCount());
        for (int r = 0; r < root->rowCount(); ++r) {
            const QStandardItem* first = root->child(r);
            if (first && first->type() == ListRowItem::kType)
                spare_rows_.keep(static_cast<ListRowItem*>(root->takeChild(r)));
        }
        removeRows(0, rowCount());
    }
    endResetModel();
}

QStandardItem* ImportListModel::parent_item(const QModelIndex& index) const {
    const QModelIndex parent_index = index.parent();
    return parent_index.isValid() ? itemFromIndex(parent_index) : invisibleRootItem();
}

ListRowItem* ImportListModel::row_of(const QModelIndex& index) const {
    ListRowItem* row = index.column() >= 1 ? row_item_at(*this, index) : nullptr;
    return row && row->has_text(index.column()) ? row : nullptr;
}

bool ImportListModel::has_own_item(const QModelIndex& index) const {
    const QStandardItem* parent = parent_item(index);
    return parent && parent->child(index.row(), index.column());
}

QVariant ImportListModel::data(const QModelIndex& index, int role) const {
    if (is_text_role(role))
        if (const ListRowItem* row = row_of(index)) return row->text_at(index.column());
    return QStandardItemModel::data(index, role);
}

bool ImportListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ListRowItem* row = is_text_role(role) ? row_of(index) : nullptr;
    if (!row) return QStandardItemModel::setData(index, value, role);
    const QString text = value.toString();
    if (row->text_at(index.column()) != text) {
        row->set_text_at(index.column(), text);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex& index) const {
    if (row_of(index) && !has_own_item(index)) return kCellFlags;
    return QStandardItemModel::flags(index);
}

QMap<int, QVariant> ImportListModel::itemData(const QModelIndex& index) const {
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const ListRowItem* row = row_of(index))
        roles.insert(Qt::DisplayRole, row->text_at(index.column()));
    else if (const ListRowItem* first = first_cell_item(*this, index))
        first->add_own_roles(roles);
    return roles;
}

bool ImportListModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) {
    if (!row_of(index)) {
        if (ListRowItem* first = first_cell_item(*this, index))
            first->give_roles_replaced_by(roles);
        return QStandardItemModel::setItemData(index, roles);
    }
    QMap<int, QVariant> others = roles;
    for (int role : {Qt::DisplayRole, Qt::EditRole})
        if (others.contains(role)) setData(index, others.take(role), role);
    return others.isEmpty() || QStandardItemModel::setItemData(index, others);
}

bool ImportListModel::clearItemData(const QModelIndex& index) {
    if (!row_of(index)) {
        if (ListRowItem* first = first_cell_item(*this, index)) first->give_roles();
        return QStandardItemModel::clearItemData(index);
    }
    if (has_own_item(index)) QStandardItemModel::clearItemData(index);
    return setData(index, QString(), Qt::DisplayRole);
}

void ImportListModel::sort(int column, Qt::SortOrder order) {
    // rows are ordered by the items of the column: give its cells items with the rows' texts
    for (int r = 0; column > 0 && r < rowCount(); ++r) {
        const QModelIndex cell = index(r, column);
        if (const ListRowItem* row = row_of(cell))
            itemFromIndex(cell)->setText(row->text_at(column));
    }
    QStandardItemModel::sort(column, order);
}

} // namespace qurel::rrimport
