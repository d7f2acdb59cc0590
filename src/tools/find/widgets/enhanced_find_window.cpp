/*
 * Shows the hits of one search mode in a tree view and lets the user act on them. hits_ is the
 * master list and row n of the view stands for hit n, so the code goes from one to the other by
 * index alone. A one-shot timer starts run_search, which fills hits_ in one call and may then
 * start a tree-record search that goes on in slices between events. The buttons change hits_ first
 * and then have the view rebuilt, while a tick made by the user travels back into hits_ through
 * item_changed.
 */
#include "tools/find/widgets/enhanced_find_window.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/widgets/window_place.h"
#include "tools/find/find_dispatch.h"
#include "tools/find/hit_actions.h"
#include "tools/find/record_tree.h"
#include "tools/find/tree_dup_search.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qurel::tools {

namespace {

constexpr int kWidthPx = 760; // about 11,400 by 8,300 twips
constexpr int kHeightPx = 553;
constexpr qint16 kMemoryListModel = 245; // deletes memory-list entries, not grid rows
constexpr int kCopiedTrailing = 2;       // "Copy To Clipboard" copies sub-items up to columns - 2

// The captions are also the keys by which button() finds a button, so they must stay distinct, and
// a button's text must not change after it is built.
const QString kDelete = QStringLiteral("Delete Selected Channels");
const QString kUnlock = QStringLiteral("Unlock Selected Channels");
const QString kSelectDups = QStringLiteral("Select Dups");
const QString kSelectAll = QStringLiteral("Select All");
const QString kUnselectAll = QStringLiteral("UnSelect All");
const QString kCopy = QStringLiteral("Copy To Clipboard");
const QString kDone = QStringLiteral("Done");

// A share of 0 hides the column, though its text is still filled in. Otherwise the share is taken
// of kWidthPx: 0.25 gives 190 pixels.
struct ListColumn {
    const char* caption;
    double width; // share of the list's width
};

// The columns of the hit list; "Subtone:" shows only on models with tones.
const ListColumn kColumns[] = {
    {"#", 0.08},
    {"Data:", 0.14},
    {"Subtone:", 0.08},
    {"Alpha Tag:", 0.25},
    {"Bank# / Bankname:", 0.2},
    {"Channel:", 0.1},
    {"Key:", 0},
};
// The columns of the tree-record layout; the group column is captioned "Department:" on
// the memory-list model.
const ListColumn kRecordColumns[] = {
    {"#", 0.08},       {"Data:", 0.14},  {"Subtone:", 0.08}, {"Alpha Tag:", 0.25},
    {"System:", 0.25}, {"Group:", 0.25}, {"Channel:", 0},    {"Key:", 0},
};
// Index 2 is the subtone column in both tables. Index 5 is the group column in kRecordColumns
// only; in kColumns it is "Channel:".
constexpr int kSubtoneColumn = 2;
constexpr int kGroupColumn = 5;

enum class Tint {
    Data,
    Choice,
    Plain
};
const char* tint_style(Tint t) {
    switch (t) {
    case Tint::Data:
        return "background-color: #FFC0C0;";
    case Tint::Choice:
        return "background-color: #E0E0E0;";
    case Tint::Plain:
        return "background-color: #FFFFFF;";
    }
    return "";
}

// The QPointer turns null by itself when the window is destroyed, so a window that deleted itself
// on closing is not taken for an open one.
QPointer<EnhancedFindWindow>& open_window() {
    static QPointer<EnhancedFindWindow> window;
    return window;
}

// The model has CTCSS tones or DCS codes.
bool model_has_subtone() { return state().mode_ctcss != 0 || state().mode_dcs != 0; }

} // namespace

