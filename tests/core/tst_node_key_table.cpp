// The key table of the record trees against a plain map of keys to nodes, through long runs of
// adds and removals: keys of every length around what a slot holds, keys outside Latin-1, keys
// shared by several nodes, tables small enough that runs of slots collide and wrap around the
// table's end, and tables cleared and filled again over the slots they keep.
#include "core/node_key_table.h"

#include <QStandardItem>
#include <QtTest>
#include <algorithm>
#include <random>

using namespace qurel::core;

namespace {

using Plain = QHash<QString, QList<QStandardItem*>>;

// The nodes the table gives for a key, in address order.
QList<QStandardItem*> nodes_of(const NodeKeyTable& table, const QString& key) {
    const NodeKeyTable::Nodes nodes = table.find(key);
    QList<QStandardItem*> out;
    if (nodes.one) out << nodes.one;
    if (nodes.more) out << *nodes.more;
    std::sort(out.begin(), out.end());
    return out;
}

QList<QStandardItem*> sorted(QList<QStandardItem*> nodes) {
    std::sort(nodes.begin(), nodes.end());
    return nodes;
}

// Keys of lengths 0 to 30 (a slot holds 22 characters), some outside Latin-1, some differing
// only in their last character.
QStringList key_pool(int count) {
    QStringList keys;
    for (int i = 0; i < count; ++i) {
        const int length = i % 31;
        QString key = QString("TID-%1-").arg(i).leftJustified(length, QChar('x'), true);
        if (i % 7 == 3 && !key.isEmpty()) key[0] = QChar(0x20AC); // the euro sign
        keys << key;
    }
    keys << QString(NodeKeyTable::kSlotKeyChars, QChar('k'))
         << QString(NodeKeyTable::kSlotKeyChars + 1, QChar('k'))
         << QString(NodeKeyTable::kSlotKeyChars - 1, QChar('k')) + QChar('j');
    keys.removeDuplicates();
    return keys;
}

} // namespace

class TestNodeKeyTable : public QObject {
    Q_OBJECT
private slots:
    // The same runs of slots each time, so that a failure can be followed.
    void initTestCase() { QHashSeed::setDeterministicGlobalSeed(); }

    void matches_a_plain_map_data() {
        QTest::addColumn<int>("keys");
        QTest::addColumn<int>("nodes");
        QTest::addColumn<int>("add_percent");
        // cleared after this many steps, then after twice as many, and so on, so that a fill
        // can go beyond the last one; 0: never cleared
        QTest::addColumn<int>("first_clear");
        QTest::newRow("few keys, many nodes each") << 6 << 40 << 55 << 0;
        QTest::newRow("keys coming and going in a small table") << 40 << 1 << 30 << 0;
        QTest::newRow("a table that fills and empties") << 120 << 8 << 50 << 0;
        QTest::newRow("mostly adds") << 400 << 3 << 80 << 0;
        QTest::newRow("cleared and filled further") << 400 << 3 << 80 << 100;
        QTest::newRow("a small table cleared and filled further") << 40 << 2 << 60 << 20;
    }
    void matches_a_plain_map() {
        QFETCH(int, keys);
        QFETCH(int, nodes);
        QFETCH(int, add_percent);
        QFETCH(int, first_clear);
        const QStringList pool = key_pool(keys);
        std::vector<std::unique_ptr<QStandardItem>> items;
        for (int n = 0; n < nodes; ++n)
            items.push_back(std::make_unique<QStandardItem>());
        NodeKeyTable table;
        Plain plain;
        std::mt19937 pick(uint(keys * nodes));
        std::uniform_int_distribution<int> any_key(0, int(pool.size()) - 1);
        std::uniform_int_distribution<int> any_node(0, nodes - 1);
        std::uniform_int_distribution<int> percent(0, 99);
        constexpr int kSteps = 20000;
        for (int step = 0; step < kSteps; ++step) {
            if (step == first_clear) {
                table.clear();
                plain.clear();
                first_clear *= 2;
            }
            const QString& key = pool[any_key(pick)];
            QStandardItem* node = items[size_t(any_node(pick))].get();
            if (percent(pick) < add_percent) {
                if (plain.value(key).contains(node)) continue; // a node is under its key once
                plain[key] << node;
                table.add(key, node);
            } else {
                table.remove(key, node);
                if (plain.contains(key) && plain[key].removeOne(node) && plain[key].isEmpty())
                    plain.remove(key);
            }
            const QString& other = pool[any_key(pick)];
            QCOMPARE(nodes_of(table, key), sorted(plain.value(key)));
            QCOMPARE(nodes_of(table, other), sorted(plain.value(other)));
        }
        for (const QString& key : pool)
            QCOMPARE(nodes_of(table, key), sorted(plain.value(key)));
        table.clear();
        for (const QString& key : pool)
            QVERIFY(nodes_of(table, key).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNodeKeyTable)
#include "tst_node_key_table.moc"
