#include "rrimport/tree_rows.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qurel::rrimport {

void append_sorted(QStandardItem* parent, QList<QStandardItem*> children) {
    // each child's text read once, not at every comparison
    std::vector<std::pair<QString, QStandardItem*>> sorted;
    sorted.reserve(std::size_t(children.size()));
    for (QStandardItem* c : children)
        sorted.emplace_back(c->text(), c);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (qsizetype i = 0; i < children.size(); ++i)
        children[i] = sorted[std::size_t(i)].second;
    if (!parent->model()) {
        // outside a model nobody is told of rows, so they may come at once
        parent->appendRows(children);
        return;
    }
    for (QStandardItem* c : children)
        parent->appendRow(c);
}

} // namespace qurel::rrimport
