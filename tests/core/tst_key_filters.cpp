/*
 * Runs the key filters over character codes at the edges of what they accept, and checks both the
 * answer and the data_modified flag in the program state. Each row names its filter by text, which
 * the test looks up to get the function and the flag it should leave. The state is reset before
 * each row, as a flag left set would fail the next row that expects 0.
 */
#include "core/key_filters.h"
#include "core/program_state.h"
#include "support/program_reset.h"

#include <QTest>

#include <map>

using namespace qurel::core;

class TestKeyFilters : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state_for_model100(); }

    void filters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        struct Case {
            const char* filter;
            int key;
            bool accepted;
        };
        // Codes sit on both sides of a limit where a range ends: 57 is the digit 9, 70 and 102 are
        // F and f, and 71 and 103 are the first letters refused.
        const Case cases[] = {
            {"name", 8, true},     {"name", 13, false},   {"name", 24, true},
            {"name", 25, false},   {"name", 30, false},   {"name", 31, true},
            {"name", 34, false},   {"name", 44, false},   {"name", 58, false},
            {"name", 61, false},   {"name", 92, false},   {"name", 65, true},
            {"name", 122, true},   {"name", 123, false},  {"name", 233, false},
            {"digits", 8, true},   {"digits", 13, false}, {"digits", 24, true},
            {"digits", 25, false}, {"digits", 48, true},  {"digits", 57, true},
            {"digits", 46, false}, {"digits", 65, false}, {"hex", 13, true},
            {"hex", 25, false},    {"hex", 32, true},     {"hex", 57, true},
            {"hex", 70, true},     {"hex", 71, false},    {"hex", 102, true},
            {"hex", 103, false},   {"freq", 3, true},     {"freq", 13, false},
            {"freq", 32, false},   {"freq", 45, true},    {"freq", 46, true},
            {"freq", 47, false},   {"freq", 57, true},    {"freq", 101, false},
        };
        for (const Case& c : cases)
            QTest::addRow("%s %d", c.filter, c.key)
                << QString::fromLatin1(c.filter) << c.key << c.accepted;
    }
    void filters() {
        QFETCH(QString, filter);
        QFETCH(int, key);
        QFETCH(bool, accepted);
        // The bool tells if an accepted key sets data_modified.
        static const std::map<QString, std::pair<bool (*)(int), bool>> table = {
            {"name", {key_filter_name, true}},
            {"digits", {key_filter_digits, true}},
            {"hex", {key_filter_hex, false}},
            {"freq", {key_filter_freq, false}},
        };
        const auto& [fn, marksModified] = table.at(filter);
        QCOMPARE(fn(key), accepted);
        // A refused key must leave the flag at 0 even for the filters that set it.
        QCOMPARE(state().data_modified, qint16(accepted && marksModified ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(TestKeyFilters)
#include "tst_key_filters.moc"
