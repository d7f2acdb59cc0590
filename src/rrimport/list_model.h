// The item model of the import window's lists: one item a row, which holds the texts of every
// column, so that a listing of thousands of rows makes and frees one item a row.
#pragma once

#include "core/namespaces.h"

#include <QStandardItemModel>
#include <QStringList>

namespace qurel::rrimport {

// A row of a list: the item of column 0 (the first text, the row's key and a check box; not
// editable), holding the texts of the further columns.
class ListRowItem : public QStandardItem {
public:
    static constexpr int kType = QStandardItem::UserType + 1;

    // texts: every column's text, column 0 first.
    ListRowItem(const QString& key, QStringList texts);

    int type() const override { return kType; }
    QStandardItem* clone() const override { return new ListRowItem(*this); }

    // The text of further column c; nullptr where the row has none.
    const QString* text_at(int c) const;
    // Sets the text of further column c; false where the row has none.
    bool set_text_at(int c, const QString& text);

private:
    ListRowItem(const ListRowItem& other) = default;

    QStringList further_; // the texts of columns 1 and on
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
    // The row item that holds the text of a further column's cell; nullptr for other cells.
    ListRowItem* row_of(const QModelIndex& index) const;
    bool has_own_item(const QModelIndex& index) const;
};

} // namespace qurel::rrimport
