// The item model of the import window's lists: one item a row, which holds the texts of every
// column in one block, so that a listing of thousands of rows makes and frees a few blocks a
// row.
#pragma once

#include "core/namespaces.h"
#include "rrimport/row_item.h"

#include <QStandardItemModel>
#include <QStringList>

namespace qurel::rrimport {

// A list of rows made of ListRowItem: the cells of the further columns show the row's texts
// and take new ones through the model (setData, setItemData; clearing a cell empties its
// text). They have no item (item() gives nullptr) until a role other than the text is set on
// them or the list is sorted by their column; the item they then get holds those roles,
// while the text stays the row's. Rows of other items behave as in any QStandardItemModel.
class ImportListModel : public QStandardItemModel {
    Q_OBJECT
public:
    explicit ImportListModel(QObject* parent = nullptr);

    // Takes every row out of the list at once (views are told the list was reset) and keeps
    // its row items for new_row, so that a listing that replaces thousands of rows neither
    // frees nor makes their blocks again.
    void take_rows_for_reuse();
    // A row with these texts (column 0 first) and key, as new ListRowItem(key, texts) makes
    // it: an item kept by take_rows_for_reuse filled again, or a new one.
    ListRowItem* new_row(const QString& key, const QStringList& texts) {
        return spare_rows_.take(key, texts);
    }
    // Frees the items kept that no row took again.
    void drop_spare_rows() { spare_rows_.drop(); }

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

    SpareRows spare_rows_;
};

} // namespace qurel::rrimport
