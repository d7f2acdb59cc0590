// The item that holds a row of the import lists or a node of the import trees (its texts and
// key, a check box), and the items a listing keeps to fill again in the next one.
#pragma once

#include "core/namespaces.h"
#include "rrimport/row_texts.h"

#include <QList>
#include <QMap>
#include <QStandardItem>
#include <QStringList>

class QStandardItemModel;

namespace qurel::rrimport {

inline bool is_text_role(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

// A row of a list: the item of column 0 (the first text, the row's key and a check box; not
// editable), holding the texts of the further columns; a node of a tree is a row of one text.
// Column 0's text and the key are the row's own as long as they are texts set one role at a
// time: they answer as roles of the item, which shares its other roles (the check box, the
// flags) with every row until they change. Anything else that sets them, or that reads or
// replaces the item's roles as a whole (itemData, setItemData, clearItemData of the model),
// hands them to the item's roles first.
class ListRowItem : public QStandardItem {
public:
    static constexpr int kType = QStandardItem::UserType + 1;

    // texts: every column's text, column 0 first.
    ListRowItem(const QString& key, const QStringList& texts);

    int type() const override { return kType; }
    QStandardItem* clone() const override { return new ListRowItem(*this); }
    QVariant data(int role = Qt::UserRole + 1) const override;
    void multiData(QModelRoleDataSpan roleDataSpan) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;
    void write(QDataStream& out) const override;

    // Whether the row has a text for further column c.
    bool has_text(int c) const;
    // The text of further column c; a null string where the row has none.
    QString text_at(int c) const;
    // Sets the text of further column c; false where the row has none.
    bool set_text_at(int c, const QString& text);

    // Adds column 0's text and the key to roles where the row holds them itself.
    void add_own_roles(QMap<int, QVariant>& roles) const;
    // Hands column 0's text and the key to the item's roles, telling no one: they read the
    // same before and after.
    void give_roles();
    // Hands them over when the item's roles are about to be replaced by these as a whole and
    // they are among them.
    void give_roles_replaced_by(const QMap<int, QVariant>& roles);

private:
    friend class SpareRows;

    ListRowItem(const ListRowItem& other) = default;
    QString first_text() const;
    // Makes this item, which is in no model, what ListRowItem(key, texts) makes, in the
    // blocks it has where they have room.
    void refill(const QString& key, const QStringList& texts);

    QString key_;
    RowTexts texts_;  // every column's text, column 0 first
    bool own_ = true; // column 0's text is texts_'s first and the key is key_
};

// The row item in column 0 of the cell's row of model, whatever the cell's column; nullptr
// where that item is of another kind or the cell is not the model's.
ListRowItem* row_item_at(const QStandardItemModel& model, const QModelIndex& cell);
// The row item that is the cell's own item (a cell of column 0); nullptr for other cells.
ListRowItem* first_cell_item(const QStandardItemModel& model, const QModelIndex& cell);

// Row items taken out of their models, to be filled again: a listing that replaces thousands
// of rows then neither frees nor makes their blocks again. Frees the items it still holds
// when it goes.
class SpareRows {
public:
    SpareRows() = default;
    ~SpareRows() { drop(); }
    SpareRows(const SpareRows&) = delete;
    SpareRows& operator=(const SpareRows&) = delete;

    void reserve(qsizetype n) { rows_.reserve(rows_.size() + n); }
    // Keeps row, which is in no model and under no parent.
    void keep(ListRowItem* row) { rows_ << row; }
    // A row with these texts (column 0 first) and key, as new ListRowItem(key, texts) makes
    // it: a kept item filled again, or a new one.
    ListRowItem* take(const QString& key, const QStringList& texts);
    // Frees the items kept.
    void drop();

private:
    QList<ListRowItem*> rows_;
};

} // namespace qurel::rrimport
