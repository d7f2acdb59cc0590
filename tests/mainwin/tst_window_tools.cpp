// The tool windows as the started main window opens them: from their menu items, the tree and
// the command bar, modal ones closed as the user closes them; and a channel list mapped in
// the CSV mapper pasted into bank 2.
#include "controls/candy_button.h"
#include "grid/grid_access.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/command_bar.h"
#include "mainwin/grid_view.h"
#include "mainwin/navigator.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "support/grid_cells.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "tools/channeltools/widgets/easy_fill_window.h"
#include "tools/channeltools/widgets/splash_window.h"
#include "tools/csvmapper/widgets/csv_mapper_window.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::controls;
using namespace qurel::tools;
using namespace qurel::mainwin;

namespace {

// Runs the step and returns the titles of the windows it opened: a modal one is closed as
// the user would close it, a modeless one is closed after.
QStringList windows_opened(const std::function<void()>& step) {
    // Windows already standing, the main window among them, are kept apart here so that the sweep
    // after the step neither reports nor closes them.
    QSet<QWidget*> before;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible()) before.insert(t);
    QStringList titles;
    QTimer closer;
    closer.setInterval(20);
    // A modal window runs its own event loop inside step(), which does not return until that
    // window is closed. The timer fires in that loop and closes whatever modal window is active.
    // One window goes per tick, so a second modal window opened after the first is taken by a
    // later tick.
    QObject::connect(&closer, &QTimer::timeout, [&titles] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            titles << m->windowTitle();
            m->close();
        }
    });
    closer.start();
    step();
    closer.stop();
    // Modeless windows are still open once the step has returned. Their titles follow the modal
    // ones in the list, so first() and value(0) give the modal window closed first if there was
    // one.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && !before.contains(t) && t->isWindow()) {
            titles << t->windowTitle();
            t->close();
        }
    return titles;
}

} // namespace

