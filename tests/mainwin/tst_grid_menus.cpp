// The Edit, Options, duplicate, alignment and pop-up menu handlers on the grid of the page
// on view, with a recording main window.
#include "edit_fixture.h"

#include "core/tool_modes.h"
#include "mainwin/grid_menus.h"
#include "mainwin/menu_host.h"
#include "mainwin/grid_menu_tables.h"

#include <QMenu>

using namespace qurel::core;
using namespace qurel::mainwin;

namespace {

// The main window as the menus see it; records what they ask of it.
struct RecordingHost : MenuHost {
    // Held by reference, not owned: whoever makes the host must keep the EditStart alive longer
    // than the host.
    EditStart& s;
    QStringList log;
    // Holds the requests to the window in the order they came, apart from log lines, so a test can
    // check sequence as well as content.
    QStringList asked;
    int names_applied = 0;
    // Starts at -1, which is no menu position, so a handler that never sets the index can be told
    // from one that sets 0.
    int item_index = -1;
    explicit RecordingHost(EditStart& start) : s(start) {}

    Document& doc() override { return s.doc; }
    // Looked up afresh on each call, so a test that changes cur_freq_bank redirects the menus at
    // once. It does not read engine_state().cur_grid, which tests set separately.
    Grid* get_wobject() override { return s.doc.convgrid(state().cur_freq_bank); }
    void activate_cell(Grid*) override { asked << "activate"; }
    // Notes the request and then runs the real check on the document, so the menus get a true
    // result rather than a canned one.
    ValidationResult run_valideer() override {
        asked << "valideer";
        return valideer(s.doc);
    }
    void apply_bnames() override { ++names_applied; }
    void log_action(const QString& line) override { log << line; }
    void set_item_index(int index) override { item_index = index; }
    void reopen_enhanced_find() override {
        // The mode is read at the moment of the call, so a handler has to set find_mode before it
        // asks for the window; a later assignment would record the old number.
        asked << QStringLiteral("find %1").arg(tool_modes().find_mode);
    }
    void show_memory_manager() override { asked << tool_modes().bankedit_mode; }
};

// A host that keeps the default tool windows of later work.
struct PlainHost : RecordingHost {
    using RecordingHost::RecordingHost;
    // Skips the recording override and runs the base class version, so asked gets no entry for the
    // manager here.
    void show_memory_manager() override { MenuHost::show_memory_manager(); }
};

// A started document, the fakes, the recording host and the menus over them.
struct MenuRig {
    // The order of these members matters twice. Members are built from top to bottom, so s exists
    // before host refers to it and host before menus does. The tests also unpack the rig by
    // position as s, fakes, host, menus, so a new or moved member breaks those bindings.
    EditStart s;
    FakeServices fakes;
    RecordingHost host{s};
    GridMenus menus{host};
};

} // namespace

