// The main window as the program starts, uses and closes it: first-run defaults, the
// stored choices, the menus of model 100, the save question, the sub-model switch, the
// settings shutdown writes (and what it says when it cannot write them), a save after a real
// start, and screenshots.
#include "core/lenient_number.h"
#include "core/modified_flag.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "document/document.h"
#include "grid/grid.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "mainwin/shell_settings.h"
#include "mainwin/update_check.h"
#include "core/settings/lock.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "support/read_only_folder.h"
#include "support/settings_folder_lock.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabBar>
#include <QHeaderView>
#include <QTest>
#include <sys/stat.h>
#include <optional>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::mainwin;

namespace {

// A setting's text is kept with a closing "x" that reading takes off again: the hook in
// aValueGivenUpIsToldAtTheEnd sees "seven" as "sevenx". The fallback is given in that same form,
// so "x" reads back as an empty string. A key that was never written and one stored empty
// therefore look alike to the callers.
QString stored(const QString& name, const QString& section = QString()) {
    return read_setting(name, QStringLiteral("x"), section);
}

// Puts two frequencies into column 1 of the first bank and raises the modified flag itself, so the
// tests that follow do not depend on whether a plain set_text raises it. Row 1 is the cell that
// the close and switch tests read back to tell kept data from cleared data.
void type_channels(Document& doc) {
    Grid& g = *doc.convgrid(0);
    g.set_text(1, 1, QStringLiteral("146.5200"));
    g.set_text(2, 1, QStringLiteral("121.5000"));
    set_data_modified(1);
}

// Finds the first line that starts with the tag and returns it without surrounding white space; an
// empty array means that no line has it. Because the split is at the line feed, trimming also
// drops a carriage return, so files with either line ending compare equal.
QByteArray line_of(const QByteArray& file, const QByteArray& tag) {
    for (const QByteArray& line : file.split('\n'))
        if (line.startsWith(tag)) return line.trimmed();
    return {};
}

} // namespace

