// The channel report of a bank on the recording printer: title block, stops and heading by
// column count, rows with their empty lines, the tab rule, the edge cases of the row range
// and the grid, and a bank that goes on on a second page.
#include "print_fixture.h"
#include "tools/printing/bank_report.h"
#include "tools/printing/report_page.h"

#include <QTest>

using namespace qurel::tools;

namespace {

const QString kWideCaptions[] = {"Fifth", "Sixth6", "Seventh", "Eighth88"};

QList<int> columns_of_line(const RecordingPrinter& p, int page, int y) {
    QList<int> out;
    for (const RecordingPrinter::Item& item : p.pages()[size_t(page)].items)
        if (item.at.y() == y) out << item.column;
    return out;
}

QString date_text() {
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

// A fixture row as printed: label at 1, frequency at 5, tag at 16.
QString row_line(const QString& label, int mhz, int r) {
    return label.leftJustified(4) +
           QStringLiteral("%1.%2").arg(mhz).arg(r, 4, 10, QLatin1Char('0')).leftJustified(11) +
           QStringLiteral("Tag %1").arg(r);
}

bool print(PrintFixture& f, RecordingPrinter& p, int bank, int first, int last) {
    qint16 use_grid = 0;
    return print_bank(p, f.form, bank, first, last, use_grid);
}

} // namespace

class TstBankReport : public QObject {
    Q_OBJECT
private slots:
    void title_block_heading_rows_and_footer_data() {
        QTest::addColumn<int>("sub_model");
        QTest::addColumn<QString>("radio");
        QTest::newRow("PSR-100") << 0 << "PSR-100/PSR-200";
        QTest::newRow("WS1025 UK") << 6 << "WS1025 UK";
    }
    void title_block_heading_rows_and_footer() {
        QFETCH(int, sub_model);
        QFETCH(QString, radio);
        PrintFixture f;
        state().sub_model = qint16(sub_model);
        f.doc.bank_names[1] = QStringLiteral("Fire");
        RecordingPrinter p;
        QVERIFY(print(f, p, 1, 0, 0));
        QCOMPARE(p.pages().size(), size_t(1));
        QStringList expected{"Ovanta " + radio + " - " + date_text(),
                             "",
                             "Bank#: 2",
                             "Bankname: Fire",
                             "Filename: /data/radio.rsf",
                             "",
                             "    Frequency  Tag (file only)     Delay    LockOut",
                             "<rule>"};
        for (int r = 1; r <= 20; ++r) {
            expected << row_line(f.doc.convgrid(1)->text(r, 0), 141, r);
            if (r % 10 == 0) expected << "";
        }
        expected << "Printed with JIX404, " + QString::number(QDate::currentDate().year());
        QCOMPARE(p.lines(0), expected);
        // The footer stands in 6 points at the page height - 2000.
        const auto footer = p.items_with(0, expected.last());
        QCOMPARE(footer.size(), size_t(1));
        QCOMPARE(footer[0].at.y(), kLetterArea.height() - 2000);
        QCOMPARE(footer[0].points, 6.0);
    }

    // Stops 5, 16, 36, 45 and 54 from the model-100 captions, then 61, 69 and 78 from the
    // added ones; the heading and the rows follow the column count.
    void stops_and_heading_by_columns_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<QList<int>>("stops");
        QTest::newRow("5") << 5 << QList<int>{5, 16, 36, 45};
        QTest::newRow("6") << 6 << QList<int>{5, 16, 36, 45, 54};
        QTest::newRow("7") << 7 << QList<int>{5, 16, 36, 45, 54, 61};
        QTest::newRow("8") << 8 << QList<int>{5, 16, 36, 45, 54, 61, 69};
        QTest::newRow("9") << 9 << QList<int>{5, 16, 36, 45, 54, 61, 69, 78};
        QTest::newRow("10") << 10 << QList<int>{5, 16, 36, 45, 54, 61, 69, 78};
    }
    void stops_and_heading_by_columns() {
        QFETCH(int, cols);
        QFETCH(QList<int>, stops);
        PrintFixture f;
        for (int b : {0, 1}) {
            Grid* g = f.doc.convgrid(b);
            g->set_cols(cols);
            for (int c = 5; c < cols; ++c) {
                g->set_text(0, c, kWideCaptions[std::min(c - 5, 3)]);
                g->set_text(1, c, QStringLiteral("x"));
            }
        }
        RecordingPrinter p;
        QVERIFY(print(f, p, 1, 0, 0));
        const int heading_y = p.items_with(0, QStringLiteral("Frequency"))[0].at.y();
        QCOMPARE(columns_of_line(p, 0, heading_y), stops);
        const int row_y = p.items_with(0, QStringLiteral("141.0001"))[0].at.y();
        QCOMPARE(columns_of_line(p, 0, row_y), QList<int>{1} + stops);
    }