// Each test builds its own WindowStart and so works on a freshly started main window. Its fakes
// take the place of the message prompter, the file chooser and the clipboard, which lets a test
// read or queue what a user would see or choose. Tests that open a modal window have to arrange
// its closing beforehand, because the call that opens it blocks until then.
class TestWindowTools : public QObject {
    Q_OBJECT
private slots:
    void menuItemsOpenTheirWindows_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        // Holds only the start of the window title: the test compares with startsWith(), so a
        // title may go on after it.
        QTest::addColumn<QString>("window");
        QTest::newRow("import csv") << "&File"
                                    << "Import CSV" << kCsvMapperCaption;
        QTest::newRow("print") << "&File"
                               << "&Print"
                               << "Let's Print...";
        QTest::newRow("easy fill") << "&Options"
                                   << "Easy Fill Channels"
                                   << "Easy Fill Current Bank:";
        QTest::newRow("bank names") << "&Setup"
                                    << "&Bank Names"
                                    << "Setup Banks: (software only!)";
        QTest::newRow("memory manager") << "&Edit"
                                        << "Copy/Move/Swap Banks"
                                        << "Edit Memory Banks";
        QTest::newRow("find") << "&Edit"
                              << "Find"
                              << "Find/Replace Data";
        QTest::newRow("search ranges") << "&Setup"
                                       << "Search &Range(s)"
                                       << "Search Range Editor (for US models only):";
        QTest::newRow("software options") << "&Setup"
                                          << "Software &Options"
                                          << "Software Setup:";
        QTest::newRow("converter") << "&Tools"
                                   << "&DEC HEX Converter"
                                   << "DEC HEX converter";
    }
    void menuItemsOpenTheirWindows() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QString, window);
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAction* item = menu_item(w, menu, caption);
        // The null check comes first, so a caption missing from the menu fails with its name
        // instead of being dereferenced.
        QVERIFY2(item && item->isVisible(), qPrintable(caption));
        // trigger() runs the item's handler at once, so a modal window blocks inside this call
        // until the timer in windows_opened() closes it.
        const QStringList opened = windows_opened([item] { item->trigger(); });
        // Has to stand before first(), which may not be called on an empty list.
        QVERIFY2(!opened.isEmpty(), qPrintable(caption));
        QVERIFY2(opened.first().startsWith(window), qPrintable(opened.join(" | ")));
        // An opened window is not enough: the item must not have told the user that something is
        // not available either.
        QVERIFY(ws.fakes.prompter->texts().filter("not available").isEmpty());
    }

    // The tree's RadioReference and search nodes and the bar's "RR" button open their windows.
    void treeAndBarOpenTheWebWindows() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The node is scrolled into view first because visualItemRect() is in viewport coordinates
        // and the click must land in the visible part. QVERIFY leaves only the lambda here; the
        // caller's check on the opened titles still runs.
        auto click_node = [&w](const char* key) {
            QTreeWidgetItem* node = w.nav().tree().node(QString::fromLatin1(key));
            QVERIFY(node);
            w.tree()->scrollToItem(node);
            QTest::mouseClick(w.tree()->viewport(), Qt::LeftButton, {},
                              w.tree()->visualItemRect(node).center());
        };
        // value(0) gives an empty string when no window opened, so the comparison fails cleanly.
        QCOMPARE(windows_opened([&] { click_node("RAR-01"); }).value(0),
                 QStringLiteral("RadioReference Import"));
        const QString search = QStringLiteral("RadioReference USA Search build 005");
        // Without a stored account the search brings the import window for the log-in too.
        QVERIFY(windows_opened([&] { click_node("RAR-02"); }).contains(search));
        // The Tools item (shown once an account is stored) opens the same window.
        QVERIFY(windows_opened([&] { w.action("mnu_tools1_3")->trigger(); }).contains(search));
        QCOMPARE(windows_opened([&] { click_node("SEDIT-00"); }).value(0),
                 QStringLiteral("Search Range Editor (for US models only):"));
        CandyButton* rr = w.command_bar()->button(30);
        QVERIFY(rr);
        // Switched on by the test itself, so the click does not depend on the state the start left
        // the button in.
        rr->set_Enabled(true);
        QCOMPARE(windows_opened([&] {
                     QTest::mouseClick(rr, Qt::LeftButton, {}, rr->rect().center());
                 }).value(0),
                 QStringLiteral("RadioReference Import"));
    }

    // A double-click on the bank label opens the bank names; what "Ok" stores shows in the
    // tree, the tabs and the name box.
    void bankLabelRenamesTheBanks() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Set up before the double-click, which blocks in the modal window's event loop; the timer
        // fires inside that loop. If another window or none is active, nothing is typed and the
        // comparisons below fail.
        QTimer::singleShot(100, [] {
            auto* names = qobject_cast<BankNamesWindow*>(QApplication::activeModalWidget());
            if (!names) return;
            // Name boxes count from 0, so box 1 is bank 2: the same bank is bank_names[1], tab 1
            // and tree node BNK-002.
            names->name_box(1)->setText(QStringLiteral("Fire"));
            QTest::mouseClick(names->ok_button(), Qt::LeftButton);
        });
        QLabel* label = w.bank_name_box()->caption_label();
        QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
        QCOMPARE(w.doc().bank_names[1], QStringLiteral("Fire"));
        QCOMPARE(w.bank_tabs()->tabText(1), QStringLiteral("2: Fire"));
        QVERIFY(w.nav().tree().node(QStringLiteral("BNK-002"))->text(0).startsWith("2: Fire"));
    }

    // The bank strip's alignment buttons, right of the name box: found by their tool tips as
    // the accessibility bus names them, clicked or pressed from the keyboard, they align the
    // shown bank's name as typing would change it, and mark the document changed only where
    // the name changed. An empty name aligned right is the full width of blanks.
    void bankStripAlignButtons_data() {
        QTest::addColumn<QString>("typed"); // null: the name as the start left it
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("changed");
        // The three leading blanks must not add to the result. The name field is 16 wide and "Bank
        // 1" takes 6, so aligned right it gets 16 - 6 = 10 blanks in front, centred 10 / 2 = 5
        // with none added behind, and aligned left none.
        const QString typed = QStringLiteral("   Bank 1");
        QTest::newRow("right, clicked")
            << typed << "Align Right" << false << QString(10, ' ') + "Bank 1" << true;
        QTest::newRow("centre, clicked")
            << typed << "Align Center" << false << QString(5, ' ') + "Bank 1" << true;
        QTest::newRow("left, from the keyboard")
            << typed << "Align Left" << true << "Bank 1" << true;
        // A null string skips the typing step, so the button meets the name as loaded. It is
        // already aligned left, and the click must not count as a change.
        QTest::newRow("left right after the start")
            << QString() << "Align Left" << false << "Bank 1" << false;
        QTest::newRow("left, from the keyboard, right after the start")
            << QString() << "Align Left" << true << "Bank 1" << false;
        QTest::newRow("right on a name aligned right")
            << QString(10, ' ') + "Bank 1"
            << "Align Right" << false << QString(10, ' ') + "Bank 1" << false;
        // "" is empty but not null, so the box really is emptied. With no text, right gives all 16
        // blanks and centre half of them, 8.
        QTest::newRow("right on an emptied box")
            << ""
            << "Align Right" << false << QString(16, ' ') << true;
        QTest::newRow("centre on an emptied box")
            << ""
            << "Align Center" << false << QString(8, ' ') << true;
        QTest::newRow("left on an emptied box") << ""
                                                << "Align Left" << false << "" << false;
    }
    void bankStripAlignButtons() {
        QFETCH(QString, typed);
        QFETCH(QString, tip);
        QFETCH(bool, keyboard);
        QFETCH(QString, name);
        QFETCH(bool, changed);
        WindowStart ws;
        MainWindow& w = ws.start();
        w.show_bank(0);
        QLineEdit* box = w.bank_name_box()->box();
        // isNull() and not isEmpty(): the rows with an emptied box must still go through the
        // typing.
        if (!typed.isNull()) {
            box->setText(typed);
            // setText() does not emit textEdited, which Qt keeps for edits by the user, so the
            // signal is sent by hand to reach the code that handles typing.
            Q_EMIT box->textEdited(box->text());
            // Typing may mark the document changed; clearing the mark leaves only the button's own
            // effect to be measured.
            state().data_modified = 0;
        }
        QCOMPARE(int(state().data_modified), 0);
        // Kept for the rows that change nothing: there the title must read the same after the
        // click.
        const QString title = w.windowTitle();
        QToolButton* button = nullptr;
        // Tool tip and accessible name must both match, so a button that shows its tip but lacks
        // the name on the accessibility side is not found and the test fails.
        for (QToolButton* b : w.findChildren<QToolButton*>())
            if (b->isVisible() && b->toolTip() == tip &&
                QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name) == tip)
                button = b;
        QVERIFY(button);
        // Both points are mapped to the main window, since positions inside different parents
        // cannot be compared directly. The button must start beyond the box's right edge.
        QVERIFY(button->mapTo(&w, QPoint()).x() > box->mapTo(&w, QPoint(box->width(), 0)).x());
        // Key events need the focus, and a widget has it only in the active window, so the window
        // is activated before the button is focused. Space then presses the button.
        if (keyboard) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Document, box and length label must agree. An emptied box aligned right, for instance,
        // holds 16 blanks and its label reads "16".
        QCOMPARE(w.doc().bank_names[0], name);
        QCOMPARE(box->text(), name);
        QCOMPARE(w.bank_name_box()->length_label()->text(), QString::number(name.size()));
        QCOMPARE(int(state().data_modified), int(changed));
        // Lets pending events run before the title is read.
        QCoreApplication::processEvents();
        if (changed)
            QVERIFY2(w.windowTitle().endsWith(u'*'), qPrintable(w.windowTitle()));
        else
            QCOMPARE(w.windowTitle(), title);
    }

    void splashShowsAtStartUp() {
        WindowStart ws;
        MainWindow& w = ws.start();
        auto* splash = w.findChild<SplashWindow*>();
        QVERIFY(splash && splash->isVisible());
        // The splash must show without taking the activation from the main window.
        QVERIFY(!splash->isActiveWindow());
    }

    // Frequencies copied in the mapper land in bank 2 through the keyboard paste.
    void mappedChannelsPasteIntoBank2() {
        WindowStart ws;
        MainWindow& w = ws.start();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        menu_item(w, "&File", "Import CSV")->trigger();
        // trigger() gives no window back, so the mapper is fetched here. It is modeless: the test
        // goes on with no timer to close it.
        CsvMapperWindow* mapper = show_csv_mapper(&w, w.doc());
        QVERIFY(mapper);
        QVERIFY(QTest::qWaitForWindowExposed(mapper));
        const QString csv = ws.dir.filePath("channels.csv");
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The quoted name contains a comma, which must not split the field. The heading line
        // becomes grid row 1, so the first channel stands in row 2.
        f.write("Channel,Frequency,Name\r\n1,154.4300,\"Fire, North\"\r\n2,46.5400,Water\r\n"
                "3,460.0250,Police\r\n");
        // Closing writes out the buffered text before the mapper reads the file.
        f.close();
        // Queued before "Open" is triggered, because the choice is asked for during that call.
        ws.fakes.files->choices.enqueue({csv, 1});
        for (QAction* m : mapper->menuBar()->actions())
            if (m->text() == QLatin1String("&File"))
                for (QAction* a : m->menu()->actions())
                    if (a->text() == QLatin1String("Open")) a->trigger();
        QCOMPARE(mapper->mapper().trunkgrid.text(2, 2), QStringLiteral("154.4300"));
        QTableView* mv = mapper->view();
        // Takes grid rows, which model_row() turns into the view's model rows, and returns the
        // cell's centre in viewport coordinates.
        auto cell = [mv](int row, int col) {
            return mv->visualRect(mv->model()->index(GridTableModel::model_row(row), col)).center();
        };
        // A drag over rows 2 to 4 of column 2 selects the three frequencies without their heading.
        QTest::mousePress(mv->viewport(), Qt::LeftButton, {}, cell(2, 2));
        QTest::mouseMove(mv->viewport(), cell(4, 2));
        QTest::mouseRelease(mv->viewport(), Qt::LeftButton, {}, cell(4, 2));
        QTest::keyClick(mv, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(ws.fakes.clipboard->contents.split("\r\n").value(0), QStringLiteral("154.4300"));
        mapper->close();

        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Banks count from 0, so 1 is bank 2, the same index as convgrid(1) below.
        w.show_bank(1);
        GridView* view = w.channel_view();
        Grid* g = w.doc().convgrid(1);
        const int freq = caption_column(*g, QStringLiteral("Frequency"));
        // The clicked cell is where the paste starts. Model row 0 is grid row 1, as the rows
        // checked below show.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(0, freq)).center());
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(g->text(1, freq), QStringLiteral("154.4300"));
        QCOMPARE(g->text(2, freq), QStringLiteral("46.5400"));
        QCOMPARE(g->text(3, freq), QStringLiteral("460.0250"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    // Easy Fill opened on bank 2 proposes bank 2's channels, or the rows selected there, by
    // numbers that run across all banks; Ok fills them and leaves bank 1 as it was.
    void easyFillOnBank2FillsBank2_data() {
        QTest::addColumn<QString>("sub_model"); // 20, 40 or 30 channels a bank
        QTest::addColumn<int>("first");         // rows selected; 0: one cell
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Bank 2 starts one past the size of a bank: with 20 channels it runs from 21 to 40, with
        // 30 from 31 to 60, with 40 from 41 to 80.
        QTest::newRow("20 a bank") << "0" << 0 << 0 << "21"
                                   << "40";
        QTest::newRow("30 a bank") << "4" << 0 << 0 << "31"
                                   << "60";
        QTest::newRow("40 a bank") << "2" << 0 << 0 << "41"
                                   << "80";
        // Selected rows are added to the channels of bank 1: 20 + 3 = 23 and 20 + 6 = 26.
        QTest::newRow("rows 3 to 6") << "0" << 3 << 6 << "23"
                                     << "26";
        // A selection made upwards is proposed in rising order: 40 + 2 = 42 to 40 + 7 = 47.
        QTest::newRow("rows 7 up to 2") << "2" << 7 << 2 << "42"
                                        << "47";
    }
    void easyFillOnBank2FillsBank2() {
        QFETCH(QString, sub_model);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, from);
        QFETCH(QString, to);
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), sub_model}});
        MainWindow& w = ws.start();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Grid* bank1 = w.doc().convgrid(0);
        const int freq = caption_column(*bank1, QStringLiteral("Frequency"));
        // Every row gets its own value, 146.5125 in row 1 and 146.5250 in row 2, so a row
        // overwritten or moved in bank 1 would show in the comparison. Row 0 is the heading.
        for (int r = 1; r < bank1->rows(); ++r)
            bank1->set_text(r, freq, QStringLiteral("146.%1").arg(5000 + r * 125));
        const QStringList bank1_before = all_cells(*bank1);
        w.show_bank(1);
        Grid* bank2 = w.doc().convgrid(1);
        // Selected only after the bank is shown, and in the order given, so that 7 to 2 stays an
        // upward selection.
        if (first > 0) bank2->select(first, freq, last, freq); // rows selected in the grid

        QString proposed;
        // Runs once the modal window's event loop starts, while trigger() below is still blocked;
        // the locals captured by reference are therefore still alive.
        QTimer::singleShot(0, [&] {
            auto* fill = qobject_cast<EasyFillWindow*>(QApplication::activeModalWidget());
            if (!fill) return;
            // Read before Ok closes the window. If the window never came up the string stays empty
            // and the comparison after trigger() fails.
            proposed = fill->from_box()->text() + u'-' + fill->to_box()->text();
            if (QTest::currentDataTag() == QLatin1String("20 a bank"))
                fill->grab().save(build_file(u"easy-fill-bank2.png"));
            QCheckBox* frequency = fill->flag(EasyFillWindow::ef_frequency);
            // Clicks near the left edge, on the box itself: a check box wider than its text does
            // not react to a click in the empty space at its centre.
            QTest::mouseClick(frequency, Qt::LeftButton, {}, QPoint(8, frequency->height() / 2));
            QTest::mouseClick(fill->ok_button(), Qt::LeftButton);
        });
        menu_item(w, "&Options", "Easy Fill Channels")->trigger();
        QCOMPARE(proposed, from + u'-' + to);

        QCOMPARE(all_cells(*bank1), bank1_before);
        // Puts the selection in rising order, 7 to 2 becoming rows 2 to 7. With no selection the
        // whole bank, rows 1 to num_chan, is expected.
        const int top = first > 0 ? std::min(first, last) : 1;
        const int bottom = first > 0 ? std::max(first, last) : state().num_chan;
        QCOMPARE(bank2->text(top, freq), QStringLiteral("0406.0000"));
        // A row must be filled exactly when it lies in the range. For rows 3 to 6, rows 2 and 7
        // must be empty and rows 3 and 6 filled.
        for (int r = 1; r < bank2->rows(); ++r)
            QVERIFY2(bank2->text(r, freq).isEmpty() != (r >= top && r <= bottom),
                     qPrintable(QStringLiteral("row %1: %2").arg(r).arg(bank2->text(r, freq))));
        QCOMPARE(state().data_modified, qint16(1));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(TestWindowTools)
#include "tst_window_tools.moc"
