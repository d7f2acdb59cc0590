/*
 * Checks the routines that find, remove, tick and rewrite nodes of a record tree by key, and
 * g_n_i, which finds the lowest free number for a new system, group, site or channel. Trees are
 * built from lists of keys, where the number parts of a key say which system a node belongs to and
 * which number it takes. Lookups and free numbers have to stay right after changes made directly
 * on the model as well. g_n_i reports errors through a prompter, so tests that call it create
 * FakeServices first and read the messages from there. It can also write to the shared sys_table,
 * which init() clears before each row.
 */
#include "core/item_key.h"
#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "core/tree_tags.h"
#include "support/fakes.h"

#include <QItemSelectionModel>
#include "core/tree_model.h"
#include "support/program_reset.h"
#include <QTest>
#include <memory>

using namespace qurel::core;

namespace {

// A record tree from keys: "SYS-" keys at the top level, every other key under the system
// before it (or at the top level when none came yet). Each node's text is its key.
void build(TreeModel& tree, const QStringList& keys) {
    // Stays null until the first "SYS-" key, and a null parent puts the node at the top level. The
    // order of the keys therefore decides the shape of the tree.
    QStandardItem* system = nullptr;
    for (const QString& key : keys) {
        if (key.startsWith("SYS-"))
            system = tree_add_node(tree, nullptr, key, key);
        else
            tree_add_node(tree, system, key, key);
    }
}

// Keys "<prefix><n>" for n = 1..count, n written with `digits` digits.
QStringList numbered(const QString& prefix, int count, int digits) {
    QStringList keys;
    // Numbers are padded with zeros and not cut: with 3 digits, 7 becomes "007".
    for (int n = 1; n <= count; ++n)
        keys << prefix + QString::number(n).rightJustified(digits, '0');
    return keys;
}

QStringList all_keys(const QStandardItemModel& tree) {
    // The keys come in the order tree_nodes gives them, and the tests compare that order too.
    QStringList keys;
    for (const QStandardItem* node : tree_nodes(tree))
        keys << item_key(node);
    return keys;
}

// "AB" hangs under SYS-002 and is there for its length: it shows that a key of two characters is
// not removed even though the node exists.
const QStringList kSmallTree{"SYS-001", "GRP-001-01", "SYS-002", "GRP-002-01", "AB"};

} // namespace

