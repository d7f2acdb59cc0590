#include "rrimport/list_model.h"

#include "core/item_key.h"

#include <QDataStream>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace qurel::rrimport {

namespace {

// The flags of a cell that cannot be edited, as a list's cells are.
constexpr Qt::ItemFlags kCellFlags =
    Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;

bool is_text_role(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

// The roles a row holds itself while it can: column 0's text and the key.
bool is_own_role(int role) { return is_text_role(role) || role == kItemKeyRole; }

// The roles every row has besides its own: a check box, not editable. Rows share them with
// this item until one of them changes.
const QStandardItem& row_prototype() {
    struct Prototype : QStandardItem {
        Prototype() {
            setEditable(false);
            setCheckable(true);
        }
    };
    static const Prototype prototype;
    return prototype;
}

} // namespace

ListRowItem::ListRowItem(const QString& key, const QStringList& texts)
    : QStandardItem(row_prototype()), key_(key), texts_(texts) {}

void ListRowItem::refill(const QString& key, const QStringList& texts) {
    QStandardItem::operator=(row_prototype()); // its roles, the ones given among them
    if (rowCount() > 0 || columnCount() > 0) {
        setRowCount(0);
        setColumnCount(0);
    }
    own_ = true;
    if (key.isNull()) {
        key_ = QString();
    } else { // in the key's own block while it has room
        key_.resize(key.size());
        std::copy(key.cbegin(), key.cend(), key_.begin());
    }
    texts_.assign(texts);
}

QString ListRowItem::first_text() const { return texts_.size() > 0 ? texts_.at(0) : QString(); }

QVariant ListRowItem::data(int role) const {
    if (own_ && is_text_role(role)) return first_text();
    if (own_ && role == kItemKeyRole) return key_;
    return QStandardItem::data(role);
}

void ListRowItem::multiData(QModelRoleDataSpan roleDataSpan) const {
    QStandardItem::multiData(roleDataSpan);
    if (!own_) return;
    for (QModelRoleData& d : roleDataSpan) {
        if (is_text_role(d.role()))
            d.setData(first_text());
        else if (d.role() == kItemKeyRole)
            d.setData(key_);
    }
}

void ListRowItem::setData(const QVariant& value, int role) {
    if (own_ && is_own_role(role)) {
        const bool key = role == kItemKeyRole;
        QStandardItemModel* const m = model();
        const QModelIndex cell = m ? index() : QModelIndex();
        // a text in place of a text, on a row of the list or of no list, stays the row's
        if (value.userType() == QMetaType::QString && (key || texts_.size() > 0) &&
            (!m || cell.isValid())) {
            const QString text = value.toString();
            if (key ? key_ == text : texts_.view(0) == text) return;
            if (key)
                key_ = text;
            else
                texts_.set(0, text);
            if (m)
                emit m->dataChanged(
                    cell, cell, key ? QList<int>{role} : QList<int>{Qt::DisplayRole, Qt::EditRole});
            return;
        }
        give_roles();
    }
    QStandardItem::setData(value, role);
}

void ListRowItem::write(QDataStream& out) const {
    if (!own_) return QStandardItem::write(out);
    ListRowItem roles(*this);
    roles.give_roles();
    roles.QStandardItem::write(out);
}

bool ListRowItem::has_text(int c) const { return c >= 1 && c < texts_.size(); }

QString ListRowItem::text_at(int c) const { return has_text(c) ? texts_.at(c) : QString(); }

bool ListRowItem::set_text_at(int c, const QString& text) {
    if (!has_text(c)) return false;
    texts_.set(c, text);
    return true;
}

void ListRowItem::add_own_roles(QMap<int, QVariant>& roles) const {
    if (!own_) return;
    roles.insert(Qt::DisplayRole, first_text());
    roles.insert(kItemKeyRole, key_);
}

void ListRowItem::give_roles() {
    if (!own_) return;
    own_ = false;
    const QSignalBlocker silent(model());
    QStandardItem::setData(first_text(), Qt::DisplayRole);
    QStandardItem::setData(std::exchange(key_, QString()), kItemKeyRole);
}

ImportListModel::ImportListModel(QObject* parent) : QStandardItemModel(parent) {
    // an item a cell gets is as little editable as the cell was
    auto* prototype = new QStandardItem;
    prototype->setEditable(false);
    setItemPrototype(prototype);
}

ImportListModel::~ImportListModel() { drop_spare_rows(); }

void ImportListModel::take_rows_for_reuse() {
    beginResetModel();
    {
        // the rows go while the list is being reset: nobody is told of each
        const QSignalBlocker quiet(this);
        QStandardItem* root = invisibleRootItem();
        spare_rows_.reserve(spare_rows_.size() + root->rowCount());
        for (int r = 0; r < root->rowCount(); ++r) {
            const QStandardItem* first = root->child(r);
            if (first && first->type() == ListRowItem::kType)
                spare_rows_ << static_cast<ListRowItem*>(root->takeChild(r));
        }
        removeRows(0, rowCount());
    }
    endResetModel();
}

ListRowItem* ImportListModel::new_row(const QString& key, const QStringList& texts) {
    if (spare_rows_.isEmpty()) return new ListRowItem(key, texts);
    ListRowItem* row = spare_rows_.takeLast();
    row->refill(key, texts);
    return row;
}

void ImportListModel::drop_spare_rows() {
    qDeleteAll(spare_rows_);
    spare_rows_.clear();
}

QStandardItem* ImportListModel::parent_item(const QModelIndex& index) const {
    const QModelIndex parent_index = index.parent();
    return parent_index.isValid() ? itemFromIndex(parent_index) : invisibleRootItem();
}

ListRowItem* ImportListModel::row_item(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return nullptr;
    const QStandardItem* parent = parent_item(index);
    QStandardItem* first = parent ? parent->child(index.row(), 0) : nullptr;
    return first && first->type() == ListRowItem::kType ? static_cast<ListRowItem*>(first)
                                                        : nullptr;
}

ListRowItem* ImportListModel::row_of(const QModelIndex& index) const {
    ListRowItem* row = index.column() >= 1 ? row_item(index) : nullptr;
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
    else if (const ListRowItem* first = index.column() == 0 ? row_item(index) : nullptr)
        first->add_own_roles(roles);
    return roles;
}

bool ImportListModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) {
    if (!row_of(index)) {
        // the item's roles are replaced as a whole: column 0's own ones among them
        ListRowItem* first = index.column() == 0 ? row_item(index) : nullptr;
        if (first && std::any_of(roles.keyBegin(), roles.keyEnd(), is_own_role))
            first->give_roles();
        return QStandardItemModel::setItemData(index, roles);
    }
    QMap<int, QVariant> others = roles;
    for (int role : {Qt::DisplayRole, Qt::EditRole})
        if (others.contains(role)) setData(index, others.take(role), role);
    return others.isEmpty() || QStandardItemModel::setItemData(index, others);
}

bool ImportListModel::clearItemData(const QModelIndex& index) {
    if (!row_of(index)) {
        if (ListRowItem* first = index.column() == 0 ? row_item(index) : nullptr)
            first->give_roles();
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
