/*
 * Keeps column 0's text and the key in plain fields and answers for them as item roles while own_
 * is true. give_roles moves both into the base item's roles and clears own_; from then on reads
 * and writes go straight to QStandardItem, until refill starts the item afresh. The lookup
 * functions turn a model cell into its row item, and SpareRows hands out kept items through refill
 * or makes new ones.
 */
#include "rrimport/row_item.h"

#include "core/item_key.h"

#include <QDataStream>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <algorithm>
#include <utility>

namespace qurel::rrimport {

namespace {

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

// The roles a row holds itself while it can: column 0's text and the key.
bool is_own_role(int role) { return is_text_role(role) || role == kItemKeyRole; }

} // namespace

ListRowItem::ListRowItem(const QString& key, const QStringList& texts)
    : QStandardItem(row_prototype()), key_(key), texts_(texts) {}

void ListRowItem::refill(const QString& key, const QStringList& texts) {
    // The assignment copies roles and flags but no children, so children left from the last use
    // are removed separately below.
    QStandardItem::operator=(row_prototype()); // its roles, the ones given among them
    if (rowCount() > 0 || columnCount() > 0) {
        setRowCount(0);
        setColumnCount(0);
    }
    own_ = true;
    // The null case is set apart so that a null key stays null and does not become an empty one.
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

// The base fills the span first; while the row holds its own values the base has none for these
// roles, so they are written over its answers afterwards.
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
        // An item can have a model and still no valid index, as a header item does; such an item
        // goes through give_roles below.
        const QModelIndex cell = m ? index() : QModelIndex();
        // a text in place of a text, on a row of the list or of no list, stays the row's
        if (value.userType() == QMetaType::QString && (key || texts_.size() > 0) &&
            (!m || cell.isValid())) {
            const QString text = value.toString();
            // An unchanged value returns without a signal. A null and an empty string compare
            // equal here, so one does not replace the other.
            if (key ? key_ == text : texts_.view(0) == text) return;
            if (key)
                key_ = text;
            else
                texts_.set(0, text);
            // The base setter is bypassed on this path, so views must be told here. A new text is
            // reported for both roles because display and edit share one value.
            if (m)
                emit m->dataChanged(
                    cell, cell, key ? QList<int>{role} : QList<int>{Qt::DisplayRole, Qt::EditRole});
            return;
        }
        // Both values move, not just the one being set, since own_ covers the text and the key
        // together.
        give_roles();
    }
    QStandardItem::setData(value, role);
}

void ListRowItem::write(QDataStream& out) const {
    if (!own_) return QStandardItem::write(out);
    // The base writes its stored roles alone, so the values are handed over on a copy; this row
    // keeps holding its own.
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
    // The base setter would announce changes through the model although the values read the same.
    // An item in no model gives a null pointer, which the blocker accepts.
    const QSignalBlocker silent(model());
    QStandardItem::setData(first_text(), Qt::DisplayRole);
    QStandardItem::setData(std::exchange(key_, QString()), kItemKeyRole);
}

void ListRowItem::give_roles_replaced_by(const QMap<int, QVariant>& roles) {
    if (std::any_of(roles.keyBegin(), roles.keyEnd(), is_own_role)) give_roles();
}

ListRowItem* first_cell_item(const QStandardItemModel& model, const QModelIndex& cell) {
    return cell.column() == 0 ? row_item_at(model, cell) : nullptr;
}

ListRowItem* row_item_at(const QStandardItemModel& model, const QModelIndex& cell) {
    if (!cell.isValid() || cell.model() != &model) return nullptr;
    const QModelIndex parent_index = cell.parent();
    // A top-level row has an invalid parent index; its items hang under the invisible root.
    const QStandardItem* parent =
        parent_index.isValid() ? model.itemFromIndex(parent_index) : model.invisibleRootItem();
    QStandardItem* first = parent ? parent->child(cell.row(), 0) : nullptr;
    // The type test must come before the cast, as a model can hold plain items too.
    return first && first->type() == ListRowItem::kType ? static_cast<ListRowItem*>(first)
                                                        : nullptr;
}

ListRowItem* SpareRows::take(const QString& key, const QStringList& texts) {
    if (rows_.isEmpty()) return new ListRowItem(key, texts);
    // The item leaves the list here, so the destructor no longer frees it and the caller owns it.
    ListRowItem* row = rows_.takeLast();
    row->refill(key, texts);
    return row;
}

void SpareRows::drop() {
    qDeleteAll(rows_);
    rows_.clear();
}

} // namespace qurel::rrimport
