// The navigation driven with the mouse: tree nodes, tabs, pop-up menus, Copy and Paste Bank.
#include "nav_fixture.h"

#include <QTest>

namespace {

// Item rectangles are in viewport coordinates, so the click goes to the viewport and not to the
// tree itself. The window must be shown first for the layout to exist. A failed QVERIFY leaves
// only this helper; the calling slot carries on with the failure recorded.
void click_node(NavFixture& f, const QString& key, Qt::MouseButton button = Qt::LeftButton) {
    QTreeWidgetItem* item = f.nav->tree().node(key);
    QVERIFY(item);
    const QPoint at = f.tree->visualItemRect(item).center();
    QTest::mouseClick(f.tree->viewport(), button, {}, at);
}

// The index counts from 0, unlike the argument of select_tab().
void click_tab(NavFixture& f, int index, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(f.tabs, button, {}, f.tabs->tabRect(index).center());
}

// Finds an action by its exact caption and gives null if there is none. Callers trigger the result
// at once, so the caption must exist in the menu.
QAction* popup_action(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

// Lists the indices of all grids flagged visible, so comparing with a single entry also proves
// that no second grid lies on top.
QStringList visible_grids(const Document& doc) {
    QStringList out;
    for (int b = 0; b <= state().num_banks; ++b)
        if (doc.convgrid(b)->visible) out << QString::number(b);
    return out;
}

} // namespace

class TestNavigationClicks : public QObject {
    Q_OBJECT
private slots:
    void clickBankNodeAndTabs() {
        NavFixture f;
        f.window.resize(900, 480);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        click_node(f, "BNK-006");
        QCOMPARE(int(state().current_page), 5);
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QCOMPARE(f.tabs->currentIndex(), 5);
        QCOMPARE(visible_grids(f.doc), QStringList{"5"});
        QVERIFY(f.nav->tree().node("BNK-006")->font(0).bold());

        click_node(f, "CFG-00");
        QCOMPARE(state().page_code, QStringLiteral("CONFIG"));
        QVERIFY(visible_grids(f.doc).isEmpty());

        // The tab that is current already still switches back to its channel page.
        click_tab(f, 5);
        // A tab bar sends no currentChanged for the tab that is already current, so the return to
        // the channel page has to come from the click itself.
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QCOMPARE(visible_grids(f.doc), QStringList{"5"});
        click_tab(f, 2);
        QCOMPARE(int(state().current_page), 2);
        QVERIFY(f.nav->tree().node("BNK-003")->font(0).bold());
        QVERIFY(!f.nav->tree().node("BNK-006")->font(0).bold());

        // Right and middle buttons on a tab switch nothing; the right one opens the pop-up.
        click_tab(f, 7, Qt::MiddleButton);
        QCOMPARE(int(state().current_page), 2);
        QVERIFY(!f.nav->tab_popup()->isVisible());
        click_tab(f, 7, Qt::RightButton);
        QCOMPARE(int(state().current_page), 2);
        QVERIFY(f.nav->tab_popup()->isVisible());
        QCOMPARE(f.nav->tab_popup()->actions().at(0)->text(), QStringLiteral("Edit Banknames"));
        f.nav->tab_popup()->close();
    }

    void doubleClickRefreshesNames() {
        NavFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // A name written straight into the document does not reach tab or tree by itself; the
        // double click has to refresh them, and it does so from a node that is no bank.
        f.doc.bank_names[3] = "Marine";
        const QPoint at = f.tree->visualItemRect(f.nav->tree().node("CFG-00")).center();
        QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(f.tree->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.tabs->tabText(3), QStringLiteral("4: Marine"));
        QCOMPARE(f.nav->tree().text("BNK-004"), QStringLiteral("4: Marine   /Empty"));
    }

