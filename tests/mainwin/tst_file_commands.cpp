// The document commands: the file kind by name, New and Open with every answer of their
// questions and dialogs, failed and partial reads, failed saves, and the round trips of a
// typed document through the data file and the scanner image.
#include "core/modified_flag.h"
#include "core/text_file.h"
#include "grid/grid_access.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/file_kind.h"
#include "mainwin/grid_view.h"
#include "window_fixture.h"

#include <QLabel>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::mainwin;

using Answer = Prompter::Answer;
// Lets addColumn<FileKind>() and QFETCH carry the enum inside a QVariant. The macro must stand at
// global scope, so it cannot move into the unnamed namespace below.
Q_DECLARE_METATYPE(FileKind)

namespace {

// Written with four decimals because fill_bank2() sets them straight into the cells, with no
// editor to format them, and the tests expect the same text back after a save and a load.
const char* const kFreqs[] = {"146.5200", "155.1000", "462.5625"};

// Bank 2's first three channels, typed as the user would leave them.
void fill_bank2(MainWindow& w) {
    // convgrid() counts banks from 0, so 1 is bank 2.
    Grid* g = w.doc().convgrid(1);
    const int f = caption_column(*g, QStringLiteral("Frequency"));
    // Row 0 of the grid holds the captions, so r = 0, 1, 2 goes to rows 1, 2, 3.
    for (int r = 0; r < 3; ++r)
        g->set_text(r + 1, f, QString::fromLatin1(kFreqs[r]));
    // The cells were written past the editing front end, so the unsaved mark is set by hand; the
    // tests that expect data_modified to stay 1 start from here.
    set_data_modified(1);
}

// Reads back the cells fill_bank2() writes, in row order, so the result compares directly with
// kTyped or, for a cleared bank, with three empty strings.
QStringList bank2(MainWindow& w) {
    Grid* g = w.doc().convgrid(1);
    const int f = caption_column(*g, QStringLiteral("Frequency"));
    return {g->text(1, f), g->text(2, f), g->text(3, f)};
}

// The same values in the same order as kFreqs, as a list that QCOMPARE can hold against bank2();
// the two must be changed together.
const QStringList kTyped = {"146.5200", "155.1000", "462.5625"};

} // namespace

