// The navigation and the pages in the started main window: the tree and the View menu switch
// the bank and the page, and pictures of the bank and settings pages and the search editor of model 100.
#include "window_fixture.h"
#include "support/test_folders.h"

#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "mainwin/navigator.h"
#include "mainwin/settings_page100.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QSplitter>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::mainwin;

namespace {

// One channel view serves the banks in turn, so the tests compare this pointer with convgrid(n) to
// tell which bank's grid the model now holds.
const Grid* shown_grid(const MainWindow& w) { return w.channel_view()->grid_model()->grid(); }

// QVERIFY returns only from this helper: a picture that cannot be saved marks the test failed, but
// the caller still goes on to its next step.
void save_picture(MainWindow& w, const char* name) {
    QVERIFY(w.grab().save(build_file(QString::fromLatin1(name))));
}

} // namespace

class TestWindowNavigation : public QObject {
    Q_OBJECT
private slots:
    void treeAndViewMenuSwitchBankAndPage() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.tree()->isVisible());
        // Node keys count from one and banks from zero: "BNK-006" is bank 5, the same bank that
        // bank_item(5) selects below.
        click_node(w, "BNK-006");
        QCOMPARE(int(state().cur_freq_bank), 5);
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QCOMPARE(shown_grid(w), w.doc().convgrid(5));
        QCOMPARE(w.bank_tabs()->currentIndex(), 5);
        QVERIFY(w.channel_view()->isVisible());
        QCOMPARE(w.bank_name_box()->bank(), 5);

        // Leaves the bank page first, so that the menu item below has to bring the channel view
        // back and not merely keep bank 5.
        click_node(w, "CFG-00");
        QCOMPARE(state().page_code, QStringLiteral("CONFIG"));
        QVERIFY(w.settings_page()->isVisible());
        QVERIFY(!w.channel_view()->isVisible());

        QAction* item6 = w.nav().view_menu().bank_item(5);
        QVERIFY(item6 && item6->isVisible());
        item6->trigger();
        QCOMPARE(int(state().cur_freq_bank), 5);
        QCOMPARE(state().page_code, QStringLiteral("FREQ"));
        QCOMPARE(shown_grid(w), w.doc().convgrid(5));
        QVERIFY(w.channel_view()->isVisible());
        QVERIFY(!w.settings_page()->isVisible());

        // The front follows the bank shown: the editing commands work on its grid.
        QCOMPARE(w.get_wobject(), w.doc().convgrid(5));
        QCOMPARE(w.front().view_of(w.doc().convgrid(5)), w.channel_view());
    }

    void bankNameBoxFollowsTheBank() {
        WindowStart ws;
        MainWindow& w = ws.start();
        // The name is written straight into the document, so apply_bnames() has to run before the
        // window is asked for it.
        w.doc().bank_names[2] = QStringLiteral("Police & Fire");
        w.apply_bnames();
        w.show_bank(2);
        QCOMPARE(w.bank_name_box()->box()->text(), QStringLiteral("Police & Fire"));
        w.show_bank(0);
        // The box shows the name without blanks at its ends, hence the trimmed() on the stored
        // one.
        QCOMPARE(w.bank_name_box()->box()->text(), w.doc().bank_names[0].trimmed());
    }

    // The pictures are not compared with anything; the test fails only if a page or the editor
    // does not show or a file cannot be written.
    void pictures() {
        WindowStart ws;
        MainWindow& w = ws.start();
        w.resize(1100, 640);
        Grid* g = w.doc().convgrid(0);
        g->set_text(1, 1, QStringLiteral("146.5200"));
        g->set_text(1, 2, QStringLiteral("Fire & Rescue"));
        g->set_text(2, 1, QStringLiteral("155.1000"));
        w.apply_bnames();
        w.leeg_status();
        w.show_bank(0);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        save_picture(w, "page-bank.png");
        w.laatzien(QStringLiteral("Configuration"));
        QVERIFY(w.settings_page()->isVisible());
        save_picture(w, "page-settings.png");

        // Model 100 sets its searches in the search range editor, which the tree's "Search"
        // node opens over the window.
        QString picture_error = QStringLiteral("no window opened");
        // Set before the click, because the modal editor holds click_node() until it closes; the
        // timer fires inside the editor's own event loop. The text captured by reference stays "no
        // window opened" if no modal window is up by then.
        QTimer::singleShot(100, [&picture_error] {
            QWidget* editor = QApplication::activeModalWidget();
            if (!editor) return;
            picture_error = editor->grab().save(build_file(u"page-search.png"))
                                ? QString()
                                : QStringLiteral("not saved");
            // Ends the modal loop, which lets click_node() return and the comparison run.
            editor->close();
        });
        click_node(w, "SEDIT-00");
        QCOMPARE(picture_error, QString());
    }
};

// Runs the private slots in the order they are declared; the moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWindowNavigation)
#include "tst_window_navigation.moc"
