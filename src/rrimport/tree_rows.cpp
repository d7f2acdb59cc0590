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

} // namespace qurel::rrimport
