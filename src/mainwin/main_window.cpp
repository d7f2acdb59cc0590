/*
 * Builds the main window's widget tree and switches what it shows; the data stays in the Document,
 * whose grids are read through table models. The constructor creates the panes first, then the
 * menus, navigation and command connections that refer to them. Most of the later methods pass a
 * call on to the navigator or the editing front, several hiding the cell editors before the page
 * changes. The browser width is kept in twips in browser_pos_ and turned into pixels only when the
 * splitter is laid out. Closing passes through closeEvent, which can put off, refuse or accept it.
 */
#include "mainwin/main_window.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_presentation.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/opening_message.h"
#include "mainwin/program_end.h"
#include "mainwin/twips_layout.h"
#include "mainwin/grid_view.h"
#include "mainwin/navigator.h"
#include "mainwin/set_bar.h"
#include "mainwin/settings_page100.h"
#include "mainwin/window_geometry.h"
#include "webservice/exchange_gate.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qurel::mainwin {

namespace {
// Positions in the pages_ stack. build_widgets inserts the pages in ascending order, so each index
// is valid when it is used; a new page needs its insertion in the same order.
constexpr int kChannelPage = 0;
constexpr int kSettingsPage = 1;
constexpr int kLimitPage = 2;
constexpr int kLaterPage = 3;
constexpr int kStripHeight = 30;
} // namespace

// front_ is made in the initializer list because build_widgets already takes its option bar. The
// build calls depend on order: connect_commands looks up actions by key and connects them without
// a null check, so build_menus must have filled actions_ before it.
MainWindow::MainWindow(Document& doc, QWidget* parent)
    : QMainWindow(parent), doc_(doc), front_(this, doc), menus_(*this) {
    build_widgets();
    build_menus();
    build_navigation();
    build_grid_menus();
    connect_commands();
    new ProgramEnd(*this); // (every way out of the program goes through the close below)
    // Save stays available whatever the modified state: the caption's " *" shows that.
    connect(&doc_.notifier, &DocumentNotifier::modified_changed, this,
            [this](bool) { update_caption(); });
    resize(900, 600);
    update_caption();
}

// Clears the global editor form only if it is still this window, so another form registered in the
// meantime stays in place and no pointer to a destroyed window is left behind.
MainWindow::~MainWindow() {
    if (editor_form() == this) set_editor_form(nullptr);
}

void MainWindow::build_widgets() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setChildrenCollapsible(false);

    browser_ = new QWidget(splitter_);
    auto* pane = new QVBoxLayout(browser_);
    pane->setContentsMargins(2, 2, 2, 2);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(tr("Browser:"), browser_);
    auto* close = new QToolButton(browser_);
    close->setText(QStringLiteral("X"));
    close->setToolTip(tr("double click to hide browser"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &MainWindow::hide_browser);
    header->addWidget(title, 1);
    header->addWidget(close);
    pane->addLayout(header);
    tree_ = new QTreeWidget(browser_);
    tree_->setObjectName(QStringLiteral("TreeView1"));
    tree_->setHeaderHidden(true);
    pane->addWidget(tree_, 1);

    auto* work = new QWidget(splitter_);
    auto* column = new QVBoxLayout(work);
    column->setContentsMargins(0, 0, 0, 0);
    bank_tabs_ = new QTabBar(work);
    bank_tabs_->setExpanding(false);
    bank_tabs_->setFocusPolicy(Qt::TabFocus);
    column->addWidget(bank_tabs_);
    pages_ = new QStackedWidget(work);
    column->addWidget(pages_, 1);
    // The layout gives the option bar a new parent, the work pane, so it sits below the page stack
    // and stays there whichever page is shown.
    column->addWidget(front_.editors().option_bar);

    channel_page_ = build_channel_page();
    pages_->insertWidget(kChannelPage, channel_page_);

    settings_page_ = new SettingsPage100(doc_, pages_);
    auto* fips_layout = new QVBoxLayout(settings_page_->fips_frame());
    fips_model_ = new GridTableModel(&doc_.samegrid, this);
    fips_view_ = new GridView(settings_page_->fips_frame());
    fips_view_->setObjectName(QStringLiteral("samegrid"));
    fips_view_->set_grid_model(fips_model_);
    fips_layout->addWidget(fips_view_);
    pages_->insertWidget(kSettingsPage, settings_page_);

    limit_page_ = new QWidget(pages_);
    auto* limits = new QVBoxLayout(limit_page_);
    limits->setContentsMargins(0, 0, 0, 0);
    limit_model_ = new GridTableModel(&doc_.limgrid, this);
    limit_view_ = new GridView(limit_page_);
    limit_view_->setObjectName(QStringLiteral("limgrid"));
    limit_view_->set_grid_model(limit_model_);
    limits->addWidget(limit_view_);
    pages_->insertWidget(kLimitPage, limit_page_);

    auto* later = new QLabel(tr("This page is not available yet."), pages_);
    later->setAlignment(Qt::AlignCenter);
    later_page_ = later;
    pages_->insertWidget(kLaterPage, later_page_);

    // The browser goes in first and the work pane second. uitlijn gives its sizes in that order,
    // and stretch factor 1 for index 1 lets the work pane take the extra width when the window
    // grows.
    splitter_->addWidget(browser_);
    splitter_->addWidget(work);
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);
    connect(splitter_, &QSplitter::splitterMoved, this, &MainWindow::on_splitter_moved);
}

