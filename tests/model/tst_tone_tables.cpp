// Tone and code tables per model, and the step codes.
#include "model/tone_tables.h"

#include <QTest>

using namespace qurel::model;

// The tables differ by model in which tones they hold, where "Search" stands and whether there are
// digital codes. The rows probe the first and last entries and the places where an extra tone
// shifts the rest.
class TestToneTables : public QObject {
    Q_OBJECT
private slots:
    void entries_data() {
        // The index is the raw place in the table. Tones and codes start at 1, and entry 0 is
        // "Search" or empty in the rows below.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("table"); // "ctcss", "codes" or "dcs"
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        auto row = [](const char* name, int model, const char* table, int index, const char* t) {
            QTest::newRow(name) << model << QString(table) << index << QString(t);
        };
        row("100 search", 100, "ctcss", 0, "Search");
        row("100 first tone", 100, "ctcss", 1, "67.0");
        row("100 last tone", 100, "ctcss", 50, "254.1");
        // The table has room beyond its last tone, and the unused places are empty texts.
        row("100 after last", 100, "ctcss", 51, "");
        row("5001 60.0", 5001, "ctcss", 1, "60.0");
        // The extra 120.0 sits between 118.8 and 123.0, so 123.0 is at 21 here but at 20 on model
        // 2300, which has the extra 60.0 and no 120.0.
        row("5001 118.8", 5001, "ctcss", 19, "118.8");
        row("5001 120.0", 5001, "ctcss", 20, "120.0");
        row("5001 123.0", 5001, "ctcss", 21, "123.0");
        row("5001 last", 5001, "ctcss", 52, "254.1");
        // Models 5001 and 101 both end at 52 with 254.1; they differ in entry 99, which holds
        // "Search" on 101 alone.
        row("5001 no search at 99", 5001, "ctcss", 99, "");
        row("101 search at 99", 101, "ctcss", 99, "Search");
        row("101 last", 101, "ctcss", 52, "254.1");
        row("2300 60.0", 2300, "ctcss", 1, "60.0");
        row("2300 67.0", 2300, "ctcss", 2, "67.0");
        row("2300 last", 2300, "ctcss", 51, "254.1");
        row("2300 no 120.0", 2300, "ctcss", 20, "123.0");
        row("1500 69.3", 1500, "ctcss", 2, "69.3");
        // The extra 71.0 goes between 69.3 and 71.9 and moves the later tones up by one, so the
        // last is at 51 instead of 50.
        row("1500 71.0", 1500, "ctcss", 3, "71.0");
        row("1500 71.9", 1500, "ctcss", 4, "71.9");
        row("1500 last", 1500, "ctcss", 51, "254.1");
        // The separate code table has its own layout: "Search" at 1 and 50 codes from 6 to 55,
        // beginning with 94.8 instead of 67.0.
        row("8200 search code", 8200, "codes", 1, "Search");
        row("8200 unused 0", 8200, "codes", 0, "");
        row("8200 unused 5", 8200, "codes", 5, "");
        row("8200 first code", 8200, "codes", 6, "94.8");
        row("8200 233.7", 8200, "codes", 31, "233.7");
        row("8200 last code", 8200, "codes", 55, "254.1");
        row("8200 unused 56", 8200, "codes", 56, "");
        row("100 has no code table", 100, "codes", 6, "");
        row("8200 standard tones", 8200, "ctcss", 47, "233.6");
        // The names of the next rows give the size of the code table, 112 or 104, and not the
        // model number. The longer table has five codes ahead of 023, which is therefore sixth
        // there and first in the shorter one.
        row("112 first", 100, "dcs", 1, "006");
        row("112 sixth", 100, "dcs", 6, "023");
        row("112 last", 100, "dcs", 112, "754");
        row("112 entry 0 empty", 100, "dcs", 0, "");
        row("104 first", 125, "dcs", 1, "023");
        row("104 last", 1500, "dcs", 104, "754");
        row("104 tail empty", 160, "dcs", 105, "");
        row("5001 no codes", 5001, "dcs", 1, "");
        row("300 gets 112", 300, "dcs", 112, "754");
    }
    void entries() {
        QFETCH(int, model);
        QFETCH(QString, table);
        QFETCH(int, index);
        QFETCH(QString, expected);
        const ToneTables& t = tone_tables(qint16(model));
        // A table name other than "ctcss" or "codes" reads the digital codes. The index is used as
        // it is, so a new row must stay within the size of its table.
        const QString got = table == "ctcss"   ? t.ctcss_list[size_t(index)]
                            : table == "codes" ? t.ctcss_codes[size_t(index)]
                                               : t.dcs_list[size_t(index)];
        QCOMPARE(got, expected);
    }

