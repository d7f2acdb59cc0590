// A tree of a stand-in family window as text for comparing with a golden outline: one line a
// node, in tree order, two blanks of indent a level, "key|text|image|selected image".
#pragma once

#include "core/item_key.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "rrimport/host_tree.h"

#include <QStandardItem>
#include <QStringList>

inline QStringList tree_outline(const TreeModel& tree) {
    QStringList lines;
    for (const QStandardItem* node : tree_nodes(tree)) {
        int depth = 0;
        for (const QStandardItem* p = node->parent(); p; p = p->parent())
            ++depth;
        lines << QString(2 * depth, QLatin1Char(' ')) +
                     QStringLiteral("%1|%2|%3|%4")
                         .arg(node->data(kItemKeyRole).toString(), node->text())
                         .arg(node->data(kNodeImageRole).toInt())
                         .arg(node->data(kNodeSelectedImageRole).toInt());
    }
    return lines;
}
