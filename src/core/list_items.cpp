/*
 * Works on item models used as checkable lists, where each row is one item whose key, text and
 * check state sit in its column 0 cell. Callers count items from 1 and the model counts rows from
 * 0, so the index is converted on the way in and out. Lookups go through small helpers that answer
 * a missing row or cell with nothing, an empty text or "not checked" instead of failing. The copy
 * functions build one text and hand it to the clipboard service.
 */
#include "core/list_items.h"

#include "core/item_key.h"
#include "core/services.h"

#include <QStandardItemModel>

namespace qurel::core {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The item in column 0 of row `row` (0-based), or nullptr.
QStandardItem* row_item(const QStandardItemModel& list, int row) {
    if (row < 0 || row >= list.rowCount()) return nullptr;
    return list.item(row, 0);
}

bool checked(const QStandardItem* item) { return item && item->checkState() == Qt::Checked; }

// The text of a cell; empty for a cell that does not exist.
QString cell_text(const QStandardItemModel& list, int row, int column) {
    if (column < 0 || column >= list.columnCount()) return {};
    const QStandardItem* item = list.item(row, column);
    return item ? item->text() : QString();
}

} // namespace

int lv_add_item(QStandardItemModel& list, const QString& key, const QString& text,
                const QStringList& subitems) {
    QList<QStandardItem*> cells;
    auto* first = new QStandardItem(text);
    first->setData(key, kItemKeyRole);
    first->setCheckable(true);
    first->setCheckState(Qt::Unchecked);
    first->setEditable(false);
    cells << first;
    for (const QString& s : subitems) {
        auto* cell = new QStandardItem(s);
        cell->setEditable(false);
        cells << cell;
    }
    // The model takes ownership of the cells here, so they are not deleted in this function.
    list.appendRow(cells);
    // The row count after appending is also the new item's index counted from 1.
    return list.rowCount();
}

QString lv_item_key(const QStandardItemModel& list, int index) {
    return item_key(row_item(list, index - 1));
}

QString lv_item_text(const QStandardItemModel& list, int index) {
    const QStandardItem* item = row_item(list, index - 1);
    return item ? item->text() : QString();
}

bool lv_is_checked(const QStandardItemModel& list, int index) {
    return checked(row_item(list, index - 1));
}

void lv_set_checked(QStandardItemModel& list, int index, bool on) {
    if (QStandardItem* item = row_item(list, index - 1))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void lv_copy_all(const QStandardItemModel& list, int skip) {
    // An empty list leaves the clipboard as it was, whereas copying checked rows sets an empty
    // text when none is checked.
    if (list.rowCount() == 0) return;
    // A skip below 1 would reach past the last column: stop at the last one.
    const int last = list.columnCount() - qMax(skip, 1);
    QString out;
    for (int row = 0; row < list.rowCount(); ++row) {
        // The last column is included: five columns and a skip of 2 give last = 3, so four cells
        // are copied, each followed by a tab.
        for (int k = 0; k <= last; ++k)
            out += cell_text(list, row, k) + QLatin1Char('\t');
        out += kLineEnd;
    }
    services().clipboard->set_text(out);
}

void lv_copy_checked(const QStandardItemModel& list, int subitem) {
    QString out;
    for (int row = 0; row < list.rowCount(); ++row) {
        if (checked(row_item(list, row))) out += cell_text(list, row, subitem) + kLineEnd;
    }
    services().clipboard->set_text(out);
}

void lv_remove_checked(QStandardItemModel& list) {
    // Goes from the bottom up, because removing a row shifts the rows below it, and these have
    // been visited already.
    for (int row = list.rowCount() - 1; row >= 0; --row) {
        if (checked(row_item(list, row))) list.removeRow(row);
    }
}

int lv_find_key(const QStandardItemModel& list, const QString& key) {
    for (int row = 0; row < list.rowCount(); ++row) {
        if (item_key(row_item(list, row)) == key) return row + 1;
    }
    // 0 can mean "no such key" since found items count from 1; with duplicate keys the first row
    // wins.
    return 0;
}

void lv_check_prefix(QStandardItemModel& list, const QString& prefix) {
    // Only a prefix of exactly four characters selects rows; with any other length every row is
    // checked. Rows that do not match keep their state.
    const bool by_prefix = prefix.size() == 4;
    for (int row = 0; row < list.rowCount(); ++row) {
        QStandardItem* item = row_item(list, row);
        if (item && (!by_prefix || item_key(item).left(4) == prefix))
            item->setCheckState(Qt::Checked);
    }
}

void lv_uncheck_all(QStandardItemModel& list) {
    for (int row = 0; row < list.rowCount(); ++row) {
        if (QStandardItem* item = row_item(list, row)) item->setCheckState(Qt::Unchecked);
    }
}

int lv_any_checked(const QStandardItemModel& list) {
    int count = 0;
    for (int row = 0; row < list.rowCount(); ++row)
        count += checked(row_item(list, row)) ? 1 : 0;
    return count;
}

} // namespace qurel::core
