// The command table of the main window: every menu item of model 100 reaches its command
// or says that its window is not available yet; Help, Tools and the exports.
#include "core/modified_flag.h"
#include "core/text_file.h"
#include "grid/grid_access.h"
#include "controls/candy_button.h"
#include "mainwin/command_bar.h"
#include "mainwin/export_commands.h"
#include "mainwin/update_check.h"
#include "mainwin/window_commands.h"
#include "window_fixture.h"
#include "support/test_folders.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::controls;
using namespace qurel::mainwin;

namespace {

// The expected exports. With QUREL_WRITE_GOLDEN set, the two export tests overwrite these files
// with their own output before comparing.
const QString kGoldenCsv = test_data(u"mainwin/bank2_export.csv");
const QString kGoldenHtml = test_data(u"mainwin/bank2_export.html");

// The menu items a user can click: shown, enabled, not separators, not submenu parents.
QList<QAction*> clickable_items(MainWindow& w) {
    // Looks one level deep. An entry that opens a submenu is left out, and so are the items inside
    // that submenu.
    QList<QAction*> out;
    for (QAction* top : w.menuBar()->actions()) {
        if (!top->isVisible() || !top->menu()) continue;
        for (QAction* a : top->menu()->actions())
            if (a->isVisible() && a->isEnabled() && !a->isSeparator() && !a->menu()) out << a;
    }
    return out;
}

// Grids count from 0, so convgrid(1) is bank 2. Both export tests start from these cells, and a
// change here calls for new golden files.
void fill_bank2(MainWindow& w) {
    Grid* g = w.doc().convgrid(1);
    const int f = caption_column(*g, QStringLiteral("Frequency"));
    g->set_text(1, f, QStringLiteral("146.5200"));
    g->set_text(2, f, QStringLiteral("155.1000"));
    g->set_text(3, f, QStringLiteral("462.5625"));
    g->set_text(2, f + 2, QStringLiteral("On"));
    // The cells are written straight into the grid, so the modified flag is set by hand as an edit
    // would leave it.
    set_data_modified(1);
}

QByteArray bytes_of(const QString& path) { return read_file_bytes(path).bytes; }

// Runs the step and closes every modal window it opens, as the user would; the title of the
// last one closed ("" when none opened).
QString close_modal_windows(const std::function<void()>& step) {
    // A modal window keeps step() from returning while it runs its own event loop. The timer fires
    // inside that loop, closes the window and so lets the step go on.
    QString title;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&title] {
        // Null while no modal window is open, in which case the tick does nothing and the title
        // stays empty.
        if (QWidget* m = QApplication::activeModalWidget()) {
            title = m->windowTitle();
            m->close();
        }
    });
    // Started before the step, since nothing after step() runs until the last modal window is
    // closed.
    closer.start();
    step();
    return title;
}

} // namespace

class TestWindowCommands : public QObject {
    Q_OBJECT
private slots:
    void everyMenuItemHasItsCommand() {
        WindowStart ws;
        MainWindow& w = ws.start();
        const QList<QAction*> items = clickable_items(w);
        // Guards the loop below, which would pass without checking anything if the menus came up
        // empty.
        QVERIFY(items.size() > 20);
        for (QAction* a : items) {
            const QString key = a->objectName();
            // The grid menus and the navigation's items are wired by their own tables.
            const bool own_wiring = key.isEmpty() || key == QLatin1String("mnu_browser_0");
            QVERIFY2(own_wiring || find_window_command(key), qPrintable(key));
        }
    }

    // bar_command_key() has three answers: null for a caption it doesn't know, an empty text for a
    // known caption without a window command, and otherwise the key of a command.
    void everyBarCaptionHasItsCommand() {
        for (const BarButtonDef& d : bar_buttons()) {
            const QString caption = QString::fromLatin1(d.caption);
            const char* key = bar_command_key(caption);
            // A button without a caption must give null, not the empty text, or it would pass for
            // a known one.
            if (caption.isEmpty()) {
                QVERIFY(!key);
                continue;
            }
            QVERIFY2(key, d.caption);
            // The empty text is tested first, because there is no command to look up for it.
            QVERIFY2(!*key || find_window_command(QString::fromLatin1(key)), d.caption);
        }
        QCOMPARE(QString::fromLatin1(bar_command_key(QStringLiteral("Write SD"))),
                 QStringLiteral("mnu_scan_upload_0"));
        QVERIFY(!bar_command_key(QStringLiteral("save"))); // exact, case-sensitive
    }

