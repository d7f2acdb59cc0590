// Children added to a node of the import trees in text order.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QStandardItem>

namespace qurel::rrimport {

// Appends the children to parent sorted by their texts (equal texts keep their order).
void append_sorted(QStandardItem* parent, QList<QStandardItem*> children);

} // namespace qurel::rrimport
