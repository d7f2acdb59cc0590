/*
 * Exercises the list helpers on a small item model: copying rows to the clipboard, removing,
 * finding and checking items. The tests start from fill, which sets the headers and adds four
 * items, apart from the empty-list one. Item indexes count from 1, and 0 means not found. The copy
 * routines take no clipboard argument, so a FakeServices object must be alive before they are
 * called; its clipboard then holds the outcome.
 */
#include "core/list_items.h"
#include "support/fakes.h"

#include <QStandardItemModel>
#include <QTest>

using namespace qurel::core;

namespace {

using Indexes = QList<int>;

// Four items under three column headers; keys FREQ1, FREQ2, TGRP1, FRE.
void fill(QStandardItemModel& list, const Indexes& checked = {}) {
    list.setHorizontalHeaderLabels({"Name", "Freq", "Mode"});
    lv_add_item(list, "FREQ1", "A", {"a1", "a2"});
    lv_add_item(list, "FREQ2", "B", {"b1", "b2"});
    lv_add_item(list, "TGRP1", "C", {"c1"});
    // A key shorter than four characters, needed by the prefix rows, and one that begins like
    // FREQ1 and FREQ2, so a search by prefix would find the wrong item.
    lv_add_item(list, "FRE", "D", {"d1", "d2"});
    for (int i : checked)
        lv_set_checked(list, i, true);
}

Indexes checked_items(const QStandardItemModel& list) {
    Indexes out;
    for (int i = 1; i <= list.rowCount(); ++i)
        if (lv_is_checked(list, i)) out << i;
    return out;
}

} // namespace

class TestListItems : public QObject {
    Q_OBJECT
private slots:
    void copyAll_data() {
        QTest::addColumn<int>("skip");
        QTest::addColumn<QString>("expected");
        // Every column is followed by a tab, the last one too, and the row ends in CR LF. C has no
        // second sub-item, so its third column is empty but still gets its tab.
        const QString all = "A\ta1\ta2\t\r\nB\tb1\tb2\t\r\nC\tc1\t\t\r\nD\td1\td2\t\r\n";
        QTest::newRow("skip 1: every column") << 1 << all;
        QTest::newRow("skip 2: last left out")
            << 2 << "A\ta1\t\r\nB\tb1\t\r\nC\tc1\t\r\nD\td1\t\r\n";
        // Gives the same text as skip 1, so no column beyond the third is read.
        QTest::newRow("skip 0 stays inside the columns") << 0 << all;
        // With more skipped than the three columns there are, each of the four rows still writes
        // its line end.
        QTest::newRow("skip past the columns") << 4 << "\r\n\r\n\r\n\r\n";
    }
    void copyAll() {
        QFETCH(int, skip);
        QFETCH(QString, expected);
        FakeServices fakes;
        QStandardItemModel list;
        fill(list);
        lv_copy_all(list, skip);
        QCOMPARE(fakes.clipboard->contents, expected);
    }

    void copyAllOfEmptyListKeepsClipboard() {
        FakeServices fakes;
        // The earlier text shows that an empty list leaves the clipboard alone, rather than
        // storing an empty text.
        fakes.clipboard->contents = "before";
        QStandardItemModel list;
        list.setHorizontalHeaderLabels({"Name", "Freq"});
        lv_copy_all(list, 1);
        QCOMPARE(fakes.clipboard->contents, QString("before"));
    }

    void copyChecked_data() {
        QTest::addColumn<Indexes>("checked");
        QTest::addColumn<int>("subitem");
        QTest::addColumn<QString>("expected");
        // Unlike lv_copy_all on an empty list, copying with nothing checked does replace the
        // clipboard, here "before" by an empty text.
        QTest::newRow("none checked") << Indexes{} << 0 << "";
        QTest::newRow("texts, CR LF each") << Indexes{1, 3} << 0 << "A\r\nC\r\n";
        QTest::newRow("sub-item 2") << Indexes{2, 4} << 2 << "b2\r\nd2\r\n";
        // An item without the asked sub-item still gives an empty line, so the lines stay in step
        // with the checked items.
        QTest::newRow("missing sub-item") << Indexes{3} << 2 << "\r\n";
        QTest::newRow("no such column") << Indexes{1} << 9 << "\r\n";
    }
    void copyChecked() {
        QFETCH(Indexes, checked);
        QFETCH(int, subitem);
        QFETCH(QString, expected);
        FakeServices fakes;
        fakes.clipboard->contents = "before";
        QStandardItemModel list;
        fill(list, checked);
        lv_copy_checked(list, subitem);
        QCOMPARE(fakes.clipboard->contents, expected);
    }

    void removeChecked_data() {
        QTest::addColumn<Indexes>("checked");
        QTest::addColumn<QStringList>("left");
        // Neighbours matter: removing item 2 moves item 3 into its place, and a loop that then
        // went on to index 3 would miss it.
        QTest::newRow("middle two") << Indexes{2, 3} << QStringList{"FREQ1", "FRE"};
        QTest::newRow("none") << Indexes{} << QStringList{"FREQ1", "FREQ2", "TGRP1", "FRE"};
        QTest::newRow("all") << Indexes{1, 2, 3, 4} << QStringList{};
        QTest::newRow("first and last") << Indexes{1, 4} << QStringList{"FREQ2", "TGRP1"};
    }
    void removeChecked() {
        QFETCH(Indexes, checked);
        QFETCH(QStringList, left);
        QStandardItemModel list;
        fill(list, checked);
        lv_remove_checked(list);
        QStringList keys;
        for (int i = 1; i <= list.rowCount(); ++i)
            keys << lv_item_key(list, i);
        // Compares the keys in order, so the items left must also keep their sequence.
        QCOMPARE(keys, left);
        QCOMPARE(lv_any_checked(list), 0);
    }

    void findKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("first") << "FREQ1" << 1;
        QTest::newRow("last") << "FRE" << 4;
        QTest::newRow("missing") << "FREQ9" << 0;
        QTest::newRow("case counts") << "freq1" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void findKey() {
        QFETCH(QString, key);
        QFETCH(int, index);
        QStandardItemModel list;
        fill(list);
        QCOMPARE(lv_find_key(list, key), index);
    }

    void checkPrefix_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<Indexes>("checked");
        // Item 3 is checked beforehand and stays so.
        QTest::newRow("four characters") << "FREQ" << Indexes{1, 2, 3};
        QTest::newRow("case counts") << "freq" << Indexes{3};
        // The key FRE is not padded to four characters, so it does not equal "FRE " with its
        // blank.
        QTest::newRow("short key never matches") << "FRE " << Indexes{3};
        QTest::newRow("empty checks all") << "" << Indexes{1, 2, 3, 4};
        // A prefix under four characters checks even TGRP1, which does not begin with it.
        QTest::newRow("three characters check all") << "FRE" << Indexes{1, 2, 3, 4};
    }
    void checkPrefix() {
        QFETCH(QString, prefix);
        QFETCH(Indexes, checked);
        QStandardItemModel list;
        // Item 3 matches neither FREQ nor freq, so its check mark shows that lv_check_prefix adds
        // marks without clearing others.
        fill(list, {3});
        lv_check_prefix(list, prefix);
        QCOMPARE(checked_items(list), checked);
    }

    void countAndUncheck() {
        QStandardItemModel list;
        fill(list, {1, 2, 4});
        // The result is the number of checked items, not just a yes or no.
        QCOMPARE(lv_any_checked(list), 3);
        lv_uncheck_all(list);
        QCOMPARE(lv_any_checked(list), 0);
    }
};

QTEST_GUILESS_MAIN(TestListItems)
#include "tst_list_items.moc"