    // Clicked as the user clicks them.
    void barButtonsRunTheirCommands_data() {
        // The number by which the command bar finds the button, not its place in this table.
        QTest::addColumn<int>("element");
        QTest::addColumn<QString>("caption"); // shown before the click ("" as designed)
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("file_requests");
        QTest::addColumn<QString>("window"); // the modal window the click opens
        QTest::newRow("copy, nothing selected") << 20 << ""
                                                << "" << 0 << "";
        QTest::newRow("read") << 27 << ""
                              << "" << 0 << "Download from Scanner";
        QTest::newRow("send") << 28 << ""
                              << "" << 0 << "Upload to Scanner";
        QTest::newRow("open") << 17 << ""
                              << "" << 1 << "";
        // The command follows the caption at the moment of the click. Element 26 asks for a file
        // when it reads "Save", and does nothing when the next row names it "Nothing".
        QTest::newRow("renamed to Save") << 26 << "Save"
                                         << "" << 1 << "";
        QTest::newRow("no command") << 26 << "Nothing"
                                    << "" << 0 << "";
    }
    void barButtonsRunTheirCommands() {
        QFETCH(int, element);
        QFETCH(QString, caption);
        QFETCH(QString, message);
        QFETCH(int, file_requests);
        QFETCH(QString, window);
        WindowStart ws;
        MainWindow& w = ws.start();
        CandyButton* b = w.command_bar()->button(element);
        // A mouse click only means something on a button the user can see, so a missing or hidden
        // one ends the row here.
        QVERIFY(b && b->isVisible());
        if (!caption.isEmpty()) b->set_Caption(caption);
        // Drops what the start of the window may have shown, so that only messages of the click
        // are compared.
        ws.fakes.prompter->shown.clear();
        // The click may open a modal window and would then not return by itself, which is why it
        // runs inside close_modal_windows().
        const QString opened = close_modal_windows(
            [&] { QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center()); });
        QCOMPARE(opened, window);
        QCOMPARE(ws.fakes.prompter->texts(),
                 message.isEmpty() ? QStringList() : QStringList(message));
        // Counts how often a file name was asked for: once for opening and once for saving, and
        // not at all for the transfer windows.
        QCOMPARE(ws.fakes.files->requests.size(), file_requests);
    }

    // The Scanner menu reaches the transfer window, modal, in both directions.
    void scannerMenuOpensTheTransferWindow() {
        WindowStart ws;
        MainWindow& w = ws.start();
        // Triggered through the menu's action, whereas the bar test clicks buttons 27 and 28. Both
        // ways must end at the same two windows.
        QCOMPARE(close_modal_windows([&] { w.action("mnu_scan_down_0")->trigger(); }),
                 QStringLiteral("Download from Scanner"));
        QCOMPARE(close_modal_windows([&] { w.action("mnu_scan_upload_0")->trigger(); }),
                 QStringLiteral("Upload to Scanner"));
        QCOMPARE(state().data_modified, qint16(0)); // a closed download changed nothing
    }

    void checkButtonValidates() {
        WindowStart ws;
        MainWindow& w = ws.start();
        // Runs the command by its caption, without looking for the button that carries it. The
        // last text of the validation stays in the status panel and shows that it ran to its end.
        w.command_bar()->run_caption(QStringLiteral("Check"));
        QCOMPARE(w.status_panel(1)->text(), QStringLiteral("Validate Ok"));
        QVERIFY(!w.command_bar()->button(31)->isVisible());
    }

    // Compares nothing. It fails only when the window doesn't appear or the picture can't be
    // saved, and the picture is for people to look at.
    void screenshot() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        w.show_bank(1);
        w.resize(1280, 720);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(build_file(u"mainwindow-commands.png")));
    }

    void laterWindowsSayNotAvailable() {
        WindowStart ws;
        MainWindow& w = ws.start();
        for (const WindowCommand& c : window_commands()) {
            // A command without this text has its window already and is left to the other tests.
            if (!c.later) continue;
            QAction* a = w.action(QString::fromLatin1(c.key));
            // The table may name items that the menus of this model don't have; those are passed
            // over.
            if (!a) continue;
            // Cleared for each command, so the comparison below sees one message and not those of
            // earlier rounds.
            ws.fakes.prompter->shown.clear();
            a->trigger();
            QCOMPARE(ws.fakes.prompter->texts(),
                     QStringList(QString::fromLatin1(c.later) + " is not available yet."));
        }
    }

    // Windows tools run nothing: each item says what to do on Linux instead.
    void toolsAndHelpItems_data() {
        // A row fills either the message or the opened column. The empty one says that nothing of
        // that kind may happen, and toolsAndHelpItems() checks this too.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("message"); // a part of the message shown
        QTest::addColumn<QString>("opened");  // the end of what was opened
        QTest::newRow("calculator") << "mnu_tools1_0"
                                    << "calculator of your desktop"
                                    << "";
        QTest::newRow("notepad") << "mnu_tools1_2"
                                 << "text editor of your desktop"
                                 << "";
        QTest::newRow("device manager") << "mnu_tools1_6"
                                        << "dialout"
                                        << "";
        QTest::newRow("drivers") << "mnu_about_6"
                                 << "No driver is needed"
                                 << "";
        QTest::newRow("manual") << "mnu_about_0"
                                << ""
                                << "/jix404.pdf";
        QTest::newRow("data folder") << "mnu_tools1_7"
                                     << ""
                                     << "JIX404";
        // The expected part contains the line ends of the message, \r within the text and \r\r\n
        // at its close, so a change of line ends fails here.
        QTest::newRow("shortcuts") << "mnu_about_4"
                                   << " A = AM\r F = FM\r\r\n"
                                   << "";
        QTest::newRow("about") << "mnu_about_8"
                               << "JIX404 "
                               << "";
        QTest::newRow("default data") << "mnu_setup1_6"
                                      << "no item assigned"
                                      << "";
    }
    void toolsAndHelpItems() {
        QFETCH(QString, key);
        QFETCH(QString, message);
        QFETCH(QString, opened);
        WindowStart ws;
        MainWindow& w = ws.start();
        ws.fakes.prompter->shown.clear();
        // Run from the command table and not from the menu, so the row doesn't depend on whether
        // the item is shown or enabled.
        find_window_command(key)->run(w);
        if (message.isEmpty()) {
            QVERIFY(ws.fakes.prompter->shown.isEmpty());
        } else {
            // The count is checked before shown[0] is read, since an index into an empty list
            // would stop the whole program.
            QCOMPARE(ws.fakes.prompter->shown.size(), 1);
            QVERIFY2(ws.fakes.prompter->shown[0].text.contains(message),
                     qPrintable(ws.fakes.prompter->shown[0].text));
        }
        if (opened.isEmpty())
            QVERIFY(ws.fakes.opener->opened.isEmpty());
        else
            QVERIFY(ws.fakes.opener->opened.value(0).endsWith(opened));
    }

    void autoCheckOffStartsNothing() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QAction* a = w.action(QStringLiteral("mnu_about_3"));
        // Stops a check that the window's start may have left waiting. Otherwise busy() further
        // down could be true for a reason that has nothing to do with the menu item.
        w.update_checker()->cancel();
        // setChecked() doesn't send triggered(), so this brings the item to a known state without
        // running its command. The trigger() after it flips the mark and runs the command.
        a->setChecked(true);
        a->trigger(); // unchecks
        QVERIFY(!a->isChecked());
        QVERIFY(!w.update_checker()->busy());
        a->trigger(); // checks, and checks at once
        QVERIFY(w.update_checker()->busy());
        // Ends the check that was just started, so that none is left waiting when the window goes.
        w.update_checker()->cancel();
    }

    // The Export To Csv dialog as the user fills it: all banks, then OK and a bare name.
    void exportCsvOfTheTypedDocument() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        ExportCsvDialog dialog(w.doc(), &w);
        // Shown without exec(), so the test keeps control and can click in the dialog itself.
        dialog.show();
        QCOMPARE(dialog.banks()->count(), 10);
        QTest::mouseClick(dialog.all_banks(), Qt::LeftButton);
        // Must be queued before OK is clicked, because the file name is asked for during that
        // click.
        ws.fakes.files->choices << FileChoice{ws.dir.filePath("banks"), 1};
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The name was given without an extension and the export adds ".CSV" in capitals. On a
        // file system that tells case apart, "banks.csv" would not be found.
        const QString written = ws.dir.filePath("banks.CSV");
        QVERIFY(QFileInfo::exists(written));
        // After a rewrite the comparison below holds the output against itself and passes. Such a
        // run only renews the file; a run without the variable does the real check.
        if (qEnvironmentVariableIsSet("QUREL_WRITE_GOLDEN"))
            QVERIFY(write_file_bytes(kGoldenCsv, bytes_of(written)).ok);
        QCOMPARE(bytes_of(written), bytes_of(kGoldenCsv));
    }

    void createHtmlOfTheShownBank() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        // The page is made of the bank on display, so bank 2 has to be shown first. Its number
        // also appears in the suggested file name checked below.
        w.show_bank(1);
        const QString path = ws.dir.filePath("bank2.html");
        ws.fakes.files->choices << FileChoice{path, 1};
        find_window_command(QStringLiteral("mnu_ex_csv_3"))->run(w);
        QCOMPARE(ws.fakes.files->requests.last().file_name,
                 QStringLiteral("Bank 2_frequencies.html"));
        // The page names the file and the day: both are put back to fixed texts.
        QByteArray page = bytes_of(path);
        // The temporary folder has another name in every run and the date changes daily. Without
        // these replacements the page could never equal a stored file.
        page.replace(path.toUtf8(), "FILE");
        page.replace(QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")).toUtf8(), "DATE");
        if (qEnvironmentVariableIsSet("QUREL_WRITE_GOLDEN"))
            QVERIFY(write_file_bytes(kGoldenHtml, page).ok);
        QCOMPARE(page, bytes_of(kGoldenHtml));
    }
};

QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"
