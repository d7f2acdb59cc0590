/*
 * Fills and styles a tree widget from the shape of the current model. Building picks the shape,
 * creates the nodes in its order and records each under its key; later calls find nodes through
 * that index and leave the tree alone for a key it lacks. Marking a bank first resets the styles
 * and then highlights one node. The widget owns the items and the index only borrows them, so both
 * have to be emptied together. Until a tree is built, marking a bank does nothing.
 */
#include "mainwin/nav_tree.h"

#include "core/program_state.h"
#include "core/widgets/tree_view_ops.h"

#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

namespace qurel::mainwin {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QColor kBlue(0, 0, 255);
const QColor kBlack(0, 0, 0);
constexpr int kIconSize = 16;

// Plain and highlighted icon of a bank by its system-type list index.
struct TypeIcons {
    int plain;
    int current;
};

// The type is the position in the table: type 1 gives images 7 and 8, and types 2 and 4 share a
// pair. Other numbers, such as -1 for nothing chosen, return false and leave out untouched.
bool type_icons(int type, TypeIcons& out) {
    static const TypeIcons kByType[] = {{img_group, img_bank_selected},
                                        {img_motorola, img_motorola_current},
                                        {img_edacs, img_edacs_current},
                                        {img_ltr, img_ltr_current},
                                        {img_edacs, img_edacs_current}};
    if (type < 0 || type >= int(std::size(kByType))) return false;
    out = kByType[type];
    return true;
}

// Tile colour of each image number: hue spread over the 31 numbers.
QPixmap tile(int image) {
    QPixmap pix(kIconSize, kIconSize);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setPen(Qt::black);
    // 47 and 360 share no factor, so the 31 image numbers get 31 different hues: image 1 has 47,
    // image 8 has 376 - 360 = 16.
    p.setBrush(QColor::fromHsv((image * 47) % 360, 160, 230));
    p.drawRect(2, 2, kIconSize - 5, kIconSize - 5);
    // Even numbers get a white centre, which sets a bank's highlighted icon apart from its plain
    // one: the pairs are 1 and 2, 5 and 6, 7 and 8, 9 and 10.
    if (image % 2 == 0) p.fillRect(5, 5, kIconSize - 10, kIconSize - 10, Qt::white);
    return pix;
}

// Sets font weight and both colours in either case, so a call with false fully undoes one with
// true.
void style_node(QTreeWidgetItem* item, bool current) {
    QFont f = item->font(0);
    f.setBold(current);
    item->setFont(0, f);
    item->setBackground(0, current ? kBlue : kWhite);
    item->setForeground(0, current ? kWhite : kBlack);
}

} // namespace

NavTree::NavTree(QTreeWidget* view) : view_(view) {
    view_->setHeaderHidden(true);
    view_->setColumnCount(1);
    view_->setFont(QFont(QStringLiteral("Tahoma")));
}

QIcon NavTree::icon(int image, int selected_image) {
    QIcon icon(tile(image));
    icon.addPixmap(tile(selected_image), QIcon::Selected);
    return icon;
}

QString NavTree::key_of(const QTreeWidgetItem* item) {
    return item ? item->data(0, kNodeKeyRole).toString() : QString();
}

QString NavTree::bank_key(int bank) const {
    return bank_node_key(QStringLiteral("BNK-"), bank + 1, key_digits());
}

QString NavTree::selected_key() const { return key_of(view_->currentItem()); }

bool NavTree::select(const QString& key) {
    QTreeWidgetItem* item = node(key);
    if (!item) return false;
    view_->setCurrentItem(item);
    return true;
}

const QIcon& NavTree::cached_icon(int image, int selected_image) {
    // Unique while selected_image stays below 256: images 1 and 2 give 258. The returned reference
    // points into the hash, so it has to be used before the next insertion.
    const int key = image * 256 + selected_image;
    auto it = icons_.find(key);
    if (it == icons_.end()) it = icons_.insert(key, icon(image, selected_image));
    return *it;
}

void NavTree::set_images(QTreeWidgetItem* item, int image, int selected_image) {
    // A node measures itself again on every change; an icon never equals its copy, so the
    // same pictures are not set again.
    if (item->data(0, kNodeImageRole) == image &&
        item->data(0, kNodeSelectedImageRole) == selected_image)
        return;
    item->setData(0, kNodeImageRole, image);
    item->setData(0, kNodeSelectedImageRole, selected_image);
    item->setIcon(0, cached_icon(image, selected_image));
}

void NavTree::set_text(const QString& key, const QString& text) {
    if (QTreeWidgetItem* item = node(key)) item->setText(0, text);
}

QString NavTree::text(const QString& key) const {
    const QTreeWidgetItem* item = node(key);
    return item ? item->text(0) : QString();
}

QTreeWidgetItem* NavTree::add(const QString& key, const QString& text, const QString& parent,
                              int image, int selected_image) {
    // An unknown parent is treated like an empty one: the node lands at the top level.
    QTreeWidgetItem* up = parent.isEmpty() ? nullptr : node(parent);
    auto* item = up ? new QTreeWidgetItem(up) : new QTreeWidgetItem(view_);
    item->setText(0, text);
    item->setData(0, kNodeKeyRole, key);
    set_images(item, image, selected_image);
    index_.insert(key, item);
    return item;
}

