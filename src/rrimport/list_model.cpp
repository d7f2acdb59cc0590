/*
 * Keeps the texts of a whole row in its column 0 item and serves them through the model. row_of is
 * the gate for the overrides: where it finds a ListRowItem with a text for the cell, the text
 * roles go to that row, and otherwise the call falls through to QStandardItemModel. A cell may
 * also have an item of its own for other roles and for sorting, but the text in that item is not
 * what the model shows.
 */
#include "rrimport/list_model.h"

#include "core/item_key.h"

namespace qurel::rrimport {

namespace {

// The flags of a cell that cannot be edited, as a list's cells are.
constexpr Qt::ItemFlags kCellFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

bool is_text_role(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

} // namespace

ListRowItem::ListRowItem(const QString& key, QStringList texts) : QStandardItem(texts.value(0)) {
    setEditable(false);
    setData(key, kItemKeyRole);
    setCheckable(true);
    // The base class has already taken column 0's text, so further_[0] is column 1. An empty list
    // gives an empty first text and no further ones.
    if (!texts.isEmpty()) texts.removeFirst();
    further_ = std::move(texts);
}

const QString* ListRowItem::text_at(int c) const {
    return c >= 1 && c - 1 < further_.size() ? &further_.at(c - 1) : nullptr;
}

bool ListRowItem::set_text_at(int c, const QString& text) {
    if (!text_at(c)) return false;
    further_[c - 1] = text;
    return true;
}

ImportListModel::ImportListModel(QObject* parent) : QStandardItemModel(parent) {
    // an item a cell gets is as little editable as the cell was
    auto* prototype = new QStandardItem;
    prototype->setEditable(false);
    setItemPrototype(prototype);
}

QStandardItem* ImportListModel::parent_item(const QModelIndex& index) const {
    const QModelIndex parent_index = index.parent();
    return parent_index.isValid() ? itemFromIndex(parent_index) : invisibleRootItem();
}

ListRowItem* ImportListModel::row_of(const QModelIndex& index) const {
    // Column 0 is left to the base class, since its item holds that text itself.
    if (!index.isValid() || index.model() != this || index.column() < 1) return nullptr;
    const QStandardItem* parent = parent_item(index);
    QStandardItem* first = parent ? parent->child(index.row(), 0) : nullptr;
    if (!first || first->type() != ListRowItem::kType) return nullptr;
    auto* row = static_cast<ListRowItem*>(first);
    return row->text_at(index.column()) ? row : nullptr;
}

bool ImportListModel::has_own_item(const QModelIndex& index) const {
    const QStandardItem* parent = parent_item(index);
    return parent && parent->child(index.row(), index.column());
}

QVariant ImportListModel::data(const QModelIndex& index, int role) const {
    if (is_text_role(role))
        if (const ListRowItem* row = row_of(index)) return *row->text_at(index.column());
    return QStandardItemModel::data(index, role);
}

bool ImportListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    ListRowItem* row = is_text_role(role) ? row_of(index) : nullptr;
    if (!row) return QStandardItemModel::setData(index, value, role);
    const QString text = value.toString();
    // An unchanged text counts as success but sends no dataChanged.
    if (*row->text_at(index.column()) != text) {
        row->set_text_at(index.column(), text);
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    }
    return true;
}

Qt::ItemFlags ImportListModel::flags(const QModelIndex& index) const {
    // The base class reports a cell without an item as editable, so such cells get fixed flags.
    if (row_of(index) && !has_own_item(index)) return kCellFlags;
    return QStandardItemModel::flags(index);
}

QMap<int, QVariant> ImportListModel::itemData(const QModelIndex& index) const {
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const ListRowItem* row = row_of(index))
        roles.insert(Qt::DisplayRole, *row->text_at(index.column()));
    return roles;
}

bool ImportListModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) {
    if (!row_of(index)) return QStandardItemModel::setItemData(index, roles);
    QMap<int, QVariant> others = roles;
    // The text roles are taken out first, so that the base class, which would make an item for the
    // cell, is called only when other roles remain. With both present, the EditRole value is
    // written last and stays.
    for (int role : {Qt::DisplayRole, Qt::EditRole})
        if (others.contains(role)) setData(index, others.take(role), role);
    return others.isEmpty() || QStandardItemModel::setItemData(index, others);
}

bool ImportListModel::clearItemData(const QModelIndex& index) {
    if (!row_of(index)) return QStandardItemModel::clearItemData(index);
    if (has_own_item(index)) QStandardItemModel::clearItemData(index);
    return setData(index, QString(), Qt::DisplayRole);
}

void ImportListModel::sort(int column, Qt::SortOrder order) {
    // rows are ordered by the items of the column: give its cells items with the rows' texts
    for (int r = 0; column > 0 && r < rowCount(); ++r) {
        const QModelIndex cell = index(r, column);
        // The texts are copied anew at each sort, because setData changes the row's text and not
        // the item's. itemFromIndex makes a missing item from the prototype.
        if (const ListRowItem* row = row_of(cell))
            itemFromIndex(cell)->setText(*row->text_at(column));
    }
    QStandardItemModel::sort(column, order);
}

} // namespace qurel::rrimport
