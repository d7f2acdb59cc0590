// Keys, focus and paste in the started main window as a new user meets them: chords are no
// typing, Tab never reaches a grid that is not shown, a paste too long for the bank says
// what it left out, the desktop keys of the commands, and Find's marks go with the document.
#include "window_steps.h"

#include "core/modified_flag.h"
#include "grid/find_replace.h"
#include "grid/grid_access.h"
#include "grid/grid_presentation.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/grid_edit_front.h"
#include "mainwin/grid_view.h"
#include "tools/find/widgets/find_replace_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::tools;
using namespace qurel::mainwin;

namespace {

// A chord as the desktop sends it: Ctrl with a letter carries the letter's control code
// (Ctrl+Z gives code 26), Alt alone the plain character.
void press_chord(const QKeySequence& keys) {
    const QKeyCombination k = keys[0];
    const int key = k.key();
    QString text;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        text = k.keyboardModifiers() & Qt::ControlModifier ? QString(QChar(key - Qt::Key_A + 1))
                                                           : QString(QChar(key).toLower());
    else if (key >= Qt::Key_0 && key <= Qt::Key_9)
        text = QString(QChar(key));
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(key), text, k.keyboardModifiers());
    QTest::sendKeyEvent(QTest::Release, focus, Qt::Key(key), text, k.keyboardModifiers());
}

// The current cell of a focused grid view is on screen and is the grid's cursor.
void verify_current_cell_shown(QAbstractItemView* view) {
    auto* grid_view = qobject_cast<GridView*>(view);
    QVERIFY(grid_view);
    const QModelIndex current = view->currentIndex();
    QVERIFY2(current.isValid(), qPrintable(view->objectName()));
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(current)));
    const Grid* g = grid_view->grid_model()->grid();
    QCOMPARE(GridTableModel::grid_row(current.row()), g->row());
    QCOMPARE(current.column(), g->col());
}

