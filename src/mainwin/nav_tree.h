// NavTree: the navigation tree of the browser pane, built per model family, with a
// key-to-node index, the node styles of the current bank and the bank icons by system type.
#pragma once

#include "core/namespaces.h"
#include "mainwin/nav_keys.h"

#include <QHash>
#include <QIcon>
#include <QString>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace qurel::mainwin {

// Item data roles of a node: its key and the numbers of its two images.
inline constexpr int kNodeKeyRole = 0x0101;
inline constexpr int kNodeImageRole = 0x0102;
inline constexpr int kNodeSelectedImageRole = 0x0103;

class NavTree {
public:
    explicit NavTree(QTreeWidget* view);

    QTreeWidget* view() const { return view_; }

    // Builds the tree of a model (tree_built set first); a model without a tree leaves it
    // empty and tree_built clear. Bank texts: the 0-based index, ": " and the bank's name.
    void build(int model, int num_banks, bool lgrid_on, const QString* bank_names, int name_count);

    bool built() const { return shape_ != nullptr; }
    const TreeShape* shape() const { return shape_; }
    int key_digits() const { return shape_ ? shape_->key_digits : 2; }
    // The key of bank index b's node ("BNK-" and b + 1 in the tree's width).
    QString bank_key(int bank) const;

    QTreeWidgetItem* node(const QString& key) const { return index_.value(key); }
    static QString key_of(const QTreeWidgetItem* item);
    QString selected_key() const;
    // Selects the node with this key; false when there is none.
    bool select(const QString& key);

    void set_text(const QString& key, const QString& text);
    QString text(const QString& key) const;
    void set_images(QTreeWidgetItem* item, int image, int selected_image);

    // Marks bank index `bank` as current: every bank node plain (with the plain icon of its
    // system type when types are given), then that one bold, white on blue, with the
    // highlighted icon, and the tree's current node (unless that is one of the bank's own).
    // Non-bank nodes get a white background. Nothing without a tree.
    // `types` holds each bank's system-type list index (-1 nothing chosen); an empty list
    // means there are no per-bank selectors and icons stay.
    void update_tree(int bank, const std::vector<int>& types, int num_banks, int model);

    // Background of the non-bank nodes after a click: white, the clicked node light grey.
    void mark_clicked(const QString& key);

    // The icons by number (1..31), drawn here as small coloured tiles.
    static QIcon icon(int image, int selected_image);

private:
    QTreeWidgetItem* add(const QString& key, const QString& text, const QString& parent, int image,
                         int selected_image);
    const QIcon& cached_icon(int image, int selected_image);
    void whiten_other_nodes(); // every node but the banks' on white
    // Every node unmarked: the non-bank nodes on white, the first num_banks bank nodes plain.
    // Returns how many bank nodes there are before the first one missing.
    int style_unmarked(int num_banks);

    QTreeWidget* view_;
    const TreeShape* shape_ = nullptr;
    QHash<QString, QTreeWidgetItem*> index_;
    QHash<int, QIcon> icons_; // by image and selected image, drawn once
};

} // namespace qurel::mainwin
