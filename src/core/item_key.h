// The data role that holds the unique key of a list item or tree node, and its reader.
#pragma once

#include <QStandardItem>
#include <QString>

namespace qurel::core {

inline constexpr int kItemKeyRole = Qt::UserRole + 1;

// The key of an item; an empty text for no item.
inline QString item_key(const QStandardItem* item) {
    return item ? item->data(kItemKeyRole).toString() : QString();
}

} // namespace qurel::core
