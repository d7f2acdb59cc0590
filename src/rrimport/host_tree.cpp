/*
 * Adds nodes to a tree model under keys that must be non-empty and not yet present. Both forms of
 * add do their lookups first and create the item only once it can be placed, so a refusal leaves
 * nothing to free.
 */
#include "rrimport/host_tree.h"

#include "core/item_key.h"
#include "core/tree_model.h"

#include <QStandardItem>

namespace qurel::rrimport {

namespace {

QStandardItem* new_node(const QString& key, const QString& text, qint16 image,
                        qint16 selected_image) {
    // Has no owner until the caller puts it into the model, which then deletes it.
    auto* node = new QStandardItem(text);
    node->setData(key, kItemKeyRole);
    node->setData(int(image), kNodeImageRole);
    node->setData(int(selected_image), kNodeSelectedImageRole);
    node->setEditable(false);
    return node;
}

} // namespace

int HostTree::count() const { return model_.node_count(); }

bool HostTree::add(const QString& key, const QString& text, qint16 image, qint16 selected_image) {
    if (key.isEmpty() || model_.find_key(key)) return false;
    model_.invisibleRootItem()->appendRow(new_node(key, text, image, selected_image));
    return true;
}

bool HostTree::add(const QString& relative, NodeRelation relation, const QString& key,
                   const QString& text, qint16 image, qint16 selected_image) {
    if (key.isEmpty() || model_.find_key(key)) return false;
    QStandardItem* anchor = model_.find_key(relative);
    if (!anchor) return false;
    QStandardItem* node = new_node(key, text, image, selected_image);
    if (relation == NodeRelation::Child) {
        anchor->appendRow(node);
        return true;
    }
    // A top-level item has no parent(), so the invisible root is used. With the anchor at row 2,
    // the new node takes row 2 and the anchor moves to 3.
    QStandardItem* parent = anchor->parent() ? anchor->parent() : model_.invisibleRootItem();
    parent->insertRow(anchor->row(), node);
    return true;
}

} // namespace qurel::rrimport
