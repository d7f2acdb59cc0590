#include "rrimport/tree_rows.h"

#include "core/item_key.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qurel::rrimport {

namespace {

// The node every node is copied from: an empty text and key, an empty check box, not
// editable. A copy shares its roles until it sets its own text, and then holds exactly the
// four roles, where a node that set them one at a time held room for six.
const QStandardItem& node_prototype() {
    struct Prototype : QStandardItem {
        Prototype() : QStandardItem(QString()) {
            setData(QString(), kItemKeyRole);
            setCheckable(true);
            setCheckState(Qt::Unchecked);
            setEditable(false);
        }
    };
    static const Prototype prototype;
    return prototype;
}

} // namespace

QStandardItem* new_node(const QString& key, const QString& text) {
    QStandardItem* n = node_prototype().clone();
    n->setText(text);
    n->setData(key, kItemKeyRole);
    return n;
}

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
