// The family window seam of the import builders: tree adds that refuse without changing
// anything, the host of a model without that window, and the fake host's box arrays.
#include "core/item_key.h"
#include "core/tree_items.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"

#include <QStandardItem>
#include <QTest>

using namespace qurel::core;

class TestImportHost : public QObject {
    Q_OBJECT

private:
    // SYS-001 with the children UID-001-001 and GRP-999-001-001.
    static void seed(HostTree& tree) {
        // Three nodes in all, the base of the counts below. The form without a relative adds a
        // top-level node; the other form places a node by its relation to an existing key.
        QVERIFY(tree.add(QStringLiteral("SYS-001"), QStringLiteral("SIN"), 1, 1));
        QVERIFY(tree.add(QStringLiteral("SYS-001"), NodeRelation::Child,
                         QStringLiteral("UID-001-001"), QStringLiteral("UID,UID Editor"), 1, 2));
        QVERIFY(tree.add(QStringLiteral("SYS-001"), NodeRelation::Child,
                         QStringLiteral("GRP-999-001-001"), QStringLiteral("GIN"), 1, 2));
    }

    // Keys of the children of a node, in order.
    static QStringList children(TreeModel& model, const QString& key) {
        QStringList out;
        QStandardItem* node = model.find_key(key);
        // An unknown key gives a null node and so an empty list, not a crash.
        for (int r = 0; node && r < node->rowCount(); ++r)
            out << item_key(node->child(r));
        return out;
    }

private slots:
    void add_places_nodes_data() {
        QTest::addColumn<QString>("relative");
        // Kept as a number and cast to NodeRelation in the test: 4 appends as last child, 3
        // inserts before the relative.
        QTest::addColumn<int>("relation");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QStringList>("children"); // of SYS-001 afterwards

        const QStringList seeded{"UID-001-001", "GRP-999-001-001"};
        QTest::newRow("last child")
            << "SYS-001" << 4 << "SIT-001-001" << true << (seeded + QStringList{"SIT-001-001"});
        // The new node goes between the two seeded ones, which an append would get wrong.
        QTest::newRow("previous sibling")
            << "GRP-999-001-001" << 3 << "MCP-001-001" << true
            << QStringList{"UID-001-001", "MCP-001-001", "GRP-999-001-001"};
        QTest::newRow("taken key") << "SYS-001" << 4 << "UID-001-001" << false << seeded;
        // The refused key is that of the parent itself: keys are unique over the whole tree, not
        // just among siblings.
        QTest::newRow("taken key elsewhere") << "SYS-001" << 4 << "SYS-001" << false << seeded;
        QTest::newRow("missing relative") << "SYS-002" << 4 << "SIT-002-001" << false << seeded;
        QTest::newRow("empty key") << "SYS-001" << 4 << "" << false << seeded;
    }
    void add_places_nodes() {
        QFETCH(QString, relative);
        QFETCH(int, relation);
        QFETCH(QString, key);
        QFETCH(bool, added);
        QFETCH(QStringList, children);

        TreeModel model;
        HostTree tree(model);
        seed(tree);
        // In the "taken key" case the add carries the text "new" for this very node, so comparing
        // its text afterwards shows that a refusal does not overwrite it.
        const QString before = tree_node_text(QStringLiteral("UID-001-001"), model);
        QCOMPARE(tree.add(relative, NodeRelation(relation), key, QStringLiteral("new"), 1, 2),
                 added);
        QCOMPARE(tree.count(), added ? 4 : 3);
        // The fetched column hides the helper of the same name, hence the explicit this.
        QCOMPARE(this->children(model, QStringLiteral("SYS-001")), children);
        QCOMPARE(tree_node_text(QStringLiteral("UID-001-001"), model), before);
        if (added) {
            QStandardItem* node = model.find_key(key);
            QCOMPARE(node->text(), QStringLiteral("new"));
            // The last two arguments of add() end up in these roles: 1 is the normal image, 2 the
            // selected one.
            QCOMPARE(node->data(kNodeImageRole).toInt(), 1);
            QCOMPARE(node->data(kNodeSelectedImageRole).toInt(), 2);
        }
    }

    void top_level_key_is_refused_when_taken() {
        TreeModel model;
        HostTree tree(model);
        seed(tree);
        QVERIFY(!tree.add(QStringLiteral("SYS-001"), QStringLiteral("other"), 1, 1));
        // An empty key is refused at the top level as well, since later lookups go by key.
        QVERIFY(!tree.add(QString(), QStringLiteral("other"), 1, 1));
        QCOMPARE(tree.count(), 3);
        QCOMPARE(tree_node_text(QStringLiteral("SYS-001"), model), QStringLiteral("SIN"));
        QVERIFY(tree.add(QStringLiteral("SYS-002"), QStringLiteral("SIN 2"), 1, 1));
        // rowCount() sees top-level nodes alone, so it is 2 here although the tree now holds four
        // nodes.
        QCOMPARE(model.rowCount(), 2);
    }

    void null_host_says_so_and_has_nothing() {
        FakeServices fakes;
        NullImportHost host;
        // The availability check itself tells the user, so a builder that gets false can simply
        // return.
        QVERIFY(!host_available(host, *fakes.prompter));
        QCOMPARE(fakes.prompter->texts(),
                 QStringList{QStringLiteral("not available for this scanner model")});
        // Every tree and grid pointer is null on this host, so a caller has to ask
        // host_available() before it uses one.
        QVERIFY(!host.tv_data() && !host.TreeView1());
        QVERIFY(!host.tsgrid() && !host.tgrid1() && !host.grid1());
        QVERIFY(!host.set_qtext(10, QStringLiteral("x")));
        QVERIFY(!host.set_Check2(0, 1));
        // Even without a window this gives an empty result rather than failing.
        QVERIFY(host.empty_stub2(1).isEmpty());
    }

    void fake_host_is_available_and_checks_box_indexes() {
        FakeServices fakes;
        FakeImportHost host;
        QVERIFY(host_available(host, *fakes.prompter));
        QVERIFY(fakes.prompter->texts().isEmpty());
        // The text boxes end at index 29; 9 and 30 lie just outside and are refused.
        QVERIFY(host.set_qtext(29, QStringLiteral("Fire")));
        QVERIFY(!host.set_qtext(9, QStringLiteral("x")));
        QVERIFY(!host.set_qtext(30, QStringLiteral("x")));
        QCOMPARE(host.qtext(29), QStringLiteral("Fire"));
        QVERIFY(host.set_Check2(19, 1));
        // The check boxes run from 0 to 19, so 20 and -1 are the nearest bad indexes.
        QVERIFY(!host.set_Check2(20, 1));
        QVERIFY(!host.set_Check2(-1, 1));
        QCOMPARE(host.Check2(19), qint16(1));
        // Reading outside the range gives 0, the same value as an unchecked box, so a read alone
        // does not reveal a bad index.
        QCOMPARE(host.Check2(20), qint16(0));
    }
};

// The tests work on item models without showing a window, so a core application is enough and no
// display is needed.
QTEST_GUILESS_MAIN(TestImportHost)
#include "tst_import_host.moc"
