// Building blocks of the import listings: tick-able tree nodes and list rows that carry their
// key, and children added in text order.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QStandardItem>
#include <QStringList>

namespace qurel::rrimport {

// A node with a check box, the key and the text.
QStandardItem* new_node(const QString& key, const QString& text);
// Appends the children to parent sorted by their texts (equal texts keep their order).
void append_sorted(QStandardItem* parent, QList<QStandardItem*> children);
// A list row: column 0 (with a check box and the key) and the further cells.
QList<QStandardItem*> row_cells(const QString& key, const QStringList& cells);

} // namespace qurel::rrimport
