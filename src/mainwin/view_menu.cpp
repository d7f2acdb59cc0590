/*
 * Builds the menu items from fixed tables and turns each click into a call of one of four
 * handlers, passing a caption or an index. The handlers are looked up at the moment of the click,
 * so they may be set after construction, and an unset one makes the click do nothing. The
 * remaining methods only change visibility, ticks and captions of the items built here.
 */
#include "mainwin/view_menu.h"

#include "mainwin/bank_captions.h"

#include <QMenu>

namespace qurel::mainwin {

namespace {

// The order is shared: show_for_model pairs its flags with these positions, and the Setup menu
// takes the first four.
constexpr const char* kPageCaptions[ViewMenu::kPageItems] = {
    "Frequencies", "TalkGroups", "Settings", "Configuration", "Search Limits"};

// The Trunk menu's items and the View page command each runs.
struct TrunkItem {
    const char* caption;
    const char* page;
};
constexpr TrunkItem kTrunkItems[] = {{"Setup TalkGroups", "TalkGroups"},
                                     {"Setup Trunk Settings", "Settings"}};

QAction* checkable(QMenu* menu, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    return a;
}

} // namespace

// The click lambdas capture this, while their connections end with the actions, not with this
// object. It therefore has to stay at the same address for as long as the actions can be clicked.
ViewMenu::ViewMenu(QMenu* view, QMenu* setup, QMenu* trunk) {
    for (int i = 0; i < kPageItems; ++i) {
        const QString caption = QString::fromLatin1(kPageCaptions[i]);
        QAction* a = checkable(view, caption);
        QObject::connect(a, &QAction::triggered, a, [this, caption] {
            if (on_page_item) on_page_item(caption);
        });
        page_ << a;
        if (setup && i < kSetupItems) {
            QAction* s = checkable(setup, caption);
            QObject::connect(s, &QAction::triggered, s, [this, caption] {
                if (on_setup_item) on_setup_item(caption);
            });
            setup_ << s;
        }
    }
    page_[0]->setChecked(true);
    // setup_ is empty exactly when no Setup menu was given, so this also guards the use of setup.
    if (!setup_.isEmpty()) {
        setup_[0]->setChecked(true);
        setup->addSeparator();
    }
    view->addSeparator();
    for (int i = 0; i < kBankItems; ++i) {
        QAction* a = checkable(view, i == kSearchBanksItem ? QStringLiteral("Search Banks")
                                                           : QStringLiteral("Bank %1").arg(i + 1));
        QObject::connect(a, &QAction::triggered, a, [this, i] {
            if (on_bank_item) on_bank_item(i);
        });
        banks_ << a;
    }
    banks_[0]->setChecked(true);
    view->addSeparator();
    browser_ = checkable(view, QStringLiteral("Browser"));
    browser_->setChecked(true);
    resize_ = view->addAction(QStringLiteral("Resize GridWidth"));
    QObject::connect(browser_, &QAction::triggered, browser_, [this] {
        if (on_browser_item) on_browser_item(0);
    });
    QObject::connect(resize_, &QAction::triggered, resize_, [this] {
        if (on_browser_item) on_browser_item(1);
    });
    if (trunk)
        for (const TrunkItem& t : kTrunkItems) {
            QAction* a = trunk->addAction(QString::fromLatin1(t.caption));
            const QString page = QString::fromLatin1(t.page);
            // Runs the same handler as the View page items, so "Setup TalkGroups" arrives there as
            // "TalkGroups".
            QObject::connect(a, &QAction::triggered, a, [this, page] {
                if (on_page_item) on_page_item(page);
            });
            trunk_ << a;
        }
}

void ViewMenu::show_for_model(bool has_trunk, bool has_config, bool lgrid_on) {
    const bool shown[kPageItems] = {true, has_trunk, has_trunk, has_config, lgrid_on};
    for (int i = 0; i < kPageItems; ++i)
        page_[i]->setVisible(shown[i]);
    for (QAction* a : std::as_const(setup_))
        a->setVisible(has_trunk);
    for (QAction* a : std::as_const(trunk_))
        a->setVisible(has_trunk);
}

void ViewMenu::menu_view2(int num_banks, bool lgrid_on) {
    // With 10 banks, items 0 to 9 show and 10 to 20 hide; above 20 banks the visibility stays as
    // it was.
    if (num_banks <= kSearchBanksItem)
        for (int i = 0; i < kBankItems; ++i)
            banks_[i]->setVisible(i < num_banks);
    // Has to come after the loop, which hides "Search Banks" for any count up to 20.
    if (lgrid_on) banks_[kSearchBanksItem]->setVisible(true);
}

// setChecked does not emit triggered, so ticking from code never calls the page handlers. A
// caption that matches no entry clears the ticks of the items visited.
void ViewMenu::tick_page_items(const QString& caption) {
    const QString wanted = caption.trimmed();
    // std::min also copes with an empty setup_ when there is no Setup menu.
    for (QList<QAction*>* items : {&setup_, &page_})
        for (int i = 0; i < std::min(int(items->size()), kSetupItems); ++i)
            (*items)[i]->setChecked(QString::fromLatin1(kPageCaptions[i]).trimmed() == wanted);
}

void ViewMenu::untick_bank_items() {
    for (QAction* a : std::as_const(banks_))
        a->setChecked(false);
}

void ViewMenu::set_bank_caption(int item, const QString& caption) {
    // Item 20 is excluded, so "Search Banks" keeps its text. QAction reads '&' as a shortcut mark,
    // hence no_mnemonic for bank names.
    if (item >= 0 && item < kSearchBanksItem) banks_[item]->setText(no_mnemonic(caption));
}

} // namespace qurel::mainwin