    void rows_51_to_100_have_empty_lines_after_each_tenth() {
        PrintFixture f(100);
        RecordingPrinter p(QSize(kLetterArea.width(), 40000));
        QVERIFY(print(f, p, 0, 51, 100));
        QCOMPARE(p.pages().size(), size_t(1));
        QStringList rows = lines_after_rule(p, 0);
        rows.removeLast(); // the footer
        QStringList expected;
        for (int r = 51; r <= 100; ++r) {
            expected << row_line(f.doc.convgrid(0)->text(r, 0), 140, r);
            if (r % 10 == 0) expected << "";
        }
        QCOMPARE(rows, expected);
    }

    // A cell longer than the space before the next stop sends the next item to that stop
    // on the following line.
    void over_long_cell_wraps_to_the_next_stop() {
        PrintFixture f;
        f.doc.convgrid(0)->set_text(3, 1, QStringLiteral("146.5200000000000000"));
        RecordingPrinter p;
        QVERIFY(print(f, p, 0, 3, 4));
        const QStringList rows = lines_after_rule(p, 0);
        QCOMPARE(rows.mid(0, 3), (QStringList{"3   146.5200000000000000",
                                              QString(15, u' ') + "Tag 3", row_line("4", 140, 4)}));
    }

    void edge_cases_print_no_rows() {
        PrintFixture f;
        RecordingPrinter p;
        QVERIFY(print(f, p, 0, 5, 3)); // last row below the first
        QCOMPARE(lines_after_rule(p, 0).size(), 1);
        QVERIFY(p.lines(0).contains("    Frequency  Tag (file only)     Delay    LockOut"));

        f.doc.convgrid(0)->set_cols(4); // fewer than five columns: no heading, no rows
        RecordingPrinter narrow;
        QVERIFY(print(f, narrow, 0, 0, 0));
        const QStringList lines = narrow.lines(0);
        QCOMPARE(lines.mid(0, 3), (QStringList{title_line(), "", "Bank#: 1"}));
        QCOMPARE(lines.at(6), QStringLiteral("<rule>"));
        QCOMPARE(lines.mid(7).join(QString()), footer_line());
    }

    void a_used_grid_that_is_empty_prints_nothing() {
        PrintFixture f;
        Grid empty(21, 6);
        RecordingPrinter p;
        qint16 use_grid = 1;
        QVERIFY(print_bank(p, f.form, 0, 0, 0, use_grid, &empty));
        QVERIFY(p.pages().empty());
        QCOMPARE(use_grid, qint16(1));
    }

    // A grid of its own with the talkgroup captions: stops 4 and 5 from "LockOut" and
    // "Priority", rows from the grid given.
    void a_used_grid_with_talkgroup_headings() {
        PrintFixture f;
        use_trunk_model();
        new_document(f.doc);
        Grid* tg = f.doc.trunkgrid(1);
        set_row(tg, 2, {"1234", "Dispatch", "On", "P", "Note"});
        RecordingPrinter p;
        qint16 use_grid = 1;
        QVERIFY(print_bank(p, f.form, 1, 2, 2, use_grid, tg, true));
        const int heading_y = p.items_with(0, QStringLiteral("Talkgroup"))[0].at.y();
        QCOMPARE(columns_of_line(p, 0, heading_y), (QList<int>{5, 16, 36, 47, 57}));
        const int row_y = p.items_with(0, QStringLiteral("Dispatch"))[0].at.y();
        QCOMPARE(columns_of_line(p, 0, row_y), (QList<int>{1, 5, 16, 36, 47, 57}));
    }

    void model_1030_prints_the_channel_grid() {
        PrintFixture f;
        state().modelnumber = 1030;
        Grid empty(21, 6);
        RecordingPrinter p;
        qint16 use_grid = 1;
        QVERIFY(print_bank(p, f.form, 0, 0, 0, use_grid, &empty));
        QCOMPARE(use_grid, qint16(0));
        QCOMPARE(p.items_with(0, QStringLiteral("Tag 20")).size(), size_t(1));
    }

    // Fifty rows do not fit a Letter page above the footer: the report goes on on a second
    // page with the title block and the heading again, and nothing reaches the footer.
    void a_long_bank_goes_on_on_a_second_page() {
        PrintFixture f(50);
        RecordingPrinter p;
        QVERIFY(print(f, p, 0, 0, 0));
        QCOMPARE(p.pages().size(), size_t(2));
        const int footer_y = kLetterArea.height() - 2000;
        int rows = 0;
        for (int page = 0; page < 2; ++page) {
            const QStringList lines = p.lines(page);
            QCOMPARE(lines.mid(0, 8), p.lines(0).mid(0, 8));
            QCOMPARE(lines.last(), footer_line());
            for (const RecordingPrinter::Item& item : p.pages()[size_t(page)].items) {
                QVERIFY(item.at.y() + 9 * 24 <= footer_y || item.text == footer_line());
                rows += item.text.startsWith("Tag ") && item.text != "Tag (file only)" ? 1 : 0;
            }
        }
        QCOMPARE(rows, 50);
    }

    void a_bank_outside_the_table_fails() {
        PrintFixture f;
        RecordingPrinter p;
        QVERIFY(!print(f, p, 10, 0, 0));
        QCOMPARE(p.error().number, kErrSubscript);
        QVERIFY(p.pages().empty());
    }
};

QTEST_GUILESS_MAIN(TstBankReport)
#include "tst_bank_report.moc"
