/*
 * Turns clicks, keys and menu commands on the browser tree, the tab strip and the menus into page
 * and bank switches, and writes names and status back to those widgets. A bank switch runs through
 * tab_click, reached by the strip's signal or by select_tab, into PageSwitcher, which answers
 * through the hooks set in the constructor. The current bank, page code and model sit in the
 * ProgramState behind state(), shared with the switcher. build_for_model fills tree, tabs and
 * menu, and apply_bnames and update_status refresh what they show.
 */
#include "mainwin/navigator.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "document/trunk_record.h"
#include "mainwin/bank_captions.h"
#include "model/value_lists.h"

#include <QMenu>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>

namespace qurel::mainwin {

Grid* get_wobject(Document& doc) {
    const ProgramState& s = state();
    // The order of the tests matters: tab_klik resets the other bank indices but leaves
    // cur_search_bank, so after a move from the Search tab to a bank tab both are 0 or more and
    // the channel grid has to win.
    if (s.cur_freq_bank >= 0) return doc.convgrid(s.cur_freq_bank);
    if (s.cur_tg_bank >= 0) return doc.trunkgrid(s.cur_tg_bank);
    if (s.cur_search_bank >= 0 && s.lgrid_on) return &doc.limgrid;
    return &doc.samegrid;
}

Navigator::Navigator(Document& doc, PageSurface& surface, ShellHost& host, const NavWidgets& w,
                     QObject* parent)
    : QObject(parent), doc_(doc), host_(host), tree_(w.tree), pages_(doc, surface, host),
      status_(w.status), menu_(w.view_menu, w.setup_menu, w.trunk_menu), tabs_(w.tabs),
      browser_popup_(new QMenu(QStringLiteral("popup_browser"), w.tree)),
      tab_popup_(new QMenu(QStringLiteral("popup_tab"), w.tabs)),
      counts_([this](int bank, int filled_rows) {
          if (bank_nodes_counted())
              tree_.set_text(tree_.bank_key(bank), counted_node_text(doc_, bank, filled_rows));
      }) {
    pages_.hooks.apply_bnames = [this] { apply_bnames(); };
    pages_.hooks.update_status = [this] { update_status(); };
    pages_.hooks.leeg_status = [this] { leeg_status(); };
    pages_.hooks.update_tree = [this](int bank) { update_tree(bank); };
    pages_.hooks.tick_page_items = [this](const QString& c) { menu_.tick_page_items(c); };
    pages_.hooks.untick_bank_items = [this] { menu_.untick_bank_items(); };
    pages_.hooks.select_first_tab = [this](int tab) { select_tab(tab); };

    QObject::connect(w.tree, &QTreeWidget::itemClicked, this, [this] { node_click(); });
    QObject::connect(w.tree, &QTreeWidget::itemDoubleClicked, this,
                     [this] { node_double_click(); });
    // Qt delivers mouse presses to the tree's viewport and key presses to the tree itself, so the
    // filter sits on both.
    w.tree->viewport()->installEventFilter(this);
    w.tree->installEventFilter(this); // Enter on a node acts as its click
    tabs_->installEventFilter(this);
    tabs_->setExpanding(false);
    // The arrow keys on the focused tab strip switch the bank as a click does; a switch
    // from code blocks this signal and runs the click handling itself.
    QObject::connect(tabs_, &QTabBar::currentChanged, this, [this] { tab_click(); });
    wire_menus();
    // Names, empty marks and row counts follow a load, a New or a names change.
    QObject::connect(&doc.notifier, &DocumentNotifier::bank_names_changed, this,
                     [this] { apply_bnames(); });
}

Navigator::~Navigator() = default;

void Navigator::wire_menus() {
    menu_.on_page_item = [this](const QString& c) { view_page_item(c); };
    menu_.on_setup_item = [this](const QString& c) { setup_page_item(c); };
    menu_.on_bank_item = [this](int i) { view_bank_item(i); };
    menu_.on_browser_item = [this](int i) { browser_item(i); };
    // The caption is also the command's key: popup_command compares the same text, so a renamed
    // entry must be changed there too.
    for (const char* caption : {"Edit Banknames", "-", "Copy Bank", "Paste Bank"}) {
        const QString c = QString::fromLatin1(caption);
        if (c == QLatin1String("-")) {
            browser_popup_->addSeparator();
            continue;
        }
        QObject::connect(browser_popup_->addAction(c), &QAction::triggered, this,
                         [this, c] { popup_command(c); });
    }
    QObject::connect(tab_popup_->addAction(QStringLiteral("Edit Banknames")), &QAction::triggered,
                     this, [this] { popup_command(QStringLiteral("Edit Banknames")); });
}

void Navigator::build_for_model() {
    const ProgramState& s = state();
    // While this is clear, tab_klik leaves out its closing update_tree call and browser_item does
    // not open the pane.
    state().tree_built = kFalse;
    tree_.build(s.modelnumber, s.num_banks, s.lgrid_on != 0, doc_.bank_names.data(),
                int(doc_.bank_names.size()));
    while (tabs_->count() > 0)
        tabs_->removeTab(0);
    // The strip's signal is not blocked here: the first tab added becomes current and runs
    // tab_click for bank 0 before the other tabs exist. The offset changes the label alone; with
    // bank_offset 1, index 0 starts as "Bank 1".
    for (int i = 0; i < s.num_banks; ++i)
        tabs_->addTab(QStringLiteral("Bank %1").arg(i + s.bank_offset));
    // Added after the bank tabs, so its index is num_banks, which apply_bnames uses to caption it.
    if (s.lgrid_on) tabs_->addTab(QStringLiteral("Search"));
    menu_.show_for_model(s.trunk_capable != 0, tree_.node(QStringLiteral("CFG-00")) != nullptr,
                         s.lgrid_on != 0);
    menu_.menu_view2(s.num_banks, s.lgrid_on != 0);
    counts_.watch(doc_);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == tree_.view()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            node_click();
            return true;
        }
    }
    if (event->type() != QEvent::MouseButtonPress) return QObject::eventFilter(watched, event);
    auto* me = static_cast<QMouseEvent*>(event);
    if (watched == tabs_) {
        if (me->button() == Qt::RightButton) {
            tab_popup_->popup(me->globalPosition().toPoint());
            return true;
        }
        // A press on the strip does not reach QTabBar; select_tab does the switch, so a click on
        // the current tab runs the handling too. tabAt gives -1 beside the tabs, and index 0
        // becomes tab 1.
        const int index = tabs_->tabAt(me->position().toPoint());
        if (me->button() == Qt::LeftButton && index >= 0) select_tab(index + 1);
        return true;
    }
    // The press is passed on after the menu is raised, so the tree still handles it; Copy Bank and
    // Paste Bank later read the tree's selected key.
    if (me->button() == Qt::RightButton) browser_popup_->popup(me->globalPosition().toPoint());
    return QObject::eventFilter(watched, event);
}

