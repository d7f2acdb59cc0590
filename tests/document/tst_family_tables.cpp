// The family tables: every subscript checked against its own size, reads outside empty,
// writes outside refused, and one system's cells cleared without touching another's.
#include "document/document.h"

#include <QTest>

using namespace qurel::document;

// The tests rely on three answers of a table: set() returns whether the cell exists, at() gives an
// empty value for a cell that is unset or outside, and written() counts the cells that hold
// something.
class TestFamilyTables : public QObject {
    Q_OBJECT

private slots:
    void subscripts_are_checked_data() {
        QTest::addColumn<int>("sys");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("attribute");
        QTest::addColumn<bool>("stored");

        // The table spans 1000 systems, 21 slots and 6 attributes, all counted from 0. Each
        // refused row breaks one subscript only. Checking just the flattened position would not
        // do: {1, 21, 1} gives 1 * 126 + 21 * 6 + 1 = 253, the place of {2, 0, 1}.
        QTest::newRow("first cell") << 0 << 0 << 0 << true;
        QTest::newRow("last cell") << 999 << 20 << 5 << true;
        QTest::newRow("system 1000") << 1000 << 1 << 1 << false;
        QTest::newRow("slot 21") << 1 << 21 << 1 << false;
        QTest::newRow("attribute 6") << 1 << 1 << 6 << false;
        QTest::newRow("negative") << -1 << 1 << 1 << false;
    }
    void subscripts_are_checked() {
        QFETCH(int, sys);
        QFETCH(int, slot);
        QFETCH(int, attribute);
        QFETCH(bool, stored);

        FamilyTables tables;
        QCOMPARE(tables.sys_group_table.set({sys, slot, attribute}, QStringLiteral("Fire")),
                 stored);
        QCOMPARE(tables.sys_group_table.at({sys, slot, attribute}),
                 stored ? QStringLiteral("Fire") : QString());
        QCOMPARE(tables.sys_group_table.written(), stored ? 1 : 0);
    }

    void neighbouring_cells_stay_apart() {
        FamilyTables tables;
        // Each cell has its own place: no two index tuples share one.
        QVERIFY(tables.site_freq_table.set({1, 1, 3}, QStringLiteral("a")));
        // The tuples sit at the edge of a row: if the last subscript were given only 3 places, {1,
        // 1, 3} and {1, 2, 0} would both land on 6 within system 1, and the second write would
        // replace "a".
        QVERIFY(tables.site_freq_table.set({1, 2, 0}, QStringLiteral("b")));
        QVERIFY(tables.site_freq_table.set({2, 0, 0}, QStringLiteral("c")));
        QCOMPARE(tables.site_freq_table.at({1, 1, 3}), QStringLiteral("a"));
        QCOMPARE(tables.site_freq_table.at({1, 2, 0}), QStringLiteral("b"));
        QCOMPARE(tables.site_freq_table.at({2, 0, 0}), QStringLiteral("c"));
        // The 500 family's table is another table.
        QVERIFY(tables.site_freq_table500.at({1, 1}).isEmpty());
        // 32 is the last entry the 500 family's table takes, so 33 is refused although the other
        // table accepts entries up to 100.
        QVERIFY(!tables.site_freq_table500.set({1, 33}, QStringLiteral("0851.0125")));
        QVERIFY(tables.site_freq_table500.set({1, 32}, QStringLiteral("0851.0125")));
    }

    void clear_first_empties_one_system() {
        FamilyTables tables;
        for (int entry = 1; entry <= 100; ++entry) {
            tables.site_freq_table.set({7, entry, 1}, QStringLiteral("x"));
            tables.site_freq_table.set({8, entry, 1}, QStringLiteral("y"));
        }
        tables.site_freq_table.set({999, 100, 3}, QStringLiteral("z"));
        tables.site_freq_table.clear_first(7);
        // 100 cells each for systems 7 and 8 plus one for system 999 make 201; clearing system 7
        // leaves 101. The cell in system 999 is the one farthest from the cleared range.
        QCOMPARE(tables.site_freq_table.written(), 101);
        QVERIFY(tables.site_freq_table.at({7, 50, 1}).isEmpty());
        QCOMPARE(tables.site_freq_table.at({8, 50, 1}), QStringLiteral("y"));
        QCOMPARE(tables.site_freq_table.at({999, 100, 3}), QStringLiteral("z"));
    }

    // The same rules hold for a table with one subscript and for one of bool, where an unset cell
    // reads as false. tree_header takes 0 but not 1 as its first subscript.
    void the_document_carries_them() {
        Document doc;
        QVERIFY(doc.sys_dirty.set({999}, true));
        QVERIFY(!doc.sys_dirty.set({1000}, true));
        QVERIFY(doc.tree_header.set({0, 5}, QStringLiteral("1")));
        QVERIFY(!doc.tree_header.set({1, 0}, QStringLiteral("1")));
        doc.clear_family_tables();
        QVERIFY(!doc.sys_dirty.at({999}));
        QVERIFY(doc.tree_header.at({0, 5}).isEmpty());
    }

    void channel_memory_is_laid_out_by_the_family() {
        Document doc;
        // The channel memory of a new document has no size yet, so this write is refused, whereas
        // trunk_talkgroups has its fixed size from the start.
        QVERIFY(!doc.mem_channels.set({0, 1, mem_freq}, QStringLiteral("155.01")));
        QVERIFY(doc.trunk_talkgroups.set({20, 150, 4}, QStringLiteral("1")));
        QVERIFY(!doc.trunk_talkgroups.set({21, 1, 0}, QStringLiteral("1")));
        // The first two arguments are counts, so the valid subscripts end one below them: {1, 9}
        // is the last channel, and {2, 1} and {1, 10} are refused.
        doc.size_channel_memory(2, 10, 13);
        QVERIFY(doc.mem_channel_codes.set({1, 9, mem_channel_kind}, QStringLiteral("7")));
        QVERIFY(!doc.mem_channels.set({2, 1, mem_freq}, QStringLiteral("155.01")));
        QVERIFY(!doc.mem_channels.set({1, 10, mem_freq}, QStringLiteral("155.01")));
        doc.clear_channel_memory();
        QVERIFY(doc.mem_channel_codes.at({1, 9, mem_channel_kind}).isEmpty());
        QVERIFY(doc.trunk_talkgroups.at({20, 150, 4}).isEmpty());
        // Clearing empties the cells but keeps the layout, so a write to the last channel works
        // without sizing again.
        QVERIFY(doc.mem_channels.set({1, 9, mem_freq}, QStringLiteral("155.01"))); // size kept
    }
};

QTEST_GUILESS_MAIN(TestFamilyTables)
#include "tst_family_tables.moc"
