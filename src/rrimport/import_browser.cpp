/*
 * Keeps the import window's trees, lists and tick counts in step. A user's tick arrives as
 * itemChanged and reaches node_checked, which spreads it down the subtree with the tree's signals
 * blocked, announces it to the views and, where the current view counts that tree, restarts the
 * single-shot timer that ends in recount. The flags listing_ and checking_ keep changes made by
 * the code itself off that path. The key helpers build the item keys by whose prefix recount picks
 * the nodes it counts.
 */
#include "rrimport/import_browser.h"

#include "core/item_key.h"
#include "core/tree_items.h"
#include "core/services.h"
#include "rrimport/import_settings.h"

#include <QSignalBlocker>
#include <numeric>

namespace qurel::rrimport {

namespace {

constexpr int kClipboardColumnError = -1;

// Every node of the subtree under parent (not parent itself), depth first.
template <class Visit> void for_each_below(const QStandardItem* parent, Visit visit) {
    for (int r = 0; r < parent->rowCount(); ++r) {
        QStandardItem* child = parent->child(r);
        // A row can exist without an item in its first column, and child() then returns null.
        if (!child) continue;
        visit(child);
        for_each_below(child, visit);
    }
}

// Tells the views that the ticks of node and its subtree changed (while the tree's signals
// were blocked during the propagation).
void announce_ticks(QStandardItemModel& tree, QStandardItem* node) {
    const QModelIndex i = node->index();
    emit tree.dataChanged(i, i, {Qt::CheckStateRole});
    for (int r = 0; r < node->rowCount(); ++r)
        if (QStandardItem* child = node->child(r)) announce_ticks(tree, child);
}

} // namespace

QString PadStart(const QString& text, int width) {
    return text.size() < width ? QString(width - text.size(), u' ') + text : text;
}

QString PadEnd(const QString& text, int width) {
    return text.size() < width ? text + QString(width - text.size(), u' ') : text;
}

// Changes the caller's string as well: " ab " is left as "ab" there, and a blank text as one
// blank, while the padded copy is returned.
QString SpcCT(QString& text) {
    text = text.trimmed();
    if (text.isEmpty()) text = QStringLiteral(" ");
    return PadEnd(text, 10);
}

QString category_key(int i) { return QStringLiteral("c%1").arg(i); }
QString subcategory_key(int i, int j) { return QStringLiteral("c%1s%2").arg(i).arg(j); }
// The closing d ends the sub-category number, so "cvfr-c2s1d" does not also match the keys of
// sub-category 10, which start with "cvfr-c2s10d".
QString frequency_key_prefix(int i, int j) {
    return QLatin1String(kFrequencyKeyPrefix) + subcategory_key(i, j) + u'd';
}
QString frequency_key(int i, int j, int k) {
    return frequency_key_prefix(i, j) + QString::number(k);
}

ImportBrowser::ImportBrowser(ImportSession& session, ImportSettings& settings, QObject* parent)
    : QObject(parent), session_(session), settings_(settings) {
    for (int l = 0; l < kListCount; ++l) {
        const QList<ColumnHeader>& headers = list_headers(l);
        QStandardItemModel& m = lists[std::size_t(l)];
        m.setColumnCount(int(headers.size()));
        for (int c = 0; c < headers.size(); ++c)
            m.setHeaderData(c, Qt::Horizontal, QLatin1String(headers[c].caption));
    }
    recount_timer.setSingleShot(true);
    set_time_scale(1.0);
    connect(&recount_timer, &QTimer::timeout, this, &ImportBrowser::recount);
    for (TreeModel* tree : {&tv1, &tv2})
        connect(tree, &QStandardItemModel::itemChanged, this, [this, tree](QStandardItem* item) {
            // itemChanged reports a change of any item data, not just of the tick. Without the two
            // flags, filling a tree or spreading a tick could be taken for a click by the user.
            if (!listing_ && !checking_ && item->isCheckable()) node_checked(*tree, item);
        });
}

ImportBrowser::~ImportBrowser() { recount_timer.stop(); }

void ImportBrowser::set_time_scale(double scale) {
    scale_ = scale;
    // At least 1 ms is kept: a scale of 0.0005 would otherwise truncate to 0.
    recount_timer.setInterval(std::max(1, int(kRecountMs * scale)));
}

bool ImportBrowser::check(const QString& name) const { return settings_.check(name) == 1; }

void ImportBrowser::clear_lists() {
    // Removing the rows, unlike clear(), keeps the columns and the captions set in the
    // constructor.
    for (QStandardItemModel& m : lists)
        m.removeRows(0, m.rowCount());
}

void ImportBrowser::reset_counters() {
    for (TagCounter& c : svc_count)
        c = TagCounter{};
    type_count.fill(0);
}

// Trees, lists, the name box, progress, tick count and rebanding; the location chain also
// switches the tag buttons off.
void ImportBrowser::reset_pane(bool tag_buttons) {
    tv1.clear();
    tv2.clear();
    clear_lists();
    name_text.clear();
    progress = 0;
    tick_count_text = QStringLiteral("0 / 0");
    conv_selected_count = 0;
    system_rebanded = false;
    if (tag_buttons) std::fill(tag_button_states.begin(), tag_button_states.begin() + 38, 0);
}

bool ImportBrowser::tag_passes(bool tagged, qint32 tag) const {
    if (!check(QStringLiteral("servicefilter")) || !tagged) return true;
    // A tag without a box of its own cannot be switched off, so it passes even while the filter is
    // on.
    if (tag < 0 || tag >= kServiceTagBoxes) return true;
    return check(QStringLiteral("service%1").arg(tag));
}

// The member busy_ is built before this body and destroyed after the destructor's body, so the
// busy state encloses the whole time listing_ is set. The flag goes up before the pane is emptied.
ImportBrowser::ListingScope::ListingScope(ImportBrowser& b) : b_(b), busy_(b.session_) {
    b_.listing_ = true;
    b_.reset_pane(false);
    b_.reset_counters();
    emit b_.changed();
}

ImportBrowser::ListingScope::~ListingScope() { b_.listing_ = false; }

int ImportBrowser::svc_total() const {
    return std::accumulate(svc_count.begin(), svc_count.end(), 0,
                           [](int sum, const TagCounter& c) { return sum + c.count; });
}

void ImportBrowser::count_tag(qint32 tag) {
    if (tag <= 0 || tag >= int(svc_count.size())) return;
    TagCounter& c = svc_count[std::size_t(tag)];
    // The cap applies while counting, so 1200 hits on one tag stay at 999 and svc_total adds 999
    // for it.
    c.count = std::min(c.count + 1, kCounterCap);
    c.cyan = true;
}

void ImportBrowser::node_checked(TreeModel& tree, QStandardItem* node) {
    const bool state = node->checkState() == Qt::Checked;
    checking_ = true;
    {
        // The blocker's scope must close before announce_ticks, or the dataChanged signals would
        // be swallowed too and the views would keep showing the old ticks.
        const QSignalBlocker block(&tree);
        CheckChildNodes(node, state, true);
    }
    announce_ticks(tree, node);
    checking_ = false;
    // In the trunked-system view recount looks at tv2, so a tick in tv1 cannot alter the total
    // there.
    if (&tree == &tv2 || view_type != int(ViewKind::TrunkSystems)) restart_recount();
    import_enabled = true;
    emit changed();
}

void ImportBrowser::CheckChildNodes(QStandardItem* node, bool state, bool first) {
    const Qt::CheckState s = state ? Qt::Checked : Qt::Unchecked;
    for (QStandardItem* n = node; n;) {
        n->setCheckState(s);
        for_each_below(n, [s](QStandardItem* c) { c->setCheckState(s); });
        if (first) return;
        // A top-level item has no parent(), so its siblings are found under the model's invisible
        // root. An item that belongs to no model ends the walk.
        QStandardItem* parent = n->parent()  ? n->parent()
                                : n->model() ? n->model()->invisibleRootItem()
                                             : nullptr;
        const int next = n->row() + 1;
        n = parent && next < parent->rowCount() ? parent->child(next) : nullptr;
    }
}

void ImportBrowser::check_all(TreeModel& tree, bool ticked) {
    checking_ = true;
    {
        const QSignalBlocker block(&tree);
        tree_check_all(tree, ticked);
    }
    for (int r = 0; r < tree.rowCount(); ++r)
        announce_ticks(tree, tree.item(r));
    checking_ = false;
    emit changed();
}

void ImportBrowser::restart_recount() {
    // Each tick pushes the recount back by a full interval, so a quick run of clicks leads to one
    // count after the last of them.
    recount_timer.stop();
    recount_timer.start();
}

void ImportBrowser::recount() {
    recount_timer.stop();
    const bool trunk = view_type == int(ViewKind::TrunkSystems);
    const QString prefix = QLatin1String(trunk ? kTalkgroupKeyPrefix : kFrequencyKeyPrefix);
    int total = 0, ticked = 0;
    for_each_below((trunk ? tv2 : tv1).invisibleRootItem(), [&](QStandardItem* n) {
        // Nodes with other keys, such as headings, take ticks but are not part of either number.
        if (!item_key(n).startsWith(prefix)) return;
        ++total;
        if (n->checkState() == Qt::Checked) ++ticked;
    });
    tick_count_text = QStringLiteral("%1 / %2").arg(ticked).arg(total);
    // The field holds 16 bits, so 40000 ticked frequencies are stored as 32767; the text above
    // still shows the full number.
    if (!trunk) conv_selected_count = qint16(std::min(ticked, int(INT16_MAX))); // "Channels:"
    emit changed();
}

int list_CopyToClip(const QStandardItemModel& list, bool header, int first, int& last,
                    bool all_rows, const QSet<int>& selected_rows) {
    // Resolved before the range test, so the test and the loops below work with the real column
    // number.
    if (last == -1) last = list.columnCount();
    if (first < 1 || last > list.columnCount()) return kClipboardColumnError;
    QString text;
    if (header) {
        for (int c = first; c <= last; ++c)
            text += list.headerData(c - 1, Qt::Horizontal).toString() + u'\t';
        text += QStringLiteral("\r\n");
    }
    for (int r = 0; r < list.rowCount(); ++r) {
        if (!all_rows && !selected_rows.contains(r)) continue;
        text += list.index(r, 0).data().toString();
        for (int c = first; c < last; ++c)
            text += u'\t' + list.index(r, c).data().toString();
        text += QStringLiteral("\r\n");
    }
    services().clipboard->set_text(text);
    return 0;
}

} // namespace qurel::rrimport
