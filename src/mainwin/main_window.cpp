#include "mainwin/main_window.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_presentation.h"
#include "grid/grid_validation.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "mainwin/window_geometry.h"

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
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kStatusPanels = 5;
constexpr int kChannelPage = 0;
constexpr int kSettingsPage = 1;
} // namespace

MainWindow::MainWindow(Document& doc, QWidget* parent) : QMainWindow(parent), doc_(doc) {
    build_widgets();
    build_menus();
    connect_commands();
    connect(&doc_.notifier, &DocumentNotifier::modified_changed, this, [this](bool modified) {
        update_caption();
        if (QAction* save = action(QStringLiteral("mnu_save_0"))) save->setEnabled(modified);
    });
    connect(&doc_.notifier, &DocumentNotifier::bank_names_changed, this, &MainWindow::apply_bnames);
    resize(900, 600);
    update_caption();
}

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
    auto* tree = new QLabel(tr("The navigation tree is not available yet."), browser_);
    tree->setWordWrap(true);
    tree->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    pane->addWidget(tree, 1);

    auto* work = new QWidget(splitter_);
    auto* column = new QVBoxLayout(work);
    column->setContentsMargins(0, 0, 0, 0);
    bank_tabs_ = new QTabBar(work);
    bank_tabs_->setExpanding(false);
    bank_tabs_->setFocusPolicy(Qt::TabFocus);
    column->addWidget(bank_tabs_);
    pages_ = new QStackedWidget(work);
    column->addWidget(pages_, 1);

    channel_model_ = new GridTableModel(nullptr, this);
    channel_view_ = new GridView(pages_);
    channel_view_->setObjectName(QStringLiteral("convgrid"));
    channel_view_->set_grid_model(channel_model_);
    pages_->insertWidget(kChannelPage, channel_view_);

    auto* settings = new QWidget(pages_);
    auto* settings_rows = new QHBoxLayout(settings);
    auto* lists_box = new QGroupBox(tr("General Settings:"), settings);
    auto* lists = new QFormLayout(lists_box);
    const QStringList captions = {tr("Priority mode:"), tr("Priority subtone:"), tr("LED colour:"),
                                  tr("Dimmer:")};
    for (const QString& caption : captions) {
        auto* combo = new QComboBox(lists_box);
        settings_lists_ << combo;
        lists->addRow(caption, combo);
    }
    settings_rows->addWidget(lists_box);
    auto* fips_box = new QGroupBox(tr("FIPS (PRO-series):"), settings);
    auto* fips_layout = new QVBoxLayout(fips_box);
    fips_model_ = new GridTableModel(&doc_.samegrid, this);
    fips_view_ = new GridView(fips_box);
    fips_view_->setObjectName(QStringLiteral("samegrid"));
    fips_view_->set_grid_model(fips_model_);
    fips_layout->addWidget(fips_view_);
    settings_rows->addWidget(fips_box, 1);
    pages_->insertWidget(kSettingsPage, settings);

    splitter_->addWidget(browser_);
    splitter_->addWidget(work);
    splitter_->setStretchFactor(1, 1);
    setCentralWidget(splitter_);
    connect(splitter_, &QSplitter::splitterMoved, this, &MainWindow::on_splitter_moved);
    connect(bank_tabs_, &QTabBar::currentChanged, this, &MainWindow::show_bank);

    for (int i = 0; i < kStatusPanels; ++i) {
        auto* panel = new QLabel(statusBar());
        status_panels_ << panel;
        statusBar()->addWidget(panel, i == kStatusPanels - 1 ? 1 : 0);
    }
}

QLabel* MainWindow::status_panel(int n) const {
    return (n >= 1 && n <= status_panels_.size()) ? status_panels_[n - 1] : nullptr;
}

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

void MainWindow::show_bank(int bank) {
    Grid* grid = doc_.convgrid(bank);
    if (!grid) return;
    if (channel_model_->grid() && channel_model_->grid() != grid) wijd_opslaan();
    state().cur_freq_bank = qint16(bank);
    state().page_code = QStringLiteral("FREQ");
    channel_model_->set_grid(grid);
    channel_view_->setCurrentIndex(
        channel_model_->index(GridTableModel::model_row(grid->row()), grid->col()));
    pages_->setCurrentIndex(kChannelPage);
    if (bank_tabs_->currentIndex() != bank && bank < bank_tabs_->count()) {
        const QSignalBlocker block(bank_tabs_);
        bank_tabs_->setCurrentIndex(bank);
    }
}