EnhancedFindWindow::EnhancedFindWindow(Document& doc, qint16 mode, QWidget* parent)
    : QWidget(parent, Qt::Window), doc_(doc), mode_(mode) {
    setFont(QFont(QStringLiteral("Tahoma")));
    setWindowTitle(QStringLiteral("Find: ") + QString::number(mode));
    resize(kWidthPx, kHeightPx);

    view_ = new QTreeWidget(this);
    view_->setRootIsDecorated(false);
    view_->setAllColumnsShowFocus(true);
    // The layout is chosen once, here. The column count then bounds what show_new_hits fills in
    // and what copy_to_clipboard takes.
    const bool records = record_tree_state().dynamic_mode != 0;
    const ListColumn* columns = records ? kRecordColumns : kColumns;
    const int column_count = records ? int(std::size(kRecordColumns)) : int(std::size(kColumns));
    QStringList captions;
    for (int i = 0; i < column_count; ++i)
        captions << QString::fromLatin1(columns[i].caption);
    // Without the test of records this would rename "Channel:", which holds the same index in the
    // other layout.
    if (records && state().modelnumber == kMemoryListModel)
        captions[kGroupColumn] = QStringLiteral("Department:");
    view_->setHeaderLabels(captions);
    for (int i = 0; i < column_count; ++i) {
        double share = columns[i].width;
        if (i == kSubtoneColumn && !model_has_subtone()) share = 0;
        view_->setColumnWidth(i, int(share * kWidthPx));
        view_->setColumnHidden(i, share == 0);
    }
    connect(view_, &QTreeWidget::itemChanged, this, &EnhancedFindWindow::item_changed);
    // A click puts the key of the hit in the window title, the one place where the hidden "Key:"
    // column can be seen.
    connect(view_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (item) setWindowTitle(hits_.item(view_->indexOfTopLevelItem(item)).key);
    });

    auto* row = new QHBoxLayout;
    // An entry with a null slot is connected further down with a lambda. The captions are held by
    // reference, which works because they are constants that outlive this table.
    const struct {
        const QString& caption;
        Tint tint;
        void (EnhancedFindWindow::*slot)();
    } buttons[] = {
        {kDelete, Tint::Data, &EnhancedFindWindow::delete_selected},
        {kUnlock, Tint::Data, &EnhancedFindWindow::unlock_selected},
        {kSelectDups, Tint::Choice, &EnhancedFindWindow::select_dups},
        {kSelectAll, Tint::Choice, nullptr},
        {kUnselectAll, Tint::Choice, nullptr},
        {kCopy, Tint::Data, &EnhancedFindWindow::copy_to_clipboard},
        {kDone, Tint::Plain, nullptr},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setStyleSheet(QString::fromLatin1(tint_style(b.tint)));
        if (b.slot) connect(button, &QPushButton::clicked, this, b.slot);
        row->addWidget(button);
        buttons_ << button;
    }
    connect(button(kSelectAll), &QPushButton::clicked, this, [this] {
        hits_.check_all();
        show_hits();
    });
    connect(button(kUnselectAll), &QPushButton::clicked, this, [this] {
        hits_.uncheck_all();
        show_hits();
    });
    // The flag is set before close(), so a slice that still runs afterwards ends the search
    // instead of going on.
    connect(button(kDone), &QPushButton::clicked, this, [this] {
        find_abort_ = true;
        close();
    });
    // These two belong to the lockout review, and use_lockout_layout shows them again.
    button(kUnlock)->hide();
    button(kSelectAll)->hide();
    if (state().modelnumber == kMemoryListModel) {
        // The memory-list entries of this model are not removable from here yet.
        button(kDelete)->setEnabled(false);
        button(kDelete)->setToolTip(
            QStringLiteral("Deleting is not available for this model's memory lists."));
    }

    progress_ = new QProgressBar(this);
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Search Results:"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setBuddy(view_);
    layout->addWidget(heading);
    layout->addWidget(view_, 1);
    layout->addLayout(row);
    layout->addWidget(progress_);

    // The search waits for the event loop, so the caller can place and show the window first.
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(kSearchDelayMs);
    connect(timer_, &QTimer::timeout, this, &EnhancedFindWindow::run_search);
    timer_->start();
}

// Gives null for an unknown caption. The callers here use the result unchecked, so they may ask
// only for captions of the buttons table, and only once buttons_ is filled.
QPushButton* EnhancedFindWindow::button(const QString& caption) const {
    for (QPushButton* b : buttons_)
        if (b->text() == caption) return b;
    return nullptr;
}

void EnhancedFindWindow::run_search() {
    if (searched_) return;
    // Set before the search starts, and the timer is stopped too, so a direct call and the timer's
    // own call together still give one search.
    searched_ = true;
    timer_->stop();
    const FindSearch search = find_search_for_mode(mode_);
    if (search.run) search.run(doc_, hits_);
    if (mode_ == kLockoutReviewMode) use_lockout_layout();
    // Hits found so far are shown before a tree search starts; its slices then add only the rows
    // that are new.
    show_hits();
    if (search.tree) start_tree_search(*search.tree);
}

EnhancedFindWindow::~EnhancedFindWindow() = default;

void EnhancedFindWindow::start_tree_search(const TreeSearchRequest& request) {
    // The records are tree nodes, not grid rows: the delete has nothing to blank.
    button(kDelete)->setEnabled(false);
    button(kDelete)->setToolTip(
        QStringLiteral("Deleting is not available for the records of this search."));
    const TreeModel* tree = record_tree_state().tree;
    // With no tree there is nothing to search: the bar is hidden and neither tree_search_ nor
    // busy_ is set.
    if (!tree) {
        progress_->hide();
        return;
    }
    tree_search_ = std::make_unique<TreeDupSearch>(*tree, request);
    busy_.emplace();
    QPointer<EnhancedFindWindow> self(this);
    // The first slice is queued rather than called, so run_search returns at once. Having the
    // window as context drops the call if the window is destroyed before.
    QTimer::singleShot(0, this, [self] {
        if (self) self->tree_search_slice();
    });
}

void EnhancedFindWindow::tree_search_slice() {
    // A slice queued before stop_tree_search ran still arrives; it ends here.
    if (!tree_search_) return;
    // A hidden window ends its search too, since each slice would otherwise queue the next until
    // the records ran out.
    if (!isVisible() || find_abort_) {
        stop_tree_search();
        return;
    }
    // One slice does at most kTreeSliceRecords units of work, so 5,000 units need at least three
    // slices with events handled in between.
    const bool more = tree_search_->step(hits_, kTreeSliceRecords);
    // The percentage has to be read before stop_tree_search, which destroys the search object.
    progress_->setValue(tree_search_->percent());
    show_new_hits();
    if (!more) {
        stop_tree_search();
        progress_->hide();
        return;
    }
    QPointer<EnhancedFindWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->tree_search_slice();
    });
}

