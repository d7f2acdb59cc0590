#include "rrimport/tree_rows.h"

#include "core/item_key.h"

#include <algorithm>

namespace qurel::rrimport {

QStandardItem* new_node(const QString& key, const QString& text) {
    auto* n = new QStandardItem(text);
    n->setData(key, kItemKeyRole);
    n->setCheckable(true);
    n->setCheckState(Qt::Unchecked);
    n->setEditable(false);
    return n;
}

void append_sorted(QStandardItem* parent, QList<QStandardItem*> children) {
    std::stable_sort(children.begin(), children.end(), [](QStandardItem* a, QStandardItem* b) {
        return a->text().compare(b->text(), Qt::CaseInsensitive) < 0;
    });
    for (QStandardItem* c : children)
        parent->appendRow(c);
}

QList<QStandardItem*> row_cells(const QString& key, const QStringList& cells) {
    QList<QStandardItem*> row;
    row.reserve(cells.size());
    for (const QString& c : cells) {
        auto* item = new QStandardItem(c);
        item->setEditable(false);
        row << item;
    }
    if (!row.isEmpty()) {
        row[0]->setData(key, kItemKeyRole);
        row[0]->setCheckable(true);
    }
    return row;
}

} // namespace qurel::rrimport