void MainWindow::wijd_opslaan() {
    const int current = state().cur_freq_bank;
    Grid* shown = doc_.convgrid(current);
    if (current < 0 || !shown) return;
    g_store_col_widths(shown, 0);
    for (int i = 0; i < doc_.bank_grid_count(); ++i)
        if (i != current) g_apply_col_widths(doc_.convgrid(i), 0);
}

void MainWindow::hide_editboxes() {
    if (Grid* g = doc_.convgrid(state().cur_freq_bank)) g->set_redraw(true);
    if (QLabel* p = status_panel(1)) p->clear();
}

void MainWindow::apply_bnames() {
    const ProgramState& s = state();
    for (int i = 0; i < bank_tabs_->count() && i < int(doc_.bank_names.size()); ++i)
        bank_tabs_->setTabText(i, doc_.bank_names[size_t(i)]);
    Q_UNUSED(s);
}

void MainWindow::leeg_status() {
    for (QLabel* p : status_panels_)
        p->clear();
}

Grid* MainWindow::get_wobject() {
    const ProgramState& s = state();
    if (s.cur_freq_bank >= 0 && doc_.convgrid(s.cur_freq_bank))
        return doc_.convgrid(s.cur_freq_bank);
    if (s.cur_tg_bank >= 0 && doc_.trunkgrid(s.cur_tg_bank)) return doc_.trunkgrid(s.cur_tg_bank);
    return &doc_.samegrid;
}

void MainWindow::valideer() {
    for (int i = 0; i < doc_.bank_grid_count(); ++i)
        g_validate_grid(doc_.convgrid(i));
    if (QLabel* p = status_panel(1)) p->setText(tr("Validate Ok"));
}

void MainWindow::view_ververs() { channel_view_->apply_sections(); }

void MainWindow::laatzien(const QString& page) {
    if (page == QLatin1String("Frequencies"))
        show_bank(std::max<int>(state().cur_freq_bank, 0));
    else
        not_available(tr("The page \"%1\"").arg(page));
}

void MainWindow::naar_eerste_tab() { show_bank(0); }

void MainWindow::update_status() {
    if (QLabel* p = status_panel(2)) p->setText(state().file_title);
}

void MainWindow::apply_trunks() {} // model 100 has no trunk systems

void MainWindow::setup_samegrid() {
    static constexpr int kWidths[] = {800, 1000, 1500, 800};
    static constexpr const char* kCaptions[] = {"#", "FIPS Code", "Alpha Tag", "LockOut"};
    constexpr int kCaptionHeight = 400;
    const bool model100 = state().modelnumber == 100;
    Grid& g = doc_.samegrid;
    {
        RedrawOff redraw_off(g);
        g.clear();
        g.set_size(model100 ? 8 : 11, int(std::size(kWidths)));
        g.set_row_height(0, kCaptionHeight);
        for (int r = 1; r < g.rows(); ++r)
            g.set_text(r, 0, QString::number(model100 ? r : r - 1));
        for (int c = 0; c < g.cols(); ++c) {
            g.set_col_width(c, (model100 && c == same_tag) ? 0 : kWidths[c]);
            g.set_text(0, c, QString::fromLatin1(kCaptions[c]));
        }
    }
    g_stripe_rows(&g, 0);
    fips_view_->apply_sections();
}

void MainWindow::show_settings_page() {
    state().cur_freq_bank = -1;
    state().page_code = QStringLiteral("CONFIG");
    pages_->setCurrentIndex(kSettingsPage);
}

void MainWindow::hide_browser() {
    if (QAction* a = action(QStringLiteral("mnu_browser_0"))) a->setChecked(false);
    browser_->hide();
    uitlijn();
}

void MainWindow::uitlijn() {
    if (!browser_->isHidden())
        splitter_->setSizes(
            {twips_to_px(browser_pos_), std::max(1, width() - twips_to_px(browser_pos_))});
}

void MainWindow::on_splitter_moved(int pos) {
    const int twips = px_to_twips(pos);
    browser_pos_ = splitter_drop(twips, px_to_twips(width()));
    if (twips_to_px(browser_pos_) != pos) uitlijn();
}

void MainWindow::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }

void MainWindow::closeEvent(QCloseEvent* event) {
    if (closing_ || query_unload()) {
        closing_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}
