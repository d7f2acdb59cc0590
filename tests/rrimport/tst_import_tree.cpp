// The trees' item model against a tree of plain nodes (a text, a key and a check box on each):
// the same roles, flags and role maps on every node and the same key look-ups, before and
// after the same changes; and nodes taken out after such changes and filled again in another
// shape answer as new nodes.
#include "core/item_key.h"
#include "rrimport/import_tree.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::rrimport;

namespace {

// A node as the trees were built before: an item with the text, the key and a box.
QStandardItem* plain_node(const QString& key, const QString& text) {
    auto* node = new QStandardItem(text);
    node->setData(key, kItemKeyRole);
    node->setCheckable(true);
    node->setCheckState(Qt::Unchecked);
    node->setEditable(false);
    return node;
}

using MakeNode = std::function<QStandardItem*(const QString& key, const QString& text)>;

// A shape of tree: each line's depth (leading blanks), key and text.
using Shape = QStringList;

// Builds shape under the root of tree, children appended to nodes already in the tree.
void build(TreeModel& tree, const Shape& shape, const MakeNode& make) {
    QList<QStandardItem*> parents = {tree.invisibleRootItem()};
    for (const QString& line : shape) {
        const qsizetype depth = line.size() - line.trimmed().size();
        const QStringList parts = line.trimmed().split(u'|');
        parents.resize(depth + 1);
        QStandardItem* node = make(parts[0] == u"-" ? QString() : parts[0], parts.value(1));
        parents.last()->appendRow(node);
        parents << node;
    }
}

const Shape kFirst = {"c1|Law",  " c1s1|Dispatch", "  d1|46.54", "  d2|154.235",     " c1s2|Tac",
                      "c2|Fire", " c2s1|Main",     "  d3|453.1", "  d4|453.2 longer"};
// Fewer top nodes, more nodes below, longer and shorter texts and keys, null and empty ones.
const Shape kSecond = {"a-top-key-longer-than-any|Sites: 3",
                       " s1|Hill",
                       "  f1|Frequency: 851.0125 a text longer than any before",
                       "  f2|",
                       "  -|null key",
                       " s2|Valley",
                       "  f3|x",
                       "  f4|y",
                       "  f5|z",
                       "  |empty key",
                       " s3|Lone",
                       "t|TalkGroups"};

// Every node of got reads as the same node of want, and keys lead to nodes in the same place.
void answers_as(const TreeModel& got, const TreeModel& want) {
    QCOMPARE(got.node_count(), want.node_count());
    const QList<int> roles = {Qt::DisplayRole,    Qt::EditRole,    Qt::CheckStateRole,
                              Qt::BackgroundRole, Qt::ToolTipRole, kItemKeyRole};
    std::function<void(const QModelIndex&, const QModelIndex&)> walk = [&](const QModelIndex& g,
                                                                           const QModelIndex& w) {
        QCOMPARE(got.rowCount(g), want.rowCount(w));
        for (int r = 0; r < want.rowCount(w); ++r) {
            const QModelIndex gi = got.index(r, 0, g), wi = want.index(r, 0, w);
            for (int role : roles) {
                const QVariant value = gi.data(role), expected = wi.data(role);
                const QString where =
                    wi.data().toString() + QStringLiteral(", role ") + QString::number(role);
                QVERIFY2(value == expected && value.typeId() == expected.typeId() &&
                             value.toString().isNull() == expected.toString().isNull(),
                         qPrintable(where));
            }
            QCOMPARE(got.flags(gi), want.flags(wi));
            QCOMPARE(got.itemData(gi), want.itemData(wi));
            const QString key = item_key(want.itemFromIndex(wi));
            const QStandardItem* found = got.find_key(key);
            QVERIFY(found);
            const QStandardItem* expected = want.find_key(key);
            QCOMPARE(found->row(), expected->row());
            QCOMPARE(found->parent() ? item_key(found->parent()) : QString(),
                     expected->parent() ? item_key(expected->parent()) : QString());
            walk(gi, wi);
        }
    };
    walk(QModelIndex(), QModelIndex());
}

using Change = std::function<void(TreeModel&)>;

QModelIndex at(TreeModel& t, const QString& key) { return t.find_key(key)->index(); }

} // namespace

Q_DECLARE_METATYPE(Change)

