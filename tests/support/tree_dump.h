// A stand-in family window's data tree as text for comparing with golden texts: one line a
// node, parents first, in three spellings that the builders' tests use.
#pragma once

#include "core/item_key.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "rrimport/host_tree.h"

#include <QStandardItem>
#include <QStringList>

using namespace qurel::core;
using namespace qurel::rrimport;

// One line a node, made by line(node, depth), depth 0 for a top-level node.
template <typename Line> QStringList tree_lines(const TreeModel& tree, Line line) {
    QStringList lines;
    for (const QStandardItem* node : tree_nodes(tree)) {
        int depth = 0;
        for (const QStandardItem* p = node->parent(); p; p = p->parent())
            ++depth;
        lines << line(node, depth);
    }
    return lines;
}

inline QString indent(int depth) { return QString(2 * depth, QLatin1Char(' ')); }
inline int image_of(const QStandardItem* node) { return node->data(kNodeImageRole).toInt(); }
inline int selected_image_of(const QStandardItem* node) {
    return node->data(kNodeSelectedImageRole).toInt();
}

// "parent-key>key text" (no parent key for a top-level node).
inline QStringList tree_dump(const TreeModel& tree) {
    return tree_lines(tree, [](const QStandardItem* node, int) {
        const QString parent = node->parent() ? item_key(node->parent()) : QString();
        return parent + QLatin1Char('>') + item_key(node) + QLatin1Char(' ') + node->text();
    });
}

// Two blanks a level, then "key [image,selected] text", each line ended by a line feed.
inline QString tree_outline(const TreeModel& tree) {
    const QStringList lines = tree_lines(tree, [](const QStandardItem* node, int depth) {
        return indent(depth) + item_key(node) +
               QStringLiteral(" [%1,%2] ").arg(image_of(node)).arg(selected_image_of(node)) +
               node->text() + QLatin1Char('\n');
    });
    return lines.join(QString());
}

// Two blanks a level, then "key|text|image|selected".
inline QStringList tree_outline_rows(const TreeModel& tree) {
    return tree_lines(tree, [](const QStandardItem* node, int depth) {
        return indent(depth) + QStringLiteral("%1|%2|%3|%4")
                                   .arg(item_key(node), node->text())
                                   .arg(image_of(node))
                                   .arg(selected_image_of(node));
    });
}