// The channel page: the bank strip (name box), the set bar strip and the bank's grid.
QWidget* MainWindow::build_channel_page() {
    auto* page = new QWidget(pages_);
    auto* rows = new QVBoxLayout(page);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* bank_strip = new QWidget(page);
    bank_strip->setObjectName(QStringLiteral("convset"));
    bank_strip->setFixedHeight(kStripHeight);
    name_box_ = new BankNameBox(doc_, bank_strip, 0);
    // right of the name box and its count: they align the shown bank's name
    auto* align = new AlignButtons(bank_strip);
    align->setObjectName(QStringLiteral("Picture14"));
    place_twips(align, 4200, 120, 960, 315);
    align->on_align = [this](Align how) { align_name_box(*name_box_, how); };
    rows->addWidget(bank_strip);
    set_bar_ = new SetBar(page);
    set_bar_->setObjectName(QStringLiteral("editpic0"));
    set_bar_->setFixedHeight(kStripHeight);
    rows->addWidget(set_bar_);
    // Starts without a grid, as the one channel view serves whichever bank is shown; the FIPS and
    // limit models are bound to their fixed document grids from the start.
    channel_model_ = new GridTableModel(nullptr, this);
    channel_view_ = new GridView(page);
    channel_view_->setObjectName(QStringLiteral("convgrid"));
    channel_view_->set_grid_model(channel_model_);
    rows->addWidget(channel_view_, 1);
    return page;
}

// Null as long as nav_ is unset. The forwarding methods below make no such test, so they may be
// called only once the navigator exists.
QLabel* MainWindow::status_panel(int n) const { return nav_ ? nav_->status().panel(n) : nullptr; }

// While the load timer is pending, the wait text takes precedence and the method returns early, so
// a later call is needed to bring the normal caption back. With edition "E", file "a" and unsaved
// changes the caption is "E - a *"; without a file it is "E *".
void MainWindow::update_caption() {
    const ProgramState& s = state();
    if (timer_load_ && timer_load_->isActive()) {
        setWindowTitle(QStringLiteral("WAIT: Auto Loading File."));
        return;
    }
    QString title = s.file_title.isEmpty() ? s.edition_name
                                           : s.edition_name + QStringLiteral(" - ") + s.file_title;
    if (s.data_modified) title += QStringLiteral(" *");
    setWindowTitle(title);
}

void MainWindow::not_available(const QString& what) {
    prompter().message(what + tr(" is not available yet."));
}

int MainWindow::shown_bank() const { return state().cur_freq_bank; }

// A bank without a grid is ignored. Tabs are numbered one above the banks, so bank 0 selects tab
// 1. The editors are hidden first, while the grid they belong to is still the shown one.
void MainWindow::show_bank(int bank) {
    if (!doc_.convgrid(bank)) return;
    hide_editboxes();
    nav_->select_tab(bank + 1);
}

void MainWindow::hide_editboxes() { front_.hide_editboxes(); }

void MainWindow::apply_bnames() { nav_->apply_bnames(); }

void MainWindow::leeg_status() { nav_->leeg_status(); }