    // 50 tones are the base. One extra tone makes 51 on 2300 (60.0) and on 1500 (71.0), and two
    // make 52 on 5001 (60.0 and 120.0).
    void toneCounts_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("count");
        QTest::newRow("100") << 100 << 50;
        QTest::newRow("2300") << 2300 << 51;
        QTest::newRow("5001") << 5001 << 52;
        QTest::newRow("101") << 101 << 52;
        QTest::newRow("1500") << 1500 << 51;
        QTest::newRow("8200") << 8200 << 50;
    }
    void toneCounts() {
        QFETCH(int, model);
        QFETCH(int, count);
        QCOMPARE(int(ctcss_count(qint16(model))), count);
    }

    // Ascending tones and codes, the eight extra codes merged in their places.
    void tablesAscend() {
        const ToneTables& t = tone_tables(100);
        // Starts at 2 because entry 0 is "Search" and has no place in the order; the first pair
        // compared is 1 and 2. Tones are compared as numbers, since as text "100.0" would come
        // before "67.0".
        for (int i = 2; i <= t.ctcss_count; ++i)
            QVERIFY(t.ctcss_list[size_t(i - 1)].toDouble() < t.ctcss_list[size_t(i)].toDouble());
        // All codes have three digits, so comparing them as text gives the same order as comparing
        // numbers.
        for (int i = 2; i <= 112; ++i)
            QVERIFY(t.dcs_list[size_t(i - 1)] < t.dcs_list[size_t(i)]);
        const auto& dcs = dcs_list(100);
        // A code that is not found gives the size of the table, so a missing "050" makes the check
        // below fail as well.
        auto pos = [&](const char* c) {
            return std::find(dcs.begin(), dcs.end(), c) - dcs.begin();
        };
        QCOMPARE(pos("050") + 1, pos("051"));
        QCOMPARE(pos("141") + 1, pos("143"));
        QCOMPARE(pos("214") + 1, pos("223"));
    }

    // The code rises with the step, from 0 for 5 to 14 for 50, and comes back as text. "12.5" and
    // "12.50" are the same step. A step outside the list, an empty text or a word gives "-1".
    void stepCode_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("code");
        QTest::newRow("5") << "5"
                           << "0";
        QTest::newRow("6.25") << "6.25"
                              << "1";
        QTest::newRow("12.50") << "12.50"
                               << "3";
        QTest::newRow("12.5") << "12.5"
                              << "3";
        QTest::newRow("18.75") << "18.75"
                               << "5";
        QTest::newRow("43.75") << "43.75"
                               << "13";
        QTest::newRow("50") << "50"
                            << "14";
        QTest::newRow("7.5 has none") << "7.5"
                                      << "-1";
        QTest::newRow("100 has none") << "100"
                                      << "-1";
        QTest::newRow("not a number") << "abc"
                                      << "-1";
        QTest::newRow("empty") << ""
                               << "-1";
    }
    void stepCode() {
        QFETCH(QString, step);
        QFETCH(QString, code);
        QCOMPARE(step_code(step), code);
    }
};

QTEST_GUILESS_MAIN(TestToneTables)
#include "tst_tone_tables.moc"
