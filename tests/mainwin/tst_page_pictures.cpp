// Pictures of the bank page of model 100 and of a trunk family's settings panels, put
// together from the components the main window holds.
#include "nav_fixture.h"
#include "support/test_folders.h"

#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/set_bar.h"
#include "mainwin/trunk_panels.h"

#include <QDir>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::mainwin;

// The slots check little beyond a successful save; the pictures written by build_file() are there
// to be looked at.
class TestPagePictures : public QObject {
    Q_OBJECT
private slots:
    void bankPage() {
        NavFixture f;
        f.fill_rows(0, 3);
        f.fill_rows(3, 1);
        f.doc.convgrid(0)->set_text(1, 2, "Fire & Rescue");
        f.doc.bank_names[1] = "Police & Fire";
        f.window.resize(960, 560);
        // No layout is used, so the pieces are placed by hand and must not overlap: the name strip
        // ends at 66, the set bar runs from 70 to 100 and the table starts at 104.
        f.tabs->setGeometry(220, 4, 730, 28);
        f.tree->setGeometry(4, 4, 210, 520);
        f.status->setGeometry(0, 530, 960, 26);
        QWidget strip(&f.window);
        strip.setGeometry(220, 36, 600, 30);
        BankNameBox name(f.doc, &strip, 0);
        // The callback holds a reference to the name box, which is destroyed before the fixture,
        // so it must not run once the slot is leaving.
        f.nav->names_applied = [&] { name.show_bank(state().current_page); };
        SetBar bar(&f.window);
        bar.setGeometry(220, 70, 600, 30);
        bar.show_values({"On", "Off"});
        GridTableModel model(f.doc.convgrid(1));
        QTableView view(&f.window);
        view.setModel(&model);
        view.setGeometry(220, 104, 730, 420);
        f.nav->select_tab(2);
        // Tab 2 is bank index 1. The box shows a single "&", unlike tab and menu texts, where it
        // is doubled.
        QCOMPARE(name.box()->text(), QStringLiteral("Police & Fire"));
        f.nav->select_tab(1);
        // Nothing here ties the table to the tabs, so the model, created on bank 1's grid, is
        // moved to the current bank by hand.
        model.set_grid(f.doc.convgrid(state().current_page));
        f.nav->leeg_status();
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QVERIFY(f.window.grab().save(build_file(u"page-bank.png")));
    }

    void trunkPanels() {
        FakeServices services;
        Document doc;
        NavFixture::start_model(doc, 300);
        QWidget page;
        page.resize(800, 540);
        TrunkBankPanels panels(doc, 0, &page);
        // The three parts are shown one by one before the page is grabbed.
        for (QWidget* w : {panels.strip(), panels.sub_banks(), panels.trunk_system()})
            w->show();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.grab().save(build_file(u"page-trunk.png")));
    }
};

QTEST_MAIN(TestPagePictures)
#include "tst_page_pictures.moc"
