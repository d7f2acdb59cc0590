// The data tree and navigation tree of a family's main window as the import builders see
// them: a node count and an add that refuses a taken key or a missing relative.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <qnamespace.h>

namespace qurel::core {
class TreeModel;
} // namespace qurel::core

namespace qurel::rrimport {

// Where add places a node relative to an existing one.
enum class NodeRelation : qint16 {
    Previous = 3, // just before the relative, as its previous sibling
    Child = 4,    // the relative's last child
};

// Item roles of the image and selected-image numbers of a node.
inline constexpr int kNodeImageRole = Qt::UserRole + 2;
inline constexpr int kNodeSelectedImageRole = Qt::UserRole + 3;

class HostTree {
public:
    explicit HostTree(TreeModel& model) : model_(model) {}

    // The number of nodes at every level.
    int count() const;

    // A top-level node. False, and the tree unchanged, when the key is empty or taken.
    bool add(const QString& key, const QString& text, qint16 image, qint16 selected_image);
    // A node placed by relation to the node keyed `relative`. False, and the tree unchanged,
    // when the key is empty or taken or no node has the relative's key.
    bool add(const QString& relative, NodeRelation relation, const QString& key,
             const QString& text, qint16 image, qint16 selected_image);

    TreeModel& model() { return model_; }
    const TreeModel& model() const { return model_; }

private:
    TreeModel& model_;
};

} // namespace qurel::rrimport
