// The service channel tables: row counts, telling rows, striping and the model rules.
#include "tools/searcheditor/service_tables.h"

#include <QTest>

using namespace qurel::tools;

// Makes the enum usable as a test data column, which is held in a QVariant.
Q_DECLARE_METATYPE(ServiceTable)

class TstServiceTables : public QObject {
    Q_OBJECT
private slots:
    // The tables are addressed by row, not by channel, and some channels take up two rows, so
    // these counts are not channel counts.
    void row_counts() {
        QCOMPARE(service_rows(ServiceTable::Marine).size(), size_t(60));
        QCOMPARE(service_rows(ServiceTable::Cb).size(), size_t(40));
        QCOMPARE(service_rows(ServiceTable::Frs).size(), size_t(34));
    }

    // The chosen rows are those where a missing or doubled line would show. Channel 20 fills rows
    // 17 and 18 with two frequencies, and rows 44 and 45 jump from channel 74 to 77. One row lost
    // anywhere above would shift every later check.
    void telling_rows_data() {
        QTest::addColumn<ServiceTable>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("frequency");
        const struct {
            int row;
            const char* channel;
            const char* freq;
        } marine[] = {{1, "1", "156.0500"},   {2, "5", "156.2500"},   {17, "20", "157.0000"},
                      {18, "20", "161.6000"}, {20, "22", "157.1000"}, {28, "27", "157.3500"},
                      {29, "27", "161.9500"}, {31, "28", "162.0000"}, {32, "63", "156.1750"},
                      {33, "64", "156.2250"}, {34, "64", "160.8250"}, {44, "74", "156.7250"},
                      {45, "77", "156.8750"}, {53, "84", "161.8250"}, {60, "88", "157.4250"}};
        // The row number becomes part of each data row's name, so a failure points to the exact
        // table line.
        for (const auto& m : marine)
            QTest::addRow("marine %d", m.row)
                << ServiceTable::Marine << m.row << m.channel << m.freq;
        QTest::newRow("cb 1") << ServiceTable::Cb << 1 << "1"
                              << "26.9650";
        QTest::newRow("cb 22") << ServiceTable::Cb << 22 << "22"
                               << "27.2250";
        QTest::newRow("cb 23") << ServiceTable::Cb << 23 << "23"
                               << "27.2550";
        // Channels 24 and 25 lie below channel 23, at 27.2350 and 27.2450 against 27.2550. The
        // table follows channel numbers, so sorting it by frequency would break it.
        QTest::newRow("cb 24") << ServiceTable::Cb << 24 << "24"
                               << "27.2350";
        QTest::newRow("cb 25") << ServiceTable::Cb << 25 << "25"
                               << "27.2450";
        QTest::newRow("cb 26") << ServiceTable::Cb << 26 << "26"
                               << "27.2650";
        QTest::newRow("cb 40") << ServiceTable::Cb << 40 << "40"
                               << "27.4050";
        QTest::newRow("frs 1") << ServiceTable::Frs << 1 << "1"
                               << "462.5625";
        QTest::newRow("frs 15") << ServiceTable::Frs << 15 << "15"
                                << "462.5500";
        // From the 462 MHz rows the table has moved to 154.6000 here. This is also the last row
        // that each tested model shows; the rows from 28 on depend on the model.
        QTest::newRow("frs 27") << ServiceTable::Frs << 27 << "27"
                                << "154.6000";
        QTest::newRow("frs 34") << ServiceTable::Frs << 34 << "34"
                                << "467.9250";
    }
    void telling_rows() {
        QFETCH(ServiceTable, table);
        QFETCH(int, row);
        // Row numbers count from 1 in the test data and from 0 in the table, hence the
        // subtraction.
        const ServiceRow& r = service_rows(table)[size_t(row - 1)];
        QTEST(r.channel, "channel");
        QTEST(r.frequency, "frequency");
    }

    // Row 0 is even but must stay plain, so a bare test for even numbers is not enough. Rows 2 and
    // 60 are striped, but only from the attenuator column on; the columns before it are plain in
    // every row.
    void striping_on_even_rows_of_the_flag_columns() {
        for (int col = 0; col < kServiceColumns; ++col) {
            QVERIFY(!is_striped(0, col));
            QVERIFY(!is_striped(1, col));
            QCOMPARE(is_striped(2, col), col >= col_attenuator);
            QCOMPARE(is_striped(60, col), col >= col_attenuator);
            QVERIFY(!is_striped(59, col));
        }
    }

    // Both flags say what is shown, while the functions under test say what is hidden, which
    // explains the negations below. Model 100 loses the marine attenuator column and model 96 the
    // later FRS rows.
    void model_rules_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("marineAttenuator");
        QTest::addColumn<bool>("frsRow28");
        QTest::newRow("100") << 100 << false << true;
        QTest::newRow("96") << 96 << true << false;
        QTest::newRow("300") << 300 << true << true;
    }
    void model_rules() {
        QFETCH(int, model);
        const qint16 m = qint16(model);
        QTEST(!is_column_hidden(ServiceTable::Marine, col_attenuator, m), "marineAttenuator");
        QTEST(!is_row_hidden(ServiceTable::Frs, 28, m), "frsRow28");
        // Row 34 is the last one and shares the expectation of row 28, so the rule must hold at
        // both ends of the block, while row 27 just before it stays visible.
        QTEST(!is_row_hidden(ServiceTable::Frs, 34, m), "frsRow28");
        QVERIFY(!is_row_hidden(ServiceTable::Frs, 27, m));
        // The attenuator rule belongs to the marine table alone; the other two keep that column on
        // all three models.
        for (ServiceTable t : {ServiceTable::Cb, ServiceTable::Frs})
            QVERIFY(!is_column_hidden(t, col_attenuator, m));
        // Row 40 is beyond 28 too, but the row rule must look at the table as well as the number,
        // so no CB row may vanish through it.
        QVERIFY(!is_row_hidden(ServiceTable::Cb, 40, m));
    }
};

QTEST_MAIN(TstServiceTables)
#include "tst_service_tables.moc"
