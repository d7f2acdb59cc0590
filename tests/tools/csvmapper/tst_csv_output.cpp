/*
 * Follows grid cells out to CSV files and to the clipboard, and back again. Saving goes from the
 * grid through a file dialog, faked by a queue of choices, to bytes on disk; a failure ends in a
 * message and a false result. Copy, cut and paste work on the grid's current selection and the
 * fake clipboard, so each step selects cells first. Row 0 and column 0 hold headings and row
 * numbers, so data starts at cell 1, 1.
 */
#include "mapper_fixture.h"
#include "grid/grid_clipboard.h"
#include "tools/csvmapper/csv_output.h"
#include "tools/csvmapper/file_load.h"
#include "tools/csvmapper/mapper_clipboard.h"

#include <QDir>
#include <QTest>
#include <unistd.h>

using namespace qurel::grid;
using namespace qurel::tools;

class TestCsvOutput : public QObject {
    Q_OBJECT
private slots:
    void savedBytes_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QByteArray>("bytes");
        // After a fixed heading line, each row is written as its number and its cells, with a
        // comma after the last cell too. An empty row keeps its line, so the numbers stay without
        // gaps.
        QTest::newRow("3 x 2") << QStringList{"a|b", "", "c|d"}
                               << QByteArray("TrunkTrawlix,data,Qurel,The Netherlands\r\n"
                                             "1,a,b,\r\n2,,,\r\n3,c,d,\r\n");
        // A cell with a comma or a quote is put in quotes and its inner quotes are doubled; signed
        // numbers such as -0.6 and +5 stay bare.
        QTest::newRow("quoted cells") << QStringList{"146.52,FM|say \"x\"", "-0.6|+5"}
                                      << QByteArray("TrunkTrawlix,data,Qurel,The Netherlands\r\n"
                                                    "1,\"146.52,FM\",\"say \"\"x\"\"\",\r\n"
                                                    "2,-0.6,+5,\r\n");
        // Text that fits Windows-1252 is written in it without a byte order mark, so é is the
        // single byte E9.
        QTest::newRow("Windows-1252") << QStringList{"Café|1"}
                                      << QByteArray("TrunkTrawlix,data,Qurel,The Netherlands\r\n"
                                                    "1,Caf\xE9,1,\r\n");
        // Omega does not exist in Windows-1252, so the whole file changes to UTF-8 and starts with
        // the byte order mark EF BB BF.
        QTest::newRow("UTF-8") << QStringList{"Ω|1"}
                               << QByteArray("\xEF\xBB\xBFTrunkTrawlix,data,Qurel,The "
                                             "Netherlands\r\n1,\xCE\xA9,1,\r\n");
    }
    void savedBytes() {
        QFETCH(QStringList, rows);
        QFETCH(QByteArray, bytes);
        MapperFixture f;
        Grid& g = f.mapper.trunkgrid;
        // One row more than the data for the headings, and three columns for the number and two
        // cells.
        g.set_size(int(rows.size()) + 1, 3);
        for (int r = 1; r < g.rows(); ++r)
            g.set_text(r, 0, QString::number(r));
        fill_rows(g, rows);
        const QString path = f.dir.filePath("out.csv");
        // The queued choice answers the save dialog, so it must be in place before mnu_csv asks.
        f.fakes.files->choices.enqueue({path, 1});
        QVERIFY(mnu_csv(f.mapper));
        QCOMPARE(f.fakes.files->requests.value(0).filter, QString("CSV Files|*.csv"));
        QVERIFY(f.fakes.files->requests.value(0).save);
        QCOMPARE(file_bytes(path), bytes);
    }

    void saveName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no suffix") << "/d/list"
                                   << "/d/list.csv";
        // Only a dot in the last part of the path counts as a suffix; the one in my.lists does not
        // stop .csv from being added.
        QTest::newRow("dotted folder") << "/d/my.lists/list"
                                       << "/d/my.lists/list.csv";
        // An existing suffix is kept even when it is not .csv, and its capitals are not changed.
        QTest::newRow("other suffix") << "/d/list.txt"
                                      << "/d/list.txt";
        QTest::newRow("capital suffix") << "/d/LIST.CSV"
                                        << "/d/LIST.CSV";
    }
    void saveName() {
        QFETCH(QString, chosen);
        QFETCH(QString, saved);
        QCOMPARE(csv_save_name(chosen), saved);
    }

    void failedSaveKeepsOldFileAndSaysWhy() {
        MapperFixture f;
        // A folder inside a file cannot be written by anyone.
        const QString blocker = f.write("blocker", "x");
        // The blocker is a plain file used as a folder, so opening the path fails whatever the
        // user's rights are.
        f.fakes.files->choices.enqueue({blocker + "/list.csv", 1});
        QVERIFY(!mnu_csv(f.mapper));
        QCOMPARE(f.fakes.prompter->shown.size(), 1);
        QVERIFY(f.fakes.prompter->shown[0].text.startsWith("The file " + blocker +
                                                           "/list.csv could not be saved: "));

        // A read-only folder (root may write anywhere, so there the case proves nothing).
        if (geteuid() == 0) QSKIP("running as root: a read-only folder is writable");
        QVERIFY(QDir(f.dir.path()).mkdir("ro"));
        const QString old = f.write("ro/list.csv", "old");
        // The old file itself stays writable; only its folder refuses new entries. Overwriting the
        // file in place would therefore succeed, and the failure expected below holds for a save
        // that first has to create something beside it.
        QFile::setPermissions(f.dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
        f.fakes.files->choices.enqueue({old, 1});
        QVERIFY(!mnu_csv(f.mapper));
        // Write permission is given back so that the temporary folder can be removed with its
        // contents.
        QFile::setPermissions(f.dir.filePath("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(file_bytes(old), QByteArray("old"));
        // The prompter keeps its messages over both parts of the test, so two means one message
        // for each failed save.
        QCOMPARE(f.fakes.prompter->shown.size(), 2);
    }

    void savedFileReadsBack() {
        MapperFixture f;
        Grid& g = f.mapper.trunkgrid;
        // These rows combine the cases that could be lost on the way: a comma, quotes, signs,
        // characters that force UTF-8, and an empty first cell.
        fill_rows(g, {"146.5200|\"Police, North\"|-0.600|PL 88.5", "155.1000|Fire|+5|Café Ω",
                      "|empty first"});
        const QString path = f.dir.filePath("round.csv");
        QVERIFY(save_mapper_csv(g, path));
        CsvMapper back;
        QVERIFY(load_file(back, path).loaded);
        QCOMPARE(back.trunkgrid.text(1, 1), QString("TrunkTrawlix"));
        // The loader treats the heading line and the row numbers as ordinary data, so everything
        // returns one row lower and one column further right: cell 1, 1 comes back at 2, 2.
        for (int r = 1; r < g.rows(); ++r)
            for (int c = 1; c < g.cols(); ++c)
                QCOMPARE(back.trunkgrid.text(r + 1, c + 1), g.text(r, c));
    }

    void copy() {
        FakeServices fakes;
        Grid g(5, 4);
        fill_rows(g, {"a|b|x", "c|d|y"});
        // Selected from the lower right to the upper left; the copy still runs from the top left,
        // and no line end follows the last row.
        g.select(2, 2, 1, 1);
        copy_cells(g);
        QCOMPARE(fakes.clipboard->contents, QString("a\tb\r\nc\td"));

        // Copying a single empty cell leaves the clipboard as it was, so an earlier copy is not
        // lost by accident.
        g.select(4, 1, 4, 1);
        copy_cells(g); // one empty cell
        QCOMPARE(fakes.clipboard->contents, QString("a\tb\r\nc\td"));

        g.select(1, 1, 2, 2);
        cut_cells(g);
        // Cut empties the selected 2 x 2 block and leaves column 3 alone.
        QCOMPARE(rows_text(g, 1, 2), (QStringList{"||x", "||y"}));
    }

    // The counts are the index of the last row and column, not totals: two rows of two cells give
    // 1 and 1, and a single value gives 0 and 0. A line end after the last row adds nothing, and
    // in ragged text the widest row decides, so b, c, d gives 2.
    void pasteCounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("cells");
        QTest::newRow("CR LF at the end") << "a\tb\r\nc\td\r\n" << 1 << 1;
        QTest::newRow("no line end at the end") << "a\tb\r\nc\td" << 1 << 1;
        QTest::newRow("ragged rows") << "a\r\nb\tc\td\r\ne" << 2 << 2;
        QTest::newRow("LF only") << "a\tb\nc\td\n" << 1 << 1;
        QTest::newRow("one value") << "x" << 0 << 0;
    }
    void pasteCounts() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        QFETCH(int, cells);
        QCOMPARE(count_lines(text), lines);
        QCOMPARE(count_cells(text), cells);
        // The column count also stays behind in the shared clip_counts(), as a 16-bit value.
        QCOMPARE(clip_counts().col_count, qint16(cells));
    }

    // The paste starts at row 9, column 7 of a 10 x 10 grid, so one row and three columns are
    // left. Three lines reach row 11 and need 12 rows; four cells reach column 10 and need 11
    // columns.
    void paste_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<QStringList>("block");
        QTest::newRow("fits") << "1\t2\t3\r\n" << 10 << 10 << QStringList{"1|2|3"};
        QTest::newRow("grows at the last row")
            << "1\r\n2\t5\t6\r\n3" << 12 << 10 << QStringList{"1", "2|5|6", "3"};
        QTest::newRow("grows to the right") << "a\tb\tc\td" << 10 << 11 << QStringList{"a|b|c|d"};
    }
    void paste() {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(QStringList, block);
        FakeServices fakes;
        CsvMapper m;
        Grid& g = m.trunkgrid;
        g.set_rows(10);
        fakes.clipboard->contents = text;
        g.select(9, 7, 9, 7);
        paste_cells(g);
        QCOMPARE(g.rows(), rows);
        QCOMPARE(g.cols(), cols);
        QStringList got;
        for (int r = 9; r < 9 + block.size(); ++r) {
            QStringList cells;
            for (int c = 7; c < g.cols(); ++c)
                cells << g.text(r, c);
            // Empty cells at the end are left out, so that the short rows of a ragged paste
            // compare with their short texts.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            got << cells.join(u'|');
        }
        QCOMPARE(got, block);
        // The selection ends on the last pasted row, and rows added by the paste carry their
        // number in column 0.
        QCOMPARE(g.row_sel(), 9 + int(block.size()) - 1);
        QCOMPARE(g.text(rows - 1, 0), QString::number(rows - 1));
    }

    void pasteOneValueReplacesTheCurrentCell() {
        FakeServices fakes;
        Grid g(5, 4);
        g.set_text(2, 2, "old");
        g.set_text(3, 2, "below");
        fakes.clipboard->contents = "new\r\n";
        // Four cells are selected, but a single value goes to the first one alone: "below"
        // survives, the line end is not pasted, and the selection shrinks to cell 2, 2.
        g.select(2, 2, 3, 3);
        paste_cells(g);
        QCOMPARE(g.text(2, 2), QString("new"));
        QCOMPARE(g.text(3, 2), QString("below"));
        QCOMPARE(g.row_sel(), 2);
        QCOMPARE(g.col_sel(), 2);
    }
};

QTEST_MAIN(TestCsvOutput)
#include "tst_csv_output.moc"
