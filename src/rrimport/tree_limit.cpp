/*
 * Puts a node limit in front of a host tree: both add calls ask room() first and return false,
 * without touching the tree, once it refuses.
 */
#include "rrimport/tree_limit.h"

#include "core/node_numbers.h"
#include "core/services.h"

namespace qurel::rrimport {

bool LimitedTree::room() {
    // Tested before the add, so a tree exactly at the limit still takes one more node.
    if (tree_.count() <= kTreeNodeLimit) return true;
    if (!told_) prompter_.message(QString::fromLatin1(kStorageLimit));
    told_ = true;
    return false;
}

bool LimitedTree::add_child(const QString& parent, const QString& key, const QString& text,
                            qint16 image, qint16 selected) {
    return room() && tree_.add(parent, NodeRelation::Child, key, text, image, selected);
}

bool LimitedTree::add_top(const QString& key, const QString& text) {
    return room() && tree_.add(key, text, 1, 1);
}

} // namespace qurel::rrimport
