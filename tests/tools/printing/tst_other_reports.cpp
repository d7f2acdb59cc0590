// The talkgroup report, the search-bank report and the bank-name sticker on the recording
// printer.
#include "print_fixture.h"
#include "tools/printing/bank_report.h"
#include "tools/printing/report_page.h"
#include "tools/printing/search_report.h"
#include "tools/printing/sticker.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// Entry i captions grid column i + 1, because column 0 holds the row numbers. With eight entries,
// fill_limits can fill a grid of at most nine columns.
const QStringList kLimitCaptions{"Start Frequency", "Stop Frequency", "Step",
                                 "Alpha Tag",       "Mode",           "Attenuator",
                                 "RF Amplifier",    "Comments"};

// Looks at the first page and matches y exactly, in the order the items were printed. An item that
// wrapped to the next line is therefore missing from the list and the comparison with the stops
// fails.
QList<int> columns_at(const RecordingPrinter& p, int y) {
    QList<int> out;
    for (const RecordingPrinter::Item& item : p.pages()[0].items)
        if (item.at.y() == y) out << item.column;
    return out;
}

// A search-limit grid of `cols` columns and `rows` rows, cell (r, c) "r.c".
void fill_limits(Grid& g, int rows, int cols) {
    // Both counts include the caption row and the number column: 41 rows and 9 columns give the
    // cells 1.1 to 40.8.
    g.set_size(rows, cols);
    for (int c = 1; c < cols; ++c)
        g.set_text(0, c, kLimitCaptions[c - 1]);
    for (int r = 1; r < rows; ++r) {
        g.set_text(r, 0, QString::number(r));
        for (int c = 1; c < cols; ++c)
            g.set_text(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
    }
}

} // namespace

class TstOtherReports : public QObject {
    Q_OBJECT
private slots:
    void talkgroup_report_has_type_line_and_four_columns() {
        PrintFixture f;
        // The fixture starts on model 100, which has no talkgroup grids. The model has to change
        // before new_document, so that the new document has the grid that trunkgrid(2) returns.
        use_trunk_model();
        new_document(f.doc);
        f.doc.trunk_type.set(2, 0, QStringLiteral("2"));
        Grid* tg = f.doc.trunkgrid(2);
        // Column 0 and five cells. The check makes sure that the fifth cell, "Comment", has a
        // place in the grid, so its absence from the print below comes from the report and not
        // from a narrow grid.
        QCOMPARE(tg->cols(), 6);
        set_row(tg, 1, {"1234", "Dispatch", "On", "P", "Comment"});
        RecordingPrinter p;
        QVERIFY(print_bank_type(p, f.form, 2, 1, 30));
        const QStringList lines = p.lines(0);
        // Bank 2 is printed under its own number here, while the channel report counts from one
        // and prints bank 1 as "Bank#: 2". The type text "2" set above comes out as "Edacs".
        QCOMPARE(lines.mid(2, 5), (QStringList{"Bank#: 2", "Bankname: " + f.doc.bank_names[2],
                                               "Filename: /data/radio.rsf", "Type: Edacs", ""}));
        const int heading_y = p.items_with(0, QStringLiteral("Talkgroup"))[0].at.y();
        QCOMPARE(columns_at(p, heading_y), (QList<int>{7, 18, 38, 49}));
        const int row_y = p.items_with(0, QStringLiteral("Dispatch"))[0].at.y();
        QCOMPARE(columns_at(p, row_y), (QList<int>{1, 7, 18, 38, 49}));
        QVERIFY(p.items_with(0, QStringLiteral("Comment")).empty());
        const auto footer = p.items_with(0, footer_line());
        QCOMPARE(footer[0].at.y(), kLetterArea.height() - 1000);
        // The report leaves the job open, so that more reports can follow in it; ending it is up
        // to the caller, as run_print does through end_doc.
        QCOMPARE(p.end_count, 0);
    }

    // The failure comes back as false, with its number left in the printer's error.
    void talkgroup_report_without_a_talkgroup_grid_fails() {
        PrintFixture f; // model 100: no talkgroup grids
        RecordingPrinter p;
        QVERIFY(!print_bank_type(p, f.form, 0, 1, 30));
        QCOMPARE(p.error().number, kErrSubscript);
    }