// Drops the search and the BusyPointer together, so the second lasts just as long as the first. A
// further call finds both empty and does nothing.
void EnhancedFindWindow::stop_tree_search() {
    tree_search_.reset();
    busy_.reset();
}

void EnhancedFindWindow::closeEvent(QCloseEvent* event) {
    stop_tree_search();
    QWidget::closeEvent(event);
}

void EnhancedFindWindow::use_lockout_layout() {
    button(kDelete)->hide();
    button(kSelectDups)->hide();
    button(kUnlock)->show();
    button(kSelectAll)->show();
    setWindowTitle(QStringLiteral("Review LockOut Data:"));
}

// Rebuilds every row. This is needed after a change to existing hits, such as their ticks, because
// show_new_hits leaves rows already in the view as they are.
void EnhancedFindWindow::show_hits() {
    view_->clear();
    show_new_hits();
}

// Adds rows only for hits beyond those in the view: with 100 rows and 130 hits it adds rows 100 to
// 129. Fewer hits than rows means that the list was emptied, so the view starts again.
void EnhancedFindWindow::show_new_hits() {
    if (view_->topLevelItemCount() > hits_.count()) view_->clear();
    // The item is in the view from its creation, so setting its text already signals a change in
    // column 0. Without this flag item_changed would read the box as unticked and clear h.checked
    // before it is used below.
    filling_ = true;
    for (int n = view_->topLevelItemCount(); n < hits_.count(); ++n) {
        const Hit& h = hits_.item(n);
        auto* item = new QTreeWidgetItem(view_);
        item->setText(0, h.text);
        // Sub-item i belongs in column i. Column 0 takes the hit's own text, so the loop starts at
        // 1 and stops at the shorter of the two lists.
        for (int i = 1; i <= kHitSubItems && i < view_->columnCount(); ++i)
            item->setText(i, h.sub[size_t(i)]);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, h.checked ? Qt::Checked : Qt::Unchecked);
        if (h.done) item->setForeground(1, QBrush(Qt::gray));
    }
    filling_ = false;
}

// Carries the user's tick into hits_, which the actions read. The check box sits in column 0, so
// changes elsewhere are ignored.
void EnhancedFindWindow::item_changed(QTreeWidgetItem* item, int column) {
    if (filling_ || column != 0) return;
    const int i = view_->indexOfTopLevelItem(item);
    if (i >= 0 && i < hits_.count()) hits_.item(i).checked = item->checkState(0) == Qt::Checked;
}

// The list is rebuilt before the message appears, so the user sees the result behind it. An empty
// text means no message.
void EnhancedFindWindow::report(const HitActionResult& result) {
    show_hits();
    const QString skipped = skipped_message(result);
    if (!skipped.isEmpty()) prompter().message(skipped);
}

void EnhancedFindWindow::delete_selected() {
    if (!hits_.any_checked()) {
        prompter().message(QStringLiteral("Please select at least one duplicate."));
        return;
    }
    const auto answer = prompter().ask(
        QStringLiteral("Warning: data will be lost!\r\nAre you sure you want to delete this data?"),
        QStringLiteral("Warning"), Prompter::Buttons::YesNo, Prompter::Icon::Critical);
    // Any answer other than Yes leaves the document and the ticks as they were.
    if (answer != Prompter::Answer::Yes) return;
    const HitActionResult result = delete_checked_rows(doc_, hits_);
    if (result.changed > 0) beep();
    // Reported even when nothing changed, so that the user still learns of skipped rows.
    report(result);
}

void EnhancedFindWindow::unlock_selected() { report(unlock_checked_rows(doc_, hits_)); }

void EnhancedFindWindow::select_dups() {
    select_duplicate_hits(hits_);
    show_hits();
}

void EnhancedFindWindow::copy_to_clipboard() {
    if (hits_.empty()) return;
    // With seven columns this gives 5, the "Channel:" sub-item, and with eight it gives 6; the
    // "Key:" column at the end is left out either way.
    const int last_sub = view_->columnCount() - kCopiedTrailing;
    services().clipboard->set_text(hit_list_text(hits_, last_sub));
}

EnhancedFindWindow* reopen_enhanced_find_window(Document& doc, qint16 mode) {
    QPointer<EnhancedFindWindow>& open = open_window();
    if (open) {
        // close() runs closeEvent, which stops a running search, but deletion on close is only
        // queued. The delete destroys the old window at once, before the new one is built.
        open->close();
        delete open.data();
    }
    auto* window = new EnhancedFindWindow(doc, mode);
    // The window owns itself from here on: the returned pointer is dead once the user closes it.
    window->setAttribute(Qt::WA_DeleteOnClose);
    open = window;
    place_on_parent(window);
    window->show();
    set_topmost(window, true);
    return window;
}

} // namespace qurel::tools