class TestTreeItems : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state_for_model100();
        // g_n_i can mark the table, and freeNumber expects the cell to be empty, so no mark may
        // carry over from an earlier test.
        sys_table().clear();
    }

    void clearDropsSelection() {
        TreeModel tree;
        build(tree, kSmallTree);
        QItemSelectionModel selection(&tree);
        const QModelIndex group = tree_find_key(tree, "GRP-002-01")->index();
        // Makes the node both selected and current, because tree_clear has to undo both.
        selection.setCurrentIndex(group, QItemSelectionModel::ClearAndSelect);
        tree_clear(tree, &selection);
        QCOMPARE(tree.rowCount(), 0);
        QVERIFY(!selection.hasSelection());
        QVERIFY(!selection.currentIndex().isValid());
    }

    void checkAllReachesEveryLevel() {
        TreeModel tree;
        build(tree, kSmallTree);
        // Ticks first and unticks second, so the second pass has ticks to remove on each node.
        for (const bool on : {true, false}) {
            tree_check_all(tree, on);
            for (const QStandardItem* node : tree_nodes(tree))
                QCOMPARE(node->checkState(), on ? Qt::Checked : Qt::Unchecked);
        }
    }

    void removeKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("left");
        // Removing a system takes its children along, so GRP-001-01 goes too although its key was
        // not given.
        QTest::newRow("system with its group")
            << "SYS-001" << QStringList{"SYS-002", "GRP-002-01", "AB"};
        QTest::newRow("nested node")
            << "GRP-002-01" << QStringList{"SYS-001", "GRP-001-01", "SYS-002", "AB"};
        QTest::newRow("two characters do nothing") << "AB" << kSmallTree;
        QTest::newRow("empty key") << "" << kSmallTree;
        QTest::newRow("missing key") << "SYS-009" << kSmallTree;
    }
    void removeKey() {
        QFETCH(QString, key);
        QFETCH(QStringList, left);
        TreeModel tree;
        build(tree, kSmallTree);
        tree_remove_key(tree, key);
        QCOMPARE(all_keys(tree), left);
    }

    void nodeText() {
        TreeModel tree;
        build(tree, kSmallTree);
        QCOMPARE(tree_node_text("GRP-002-01", tree), QString("GRP-002-01"));
        // A key that is not in the tree gives an empty text.
        QCOMPARE(tree_node_text("GRP-009-01", tree), QString());
    }

    void rewriteField_data() {
        // Chooses the routine, and with it the meaning of mode. For tree_justify_node 0 trims, 1
        // centres and 2 aligns right; for tree_case_node 0 is lower, 1 upper and 2 proper case.
        // Fields are separated by commas and counted from 0.
        QTest::addColumn<bool>("justify"); // else case
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("trim") << true << "NAME ,12,34" << 0 << 0 << "NAME,12,34";
        QTest::newRow("trim middle field") << true << "x,  fire ,y" << 1 << 0 << "x,fire,y";
        // Centring pads in front only, so 6 blanks and "ABC" make 9 characters, while aligning
        // right fills the field to 16 with 13 blanks.
        QTest::newRow("centre") << true << "ABC,1" << 0 << 1 << "      ABC,1";
        QTest::newRow("right") << true << "1,ABC" << 1 << 2 << "1,             ABC";
        // An unknown mode leaves the field as it is and does not even trim it.
        QTest::newRow("unknown mode") << true << " A ,1" << 0 << 3 << " A ,1";
        QTest::newRow("field past the end") << true << " A ,1" << 2 << 0 << " A ,1";
        QTest::newRow("negative field") << true << " A ,1" << -1 << 0 << " A ,1";
        QTest::newRow("lower") << false << "Police DEPT,1" << 0 << 0 << "police dept,1";
        QTest::newRow("upper") << false << "1,Police dept" << 1 << 1 << "1,POLICE DEPT";
        // Each word gets a capital and the rest turns lower; the two blanks between the words are
        // kept.
        QTest::newRow("proper") << false << "pOLICE  dept 2,1" << 0 << 2 << "Police  Dept 2,1";
        QTest::newRow("case unknown mode") << false << "aB,1" << 0 << 5 << "aB,1";
    }
    void rewriteField() {
        QFETCH(bool, justify);
        QFETCH(QString, text);
        QFETCH(int, field);
        QFETCH(int, mode);
        QFETCH(QString, expected);
        TreeModel tree;
        tree_add_node(tree, nullptr, "SYS-001", text);
        if (justify)
            tree_justify_node(tree, "SYS-001", field, mode);
        else
            tree_case_node(tree, "SYS-001", field, mode);
        QCOMPARE(tree_node_text("SYS-001", tree), expected);
        tree_justify_node(tree, "SYS-002", 0, 0); // no such node: nothing happens
    }

    // The key index and the number index follow changes made past the tree routines too.
    void indexFollowsChanges() {
        FakeServices fakes;
        TreeModel tree;
        build(tree, {"SYS-001", "TID-001-01-0001", "TID-001-01-0002", "SYS-002"});
        QCOMPARE(g_n_i("channel", tree, 1), 3);
        QCOMPARE(g_n_i("system", tree, 0), 3);

        tree_remove_key(tree, "TID-001-01-0001");
        // Number 1 is free again and is handed out before 3, since the lowest gap wins.
        QCOMPARE(g_n_i("channel", tree, 1), 1);
        QCOMPARE(tree_node_count(tree), 3);

        // A subtree built before it joins the tree.
        auto system = std::make_unique<QStandardItem>("SYS-003");
        // The keys are set while the items are outside any model, so the index has to pick them up
        // when the subtree is added.
        system->setData("SYS-003", kItemKeyRole);
        auto owned_talkgroup = std::make_unique<QStandardItem>("TID-003-01-0001");
        owned_talkgroup->setData("TID-003-01-0001", kItemKeyRole);
        QStandardItem* talkgroup = owned_talkgroup.get();
        system->appendRow(owned_talkgroup.release()); // the items own their children
        // The tree owns the subtree from here on; talkgroup is a plain pointer that is valid while
        // the tree keeps the item.
        tree.appendRow(system.release());
        QCOMPARE(tree_find_key(tree, "TID-003-01-0001"), talkgroup);
        QCOMPARE(g_n_i("channel", tree, 3), 2);
        QCOMPARE(g_n_i("system", tree, 0), 4);

        // A key changed in place, a row taken out, a duplicate key.
        talkgroup->setData("TID-003-01-0005", kItemKeyRole);
        QVERIFY(!tree_find_key(tree, "TID-003-01-0001"));
        QCOMPARE(tree_find_key(tree, "TID-003-01-0005"), talkgroup);
        // Channel 5 is the one number still taken in system 3, so 1 is free.
        QCOMPARE(g_n_i("channel", tree, 3), 1);
        // takeRow hands the item over to the caller, so the node and its talkgroup still exist
        // while the lookup is checked: they must be gone from the index, not just deleted.
        const std::unique_ptr<QStandardItem> taken(tree.takeRow(0).value(0)); // SYS-001 and
        QVERIFY(!tree_find_key(tree, "TID-001-01-0002"));                     // its talkgroup
        QCOMPARE(g_n_i("system", tree, 0), 1);
        QStandardItem* twin = tree_add_node(tree, nullptr, "SYS-002", "second");
        // With two nodes under one key the first is found, as its text shows: the twin's text is
        // "second".
        QCOMPARE(tree_find_key(tree, "SYS-002")->text(), QString("SYS-002"));
        tree_remove_key(tree, "SYS-002");
        // Just the first of the two was removed, so the key now leads to the twin and number 2
        // stays taken.
        QCOMPARE(tree_find_key(tree, "SYS-002"), twin);
        QCOMPARE(g_n_i("system", tree, 0), 1);

        tree.clear();
        QCOMPARE(tree_node_count(tree), 0);
        QVERIFY(!tree_find_key(tree, "SYS-003"));
        // Reuses the keys that were in the tree before clear(), so an entry left in the index
        // would show up in the count below.
        build(tree, {"SYS-001", "SYS-002"});
        QCOMPARE(g_n_i("system", tree, 0), 3);
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    void firstSystemMarksTable() {
        FakeServices fakes;
        TreeModel tree;
        // With no system in the tree, the call returns 1 and also writes "1" to the table.
        QCOMPARE(g_n_i("system", tree, 0), 1);
        QCOMPARE(sys_table().at(1, 0), QString("1"));
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    void freeNumber_data() {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("sys");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QString noSys = "error: set sys index!";
        const QStringList talkgroups{"SYS-002", "TID-002-01-0001", "TID-002-01-0002", "SYS-003",
                                     "TID-003-01-0003"};
        // 1, 2 and 4 are taken, so the gap at 3 is used and not 5.
        QTest::newRow("system gap")
            << "SYS" << 100 << 0 << QStringList{"SYS-001", "SYS-002", "SYS-004"} << 3 << "";
        // The number is read from the fifth to the seventh character, so "SYS-001-x" takes 1. The
        // 002 of the GRP key does not count for systems, which leaves 2 free.
        QTest::newRow("system keys only, positions 5-7")
            << "sys" << 100 << 0 << QStringList{"GRP-002-01", "SYS-001-x", "SYS-3"} << 2 << "";
        QTest::newRow("every system taken")
            << "system" << 100 << 0 << numbered("SYS-", 999, 3) << -1 << "";
        // Numbers are counted per system: 3 is used in system 3 but is still free in system 2.
        QTest::newRow("channel 1,2 of sys 2, 3 of sys 3")
            << "channel" << 100 << 2 << talkgroups << 3 << "";
        QTest::newRow("channel of sys 3") << "channel" << 100 << 3 << talkgroups << 1 << "";
        QTest::newRow("channel without system")
            << "channel" << 100 << 0 << talkgroups << -1 << noSys;
        // Keys too short to hold a channel number take none, while "TID-002-01-1" takes 1 even
        // without leading zeros.
        QTest::newRow("channel short keys")
            << "channel" << 100 << 2 << QStringList{"SYS-002", "TID-002", "TID-", "TID-002-01-1"}
            << 2 << "";
        QTest::newRow("group") << "GRP" << 100 << 1
                               << QStringList{"SYS-001", "GRP-001-01", "GRP-001-02", "SYS-002",
                                              "GRP-002-03"}
                               << 3 << "";
        // For this model 99 is the last group number, so a full system gives -1, and no message is
        // shown.
        QTest::newRow("every group taken")
            << "group" << 100 << 1 << numbered("GRP-001-", 99, 2) << -1 << "";
        // Here the key has one part more and the system number is the third: "GRP-000-001-"
        // belongs to system 1. With 1 to 99 taken, the answer is 100.
        QTest::newRow("model 245 groups go to 999")
            << "group" << 245 << 1 << numbered("GRP-000-001-", 99, 3) << 100 << "";
        QTest::newRow("model 245 group positions")
            << "grp" << 245 << 7 << QStringList{"GRP-001-007-001", "GRP-007-001-001"} << 2 << "";
        QTest::newRow("group without system") << "GROUP" << 100 << 0 << QStringList{} << -1
                                              << "error: please click on a system first";
        QTest::newRow("site") << "SIT" << 100 << 1
                              << QStringList{"SYS-001", "SIT-001-001", "SIT-001-003", "SIT-00"} << 2
                              << "";
        QTest::newRow("site without system")
            << "site" << 100 << 0 << QStringList{"SYS-001"} << -1 << noSys;
        // "SYS", "sys" and "system" are accepted, but "System" is not. The call then reports an
        // error and still returns 1, not -1.
        QTest::newRow("unknown level")
            << "System" << 100 << 1 << QStringList{"SYS-001"} << 1 << "error in routine g_n_i";
    }
    void freeNumber() {
        QFETCH(QString, level);
        QFETCH(int, model);
        QFETCH(int, sys);
        QFETCH(QStringList, keys);
        QFETCH(int, expected);
        QFETCH(QString, message);
        FakeServices fakes;
        // Set before the call, because the model decides how group keys are read and how far their
        // numbers go.
        state().modelnumber = qint16(model);
        TreeModel tree;
        build(tree, keys);
        QCOMPARE(g_n_i(level, tree, qint16(sys)), expected);
        // Compares the whole list, so a second message or an unexpected one fails the row as well.
        QCOMPARE(fakes.prompter->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The table is marked when the first system is numbered. No row here does that: the one
        // with an empty tree asks for a group.
        QCOMPARE(sys_table().at(1, 0), QString());
    }
};

QTEST_GUILESS_MAIN(TestTreeItems)
#include "tst_tree_items.moc"