// The qualified name is needed: inside the class, a plain get_wobject would find this member
// instead of the free function that takes the document.
Grid* MainWindow::get_wobject() { return qurel::mainwin::get_wobject(doc_); }

void MainWindow::valideer() { run_valideer(); }

void MainWindow::view_ververs() {
    nav_->pages().view_ververs();
    for (GridView* view : {channel_view_, limit_view_, fips_view_})
        view->apply_sections();
}

void MainWindow::laatzien(const QString& page) {
    hide_editboxes();
    nav_->pages().laatzien(page);
}

void MainWindow::naar_eerste_tab() {
    hide_editboxes();
    nav_->pages().naar_eerste_tab();
}

void MainWindow::update_status() { nav_->update_status(); }

void MainWindow::apply_trunks() { nav_->apply_trunks(); }

// Rebuilds the FIPS grid for the current model. Row 0 holds the captions: model 100 gets 8 rows,
// numbered 1 to 7, and other models get 11, numbered 0 to 9. The column count comes from kWidths,
// so kCaptions must have as many entries.
void MainWindow::setup_samegrid() {
    static constexpr int kWidths[] = {800, 1000, 1500, 800};
    static constexpr const char* kCaptions[] = {"#", "FIPS Code", "Alpha Tag", "LockOut"};
    constexpr int kCaptionHeight = 400;
    const bool model100 = state().modelnumber == 100;
    Grid& g = doc_.samegrid;
    {
        // The inner block ends the redraw hold before the rows are striped and the view takes over
        // the sections.
        RedrawOff redraw_off(g);
        g.clear();
        g.set_size(model100 ? 8 : 11, int(std::size(kWidths)));
        g.set_row_height(0, kCaptionHeight);
        for (int r = 1; r < g.rows(); ++r)
            g.set_text(r, 0, QString::number(model100 ? r : r - 1));
        for (int c = 0; c < g.cols(); ++c) {
            // On model 100 the same_tag column is kept at width 0 rather than removed, so column
            // indexes are the same for all models.
            g.set_col_width(c, (model100 && c == same_tag) ? 0 : kWidths[c]);
            g.set_text(0, c, QString::fromLatin1(kCaptions[c]));
        }
    }
    g_stripe_rows(&g, 0);
    fips_view_->apply_sections();
}

void MainWindow::show_settings_page() { laatzien(QStringLiteral("Configuration")); }

// setChecked does not emit triggered, so the menu command's handler does not run here and the pane
// has to be hidden explicitly. browser_pos_ is untouched, so the pane returns at its old width.
void MainWindow::hide_browser() {
    if (QAction* a = action(QStringLiteral("mnu_browser_0"))) a->setChecked(false);
    if (QAction* a = nav_->view_menu().browser_item()) a->setChecked(false);
    browser_->hide();
    uitlijn();
}

// isHidden, unlike isVisible, is false for a pane whose window has not been shown yet, so the
// sizes can be set before then. The lower bound of 1 keeps the work pane's size positive when the
// window is narrower than the browser position.
void MainWindow::uitlijn() {
    if (!browser_->isHidden())
        splitter_->setSizes(
            {twips_to_px(browser_pos_), std::max(1, width() - twips_to_px(browser_pos_))});
}

// splitter_drop decides the position that is kept for a drag. The comparison is made in pixels, so
// a difference lost in rounding does not move the handle again; only a position that really
// differs is laid out anew.
void MainWindow::on_splitter_moved(int pos) {
    const int twips = px_to_twips(pos);
    browser_pos_ = splitter_drop(twips, px_to_twips(width()));
    if (twips_to_px(browser_pos_) != pos) uitlijn();
}

void MainWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

// An ignored event leaves the window open. When the close is put off, the callback calls close()
// later and this handler runs again from the top.
void MainWindow::closeEvent(QCloseEvent* event) {
    // during a wait the program ends once every wait, web calls broken off, has returned
    if (put_off_until_waits_end(
            this, [this] { close(); }, BreakOff::EveryCall) != CloseWaits::Nothing) {
        event->ignore();
        return;
    }
    // Once query_unload has agreed, closing_ stays set, so a second close event is accepted
    // without asking about saving or storing the settings again. A refusal leaves it false, and
    // the next attempt asks anew.
    if (closing_ || query_unload()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace qurel::mainwin