// Runs the step and closes every modal window it opens, as the user would.
void closing_modal_windows(const std::function<void()>& step) {
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    closer.start();
    step();
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
private slots:
    // Ctrl+Z once opened the editor empty and Enter then erased the channel.
    void chordsLeaveTheCellAsItWas_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("chord");
        const QString freq = QStringLiteral("146.5200");
        const QString tag = QStringLiteral("Tag (file only)");
        QTest::newRow("Ctrl+Z frequency") << "Frequency" << freq << QKeySequence("Ctrl+Z");
        QTest::newRow("Ctrl+Y frequency") << "Frequency" << freq << QKeySequence("Ctrl+Y");
        QTest::newRow("Alt+1 frequency") << "Frequency" << freq << QKeySequence("Alt+1");
        QTest::newRow("Ctrl+Z tag") << tag << "Relay" << QKeySequence("Ctrl+Z");
        QTest::newRow("Ctrl+Y lockout") << "LockOut"
                                        << "On" << QKeySequence("Ctrl+Y");
    }
    void chordsLeaveTheCellAsItWas() {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QKeySequence, chord);
        WindowStart ws;
        MainWindow& w = started(ws);
        w.show_bank(0);
        Grid* g = w.doc().convgrid(0);
        const int col = caption_column(*g, caption);
        g->set_text(3, col, text);
        set_data_modified(0);
        click_cell(w, 3, col);
        press_chord(chord);
        QVERIFY(!w.front().editors().any_shown());
        QCOMPARE(g->text(3, col), text);
        press(QKeySequence(Qt::Key_Return));
        QCOMPARE(g->text(3, col), text);
        QCOMPARE(state().data_modified, qint16(0));
    }

    // Tab walks the shown controls only; whenever it reaches a grid, the grid's cursor is the
    // cell the user sees as current, and typed text lands there.
    void tabReachesOnlyShownGridsAtTheirCursor() {
        WindowStart ws;
        MainWindow& w = started(ws);
        w.resize(900, 300);      // a bank's last rows lie below the view
        click_node(w, "CFG-00"); // the settings page and its FIPS grid once
        click_node(w, "BNK-003");
        Grid* g = w.doc().convgrid(2);
        const int freq = caption_column(*g, QStringLiteral("Frequency"));
        const int tag = caption_column(*g, QStringLiteral("Tag (file only)"));
        QVERIFY(g->col_hidden(tag)); // the tag is kept in the file only
        const int last = g->rows() - 1;
        g->set_text(last, tag, QStringLiteral("Relay"));
        g_mark_found(g, QStringLiteral("Tag (file only)"), QStringLiteral("Relay")); // as Find
        // From the bank-name box Tab goes on by its three alignment buttons to the grid, whose
        // cursor Find left in the hidden tag column: the keys go to the nearest shown cell, in
        // view.
        w.bank_name_box()->box()->setFocus();
        for (const char* tip : {"Align Left", "Align Center", "Align Right"}) {
            press(QKeySequence(Qt::Key_Tab));
            QCOMPARE(QApplication::focusWidget()->toolTip(), QString::fromLatin1(tip));
        }
        press(QKeySequence(Qt::Key_Tab));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.channel_view()));
        verify_current_cell_shown(w.channel_view());
        if (QTest::currentTestFailed()) return;
        for (char c : {'1', '4', '6'})
            QTest::keyClick(QApplication::focusWidget(), c);
        QCOMPARE(g->text(last, tag), QStringLiteral("Relay"));
        QCOMPARE(g->text(last, freq), QStringLiteral("146"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

        int grids_reached = 0;
        for (int i = 0; i < 40; ++i) {
            press(QKeySequence(Qt::Key_Tab));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
            if (auto* view = qobject_cast<QAbstractItemView*>(focus);
                view && qobject_cast<GridView*>(view)) {
                ++grids_reached;
                verify_current_cell_shown(view);
                if (QTest::currentTestFailed()) return;
            }
        }
        QVERIFY(grids_reached > 0);
        // The page changes under the focused grid: the keys stay on the page shown.
        click_cell(w, 2, 1);
        w.action(QStringLiteral("mnu_vw_tab_3"))->trigger();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("146"));
        QCOMPARE(g->text(2, 1), QString());
    }

    // 10,000 copied rows with their heading line pasted into a bank.
    void pasteSaysWhatItLeftOut() {
        WindowStart ws;
        MainWindow& w = started(ws);
        w.show_bank(0);
        Grid* g = w.doc().convgrid(0);
        const int freq = caption_column(*g, QStringLiteral("Frequency"));
        const int delay = caption_column(*g, QStringLiteral("Delay"));
        QStringList lines{QStringLiteral("Frequency\tName\tMode")};
        for (int i = 0; i < 10000; ++i)
            lines << QStringLiteral("151.%1\tCh %2\tFM").arg(1000 + i % 8000).arg(i);
        ws.fakes.clipboard->contents = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
        click_cell(w, 1, freq);
        press(QKeySequence::Paste);
        const int fitted = g->rows() - 1;
        QCOMPARE(g->text(1, freq), QString()); // the heading is no frequency
        QCOMPARE(g->text(2, freq), QStringLiteral("151.1000"));
        QCOMPARE(g->text(2, delay), QString()); // "FM" is no Delay value
        const QStringList shown = ws.fakes.prompter->texts();
        QVERIFY(!shown.isEmpty());
        QVERIFY2(shown.last().contains(QString::number(10001 - fitted)), qPrintable(shown.last()));
    }

    // The keys a desktop user expects, pressed with the focus in a grid.
    void desktopKeysRunTheirCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("item");
        QTest::newRow("New") << QKeySequence("Ctrl+N") << "mnu_new_0";
        QTest::newRow("Open") << QKeySequence("Ctrl+O") << "mnu_open_0";
        QTest::newRow("Save") << QKeySequence("Ctrl+S") << "mnu_save_0";
        QTest::newRow("Save As") << QKeySequence("Ctrl+Shift+S") << "mnu_save_as_0";
        QTest::newRow("Print") << QKeySequence("Ctrl+P") << "mnu_print_0";
        QTest::newRow("Exit") << QKeySequence("Ctrl+Q") << "mnu_exit_0";
    }
    void desktopKeysRunTheirCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, item);
        WindowStart ws;
        MainWindow& w = started(ws);
        w.show_bank(0);
        click_cell(w, 2, 1);
        set_data_modified(1); // Save is offered
        QAction* a = w.action(item);
        QVERIFY(a);
        QCOMPARE(a->shortcut(), keys);
        QSignalSpy run(a, &QAction::triggered);
        closing_modal_windows([&] { press(keys); });
        QCOMPARE(run.size(), 1);
    }

    void bankKeysChangeTheBank_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the last bank
        QTest::newRow("Ctrl+Tab") << QKeySequence("Ctrl+Tab") << 1 << 2;
        QTest::newRow("Ctrl+PgDown") << QKeySequence("Ctrl+PgDown") << 1 << 2;
        QTest::newRow("Ctrl+PgUp") << QKeySequence("Ctrl+PgUp") << 1 << 0;
        QTest::newRow("Ctrl+Shift+Tab")
            << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << 1 << 0;
        QTest::newRow("Ctrl+PgUp from the first") << QKeySequence("Ctrl+PgUp") << 0 << -1;
    }
    void bankKeysChangeTheBank() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, from);
        QFETCH(int, to);
        WindowStart ws;
        MainWindow& w = started(ws);
        w.show_bank(from);
        click_cell(w, 1, 1);
        const int last = w.bank_tabs()->count() - 1;
        press(keys);
        QCOMPARE(int(state().cur_freq_bank), to < 0 ? last : to);
        QCOMPARE(w.channel_view()->grid_model()->grid(), w.doc().convgrid(state().cur_freq_bank));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.channel_view()));
    }

    // Ctrl+F opens Find; the marks it leaves go when New or Open replaces the document.
    void findMarksGoWithTheDocument_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("New") << QKeySequence("Ctrl+N");
        QTest::newRow("Open") << QKeySequence("Ctrl+O");
    }
    void findMarksGoWithTheDocument() {
        QFETCH(QKeySequence, keys);
        WindowStart ws;
        MainWindow& w = started(ws);
        const QString saved = ws.dir.filePath(QStringLiteral("empty.rsf"));
        ws.fakes.files->choices << FileChoice{saved, 1};
        QVERIFY(w.mnu_save_as());
        ws.fakes.files->choices << FileChoice{saved, 1}; // what Open picks
        w.show_bank(0);
        Grid* g = w.doc().convgrid(0);
        g->set_text(2, 1, QStringLiteral("146.5200"));
        set_data_modified(0);
        click_cell(w, 1, 1);
        press(QKeySequence("Ctrl+F"));
        FindReplaceDialog* dialog = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<FindReplaceDialog*>(top); d && d->isVisible()) dialog = d;
        QVERIFY(dialog);
        QTest::keyClicks(dialog->find_box(), QStringLiteral("146"));
        QTest::keyClick(dialog->find_box(), Qt::Key_Return);
        QCOMPARE(g->cell_back_color(2, 1), QRgb(0x00FFFF));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.channel_view()->setFocus();
        press(keys);
        for (int r = 1; r < g->rows(); ++r)
            QVERIFY(g->cell_back_color(r, 1) != QRgb(0x00FFFF));
        dialog->close();
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