void NavTree::build(int model, int num_banks, bool lgrid_on, const QString* bank_names,
                    int name_count) {
    // Set before the nodes are made because key_digits() and bank_key() read the width from it.
    shape_ = tree_shape_for_model(model);
    if (!shape_) return;
    state().tree_built = kTrue;
    PaintFreeze freeze(*view_);
    // clear() deletes the items the index points to, so the index has to be emptied before the
    // next lookup.
    view_->clear();
    index_.clear();
    const QString group = QString::fromLatin1(shape_->group_key);
    add(group, QStringLiteral("Banks"), QString(), img_group, img_group);
    const int banks = shape_->fixed_banks ? shape_->fixed_banks : num_banks;
    // name_count also limits the loop, so bank_names is not read past its end: 10 fixed banks with
    // 8 names make 8 nodes.
    for (int n = 1; n <= banks && n <= name_count; ++n) {
        const QString key = bank_key(n - 1);
        // Key and text count differently: the bank with index 0 has number 1 in its key but a text
        // starting with "0: ".
        add(key, QString::number(n - 1) + QStringLiteral(": ") + bank_names[n - 1], group,
            img_group, img_bank_selected);
        for (const TreeNodeSpec& c : shape_->bank_children)
            add(bank_node_key(QString::fromLatin1(c.key), n, key_digits()),
                QString::fromLatin1(c.text), key, c.image, c.image);
    }
    if (shape_->search_editor_with_lgrid && lgrid_on)
        add(QStringLiteral("SRC-01"), QStringLiteral("Search Editor"), group, img_import,
            img_import);
    for (const TreeNodeSpec& n : shape_->after_banks)
        add(QString::fromLatin1(n.key), QString::fromLatin1(n.text),
            n.parent ? QString::fromLatin1(n.parent) : QString(), n.image, n.image);
    // Styled now as marking a bank leaves the others, while styling costs nothing: marking
    // the first bank then changes that bank alone.
    style_unmarked(banks);
    view_->expandAll();
    if (shape_->scroll_to_first) view_->scrollToItem(view_->topLevelItem(0));
}

void NavTree::whiten_other_nodes() {
    // The test also spares the "Banks" node, whose key contains BNK as well. as_const keeps the
    // loop from detaching the hash.
    for (QTreeWidgetItem* item : std::as_const(index_))
        if (!key_of(item).contains(QLatin1String("BNK"))) item->setBackground(0, kWhite);
}

// A clicked bank gets no grey, since update_tree styles the banks, but the grey of an earlier
// click is still removed.
void NavTree::mark_clicked(const QString& key) {
    whiten_other_nodes();
    if (QTreeWidgetItem* item = node(key); item && !key.contains(QLatin1String("BNK")))
        item->setBackground(0, kLightGrey);
}

int NavTree::style_unmarked(int num_banks) {
    whiten_other_nodes();
    int found = 0;
    for (; found < num_banks; ++found) {
        QTreeWidgetItem* item = node(bank_key(found));
        if (!item) break;
        style_node(item, false);
    }
    return found;
}

void NavTree::update_tree(int bank, const std::vector<int>& types, int num_banks, int model) {
    if (!state().tree_built || !shape_) return;
    const int found = style_unmarked(num_banks);
    // A list with a single entry is treated like an empty one, so icons change only from two
    // entries up.
    const bool with_icons = types.size() > 1;
    TypeIcons icons;
    for (int b = 0; with_icons && b < found; ++b)
        if (b < int(types.size()) && type_icons(types[size_t(b)], icons)) {
            QTreeWidgetItem* item = node(bank_key(b));
            set_images(item, icons.plain, item->data(0, kNodeSelectedImageRole).toInt());
        }
    // A gap in the bank nodes ends the update here, with the banks found so far plain and none
    // marked.
    if (found < num_banks) return;
    QTreeWidgetItem* current = node(bank_key(bank));
    if (!current) return;
    if (model == 160 || model == 96) {
        // First the bank, then its last child, so that the nodes under the bank come into view
        // too.
        view_->scrollToItem(current);
        if (QTreeWidgetItem* settings =
                node(bank_node_key(QStringLiteral("SET-"), bank + 1, key_digits())))
            view_->scrollToItem(settings);
    }
    style_node(current, true);
    // The shown bank's node is the tree's current one as well, however the bank was chosen
    // (a tab, a key, a menu), unless the current node is one of that bank's own.
    const QTreeWidgetItem* at = view_->currentItem();
    if (at != current && (!at || at->parent() != current)) view_->setCurrentItem(current);
    // Both pictures become the highlighted one, so the bank's icon is the same whether or not its
    // node is selected.
    if (with_icons && bank < int(types.size()) && type_icons(types[size_t(bank)], icons))
        set_images(current, icons.current, icons.current);
}

} // namespace qurel::mainwin