// A test queues answers and file choices in the fakes before it calls a command, because the
// command runs its questions and dialogs to the end before it returns. A slot ending in _data
// supplies the rows for the slot of the same name.
class TestFileCommands : public QObject {
    Q_OBJECT
private slots:
    // The rows pin three rules: only the last suffix counts (scan.rsf.bin is an image,
    // scan.rsf.bak is unknown), its case does not matter, and a folder called old.rsf has no say.
    // A file named just "rsf" has no suffix and stays unknown.
    void kindByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FileKind>("kind");
        QTest::newRow("rsf") << "/home/u/scan.rsf" << FileKind::DataFile;
        QTest::newRow("upper") << "/home/u/SCAN.RSF" << FileKind::DataFile;
        QTest::newRow("mixed") << "/home/u/scan.RsF" << FileKind::DataFile;
        QTest::newRow("bin") << "/home/u/scan.bin" << FileKind::Image;
        QTest::newRow("bin in rsf folder") << "/home/u/old.rsf/scan.bin" << FileKind::Image;
        QTest::newRow("rsf.bin") << "/home/u/scan.rsf.bin" << FileKind::Image;
        QTest::newRow("bin.rsf") << "/home/u/scan.bin.rsf" << FileKind::DataFile;
        QTest::newRow("rsf inside name") << "/home/u/my.rsf-copy" << FileKind::Unknown;
        QTest::newRow("backup") << "/home/u/scan.rsf.bak" << FileKind::Unknown;
        QTest::newRow("text") << "/home/u/scan.txt" << FileKind::Unknown;
        QTest::newRow("no suffix") << "/home/u/rsf" << FileKind::Unknown;
        QTest::newRow("empty") << "" << FileKind::Unknown;
    }
    void kindByName() {
        QFETCH(QString, name);
        QFETCH(FileKind, kind);
        QCOMPARE(file_kind(name), kind);
    }

    // Every way out of New or Open before a sound file is read keeps the typed document,
    // its name and its unsaved mark.
    void stoppedCommandsKeepTheDocument_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("chosen");      // file names in answer order; "" cancels
        QTest::addColumn<QByteArray>("contents"); // of the file chosen to open
        // The expected new_cancelled(): true just where the question itself is answered Cancel. A
        // Yes whose save fails, or a No followed by a cancelled dialog, gives false.
        QTest::addColumn<bool>("cancelled");
        const QList<Answer> cancel{Answer::Cancel}, yes{Answer::Yes}, no{Answer::No};
        QTest::newRow("new cancel") << false << cancel << "" << QByteArray() << true;
        QTest::newRow("new yes, save as cancelled") << false << yes << "" << QByteArray() << false;
        // The test never creates the folder nodir, so the save has a file name but fails on
        // writing.
        QTest::newRow("new yes, save fails")
            << false << yes << "nodir/x.rsf" << QByteArray() << false;
        QTest::newRow("open cancel") << true << cancel << "" << QByteArray() << true;
        QTest::newRow("open yes, save as cancelled") << true << yes << "" << QByteArray() << false;
        QTest::newRow("open no, dialog cancelled") << true << no << "" << QByteArray() << false;
        // The file exists and has a bank record in it, but .txt gives FileKind::Unknown.
        QTest::newRow("open unknown kind")
            << true << no << "o.txt" << QByteArray("[C-BANK],0,Bank 1,1\r\n") << false;
        QTest::newRow("open damaged data file")
            << true << no << "o.rsf" << QByteArray("[C-CHAN],1,146.5200\r\n") << false;
        QTest::newRow("open empty data file") << true << no << "o.rsf" << QByteArray() << false;
        // Six bytes, against the 3752 of a saved image in channelsSurviveDataFileAndImage().
        QTest::newRow("open short image") << true << no << "o.bin" << QByteArray("JIX100") << false;
        QTest::newRow("open missing file") << true << no << "gone.rsf" << QByteArray() << false;
    }
    void stoppedCommandsKeepTheDocument() {
        QFETCH(bool, open);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, chosen);
        QFETCH(QByteArray, contents);
        QFETCH(bool, cancelled);
        WindowStart ws;
        MainWindow& w = ws.start();
        const QString kept = ws.dir.filePath("kept.rsf");
        // The document gets a name before anything is typed. Saved after fill_bank2() instead, it
        // would not enter the command with both a file name and unsaved channels, and there would
        // be less to lose.
        ws.fakes.files->choices << FileChoice{kept, 1};
        QVERIFY(w.mnu_save_as());
        fill_bank2(w);
        for (Answer a : answers)
            ws.fakes.prompter->answers << a;
        // An empty name queues no choice at all, which the dialog takes as a cancel.
        const QString path = chosen.isEmpty() ? QString() : ws.dir.filePath(chosen);
        // Only names beginning with "o." are written to disk; nodir/x.rsf and gone.rsf must stay
        // absent for their rows to fail as intended.
        if (chosen.startsWith(QLatin1String("o."))) QVERIFY(write_file_bytes(path, contents).ok);
        if (!path.isEmpty()) ws.fakes.files->choices << FileChoice{path, 1};
        const QString caption = w.windowTitle();
        // Drops the request made by the Save As above, so the count at the end covers the tested
        // command alone.
        ws.fakes.files->requests.clear();

        open ? w.mnu_open() : w.mnu_new();

        QCOMPARE(bank2(w), kTyped);
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(state().current_file, kept);
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.new_cancelled(), cancelled);
        // An empty queue shows that the command really took the chosen file and stopped
        // afterwards, not before its dialog.
        QVERIFY(ws.fakes.files->choices.isEmpty());
        // After a cancel nothing is asked; a save that did not happen asks for no file to open.
        QCOMPARE(ws.fakes.files->requests.size(), cancelled ? 0 : 1);
    }

    void newClearsToTheFactoryState() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        // Names count from 0 as well: index 3 is bank 4, whose factory name is checked below.
        w.doc().bank_names[3] = QStringLiteral("Fire");
        ws.fakes.prompter->answers << Answer::No;
        w.mnu_new();
        QCOMPARE(bank2(w), QStringList({"", "", ""}));
        QCOMPARE(w.doc().bank_names[3], QStringLiteral("Bank 4"));
        QCOMPARE(state().data_modified, qint16(0));
        QVERIFY(state().current_file.isEmpty());
        // With no file open the title is the bare edition name, without the " - name" part it has
        // after an Open.
        QCOMPARE(w.windowTitle(), state().edition_name);
        QCOMPARE(
            ws.fakes.prompter->shown.last().text,
            QStringLiteral("This will clear your data.\rIf not saved, data is lost!\rSave data?"));
    }

    // A file cut short loads what it holds, stays unsaved and is not taken for that file.
    void partialReadIsUntitledAndModified() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        const QString full = ws.dir.filePath("full.rsf");
        ws.fakes.files->choices << FileChoice{full, 1};
        QVERIFY(w.mnu_save_as());
        QByteArray bytes = read_file_bytes(full).bytes;
        // Cuts just ahead of the settings section, so the channel records before it stay whole and
        // bank2() can still expect all three.
        bytes.truncate(bytes.indexOf("[SETTINGS]"));
        const QString cut = ws.dir.filePath("cut.rsf");
        QVERIFY(write_file_bytes(cut, bytes).ok);
        // Forgets earlier messages, so the last check can only be met by one from the load.
        ws.fakes.prompter->shown.clear();

        // False does not mean the document was left alone here: what could be read is in it, the
        // name Save As gave is dropped and the mark is set. Callers must not take the result as
        // "nothing changed".
        QVERIFY(!w.laad_file(cut));
        QCOMPARE(bank2(w), kTyped);
        QCOMPARE(state().data_modified, qint16(1));
        QVERIFY(state().current_file.isEmpty());
        QCOMPARE(w.status_panel(1)->text(), QStringLiteral("Load incomplete."));
        QVERIFY(!ws.fakes.prompter->shown.isEmpty());
    }

    void failedSaveKeepsNameAndMark() {
        WindowStart ws;
        MainWindow& w = ws.start();
        const QString kept = ws.dir.filePath("kept.rsf");
        ws.fakes.files->choices << FileChoice{kept, 1};
        QVERIFY(w.mnu_save_as());
        // Taken before the channels are typed, so file and document differ from here on and a
        // stray write to kept.rsf would show in the last comparison.
        const QByteArray before = read_file_bytes(kept).bytes;
        fill_bank2(w);
        // A missing folder for both file kinds, then a suffix of no known kind; after each one the
        // next Save As must still start from the old name and the mark.
        for (const char* name : {"nodir/x.rsf", "nodir/x.bin", "x.txt"}) {
            ws.fakes.files->choices << FileChoice{ws.dir.filePath(name), 1};
            QVERIFY2(!w.mnu_save_as(), name);
            QCOMPARE(state().data_modified, qint16(1));
            QCOMPARE(state().current_file, kept);
        }
        QCOMPARE(read_file_bytes(kept).bytes, before);
    }

    // A cell the radio cannot take stops the image save (nothing written, the mark kept);
    // the data file still saves.
    void refusedCellStopsTheImageSave() {
        WindowStart ws;
        MainWindow& w = ws.start();
        fill_bank2(w);
        // Channel 2 of bank 4, column 1, the frequency. This one bad cell is the 1 in "1 cell(s)"
        // below.
        w.doc().convgrid(3)->set_text(2, 1, QStringLiteral("0"));
        const QString bin = ws.dir.filePath("refused.bin"), rsf = ws.dir.filePath("kept.rsf");
        ws.fakes.prompter->shown.clear();
        ws.fakes.files->choices << FileChoice{bin, 1};
        QVERIFY(!w.mnu_save_as());
        // The cells are checked before the file is created, so a refusal leaves not even an empty
        // file behind.
        QVERIFY(!QFileInfo::exists(bin));
        QCOMPARE(state().data_modified, qint16(1));
        // value(0) yields an empty string when no message was shown, so that case fails the check
        // instead of reading past the list.
        QVERIFY(ws.fakes.prompter->texts().value(0).startsWith(QStringLiteral("1 cell(s)")));
        ws.fakes.files->choices << FileChoice{rsf, 1};
        QVERIFY(w.mnu_save_as());
        QVERIFY(QFileInfo::exists(rsf));
    }

    // Typed channels go to a data file, come back, go to an image and come back again. No answers
    // are queued, as each New or Open follows a fresh start, a save or a New.
    void channelsSurviveDataFileAndImage() {
        WindowStart ws;
        MainWindow& w = ws.start();
        w.mnu_new();
        fill_bank2(w);
        const QString rsf = ws.dir.filePath("three.rsf"), bin = ws.dir.filePath("three.bin");
        ws.fakes.files->choices << FileChoice{rsf, 1};
        QVERIFY(w.mnu_save_as());
        w.mnu_new();
        // Without this check the next comparison could pass on channels that were never cleared.
        QCOMPARE(bank2(w), QStringList({"", "", ""}));
        ws.fakes.files->choices << FileChoice{rsf, 1};
        w.mnu_open();
        QCOMPARE(bank2(w), kTyped);
        QCOMPARE(state().current_file, rsf);
        QCOMPARE(w.windowTitle(), state().edition_name + " - three.rsf");
        ws.fakes.files->choices << FileChoice{bin, 1};
        QVERIFY(w.mnu_save_as());
        QCOMPARE(QFileInfo(bin).size(), qint64(3752));
        w.mnu_new();
        ws.fakes.files->choices << FileChoice{bin, 1};
        w.mnu_open();
        // The image must give back the exact text, four decimals included: 462.5625 may not return
        // rounded.
        QCOMPARE(bank2(w), kTyped);
        QCOMPARE(state().current_file, bin);
        // A complete read leaves the document unmarked, unlike the partial one above.
        QCOMPARE(state().data_modified, qint16(0));
    }

    // The help line tells of the cell the user sees, also once a file is opened.
    void helpLineAfterOpen() {
        WindowStart ws;
        MainWindow& w = ws.start();
        w.show_bank(0);
        GridView* v = w.channel_view();
        const QAbstractItemModel* m = v->model();
        // The column is searched by its header, so the test does not depend on the column order;
        // -1 means not found and fails below.
        int freq = -1;
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == u"Frequency") freq = c;
        QVERIFY(freq >= 0);
        // Item views take their mouse events through the viewport, and visualRect() is in viewport
        // coordinates. Model row 0 is the first channel.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {},
                          v->visualRect(m->index(0, freq)).center());
        const QString help = w.status_panel(5)->text();
        QVERIFY2(!help.isEmpty() && !help.startsWith(u"N/A"), qPrintable(help));
        const QString rsf = ws.dir.filePath("help.rsf");
        ws.fakes.files->choices << FileChoice{rsf, 1};
        // Saving first gives Open a sound file to read and leaves nothing unsaved to ask about.
        QVERIFY(w.mnu_save_as());
        ws.fakes.files->choices << FileChoice{rsf, 1};
        w.mnu_open();
        QCOMPARE(state().current_file, rsf);
        const Grid* shown = v->grid_model()->grid();
        // The cursor must still be in the Frequency column after the load, otherwise an unchanged
        // help text would describe another cell. The cast is needed because the model hands out a
        // const grid.
        QCOMPARE(g_get_header(const_cast<Grid*>(shown)), u"Frequency"_qs);
        QCOMPARE(w.status_panel(5)->text(), help);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
