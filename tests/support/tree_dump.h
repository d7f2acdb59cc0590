// The nodes of a data tree as text lines, parents first: "parent-key>key text" (no parent
// key for a top-level node), for comparing a whole tree with a golden text.
#pragma once

#include "core/item_key.h"
#include "core/tree_items.h"
#include "core/tree_model.h"

#include <QStandardItem>
#include <QStringList>

inline QStringList tree_dump(const TreeModel& tree) {
    QStringList lines;
    for (const QStandardItem* item : tree_nodes(tree)) {
        const QString parent = item->parent() ? item_key(item->parent()) : QString();
        lines << parent + QLatin1Char('>') + item_key(item) + QLatin1Char(' ') + item->text();
    }
    return lines;
}
