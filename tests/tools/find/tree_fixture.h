// Record trees for the tree-record searches: systems with groups holding "FRQ-" and "TID-"
// record nodes, and the names the hits show for them.
#pragma once

#include "core/sys_table.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "tools/find/hit_list.h"
#include "tools/find/record_tree.h"

#include <QStringList>

#include <algorithm>

using namespace qurel::core;
using namespace qurel::tools;

// Adds "key|text" records in order, each under a node of its kind, system and group (made
// on first use). Records of one kind, system and group that follow each other keep the
// order given.
inline void add_records(TreeModel& tree, const QStringList& records) {
    for (const QString& r : records) {
        const QString key = r.section(QLatin1Char('|'), 0, 0);
        const QString system_key = QStringLiteral("S") + key.left(7);
        const QString group_key = QStringLiteral("G") + key.left(11);
        QStandardItem* system = tree_find_key(tree, system_key);
        if (!system) system = tree_add_node(tree, nullptr, system_key, system_key);
        QStandardItem* group = tree_find_key(tree, group_key);
        if (!group) group = tree_add_node(tree, system, group_key, group_key);
        tree_add_node(tree, group, key, r.section(QLatin1Char('|'), 1));
    }
}

// count frequency records in systems of up to 9000, every value twice (the second half
// repeats the first).
inline QStringList paired_frequency_records(int count) {
    QStringList records;
    for (int i = 0; i < count; ++i)
        records << QStringLiteral("FRQ-%1-001-%2|F,%3,X,,67.0")
                       .arg(1 + i / 9000, 3, 10, QLatin1Char('0'))
                       .arg(i % 9000, 4, 10, QLatin1Char('0'))
                       .arg(140 + (i % std::max(1, count / 2)) * 0.0125, 0, 'f', 4);
    return records;
}

// System n is named "Sys<n>", its group g "Grp<g>" (systems 1 to 3, groups 1 to 4).
inline void name_systems() {
    for (int s = 1; s <= 3; ++s) {
        sys_table().set(s, 1, QStringLiteral("Sys%1").arg(s));
        for (int g = 1; g <= 4; ++g)
            record_tree_state().cells.set(s, g, 1, QStringLiteral("Grp%1").arg(g));
    }
}

// A tree hit as one line: key|#|data|subtone|alpha|system|group|record key.
inline QString tree_hit_line(const Hit& h) {
    QStringList parts{h.key, h.text};
    for (HitColumn c : {HitColumn::Data, HitColumn::Subtone, HitColumn::AlphaTag, HitColumn::Bank,
                        HitColumn::Channel, HitColumn::TreeKey})
        parts << h.at(c);
    return parts.join(QLatin1Char('|'));
}

inline QStringList tree_hit_lines(const HitList& list) {
    QStringList out;
    for (const Hit& h : list.items())
        out << tree_hit_line(h);
    return out;
}