// Each test builds its own WindowStart, prepares settings and fake answers, and then starts the
// window, since what is stored at that moment decides how the program comes up. Results are read
// through state() and document(), through the fakes, and through the settings. A slot ending in
// _data fills the table for the slot of the same name, which Qt Test then runs once per row, so no
// row may count on what another left behind.
class TestWindowStart : public QObject {
    Q_OBJECT
private slots:
    // No settings are handed to the rig, so what is checked here is what the program works out for
    // an empty profile. Tests that pass settings start from these same values for whatever they
    // leave out.
    void firstRunDefaults() {
        WindowStart ws;
        MainWindow& w = ws.start();
        const ProgramState& s = state();
        QCOMPARE(s.modelnumber, qint16(100));
        QCOMPARE(s.sub_model, qint16(0));
        QCOMPARE(s.num_chan, qint16(20));
        QCOMPARE(w.windowTitle(), QStringLiteral("JIX404"));
        QVERIFY(w.isVisible());
        QCOMPARE(w.bank_tabs()->count(), 10);
        QCOMPARE(w.bank_tabs()->tabText(0), QStringLiteral("1: Bank 1"));
        QCOMPARE(w.bank_tabs()->tabText(9), QStringLiteral("10: Bank 10"));
        // Index 10 is an eleventh bank name, which the document holds although the tab bar stops
        // at ten. Code that walks the banks must not take the number of tabs for the number of
        // banks.
        QCOMPARE(document().bank_names[10], QStringLiteral("Bank 11"));
        // The model counts data rows and leaves out the grid's heading row 0, so 20 channels are
        // 20 model rows but 21 grid rows.
        QCOMPARE(w.channel_view()->model()->rowCount(), 20);
        // This compares pointers: the view works on the document's own grid, not on a copy, so an
        // edit on either side is at once an edit of the other.
        QCOMPARE(w.channel_view()->grid_model()->grid(), document().convgrid(0));
        QCOMPARE(w.browser_pos(), 3200);
        QVERIFY(w.action(QStringLiteral("mnu_browser_0"))->isChecked());
        QVERIFY(w.action(QStringLiteral("mnu_about_3"))->isChecked());
        QVERIFY(w.update_checker()->busy()); // its check goes out half a second after the start
        QVERIFY(w.scanner_model_action(0)->isChecked());
        QCOMPARE(s.option(2), w.folders().data_folder);
        QVERIFY(QFileInfo(w.folders().temp_folder).isDir());
        // The whole list is compared, so any further message during a first start fails here too.
        QCOMPARE(ws.fakes.prompter->texts(), QStringList{model_reminder_text()});
        // The counter of starts goes from nothing to 1 in the settings during the start itself,
        // without waiting for the window to close.
        QCOMPARE(stored(QStringLiteral("modelpopup"), QStringLiteral("general")),
                 QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("version"), QStringLiteral("general")),
                 QStringLiteral("2.10 build 1"));
        // The FIPS grid of model 100: 7 data rows labelled 1 to 7, no "Alpha Tag" column.
        QCOMPARE(document().samegrid.rows(), 8);
        // Row 7 is the last of the 8 grid rows, row 0 being the headings, and column 0 holds the
        // row labels.
        QCOMPARE(document().samegrid.text(7, 0), QStringLiteral("7"));
        QVERIFY(document().samegrid.col_hidden(2));
        QCOMPARE(document().samegrid.text(0, 1), QStringLiteral("FIPS Code"));
        w.action(QStringLiteral("mnu_vw_tab_3"))->trigger();
        QCOMPARE(state().page_code, QStringLiteral("CONFIG"));
        // The grid view is looked up by its object name, so renaming that widget makes this lookup
        // return null.
        const GridView* fips = w.findChild<GridView*>(QStringLiteral("samegrid"));
        QVERIFY(fips->isVisible());
        // The column was hidden in the grid before; here the view has to have taken that over.
        QVERIFY(fips->isColumnHidden(2));
        QCOMPARE(fips->model()->rowCount(), 7);
    }

    // The stored number counts earlier starts. A start adds one and shows the reminder while the
    // number it found is below 3: "2" becomes "3" with the reminder, "3" becomes "4" without it.
    void reminderCounter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("shown");
        QTest::newRow("second start") << "1"
                                      << "2" << true;
        QTest::newRow("third start") << "2"
                                     << "3" << true;
        QTest::newRow("fourth start") << "3"
                                      << "4" << false;
        // Counting does not go on without end: 250 would become 251, but 100 is stored.
        QTest::newRow("capped") << "250"
                                << "100" << false;
        // Text that is no number counts as 0, so this start behaves like a first one, storing 1
        // and showing the reminder.
        QTest::newRow("not a number") << "abc"
                                      << "1" << true;
    }
    void reminderCounter() {
        QFETCH(QString, before);
        // The rig takes section, name and value, in that order, while stored() takes the name
        // first and the section second.
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), before}});
        ws.start();
        // QTEST fetches the expected value from the named column itself, which is why "after" and
        // "shown" have no QFETCH above.
        QTEST(stored(QStringLiteral("modelpopup"), QStringLiteral("general")), "after");
        QTEST(ws.fakes.prompter->texts().contains(model_reminder_text()), "shown");
    }

    // The stored sub-model decides the channels per bank: 0 gives 20, 2 and 5 give 40, 4 and 6
    // give 30. Values outside the range, and text, fall back to 0 and so to 20 channels.
    void subModelFromSettings_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("subModel");
        QTest::addColumn<int>("channels");
        QTest::newRow("nothing") << "" << 0 << 20;
        QTest::newRow("2: WS1010 400") << "2" << 2 << 40;
        QTest::newRow("4: WS1025 300") << "4" << 4 << 30;
        QTest::newRow("5: WS1010 UK") << "5" << 5 << 40;
        QTest::newRow("6: WS1025 UK") << "6" << 6 << 30;
        QTest::newRow("9 held to 0") << "9" << 0 << 20;
        QTest::newRow("-1 held to 0") << "-1" << 0 << 20;
        QTest::newRow("text") << "abc" << 0 << 20;
    }
    void subModelFromSettings() {
        // This local variable hides the helper function stored() for the rest of the test, so the
        // helper cannot be called here by its plain name.
        QFETCH(QString, stored);
        QFETCH(int, subModel);
        QFETCH(int, channels);
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), stored}});
        MainWindow& w = ws.start();
        QCOMPARE(int(state().sub_model), subModel);
        QCOMPARE(int(state().num_chan), channels);
        // Grid 10 lies beyond the ten tabs, so this shows that the size reaches the banks that
        // have no tab. The extra row is the heading row: 40 channels need 41 rows.
        QCOMPARE(document().convgrid(10)->rows(), channels + 1);
        QCOMPARE(document().savegrid.rows(), channels + 1);
        QVERIFY(w.scanner_model_action(subModel)->isChecked());
    }

    void menusOfModel100_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("caption");
        // The key serves twice, as the name of the test row and as its first column, so a failure
        // names the menu item at once. Keys must therefore differ from one another to keep the
        // report readable.
        const auto row = [](const char* key, bool visible, const char* caption) {
            QTest::newRow(key) << QString::fromLatin1(key) << visible
                               << QString::fromLatin1(caption);
        };
        // Captions include the ampersand that marks the shortcut letter. Hidden items are listed
        // with their captions as well, so both properties are checked whether or not the user can
        // see the item.
        row("mnu_vw_tab_0", true, "&Frequencies");
        row("mnu_vw_tab_1", false, "&TalkGroups");
        row("mnu_vw_tab_2", false, "&Settings");
        row("mnu_vw_tab_3", true, "&Configuration");
        row("mnu_vw_tab_4", false, "Search &Limits");
        row("mnu_browser_0", true, "&Browser");
        row("mnu_setup1_0", true, "&Bank Names");
        row("mnu_setup1_2", true, "Search &Range(s)");
        row("mnu_setup1_4", false, "WX / FIPS");
        row("mnu_setup1_6", false, "Default Data");
        row("mnu_setup1_8", false, "Priority");
        row("mnu_setup1_10", true, "Software &Options");
        row("mnu_setup1_12", false, "ScanLists");
        row("mnu_setup1_14", false, "Configuration");
        row("mnu_setup1_15", true, "Scanner &Model");
        row("mnu_setup0_0", false, "Frequencies");
        row("mnu_tr_0", false, "&Trunk");
        row("mnu_rband_0", false, "&Rebanding Calculator");
        row("mnu_upb_0", false, "Upload Backup");
        row("mnu_open_bin_0", false, "Open &Bin File");
        row("mnu_tools1_4", false, "&GPS Location Search");
        row("mnu_tools1_3", false, "RadioReference Frequency &Search");
        row("mnu_rr_free_0", false, "Free RadioReference Download");
        row("mnu_options1_16", false, "Fill &Series");
        row("mnu_options1_20", false, "&Cleanup Grid");
        row("mnu_options1_18", false, "&Justify Alpha Tags");
        row("mnu_options1_22", false, "&Alpha Tags");
        row("mnu_edit_25", false, "Copy Frequency to Alpha Tag");
        row("mnu_save_0", true, "&Save");
        row("mnu_exit_0", true, "E&xit");
        row("mnu_setup_mod_4", true, "WS1025 - 300 ch");
    }
    void menusOfModel100() {
        QFETCH(QString, key);
        WindowStart ws;
        MainWindow& w = ws.start();
        QAction* a = w.action(key);
        // A null pointer ends this row here, before the two checks below would use it.
        QVERIFY(a);
        QTEST(a->isVisible(), "visible");
        QTEST(a->text(), "caption");
    }

    // The five rows cover the ways out of the save question. The window may close after No, or
    // after Yes with a file really written; a cancelled dialog or a failed write has to leave it
    // open, or the user's data would be lost.
    void saveQuestionAtClose_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("fileChoice"); // 0 cancelled, 1 a good path, 2 an unwritable one
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        // The answers travel through the table as ints and are turned back into Prompter::Answer
        // when the test queues them.
        const int yes = int(Prompter::Answer::Yes), no = int(Prompter::Answer::No),
                  cancel = int(Prompter::Answer::Cancel);
        QTest::newRow("No") << no << 0 << true << false;
        QTest::newRow("Cancel") << cancel << 0 << false << false;
        QTest::newRow("Yes, saved") << yes << 1 << true << true;
        QTest::newRow("Yes, dialog cancelled") << yes << 0 << false << false;
        QTest::newRow("Yes, save fails") << yes << 2 << false << false;
    }
    void saveQuestionAtClose() {
        QFETCH(int, answer);
        QFETCH(int, fileChoice);
        // A count of 9 is past the starts that show the model reminder. Without it the reminder
        // would be the first message shown, and the checks on shown.first() below would look at
        // the wrong one.
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        type_channels(document());
        const QString good = ws.dir.filePath(QStringLiteral("plan.rsf"));
        // The folders in this path are never made, so opening the file for writing fails, whatever
        // rights the user running the test has.
        const QString bad = ws.dir.filePath(QStringLiteral("missing/folder/plan.rsf"));
        // With choice 0 nothing is queued, and the fake file dialog then acts as one the user
        // cancelled.
        if (fileChoice == 1) ws.fakes.files->choices.enqueue({good, 1});
        if (fileChoice == 2) ws.fakes.files->choices.enqueue({bad, 1});
        // Answers are used up in the order they were queued, so the reply to the save question has
        // to go in before the reply to a possible error message.
        ws.fakes.prompter->answers.enqueue(Prompter::Answer(answer));
        ws.fakes.prompter->answers.enqueue(Prompter::Answer::Ok); // a failed write's message

        w.action(QStringLiteral("mnu_exit_0"))->trigger(); // as the close box does
        QCOMPARE(ws.fakes.prompter->shown.first().text,
                 QStringLiteral("Data is not saved, Save now?"));
        QCOMPARE(ws.fakes.prompter->shown.first().title, QStringLiteral("Save File?"));
        QTEST(!w.isVisible(), "closed");
        // The good path is checked in every row: it must exist after a successful save and must
        // not appear after the others.
        QTEST(QFile::exists(good), "saved");
        QFETCH(bool, closed);
        if (!closed) {
            // A close that was called off leaves the session as it was: the flag is still raised,
            // the typed channel is there and the title keeps its star.
            QCOMPARE(state().data_modified, qint16(1));
            QCOMPARE(document().convgrid(0)->text(1, 1), QStringLiteral("146.5200"));
            QVERIFY(w.windowTitle().endsWith(QStringLiteral(" *")));
        }
    }

    // Nothing is typed after the start, so the modified flag is down and close() has to go through
    // without a single message. This also shows that the start itself does not count as a change
    // to the data.
    void noQuestionWhenSaved() {
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        QVERIFY(w.close());
        QVERIFY(ws.fakes.prompter->shown.isEmpty());
    }

    // The outcomes match those of the save question at close: No switches and drops the data, Yes
    // switches after the file was chosen, and Cancel or a cancelled dialog leaves the running
    // sub-model in place.
    void subModelSwitch_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveChosen");
        QTest::addColumn<bool>("switched");
        const int yes = int(Prompter::Answer::Yes), no = int(Prompter::Answer::No),
                  cancel = int(Prompter::Answer::Cancel);
        QTest::newRow("No") << no << false << true;
        QTest::newRow("Cancel") << cancel << false << false;
        QTest::newRow("Yes, saved") << yes << true << true;
        QTest::newRow("Yes, dialog cancelled") << yes << false << false;
    }
    void subModelSwitch() {
        QFETCH(int, answer);
        QFETCH(bool, saveChosen);
        QFETCH(bool, switched);
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        type_channels(document());
        // Together with the typed channels, this text and the file name below give the switch
        // three different things to clear, or to leave alone when it is refused.
        document().txt_pri[kTxtPriFrequency] = QStringLiteral("162.400");
        state().current_file = QStringLiteral("old.rsf");
        if (saveChosen)
            ws.fakes.files->choices.enqueue({ws.dir.filePath(QStringLiteral("before.rsf")), 1});
        ws.fakes.prompter->answers.enqueue(Prompter::Answer(answer));

        // The index of the action is the sub-model number itself, the same number that is later
        // expected in state().sub_model.
        w.scanner_model_action(2)->trigger(); // "WS1010 - 400 ch"
        const FakePrompter::Shown& q = ws.fakes.prompter->shown.first();
        QCOMPARE(
            q.text,
            QStringLiteral("This will clear your data.\rIf not saved, data is lost!\rSave data?"));
        QCOMPARE(q.title, QStringLiteral("Warning"));
        if (switched) {
            QCOMPARE(state().sub_model, qint16(2));
            QCOMPARE(state().num_chan, qint16(40));
            // All bank grids are walked, not just the ten with tabs. Each has to be rebuilt with
            // 40 channel rows and one heading row.
            for (int b = 0; b < document().bank_grid_count(); ++b)
                QCOMPARE(document().convgrid(b)->rows(), 41);
            QVERIFY(document().convgrid(0)->text(1, 1).isEmpty());
            // The flag goes down even after the answer No: the changed data no longer exists, so
            // there is nothing left to ask about at the next close.
            QCOMPARE(state().data_modified, qint16(0));
            QVERIFY(state().current_file.isEmpty());
            QVERIFY(document().txt_pri[kTxtPriFrequency].isEmpty());
            QVERIFY(w.scanner_model_action(2)->isChecked());
            QCOMPARE(w.channel_view()->model()->rowCount(), 40);
        } else {
            QCOMPARE(state().sub_model, qint16(0));
            QCOMPARE(state().num_chan, qint16(20));
            QCOMPARE(document().convgrid(0)->rows(), 21);
            QCOMPARE(document().convgrid(0)->text(1, 1), QStringLiteral("146.5200"));
            QCOMPARE(state().data_modified, qint16(1));
            QCOMPARE(state().current_file, QStringLiteral("old.rsf"));
            QCOMPARE(document().txt_pri[kTxtPriFrequency], QStringLiteral("162.400"));
            QVERIFY(w.scanner_model_action(0)->isChecked());
            // Triggering a checkable action ticks it before the user has answered. A refused
            // switch must therefore move the tick back, or the menu would show a sub-model that is
            // not running.
            QVERIFY(!w.scanner_model_action(2)->isChecked());
        }
    }

    void shutdownWritesItsKeys() {
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), "4"},
                        {QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        // The option is changed directly in the state and no setting is written here, so the
        // shutdown has to notice the difference from the start by itself.
        state().options[7] = QStringLiteral("seven");
        // The update check is ticked in a fresh profile, so one toggle turns it off and "False" is
        // expected in the settings.
        w.action(QStringLiteral("mnu_about_3"))->toggle();
        Grid* grid = document().convgrid(0);
        // Grid widths are in units of which 15 make one pixel, as aDraggedColumnWidthIsKept
        // checks, so 45 widens the column by 3 pixels.
        grid->set_col_width(1, grid->col_width(1) + 45);
        QVERIFY(w.close());
        QCOMPARE(stored(QStringLiteral("checkupdates")), QStringLiteral("False"));
        QCOMPARE(stored(QStringLiteral("optie7"), QStringLiteral("options")),
                 QStringLiteral("seven"));
        QCOMPARE(stored(QStringLiteral("ccol_width1"), QStringLiteral("colwidth")),
                 QString::number(document().convgrid(0)->col_width(1)));
        // What the run started with stays out: the place and state a fresh profile worked out
        // (maximised on the test screen, smaller than the window's minimum), the browser pane,
        // the options never changed; the sub-model stays as it was stored.
        for (const char* key :
             {"wleft", "wtop", "wwidth", "wheight", "wstate", "browser_show", "browser_left"})
            QVERIFY2(stored(QString::fromLatin1(key)).isEmpty(), key);
        QCOMPARE(stored(QStringLiteral("sub_model"), QStringLiteral("com")), QStringLiteral("4"));
        // Option 50 was not touched, so it must not be stored. The fallback "?x" loses its closing
        // "x" and comes back as "?"; a stored value, even an empty one, would read differently.
        QCOMPARE(read_setting(QStringLiteral("optie50"), QStringLiteral("?x"),
                              QStringLiteral("options")),
                 QStringLiteral("?"));
        QVERIFY(stored(QStringLiteral("tcol_width1"), QStringLiteral("colwidth")).isEmpty());
        // This run's own temporary folder is gone; the shared temp folder above it stays.
        QVERIFY(!QFileInfo::exists(w.folders().temp_folder));
        QVERIFY(QFileInfo(w.folders().app_folder + QStringLiteral("/temp")).isDir());
    }

    // A value the file cannot keep as it is, given up by whichever sync of the run (the event
    // loop's after a change, a caller's, the end's): the end names it, once, and says the rest
    // was kept, as it was; a later sync that wrote nothing of it does not hide it.
    void aValueGivenUpIsToldAtTheEnd_data() {
        QTest::addColumn<QString>("by");
        QTest::newRow("the event loop's sync") << u"event loop"_qs;
        QTest::newRow("a caller's sync") << u"caller"_qs;
        QTest::newRow("the end's sync") << u"end"_qs;
    }
    void aValueGivenUpIsToldAtTheEnd() {
        QFETCH(QString, by);
        WindowStart ws;
        MainWindow& w = ws.start();
        // The hook is set after the start, so it touches none of the values written while
        // starting. It matches the text in its kept form, with the closing "x", and so gives up
        // this one value while the others can still be saved.
        set_settings_unkeepable(
            [](const QString&, const QString& text) { return text == u"sevenx"; });
        // The hook is global, and a failing check returns from the test early. The guard takes the
        // hook out on each way out, so the tests that follow are not affected.
        const auto no_hook = qScopeGuard([] { set_settings_unkeepable({}); });
        const QString options = QStringLiteral("options");
        state().options[7] = QStringLiteral("seven");
        // In the "end" row nothing is written before the close, so the shutdown's own sync is the
        // first to meet the value.
        if (by != u"end") {
            // The write goes through settings_change, after which the event loop's sync is due.
            // The "caller" row gets in first by syncing at once and sees false; the other waits
            // with a running event loop until the trouble is recorded.
            settings_change(
                [&] { write_setting(QStringLiteral("optie7"), state().options[7], options); });
            if (by == u"caller")
                QVERIFY(!sync_settings());
            else
                QTRY_COMPARE(last_sync_trouble().kind, SyncTrouble::Kind::GivenUp);
            QVERIFY(sync_settings()); // (nothing more to write)
        }
        // A second change that the file can keep, so that the end can be seen to save the rest
        // while it reports the one value.
        w.action(QStringLiteral("mnu_about_3"))->toggle();
        // This was a first start, so the model reminder is already on the list. Clearing it leaves
        // just what the close says.
        ws.fakes.prompter->shown.clear();
        QVERIFY(w.close());
        QCOMPARE(ws.fakes.prompter->texts(),
                 QStringList{u"Not every setting could be saved to %1: the file cannot keep the "
                             u"value Software/Qurel/JIX404/options/optie7 as it is, so it was not "
                             u"saved. The other settings of this session are kept."_qs.arg(
                                 settings_file())});
        set_settings_file(settings_file());
        QCOMPARE(stored(QStringLiteral("checkupdates")), QStringLiteral("False"));
        QCOMPARE(stored(QStringLiteral("optie7"), options), QString());
    }

    // A column widened by dragging its header border, in whichever bank, is the grid's width:
    // the other banks show it, the exit stores it and the next start opens with it.
    void aDraggedColumnWidthIsKept_data() {
        QTest::addColumn<int>("bank");
        QTest::newRow("the first bank") << 0;
        QTest::newRow("another bank") << 3;
    }
    void aDraggedColumnWidthIsKept() {
        QFETCH(int, bank);
        // The folder is declared outside the inner block because the settings file has to outlive
        // the first window: the second start further down reads it.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("settings.ini"));
        const int column = 3;
        int dragged = 0;
        {
            WindowStart ws({}, file);
            MainWindow& w = ws.start();
            // The header must be laid out on the screen before its section positions mean anything
            // to the mouse events below.
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.show_bank(bank);
            QHeaderView* header = w.channel_view()->horizontalHeader();
            const int before = header->sectionSize(column);
            // The point is the last pixel inside the column, where the header takes a press as a
            // grab of the border. For a column that starts at 100 and is 80 wide this is pixel
            // 179.
            const QPoint border(header->sectionViewportPosition(column) + before - 1,
                                header->height() / 2);
            // The press, the two moves and the release go through the header like a real drag. The
            // last position is 40 pixels right of the press, so a column of 80 pixels ends at 120.
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, border);
            QTest::mouseMove(header->viewport(), border + QPoint(20, 0));
            QTest::mouseMove(header->viewport(), border + QPoint(40, 0));
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, border + QPoint(40, 0));
            dragged = header->sectionSize(column);
            QCOMPARE(dragged, before + 40);
            // Bank 0 changes to 1 and bank 3 changes to 0, so in both rows a different grid is
            // shown when the width is compared again.
            w.show_bank(bank == 0 ? 1 : 0);
            QCOMPARE(header->sectionSize(column), dragged);
            QVERIFY(w.close());
        }
        set_settings_file(file);
        // The setting is in grid units, 15 to the pixel: a column dragged to 120 pixels is stored
        // as 1800.
        QCOMPARE(stored(QStringLiteral("ccol_width%1").arg(column), QStringLiteral("colwidth")),
                 QString::number(dragged * 15));
        // The first window was destroyed at the end of its block, so this start can know the width
        // from the settings file alone.
        WindowStart again({}, file);
        MainWindow& w = again.start();
        QCOMPARE(w.channel_view()->horizontalHeader()->sectionSize(column), dragged);
    }

    // Settings that cannot be written at the end (from the start, or once their folder has
    // gone, a file in its place, or once the user made the file read-only): the user is told
    // once, which file and why.
    void shutdownThatCannotWriteSaysSo_data() {
        QTest::addColumn<bool>("from_the_start");
        QTest::addColumn<bool>("read_only_file"); // else the folder gone
        QTest::newRow("folder gone during the run") << false << false;
        QTest::newRow("unwritable from the start") << true << false;
        QTest::newRow("file made read-only during the run") << false << true;
    }
    void shutdownThatCannotWriteSaysSo() {
        QFETCH(bool, from_the_start);
        QFETCH(bool, read_only_file);
        WindowStart ws;
        const QString folder = ws.dir.filePath(QStringLiteral("conf"));
        const QString file = folder + QStringLiteral("/settings.ini");
        // Filled in by block() when the row asks for it. Being declared after ws, it is destroyed
        // first, while the rig and its folder still exist.
        std::optional<ReadOnlyFile> read_only;
        auto block = [&] {
            if (read_only_file) {
                read_only.emplace(file);
                QVERIFY(read_only->holds());
                return;
            }
            // Removing the folder would not be enough, as a save could make it again. A plain file
            // under the same name keeps the path from being a folder.
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        };
        QVERIFY(QDir().mkpath(folder));
        // The path is set after the rig was built and before the window starts, so this file is
        // the one used from the first read onwards.
        set_settings_file(file);
        if (from_the_start) block();
        MainWindow& w = ws.start();
        if (!from_the_start) {
            // What the start changed is written out first. That puts a file in place for the
            // read-only row, and it shows that saving worked until block() was called.
            QVERIFY(sync_settings());
            block();
        }
        // An unsaved change is needed here, because a shutdown with nothing to save has no reason
        // to complain.
        state().options[7] = QStringLiteral("seven");
        ws.fakes.prompter->shown.clear();
        QVERIFY(w.close());
        const QStringList texts = ws.fakes.prompter->texts();
        QCOMPARE(texts.size(), 1);
        // The beginning and the end of the message are compared, and the reason between them is
        // left open, since it differs with the way the file was blocked.
        QVERIFY2(texts[0].startsWith(QStringLiteral("The settings could not be saved to ") + file +
                                     QStringLiteral(": ")),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].endsWith(QStringLiteral(". This session's settings are not kept.")),
                 qPrintable(texts[0]));
    }

    // A settings path that is no plain file (a FIFO, which a look would wait on for ever): the
    // program starts with its defaults and says why, writes nothing there, and its end says
    // the settings are not kept.
    void startWithASettingsPathThatIsNoFile() {
        WindowStart ws;
        const QString file = ws.dir.filePath(QStringLiteral("settings.ini"));
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
        // The path must be set before the start, because the message under test comes from the
        // first attempt to read the settings.
        set_settings_file(file);
        MainWindow& w = ws.start();
        // (beside the reminder of a first start, which a start with its defaults shows)
        QVERIFY(ws.fakes.prompter->texts().contains(
            QStringLiteral("The settings could not be read from ") + file +
            QStringLiteral(": it is not a plain file. The program starts with its default "
                           "settings.")));
        state().options[7] = QStringLiteral("seven");
        ws.fakes.prompter->shown.clear();
        QVERIFY(w.close());
        QCOMPARE(ws.fakes.prompter->texts(),
                 QStringList{QStringLiteral("The settings could not be saved to ") + file +
                             QStringLiteral(": the file could not be written: it is not a plain "
                                            "file. This session's settings are not kept.")});
        // isFile() is true for plain files, so this would fail if the shutdown had replaced the
        // FIFO with a newly written settings file.
        QVERIFY(!QFileInfo(file).isFile());
    }

    // A second run on a settings file it may read but not write: its end says the settings
    // are not kept only when the run changed one of them, and then in those words.
    void shutdownOnAReadOnlyFile_data() {
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("an option changed") << true;
    }
    void shutdownOnAReadOnlyFile() {
        QFETCH(bool, changed);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            // The first run has its own block so that it is completely gone before the second
            // begins. Its close leaves a settings file for the second run to read.
            WindowStart first;
            set_settings_file(file);
            QVERIFY(first.start().close());
        }
        WindowStart second;
        set_settings_file(file);
        // The folder becomes read-only after the first run has written the file and before the
        // second one starts, so the second run meets the obstacle for its whole life.
        const ReadOnlyFolder read_only(folder.path());
        // If the restriction had no effect, the run could save normally and the checks below would
        // say nothing, so this is made sure of first.
        QVERIFY(read_only.holds());
        MainWindow& w = second.start();
        if (changed) state().options[7] = QStringLiteral("seven");
        second.fakes.prompter->shown.clear();
        QVERIFY(w.close());
        const QStringList texts = second.fakes.prompter->texts();
        if (!changed) {
            // Messages from the start were cleared above, so an empty list means that the close
            // itself was silent: no setting of the user was lost.
            QCOMPARE(texts, QStringList());
            return;
        }
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith(QStringLiteral("The settings could not be saved to ") + file +
                                     QStringLiteral(": ")),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].endsWith(QStringLiteral(". This session's settings are not kept.")),
                 qPrintable(texts[0]));
    }

    // The settings file locked at this copy's end for longer than the patience, by another copy
    // of the program saving its settings or by a lock a copy that ended left behind: the user is
    // told which, and may try again; Cancel ends without this session's settings, which neither
    // the event loop (while the question is open, after the lock was let go) nor the end writes
    // after all.
    void shutdownWhileTheFileIsLocked_data() {
        QTest::addColumn<bool>("left_behind"); // else another copy holds the lock
        QTest::addColumn<bool>("let_go");      // the lock goes while the question is open
        QTest::addColumn<bool>("retry");
        QTest::newRow("another copy, cancel") << false << false << false;
        QTest::newRow("another copy, cancel after it let go") << false << true << false;
        QTest::newRow("another copy, retry after it let go") << false << true << true;
        QTest::newRow("a lock left behind, cancel after it lapsed") << true << true << false;
        QTest::newRow("a lock left behind, retry after it lapsed") << true << true << true;
    }
    void shutdownWhileTheFileIsLocked() {
        QFETCH(bool, left_behind);
        QFETCH(bool, let_go);
        QFETCH(bool, retry);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("settings.ini"));
        {
            // The rig lives in this inner block so that its destruction, too, comes before the
            // stored value is read. A late write on the way out would then be noticed.
            WindowStart ws({}, file);
            MainWindow& w = ws.start();
            // Set after the start, this shortens the wait for the lock to a tenth of a second, so
            // the close comes to its question quickly. The value is global and is put back at the
            // end of the block.
            set_settings_lock_patience(std::chrono::milliseconds(100));
            state().options[7] = QStringLiteral("seven");
            std::optional<SettingsFolderLock> other;
            QFile left(file + QStringLiteral(".lock"));
            if (left_behind) {
                QVERIFY(left.open(QIODevice::WriteOnly)); // empty: it names no owner
                left.close();
            } else {
                other.emplace(folder.path());
                QVERIFY(other->holds());
            }
            FakePrompter& prompter = *ws.fakes.prompter;
            prompter.shown.clear();
            // An answer is queued for Retry alone; with an empty queue the question counts as
            // cancelled.
            if (retry) prompter.answers.enqueue(Prompter::Answer::Retry);
            if (let_go)
                prompter.on_ask = [&] {
                    // Both steps run whichever kind of lock the row uses: resetting an empty
                    // optional does nothing, and removing a file that is not there just returns
                    // false.
                    other.reset();
                    left.remove();
                    // One and a half seconds is far longer than the patience of 100 ms, so a sync
                    // waiting in the event loop would have time to write the option. In the cancel
                    // rows that must not happen.
                    QTest::qWait(1500); // the event loop runs on while the user reads
                };
            QVERIFY(w.close());
            // One question in all: after the lock was let go, the retry has to succeed without
            // asking again.
            QCOMPARE(prompter.shown.size(), 1);
            // (a lock just left lapses half a minute after it was made, less than ten seconds
            // before the question)
            const QString why =
                left_behind ? QStringLiteral("a copy of the program that ended while saving its "
                                             "settings left the file locked, and the lock lapses "
                                             "by itself within (2[1-9]|30) seconds")
                            : QStringLiteral("another copy of the program was saving its settings "
                                             "to the file");
            // The fixed parts are escaped because the path and the sentences contain dots. The
            // reason stays unescaped, since it may hold the pattern for the remaining seconds,
            // which accepts 21 to 30. The anchors at both ends rule out extra text.
            const QRegularExpression expected(
                u'^' +
                QRegularExpression::escape(QStringLiteral("The settings could not be saved to ") +
                                           file + QStringLiteral(": ")) +
                why +
                QRegularExpression::escape(QStringLiteral(". Retry to save them once more, or "
                                                          "Cancel to end without this session's "
                                                          "settings.")) +
                u'$');
            QVERIFY2(expected.match(prompter.shown[0].text).hasMatch(),
                     qPrintable(prompter.shown[0].text));
            QCOMPARE(prompter.shown[0].buttons, Prompter::Buttons::RetryCancel);
            // In the row where the lock was held throughout, it is released here, after the close
            // but before the rig is destroyed. From now on nothing but the user's Cancel keeps the
            // option out of the file.
            other.reset();
            left.remove();
            set_settings_lock_patience(kSettingsLockPatience);
        } // the program's end
        set_settings_file(file);
        // After Retry the option is in the file. After Cancel it must be missing, even in the rows
        // where the lock was gone before the user answered.
        QCOMPARE(stored(QStringLiteral("optie7"), QStringLiteral("options")),
                 retry ? QStringLiteral("seven") : QString());
    }

    void saveAfterStartWritesStartedFlags() {
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        type_channels(document());
        const QString path = ws.dir.filePath(QStringLiteral("started.rsf"));
        ws.fakes.files->choices.enqueue({path, 1});
        // No file name is set after a fresh start, so the save takes its path from the queued
        // choice.
        QVERIFY(w.mnu_save());
        QFile saved(path), golden(test_data(u"document/model100_20.rsf"));
        QVERIFY(saved.open(QIODevice::ReadOnly) && golden.open(QIODevice::ReadOnly));
        // Just the flags line is compared with the reference file, because the channel data typed
        // here need not match what that file holds.
        const QByteArray flags = line_of(saved.readAll(), "[HASFLAGS]");
        QCOMPARE(flags, line_of(golden.readAll(), "[HASFLAGS]"));
        QCOMPARE(state().data_modified, qint16(0));
        // The title shows the file name without its folder, and the star is gone because the data
        // is saved.
        QCOMPARE(w.windowTitle(), QStringLiteral("JIX404 - started.rsf"));
        QVERIFY(w.action(QStringLiteral("mnu_save_0"))->isEnabled()); // Save is always there
    }

    void keyboardEditsTheShownGrid() {
        WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        w.activateWindow();
        // Keyboard focus is given to widgets of the active window, so without this wait
        // focusWidget() could be null further down.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        GridView* view = w.channel_view();
        view->setFocus();
        // Model row 2 is grid row 3, because the grid's heading row is not part of the model. The
        // edited cell is therefore read back as (3, 1).
        view->setCurrentIndex(view->model()->index(2, 1));
        QCOMPARE(document().convgrid(0)->row(), 3); // the grid's cursor follows the view
        QTest::keyClick(view, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        // F2 opens an editor that takes the focus. If the view still had it, the typed digits
        // would go to the view instead of the cell's text.
        QVERIFY(editor && editor != view);
        QTest::keyClicks(editor, QStringLiteral("155.16"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell does not keep the text as typed: "155.16" is brought to four decimals,
        // "155.1600". The check is repeated for a while, so the edit may also arrive through the
        // event loop.
        QTRY_COMPARE(document().convgrid(0)->text(3, 1), QStringLiteral("155.1600"));
        QCOMPARE(state().data_modified, qint16(1));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral(" *")));
        QVERIFY(w.action(QStringLiteral("mnu_save_0"))->isEnabled());

        // Another bank by the keyboard: the tab bar switches the grid shown.
        w.bank_tabs()->setFocus();
        // The Right key moves from the first tab to the second, and both the view and the state
        // have to follow to bank 1.
        QTest::keyClick(w.bank_tabs(), Qt::Key_Right);
        QCOMPARE(w.channel_view()->grid_model()->grid(), document().convgrid(1));
        QCOMPARE(state().cur_freq_bank, qint16(1));
    }

    void screenshots_data() {
        QTest::addColumn<QString>("subModel");
        QTest::addColumn<int>("channels");
        QTest::newRow("20") << "0" << 20;
        QTest::newRow("40") << "2" << 40;
    }
    void screenshots() {
        QFETCH(QString, subModel);
        QFETCH(int, channels);
        // The window size is given as stored settings, so that the picture does not take the size
        // a fresh profile would work out from the screen.
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), subModel},
                        {QStringLiteral("general"), QStringLiteral("modelpopup"), "9"},
                        {QString(), QStringLiteral("wwidth"), QStringLiteral("15000")},
                        {QString(), QStringLiteral("wheight"), QStringLiteral("10500")}});
        MainWindow& w = ws.start();
        Grid& g = *document().convgrid(0);
        const char* freqs[] = {"146.5200", "121.5000", "462.5625", "156.8000", "162.5500"};
        // The array starts at 0 and the grid's first channel is row 1, hence r + 1; row 0 holds
        // the headings.
        for (int r = 0; r < 5; ++r)
            g.set_text(r + 1, 1, QString::fromLatin1(freqs[r]));
        g.set_text(3, 3, QStringLiteral("2"));
        g.set_text(4, 4, QStringLiteral("On"));
        // The window has to be on the screen before it is grabbed, so that the picture shows the
        // finished layout.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.channel_view()->model()->rowCount(), channels);
        // The number of channels is part of the file name, so the two rows write two pictures
        // instead of one overwriting the other.
        const QString file = build_file(u"mainwindow-%1.png").arg(channels);
        QVERIFY(w.grab().save(file));
    }
};

QTEST_MAIN(TestWindowStart)
#include "tst_window_start.moc"