    void copyAndPasteBank() {
        NavFixture f;
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.fill_rows(0, 3);
        f.doc.convgrid(2)->set_text(1, 3, "left alone"); // not column 1: counts as empty
        // The target's own row label is remembered, because a paste must replace the channel
        // columns and leave column 0 alone.
        const QString label = f.doc.convgrid(2)->text(1, 0);
        QMenu* popup = f.nav->browser_popup();

        click_node(f, "BNK-001", Qt::RightButton);
        QVERIFY(popup->isVisible());
        popup->close();
        click_node(f, "BNK-001");
        popup_action(popup, "Copy Bank")->trigger();
        click_node(f, "BNK-003");
        // Cleared after the clicks, so the 1 found below comes from the paste.
        state().data_modified = 0;
        popup_action(popup, "Paste Bank")->trigger();
        QVERIFY(f.services.prompter->shown.isEmpty()); // empty target: no question
        QCOMPARE(f.doc.convgrid(2)->text(3, 1), QStringLiteral("151.003"));
        QCOMPARE(f.doc.convgrid(2)->text(1, 0), label);
        QCOMPARE(int(state().data_modified), 1);
        QCOMPARE(visible_grids(f.doc), QStringList{"2"}); // no stacked grids
        QCOMPARE(f.nav->tree().text("BNK-003"), QStringLiteral("3: Bank 3   #: 3"));
        // After a paste the target goes back to -1 while the copied bank is kept, which is what
        // lets the next paste work without a new copy.
        QCOMPARE(f.nav->clipboard().paste_bank, -1);

        // Pasting again elsewhere needs no new copy; a filled target asks first.
        f.fill_rows(4, 1);
        // 160.000 differs from the 151.001 in the source, so the cell shows whether the paste went
        // through.
        f.doc.convgrid(4)->set_text(1, 1, "160.000");
        click_node(f, "BNK-005");
        // The answer is queued before the trigger, because the question is asked and answered
        // while the action runs.
        f.services.prompter->answers.enqueue(Prompter::Answer::No);
        popup_action(popup, "Paste Bank")->trigger();
        QCOMPARE(f.services.prompter->texts(), QStringList{"Bank not empty. Ok to overwrite?"});
        QCOMPARE(f.doc.convgrid(4)->text(1, 1), QStringLiteral("160.000"));
        f.services.prompter->answers.enqueue(Prompter::Answer::Yes);
        popup_action(popup, "Paste Bank")->trigger();
        QCOMPARE(f.doc.convgrid(4)->text(1, 1), QStringLiteral("151.001"));

        // A non-bank node keeps the copied bank; the root clears it.
        click_node(f, "SEDIT-00");
        f.host.calls.clear();
        popup_action(popup, "Copy Bank")->trigger();
        // Bank index 0 is BNK-001, copied at the start; -1 means that no bank is held.
        QCOMPARE(f.nav->clipboard().copy_bank, 0);
        click_node(f, "BNK-00");
        popup_action(popup, "Copy Bank")->trigger();
        QCOMPARE(f.nav->clipboard().copy_bank, -1);
    }

    void browserItems() {
        NavFixture f;
        QAction* browser = f.nav->view_menu().browser_item();
        QVERIFY(browser->isChecked());
        browser->trigger();
        QVERIFY(!browser->isChecked());
        browser->trigger();
        QVERIFY(browser->isChecked());
        // Unticking hides the pane and ticking shows it again, each reported to the host once and
        // in that order.
        QCOMPARE(f.host.calls, QStringList({"pane_off", "pane_on"}));

        // "Resize GridWidth" fits the shown bank's columns to their texts.
        f.nav->select_tab(2);
        Grid* g = f.doc.convgrid(1);
        g->set_text(1, 1, "A rather long text in the frequency column");
        // Measured after the long text is set, so the growth belongs to the menu item and not to
        // the text change.
        const int before = g->col_width(1);
        f.nav->view_menu().resize_item()->trigger();
        QVERIFY(g->col_width(1) > before);
    }
};

QTEST_MAIN(TestNavigationClicks)
#include "tst_navigation_clicks.moc"
