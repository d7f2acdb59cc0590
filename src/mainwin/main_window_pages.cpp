// The main window's side of the navigation: which widget shows for which page and bank
// (PageSurface), and the windows, timers and panes the navigation asks for (ShellHost).
#include "mainwin/main_window.h"

#include "core/program_state.h"
#include "core/services.h"
#include "grid/grid_presentation.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/grid_view.h"
#include "mainwin/navigator.h"
#include "mainwin/set_bar.h"
#include "mainwin/settings_page100.h"
#include "rrimport/widgets/import_window.h"
#include "rrsearch/widgets/search_window.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "tools/searcheditor/widgets/search_entry.h"

#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>

namespace qurel::mainwin {

void MainWindow::build_navigation() {
    nav_ = std::make_unique<Navigator>(doc_, *this, *this,
                                       NavWidgets{tree_, bank_tabs_, statusBar(),
                                                  menus_by_title_.value(QStringLiteral("&View")),
                                                  menus_by_title_.value(QStringLiteral("&Setup")),
                                                  menus_by_title_.value(QStringLiteral("&Trunk"))});
    adopt_menu(QStringLiteral("&View"),
               {QStringLiteral("mnu_vw_tab_"), QStringLiteral("mnu_browser_")});
    adopt_menu(QStringLiteral("&Setup"), {QStringLiteral("mnu_setup0_")});
    nav_->names_applied = [this] { name_box_->show_bank(state().current_page); };
    name_box_->on_enter = [this] { apply_bnames(); };
    name_box_->on_caption_dblclick = [this] { nav_->bank_names_command(); };
    name_box_->on_help = [this](const QString& text) { nav_->status().set_text(5, text); };
    front_.status = [this](int panel, const QString& text) {
        nav_->status().set_text(panel, text);
    };
    connect(&front_, &GridEditFront::edit_menu_wanted, this, [this] {
        if (QMenu* m = menus_by_title_.value(QStringLiteral("&Edit"))) {
            m->menuAction()->setVisible(true);
            m->menuAction()->setEnabled(true);
        }
    });
    set_bar_->focus_grid = [this] {
        QTableView* view = front_.view_of(get_wobject());
        if (view && view->isVisible()) view->setFocus();
    };
}

// The grid views the front serves, attached again after their models got a grid.
void MainWindow::attach_views() {
    const int bank = std::max<int>(state().cur_freq_bank, 0);
    if (Grid* g = doc_.convgrid(bank)) {
        if (channel_model_->grid() != g) channel_model_->set_grid(g);
        front_.attach(channel_view_, g, GridKind::Channel, bank);
    }
    front_.attach(fips_view_, &doc_.samegrid, GridKind::Fips, 0);
    if (state().lgrid_on) front_.attach(limit_view_, &doc_.limgrid, GridKind::Limit, 0);
}

void MainWindow::set_pane_visible(PagePane pane, bool visible) {
    if (!visible) return; // the stack shows one page; hiding happens by showing another
    switch (pane) {
    case PagePane::Channels:
    case PagePane::Talkgroups:
        pages_->setCurrentWidget(channel_page_);
        break;
    case PagePane::SearchLimits:
        pages_->setCurrentWidget(limit_page_);
        break;
    case PagePane::Settings100:
        pages_->setCurrentWidget(settings_page_);
        settings_page_->refresh();
        break;
    default:
        pages_->setCurrentWidget(later_page_);
        break;
    }
}

void MainWindow::set_bank_part_visible(BankPart part, int bank, bool visible) {
    if (!visible) return;
    switch (part) {
    case BankPart::ChannelGrid:
    case BankPart::TalkgroupGrid: {
        Grid* g = part == BankPart::ChannelGrid ? doc_.convgrid(bank) : doc_.trunkgrid(bank);
        if (!g) return;
        channel_model_->set_grid(g);
        channel_view_->apply_sections();
        channel_view_->setCurrentIndex(
            channel_model_->index(GridTableModel::model_row(g->row()), g->col()));
        front_.attach(channel_view_, g,
                      part == BankPart::ChannelGrid ? GridKind::Channel : GridKind::Talkgroup,
                      bank);
        break;
    }
    case BankPart::BankStrip:
        name_box_->show_bank(bank);
        break;
    case BankPart::SubBankPanel:
    case BankPart::TrunkPanel:
        // The trunk families' panels are not part of this window yet; their page shows the
        // "not available yet" page.
        break;
    }
}

void MainWindow::set_limit_grid_visible(bool visible) {
    if (visible) limit_view_->apply_sections();
}

void MainWindow::set_editor_strip_visible(int strip, bool visible) {
    if (strip == 0) set_bar_->setVisible(visible);
}

void MainWindow::move_cell_editors(PagePane) {
    // The editors are laid over the cell of the view they open on (on the settings page
    // that is the FIPS view inside its frame); an editor still open closes, committing.
    front_.hide_editboxes();
}

void MainWindow::move_align_buttons(int) {
    // The bank strip's alignment buttons stay beside its one name box, which shows the bank of
    // the page shown (show_bank), so they always act on that bank's name.
}

void MainWindow::wijd_opslaan() {
    const int current = state().cur_freq_bank;
    Grid* shown = doc_.convgrid(current);
    if (current < 0 || !shown) return;
    g_store_col_widths(shown, 0);
    for (int i = 0; i < doc_.bank_grid_count(); ++i)
        if (i != current) g_apply_col_widths(doc_.convgrid(i), 0);
}

void MainWindow::set_edit_menu_enabled(bool enabled) {
    if (QMenu* edit = menus_by_title_.value(QStringLiteral("&Edit")))
        edit->menuAction()->setEnabled(enabled);
}

void MainWindow::set_wheel_timer(bool) {
    // The grid views step with the wheel in their own wheel events; no polling is needed.
}

void MainWindow::focus_window() {
    if (isVisible()) activateWindow();
}

void MainWindow::open_rr_import() { show_rr_import(this, doc_); }

void MainWindow::open_rr_search() { show_rr_search(this, doc_); }

// The tree's search node: the editor of the model (the events dialog on models 137 and 160).
void MainWindow::open_search_editor() { open_search_ranges(this, doc_, SearchEntry::TreeNode); }

void MainWindow::open_search_events() { open_search_ranges(this, doc_, SearchEntry::TreeNode); }

bool MainWindow::edit_bank_names() { return qurel::tools::edit_bank_names(this, doc_); }

void MainWindow::show_browser_pane(bool shown) {
    browser_->setVisible(shown);
    if (QAction* a = action(QStringLiteral("mnu_browser_0"))) a->setChecked(shown);
    if (!shown) splitter_->setSizes({0, width()});
    uitlijn();
}

} // namespace qurel::mainwin