    // (0, 0) prints rows 1 to num_chan; a grid of 3 columns prints rows without captions,
    // 6 to 9 columns captions and rows at the stops of the captions.
    void search_report_by_columns_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<bool>("captions");
        // Column 0 and two cells: the stops 5 and 22 hold for the rows even though no caption is
        // printed.
        QTest::newRow("3") << 3 << QList<int>{5, 22} << false;
        QTest::newRow("6") << 6 << QList<int>{5, 22, 42, 50, 61} << true;
        QTest::newRow("7") << 7 << QList<int>{5, 22, 42, 50, 61, 67} << true;
        QTest::newRow("8") << 8 << QList<int>{5, 22, 42, 50, 61, 67, 79} << true;
        // From the fourth caption on, a stop is the one before it plus that caption's length plus
        // 2: 50 + 9 = 59 for "Alpha Tag" gives 61, then 61 + 4 + 2 = 67, 67 + 10 + 2 = 79 and 79 +
        // 12 + 2 = 93.
        QTest::newRow("9") << 9 << QList<int>{5, 22, 42, 50, 61, 67, 79, 93} << true;
    }
    void search_report_by_columns() {
        QFETCH(int, cols);
        QFETCH(QList<int>, stops);
        QFETCH(bool, captions);
        PrintFixture f;
        // Forty data rows are more than the 20 channels, so the missing "21.1" below shows that
        // num_chan ends the range and not the grid.
        fill_limits(f.doc.limgrid, 41, cols);
        RecordingPrinter p;
        QVERIFY(print_search_banks(p, f.form, 0, 0));
        QCOMPARE(p.end_count, 1);
        const QStringList lines = p.lines(0);
        QCOMPARE(lines.mid(2, 4),
                 (QStringList{"Searchbanks", "Filename: /data/radio.rsf", "", ""}));
        // The bool serves as the count: one caption when they are expected, none otherwise. Taking
        // element [0] is valid only in the first case, hence the condition below.
        QCOMPARE(p.items_with(0, QStringLiteral("Start Frequency")).size(), size_t(captions));
        if (captions) {
            const int y = p.items_with(0, QStringLiteral("Start Frequency"))[0].at.y();
            QCOMPARE(columns_at(p, y), stops);
        }
        QCOMPARE(columns_at(p, p.items_with(0, QStringLiteral("1.1"))[0].at.y()),
                 QList<int>{1} + stops);
        QVERIFY(!p.items_with(0, QStringLiteral("20.1")).empty());
        QVERIFY(p.items_with(0, QStringLiteral("21.1")).empty());
    }

    // Eleven grid rows end at row 10, so the range 1 to 40 is cut there. The footer as last line
    // and the one end show that the report ran through to its finish.
    void search_report_holds_the_range_to_the_grid() {
        PrintFixture f;
        fill_limits(f.doc.limgrid, 11, 9);
        RecordingPrinter p;
        QVERIFY(print_search_banks(p, f.form, 1, 40));
        QVERIFY(!p.items_with(0, QStringLiteral("10.8")).empty());
        QCOMPARE(p.lines(0).last(), footer_line());
        QCOMPARE(p.end_count, 1);
    }

    // Sizes 7 to 98 print as given without the box; any other size prints 6 points boxed.
    void sticker_sizes_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("points");
        QTest::newRow("6") << 6 << 6.0;
        QTest::newRow("12") << 12 << 12.0;
        QTest::newRow("24") << 24 << 24.0;
        QTest::newRow("0") << 0 << 6.0;
        QTest::newRow("99") << 99 << 6.0;
    }
    void sticker_sizes() {
        QFETCH(int, size);
        QFETCH(double, points);
        PrintFixture f;
        for (int k = 0; k < 10; ++k)
            f.doc.bank_names[size_t(k)] = QStringLiteral("N%1").arg(k);
        RecordingPrinter p;
        QVERIFY(print_bank_names(p, f.form, size));
        QCOMPARE(p.end_count, 1);
        const RecordingPrinter::Page& page = p.pages()[0];
        QCOMPARE(page.items.size(), size_t(10));
        for (size_t i = 0; i < page.items.size(); ++i) {
            const RecordingPrinter::Item& item = page.items[i];
            QCOMPARE(item.text, QStringLiteral("%1:N%1").arg(i));
            QCOMPARE(item.column, i % 2 ? 22 : 2);
            QCOMPARE(item.points, points);
            // Two names share a line, and a line is 24 units high per point. At 6 points that is
            // 144, so item 5 stands at 50 + 2 * 144 = 338.
            QCOMPARE(item.at.y(), 50 + int(i / 2) * int(points * 24));
        }
        // Sizes 0 and 99 fall back to 6 points and so expect the box as well. Its first rule is
        // the top edge and its fourth the bottom edge.
        const bool boxed = points == 6.0;
        QCOMPARE(page.rules.size(), size_t(boxed ? 4 : 0));
        if (boxed) {
            QCOMPARE(page.rules[0].from, QPoint(0, 0));
            QCOMPARE(page.rules[0].to, QPoint(2800, 0));
            QCOMPARE(page.rules[3].from, QPoint(0, 1000));
            QCOMPARE(page.rules[3].to, QPoint(2800, 1000));
        }
    }

    // The left label starts at column 2 and takes 2 + 21 characters, which runs past column 22.
    // The right label then goes to column 22 of the next line, behind 21 spaces. An empty name
    // still prints its number and colon.
    void a_long_left_name_pushes_the_right_label_down() {
        PrintFixture f;
        f.doc.bank_names[0] = QStringLiteral("A very long bank name");
        f.doc.bank_names[3] = QString();
        RecordingPrinter p;
        QVERIFY(print_bank_names(p, f.form, 6));
        const QStringList lines = p.lines(0);
        QCOMPARE(lines.at(1), QStringLiteral(" 0:A very long bank name"));
        QCOMPARE(lines.at(2), QString(21, u' ') + "1:" + f.doc.bank_names[1]);
        QVERIFY(lines.at(3).startsWith(" 2:"));
        QVERIFY(lines.at(3).endsWith(" 3:"));
    }
};

QTEST_GUILESS_MAIN(TstOtherReports)
#include "tst_other_reports.moc"
