// The item model of the import window's lists: one item a row, which holds the texts of every
// column in one block, so that a listing of thousands of rows makes and frees a few blocks a
// row.
#pragma once

#include "core/namespaces.h"
#include "rrimport/row_texts.h"

#include <QStandardItemModel>
#include <QStringList>

namespace qurel::rrimport {

// A row of a list: the item of column 0 (the first text, the row's key and a check box; not
// editable), holding the texts of the further columns. Column 0's text and the key are the
// row's own as long as they are texts set one role at a time: they answer as roles of the
// item, which shares its other roles (the check box, the flags) with every row until they
// change. Anything else that sets them, or that reads or replaces the item's roles as a whole
// (itemData, setItemData, clearItemData of the model), hands them to the item's roles first.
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

private:
    friend class ImportListModel;

    ListRowItem(const ListRowItem& other) = default;
    QString first_text() const;
    // Makes this item, which is in no model, what ListRowItem(key, texts) makes, in the
    // blocks it has where they have room.
    void refill(const QString& key, const QStringList& texts);

    QString key_;
    RowTexts texts_;  // every column's text, column 0 first
    bool own_ = true; // column 0's text is texts_'s first and the key is key_
};

// A list of rows made of ListRowItem: the cells of the further columns show the row's texts
// and take new ones through the model (setData, setItemData; clearing a cell empties its
// text). They have no item (item() gives nullptr) until a role other than the text is set on
// them or the list is sorted by their column; the item they then get holds those roles,
// while the text stays the row's. Rows of other items behave as in any QStandardItemModel.
class ImportListModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit ImportListModel(QObject* parent = nullptr);
    ~ImportListModel() override;

    // Takes every row out of the list at once (views are told the list was reset) and keeps
    // its row items for new_row, so that a listing that replaces thousands of rows neither
    // frees nor makes their blocks again.
    void take_rows_for_reuse();
    // A row with these texts (column 0 first) and key, as new ListRowItem(key, texts) makes
    // it: an item kept by take_rows_for_reuse filled again, or a new one.
    ListRowItem* new_row(const QString& key, const QStringList& texts);
    // Frees the items kept that no row took again.
    void drop_spare_rows();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    bool clearItemData(const QModelIndex& index) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    // The item whose children the cell's row is among (the root item for a top-level row).
    QStandardItem* parent_item(const QModelIndex& index) const;
    // The row item of the cell's row, whatever the column; nullptr for rows of other items.
    ListRowItem* row_item(const QModelIndex& index) const;
    // The row item that holds the text of a further column's cell; nullptr for other cells.
    ListRowItem* row_of(const QModelIndex& index) const;
    bool has_own_item(const QModelIndex& index) const;

    QList<ListRowItem*> spare_rows_;
};

} // namespace qurel::rrimport