void Navigator::select_tab(int tab) {
    if (tab < 1 || tab > tabs_->count()) return;
    // Unblocked, a real change of tab would run tab_click twice: by the signal and by the call
    // below.
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(tab - 1);
    tab_click();
}

void Navigator::tab_click() {
    const int index = tabs_->currentIndex() + 1;
    if (tabs_->tabText(index - 1) == QLatin1String("Search")) {
        if (!tree_.select(QStringLiteral("SRC-01"))) {
            prompter().message(QStringLiteral("no definde"));
            return;
        }
        QTreeWidgetItem* node = tree_.node(QStringLiteral("SRC-01"));
        QFont f = node->font(0);
        f.setBold(true);
        node->setFont(0, f);
        // tab_klik is not used here: current_page keeps the last bank, and laatzien copies it to
        // cur_search_bank.
        pages_.laatzien(QStringLiteral("Search"));
        return;
    }
    // Set before tab_klik, because its show_grid picks the page by this code.
    state().page_code = QStringLiteral("FREQ");
    pages_.tab_klik(index - 1);
    // tab_klik has already run this once through apply_bnames, but before current_page moved to
    // the new bank, so it has to run again.
    if (names_applied) names_applied(); // the strip's name box shows the new bank
}

void Navigator::apply_bnames() {
    const BankCaptions caps = bank_captions(doc_);
    if (!caps.message.isEmpty()) prompter().message(caps.message);
    // The tab count is checked because a switch during build_for_model gets here with a single tab
    // in place.
    for (int i = 0; i < caps.tabs.size() && i < tabs_->count(); ++i)
        tabs_->setTabText(i, no_mnemonic(caps.tabs[i]));
    for (int i = 0; i < caps.menu_items.size(); ++i)
        menu_.set_bank_caption(i, caps.menu_items[i]);
    for (const auto& [bank, text] : caps.tree)
        tree_.set_text(tree_.bank_key(bank), text);
    if (caps.name_boxes && write_name_box)
        for (int i = 0; i < caps.tabs.size(); ++i)
            write_name_box(i, doc_.bank_names[size_t(i)]);
    // With 10 banks the Search tab is index 10, so it exists only when the strip has at least 11
    // tabs.
    if (!caps.search_tab.isEmpty() && state().num_banks < tabs_->count())
        tabs_->setTabText(state().num_banks, caps.search_tab);
    if (names_applied) names_applied();
}

std::vector<int> Navigator::bank_types() const {
    std::vector<int> types;
    for (const TrunkPanel& p : doc_.trunk_panels)
        types.push_back(p.cmb_type);
    return types;
}

void Navigator::update_status() {
    const ProgramState& s = state();
    if (!s.trunk_capable) return;
    const int b = s.current_page;
    // A bank without a panel skips the status text but still refreshes the tree below. A type
    // outside the list, such as -1, gives an empty text.
    if (b >= 0 && b < int(doc_.trunk_panels.size())) {
        const TrunkPanel& p = doc_.trunk_panels[size_t(b)];
        const QList<ComboItem> types = domain_items(QStringLiteral("300type"));
        status_.update_status(p.cmb_type >= 0 && p.cmb_type < types.size() ? types[p.cmb_type].text
                                                                           : QString(),
                              p.cmb_type, p.chk_closed == 1);
    }
    update_tree(b);
}

void Navigator::update_tree(int bank) {
    const ProgramState& s = state();
    tree_.update_tree(bank, bank_types(), s.num_banks, s.modelnumber);
}

void Navigator::apply_trunks() {
    if (!state().trunk_capable) return;
    // The full qualification is needed: inside the class the plain name finds this member, which
    // hides the document's function. The panels are filled first because update_status reads their
    // type and closed flag.
    qurel::document::apply_trunks(doc_, [this](const QString& t) { status_.set_text(1, t); });
    if (trunks_applied) trunks_applied();
    update_status();
}

} // namespace qurel::mainwin
