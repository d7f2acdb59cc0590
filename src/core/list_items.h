// Check-box lists held in an item model: building items with keys, copying to the
// clipboard, checking, finding by key and removing checked items.
//
// A list is a QStandardItemModel with one row per item: column 0 holds the item's text,
// its key (kItemKeyRole) and its check state, column k (k >= 1) its sub-item k. The column
// count is the number of column headers. Items are numbered from 1.
#pragma once

#include <QString>
#include <QStringList>

class QStandardItemModel;

namespace qurel::core {

// Appends an unchecked item with a key, a text and sub-items 1, 2...; returns its number.
int lv_add_item(QStandardItemModel& list, const QString& key, const QString& text,
                const QStringList& subitems = {});

// The key, text or check state of item `index` (1-based); empty or false when out of range.
QString lv_item_key(const QStandardItemModel& list, int index);
QString lv_item_text(const QStandardItemModel& list, int index);
bool lv_is_checked(const QStandardItemModel& list, int index);
// Sets the check state of item `index`; does nothing when out of range.
void lv_set_checked(QStandardItemModel& list, int index, bool checked);

// Puts all items on the clipboard, one line of TAB-ended cells each, lines ended by CR LF.
// Columns 0 to (column count - skip) are written; a skip below 1 writes every column.
// An empty list leaves the clipboard as it was.
void lv_copy_all(const QStandardItemModel& list, int skip);

// Puts one column of the checked items on the clipboard (0 the text, k sub-item k), each
// followed by CR LF; an empty text when none is checked. A column that does not exist
// gives empty cells.
void lv_copy_checked(const QStandardItemModel& list, int subitem);

// Removes every checked item.
void lv_remove_checked(QStandardItemModel& list);

// The number (1-based) of the item with this key, or 0.
int lv_find_key(const QStandardItemModel& list, const QString& key);

// A prefix of exactly 4 characters checks the items whose keys start with it (case
// counts); any other prefix checks every item. Other items keep their state.
void lv_check_prefix(QStandardItemModel& list, const QString& prefix);

void lv_uncheck_all(QStandardItemModel& list);

// The number of checked items.
int lv_any_checked(const QStandardItemModel& list);

} // namespace qurel::core