class TestImportTree : public QObject {
    Q_OBJECT
private slots:
    void answersAsPlainNodes_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("as built") << Change([](TreeModel&) {});
        QTest::newRow("ticked") << Change([](TreeModel& t) {
            t.setData(at(t, "c1s1"), Qt::Checked, Qt::CheckStateRole);
            t.find_key("d3")->setCheckState(Qt::Checked);
        });
        QTest::newRow("text set") << Change([](TreeModel& t) {
            t.setData(at(t, "d1"), QStringLiteral("new"));
            t.find_key("c2")->setText(QStringLiteral("Fire / 2 Frequencies"));
            t.setData(at(t, "d2"), QString());
        });
        QTest::newRow("text set as a number")
            << Change([](TreeModel& t) { t.setData(at(t, "d4"), 5); });
        QTest::newRow("key set") << Change([](TreeModel& t) {
            t.setData(at(t, "d1"), QStringLiteral("d9"), kItemKeyRole);
            t.find_key("c2s1")->setData(QStringLiteral("c2s9"), kItemKeyRole);
        });
        QTest::newRow("colour set") << Change(
            [](TreeModel& t) { t.setData(at(t, "c2"), QColor(Qt::cyan), Qt::BackgroundRole); });
        QTest::newRow("roles set together") << Change([](TreeModel& t) {
            t.setItemData(at(t, "d2"), {{Qt::DisplayRole, QStringLiteral("D")},
                                        {Qt::ToolTipRole, QStringLiteral("tip")}});
            t.setItemData(at(t, "c1"), {{Qt::ToolTipRole, QStringLiteral("tip")}});
            t.setItemData(at(t, "d3"), {{kItemKeyRole, QStringLiteral("d7")}});
        });
        QTest::newRow("node cleared")
            << Change([](TreeModel& t) { t.clearItemData(at(t, "c1s2")); });
        QTest::newRow("subtree removed")
            << Change([](TreeModel& t) { t.removeRow(0, at(t, "c1")); });
        QTest::newRow("subtree moved") << Change([](TreeModel& t) {
            QStandardItem* fire = t.find_key("c2");
            t.find_key("c1s2")->appendRow(fire->takeRow(0));
        });
        QTest::newRow("plain item with a node below") << Change([](TreeModel& t) {
            auto* other = new QStandardItem(QStringLiteral("plain"));
            other->setData(QStringLiteral("p"), kItemKeyRole);
            other->appendRow(t.takeRow(0));
            t.appendRow(other);
        });
    }
    void answersAsPlainNodes() {
        QFETCH(Change, change);
        TreeModel want;
        ImportTreeModel got;
        build(want, kFirst, plain_node);
        build(got, kFirst, [&](const QString& k, const QString& t) { return got.new_node(k, t); });
        change(want);
        change(got);
        answers_as(got, want);
    }

    // Nodes taken out after each change and filled again in another shape answer as new
    // nodes: nothing of the change, of the roles a node handed over or of its place stays.
    void reusedNodesAnswerAsNew_data() { answersAsPlainNodes_data(); }
    void reusedNodesAnswerAsNew() {
        QFETCH(Change, change);
        ImportTreeModel got;
        build(got, kFirst, [&](const QString& k, const QString& t) { return got.new_node(k, t); });
        change(got);
        QSignalSpy reset(&got, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&got, &QAbstractItemModel::rowsRemoved);
        got.take_nodes_for_reuse();
        QCOMPARE(got.rowCount(), 0);
        QCOMPARE(got.node_count(), 0);
        QVERIFY(!got.find_key(QStringLiteral("d1")));
        QCOMPARE(reset.count(), 1);
        QCOMPARE(removed.count(), 0);

        TreeModel want;
        build(want, kSecond, plain_node);
        build(got, kSecond, [&](const QString& k, const QString& t) { return got.new_node(k, t); });
        got.drop_spare_nodes();
        answers_as(got, want);
        // and once more from the second shape's nodes
        got.take_nodes_for_reuse();
        TreeModel again;
        build(again, kFirst, plain_node);
        build(got, kFirst, [&](const QString& k, const QString& t) { return got.new_node(k, t); });
        answers_as(got, again);
    }
};

QTEST_GUILESS_MAIN(TestImportTree)
#include "tst_import_tree.moc"
