// Building blocks of the import listings: tick-able tree nodes that carry their key, and
// children added in text order.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QStandardItem>

namespace qurel::rrimport {

// A node with a check box, the key and the text.
QStandardItem* new_node(const QString& key, const QString& text);
// Appends the children to parent sorted by their texts (equal texts keep their order).
void append_sorted(QStandardItem* parent, QList<QStandardItem*> children);

} // namespace qurel::rrimport