// Each test builds its own rig, so recorded requests, prompts and grid contents start anew. Tests
// click a menu by position and caption, then compare the grid, the host's records and the
// prompter's texts.
class TestGridMenus : public QObject {
    Q_OBJECT
private slots:
    // The steps build on each other: Paste needs what Copy left on the clipboard, and Delete in
    // between shows that the pasted values come from there and not from the source cells.
    void editCommandsOnASelection() {
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        Grid* g = s.doc.convgrid(1);
        engine_state().cur_grid = g;
        g->set_text(2, 1, "146.5200");
        g->set_text(3, 1, "155.5500");
        g->select(2, 1, 3, 1);

        menus.edit_click(3, "Copy");
        // Rows are joined by CR LF with none after the last row.
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("146.5200\r\n155.5500"));
        QCOMPARE(host.item_index, 3);
        menus.edit_click(8, "Delete");
        QCOMPARE(g->text(2, 1), QString());
        QCOMPARE(g->text(3, 1), QString());
        g->select(5, 1, 6, 1);
        menus.edit_click(4, "Paste");
        QCOMPARE(g->text(5, 1), QStringLiteral("146.5200"));
        QCOMPARE(g->text(6, 1), QStringLiteral("155.5500"));
        g->select(5, 1, 5, 1);
        menus.edit_click(2, "Cut");
        // The whole log is compared, so this also shows that Copy, Delete and Paste before it
        // wrote no log line.
        QCOMPARE(host.log, QStringList{"cut FREQ"});
        QCOMPARE(g->text(5, 1), QString());
        menus.edit_click(14, "Select All");
        // Row 0 holds the headings, so Select All starts at row 1 and ends at the last row, rows()
        // - 1.
        QCOMPARE(QList<int>({g->sel_top(), g->sel_bottom()}), QList<int>({1, g->rows() - 1}));
        // One for each of the five clicks above: Copy, Delete, Paste, Cut and Select All,
        // including those that change no cell.
        QCOMPARE(host.names_applied, 5);
        QCOMPARE(state().data_modified, qint16(1));
    }

    // Paste says what it left out: lines below the last row, cells past the last column.
    void pasteSaysWhatItLeftOut_data() {
        QTest::addColumn<int>("fromEnd"); // the cursor's row, counted up from the last row
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("shown");
        const QString rows =
            QStringLiteral("1 copied row(s) did not fit into the grid and were left out.");
        const QString cells =
            QStringLiteral("2 copied cell(s) lay past the last column pasted and were left out.");
        QTest::newRow("exact fit") << 1 << "On\r\nOff" << QStringList();
        QTest::newRow("wider than the grid") << 1 << "On\tx\r\nOff\ty" << QStringList{cells};
        QTest::newRow("ragged") << 2 << "On\r\nOff\tx\ty\r\nOn" << QStringList{cells};
        // From the last row but one, two of the three lines fit and Off lands in the last row. The
        // third line counts as one lost row; its z is not counted again as a cell, so only x and y
        // make the 2 cells. Both sentences arrive in a single prompt, parted by a carriage return.
        QTest::newRow("longer and wider")
            << 1 << "On\tx\r\nOff\ty\r\nOn\tz" << QStringList{rows + u'\r' + cells};
    }
    void pasteSaysWhatItLeftOut() {
        QFETCH(int, fromEnd);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, shown);
        MenuRig rig;
        Grid* g = rig.s.doc.convgrid(1);
        engine_state().cur_grid = g;
        // Starting in the last column makes everything after a tab fall outside the grid.
        const int last = g->cols() - 1;
        QCOMPARE(g->text(0, last), QStringLiteral("LockOut"));
        // With fromEnd 1 this is row rows() - 2, which leaves two rows for the paste; with 2 it
        // leaves three.
        g->select(g->rows() - fromEnd - 1, last, g->rows() - fromEnd - 1, last);
        rig.fakes.clipboard->contents = clipboard;
        rig.menus.edit_click(4, "Paste");
        QCOMPARE(rig.fakes.prompter->texts(), shown);
        QCOMPARE(g->text(g->rows() - fromEnd - 1, last), QStringLiteral("On"));
    }

    void clearCurrentGridAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("No") << int(Prompter::Answer::No) << false;
        QTest::newRow("Yes") << int(Prompter::Answer::Yes) << true;
    }
    void clearCurrentGridAsksFirst() {
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        s.doc.convgrid(1)->set_text(4, 1, "146.5200");
        // Queued before the click, because the question is asked and answered inside edit_click.
        fakes.prompter->answers << Prompter::Answer(answer);
        menus.edit_click(30, "Clear Current Grid");
        QCOMPARE(fakes.prompter->shown.first().title, QStringLiteral("Data Loss Warning"));
        QCOMPARE(s.doc.convgrid(1)->text(4, 1).isEmpty(), cleared);
        // Refusing leaves the names unapplied too, unlike the five commands of the first test.
        QCOMPARE(host.names_applied, cleared ? 1 : 0);
    }

    void pasteFrequenciesFromTheMenus() {
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        fakes.clipboard->contents = "Fire 154.430 PL 151.4";
        state().cur_freq_bank = -1; // the settings page: nothing is pasted
        menus.edit_click(6, "Paste Frequencies");
        // The caption is set even though the settings page stops the paste itself.
        QCOMPARE(menus.paste_caption, QStringLiteral("single"));
        QVERIFY(host.log.isEmpty());
        state().cur_freq_bank = 1;
        menus.popup_click(6, "Paste Frequencies");
        // The frequency is written with four decimals, 154.430 becoming 154.4300, and the 151.4
        // after PL is not taken as a second one.
        QCOMPARE(s.doc.convgrid(1)->text(1, 1), QStringLiteral("154.4300"));
        QCOMPARE(menus.pasted_count, 1);
        QCOMPARE(host.log, QStringList{"freq pasted FREQ"});
    }

    // Edit and pop-up clicks report the index, options clicks the caption. Four clicks give three
    // messages, since Move To is known and stays silent.
    void unknownCaptions() {
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        menus.edit_click(0, "Undo");
        menus.options_click(13, "Easy Fill Trunk");
        menus.popup_click(25, "Move To"); // recognised, does nothing
        menus.popup_click(40, "Bogus");
        QCOMPARE(
            fakes.prompter->texts(),
            QStringList({"not defined0", "menu item not linked Easy Fill Trunk", "not defined40"}));
    }

    // For model 100, a talkgroup page adds one to the bank searches: index 0 gives 1 or 2, index 1
    // gives 5 or 6. Models 1500 and 1020 use other numbers, 15 and 18 here.
    void findModes_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("talkgroups");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::newRow("current bank") << 100 << false << 0 << 1;
        QTest::newRow("current bank, talkgroups") << 100 << true << 0 << 2;
        QTest::newRow("all banks") << 100 << false << 1 << 5;
        QTest::newRow("all banks, talkgroups") << 100 << true << 1 << 6;
        QTest::newRow("subtone") << 100 << false << 3 << 3;
        QTest::newRow("all with subtone") << 100 << true << 4 << 7;
        QTest::newRow("ICOM-style model") << 1500 << false << 0 << 15;
        QTest::newRow("ICOM-style, subtone") << 1020 << false << 4 << 18;
    }
    void findModes() {
        QFETCH(int, model);
        QFETCH(bool, talkgroups);
        QFETCH(int, index);
        QFETCH(int, mode);
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        state().modelnumber = qint16(model);
        // A value of -1 stands for no talkgroup page on view.
        state().cur_tg_bank = talkgroups ? 1 : -1;
        menus.duplicates_click(index);
        QCOMPARE(host.asked, QStringList{QStringLiteral("find %1").arg(mode)});
        menus.duplicates_click(2); // the separator opens nothing
        QCOMPARE(host.asked.size(), 1);
    }

    void optionsCommands() {
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        Grid* g = s.doc.convgrid(1);
        engine_state().cur_grid = g;
        menus.options_click(9, "Review LockOut Channels");
        QCOMPARE(host.asked, QStringList{"find 8"});
        g->set_col(1);
        menus.options_click(16, "Fill Series");
        QCOMPARE(fakes.prompter->texts(),
                 QStringList{"Fill series only works in Alpha Tag Columns"});
        // Rows 1 and 2 stay empty, so removing empty lines moves this row up to row 1. The unlock
        // is checked first, while the channel is still in row 3.
        g->set_text(3, 1, "146.5200");
        g->set_text(3, 4, "On");
        menus.options_click(10, "Unlock All Channels");
        QCOMPARE(g->text(3, 4), QString());
        menus.options_click(4, "Remove Empty Line(s)");
        QCOMPARE(g->text(1, 1), QStringLiteral("146.5200"));
    }

    void banksManagerValidatesFirst() {
        MenuRig rig;
        auto& [s, fakes, host, menus] = rig;
        menus.edit_click(17, "Copy/Move/Swap Banks");
        // The order is the point: the check is recorded before the manager opens, and the 1 is the
        // bankedit_mode already set by then.
        QCOMPARE(host.asked, QStringList({"valideer", "Memory Manager1"}));
        PlainHost plain(s);
        GridMenus later(plain);
        later.edit_click(17, "Copy/Move/Swap Banks");
        QCOMPARE(fakes.prompter->texts(), QStringList{"Memory Manager is not available yet."});
    }

    void menuTablesBuildActions() {
        EditStart s;
        QMenu menu;
        QStringList clicked;
        const QList<QAction*> actions =
            populate_menu(&menu, edit_menu_items(), [&](int i, const QString& caption) {
                clicked << QStringLiteral("%1 %2").arg(i).arg(caption);
            });
        // Hidden items still get an action, which keeps an action's place in the list equal to the
        // index its click reports.
        QCOMPARE(actions.size(), 32);
        QVERIFY(!actions[0]->isVisible());  // Undo
        QVERIFY(!actions[25]->isVisible()); // copy-to-tag on model 100
        QCOMPARE(actions[25]->text(), QStringLiteral("Copy Frequency to Alpha Tag"));
        QCOMPARE(actions[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
        actions[22]->trigger();
        // The caption is handed over whole, with the key hint that is part of its text.
        QCOMPARE(clicked, QStringList{"22 Shift Up   CTRL-U"});
        const QList<GridMenuItemDef> options = options_menu_items();
        QStringList shown;
        for (const GridMenuItemDef& item : options)
            if (item.shown && item.caption != "-") shown << item.caption;
        // Separators are filtered out by their "-" caption. Fill Series is missing from this list
        // although options_click answers it, so a hidden item can still have a handler.
        QCOMPARE(shown, QStringList({"Clear Selected Line(s)", "Remove Line", "Insert Empty Line",
                                     "Remove Empty Line(s)", "Find Duplicates", "Remove Duplicates",
                                     "Review LockOut Channels", "Unlock All Channels",
                                     "Easy Fill Channels", "Fill Down"}));
    }
};

// Supplies main with a QApplication, which the QMenu above needs. The moc include must follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestGridMenus)
#include "tst_grid_menus.moc"
