/*
 * Feeds clipboard texts to the importer and reads the mapper's grid afterwards. The text comes
 * from the fake clipboard and the wanted number of cells from the mapper, so both are set before
 * the call. Lines are split at blanks or TABs into at most that many cells, and the result reports
 * how many lines arrived and whether the text was cut. Grid size, row numbers and column widths
 * follow from the imported lines.
 */
#include "mapper_fixture.h"
#include "tools/csvmapper/clipboard_import.h"

#include <QTest>

using namespace qurel::tools;

class TestClipboardImport : public QObject {
    Q_OBJECT
private slots:
    void import_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::addColumn<QStringList>("rows");
        // The last cell takes the rest of the line with its blanks: two cells give 146.520 and
        // "Calling Channel".
        QTest::newRow("N 2, rest in one cell")
            << "146.520 Calling Channel" << 2 << QStringList{"146.520|Calling Channel"};
        QTest::newRow("N 2, one word") << "146.520" << 2 << QStringList{"146.520"};
        QTest::newRow("N 3, runs of blanks")
            << "146.520   FM   Calling Channel" << 3 << QStringList{"146.520|FM|Calling Channel"};
        QTest::newRow("N 3, fewer words") << "a b" << 3 << QStringList{"a|b"};
        // A blank in front counts as a separator, so the first cell stays empty.
        QTest::newRow("leading blank") << " a b" << 3 << QStringList{"|a|b"};
        QTest::newRow("TAB cuts") << "a\tb" << 3 << QStringList{"a|b"};
        QTest::newRow("final CR LF") << "a b\r\nc d\r\ne f\r\n"
                                     << 2 << QStringList{"a|b", "c|d", "e|f"};
        QTest::newRow("no final CR LF")
            << "a b\r\nc d\r\ne f" << 2 << QStringList{"a|b", "c|d", "e|f"};
        // Empty lines and lines of blanks alone give no row, so four lines become two.
        QTest::newRow("LF and empty lines") << "a b\n\n \nc d" << 2 << QStringList{"a|b", "c|d"};
        QTest::newRow("tilde and accents kept") << "~x é ü" << 2 << QStringList{"~x|é ü"};
        // The literal is split after \x01 because a hex escape takes all hex digits that follow;
        // unsplit, the b would become part of the character code.
        QTest::newRow("control characters removed") << "a\x01"
                                                       "b c\x7f"
                                                    << 2 << QStringList{"ab|c"};
        QTest::newRow("N 12") << "a b c d e f g h i j k l m" << 12
                              << QStringList{"a|b|c|d|e|f|g|h|i|j|k|l m"};
    }
    void import() {
        QFETCH(QString, text);
        QFETCH(int, cells);
        QFETCH(QStringList, rows);
        MapperFixture f;
        f.fakes.clipboard->contents = text;
        f.mapper.clip_cells = cells;
        f.mapper.filters.digit_choice = 1;
        const ClipImport r = clipboard_import(f.mapper);
        const Grid& g = f.mapper.trunkgrid;
        QCOMPARE(r.lines, rows.size());
        QCOMPARE(f.mapper.clip_lines.size(), rows.size());
        QCOMPARE(rows_text(g, 1, int(rows.size())), rows);
        // Column 0 holds the row numbers, so 12 cells need 13 columns; smaller imports keep the
        // minimum of 10 columns and 10 rows.
        QCOMPARE(g.cols(), std::max(10, cells + 1));
        QCOMPARE(g.rows(), 10);
        QCOMPARE(g.text(9, 0), QString("9"));
        QCOMPARE(g.text(0, 1), QString("1"));
        QCOMPARE(f.mapper.filters.digit_choice, 1); // the digits filter is left alone
        QVERIFY(f.fakes.prompter->shown.isEmpty());
    }

    // 4000 lines of 15 characters make 60000, over the limit of 58000. 58000 / 15 leaves 3866
    // whole lines, and the 10 characters of the next line that would still fit are dropped rather
    // than imported as a partial row.
    void longTextIsCutWithMessage() {
        MapperFixture f;
        const QString line = QStringLiteral("146.5000 Line\r\n"); // 15 characters
        QString text;
        for (int i = 0; i < 4000; ++i)
            text += line;
        f.fakes.clipboard->contents = text;
        const ClipImport r = clipboard_import(f.mapper);
        const int whole = 58000 / 15;
        QVERIFY(r.cut);
        QCOMPARE(r.lines, whole);
        // The two extra rows are the heading row 0 and one empty row after the last line, 3868 in
        // all.
        QCOMPARE(f.mapper.trunkgrid.rows(), whole + 2);
        QCOMPARE(f.mapper.trunkgrid.text(whole, 0), QString::number(whole));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{QStringLiteral("The clipboard text is longer than 58000 characters: "
                                            "only its first %1 lines were imported.")
                                 .arg(whole)});
    }

    // Column 1 holds a single letter and keeps its width of 1000, so widening is decided per
    // column.
    void wideTextWidensItsColumn() {
        MapperFixture f;
        f.fakes.clipboard->contents = QString("x ") + QString(200, u'W');
        clipboard_import(f.mapper);
        QCOMPARE(f.mapper.trunkgrid.col_width(1), 1000);
        QVERIFY(f.mapper.trunkgrid.col_width(2) > 1500);
    }
};

QTEST_MAIN(TestClipboardImport)
#include "tst_clipboard_import.moc"
