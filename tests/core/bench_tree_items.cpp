// Benchmarks, run by hand: building a record tree of 32,000 nodes, finding its nodes by key on
// trees of 500 to 32,000 nodes (the cost of a look-up should not grow with the tree) and while
// a trunk builder fills one.
#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>
#include <random>
#include <vector>

using namespace qurel::core;

namespace {

constexpr int kSystemNodes = 1000; // a system and its 999 talkgroups
constexpr int kLookups = 32000;    // look-ups an iteration makes, whatever the tree's size

// A trunk builder's tree of `nodes` nodes, systems of 1,000 nodes; returns every key.
QStringList build_tree(TreeModel& tree, int nodes) {
    QStringList keys;
    QStandardItem* system = nullptr;
    for (int i = 0; i < nodes; ++i) {
        const int sys = i / kSystemNodes + 1;
        const int tg = i % kSystemNodes;
        const QString key =
            tg == 0
                ? QString("SYS-%1").arg(sys, 3, 10, QChar('0'))
                : QString("TID-%1-01-%2").arg(sys, 3, 10, QChar('0')).arg(tg, 4, 10, QChar('0'));
        QStandardItem* node = tree_add_node(tree, tg == 0 ? nullptr : system, key, key);
        if (tg == 0) system = node;
        keys << key;
    }
    return keys;
}

} // namespace

class BenchTreeItems : public QObject {
    Q_OBJECT
    static constexpr int kSystems = 16;
    static constexpr int kTalkgroups = 999;

private slots:
    // A tree of 32,000 nodes (32 systems of 1,000) built node by node and freed again.
    void buildTree() {
        QBENCHMARK {
            TreeModel tree;
            QCOMPARE(build_tree(tree, 32000).size(), 32000);
        }
    }

    // 32,000 look-ups an iteration (a look-up costs the figure / 32,000) of keys of the tree's
    // nodes in a scattered order, each key a text of its own as callers build them: the keys
    // take the same memory whatever the tree's size. The 500-node row is the floor.
    void findKey_data() {
        QTest::addColumn<int>("nodes");
        for (int nodes : {500, 2000, 8000, 32000})
            QTest::addRow("%d nodes", nodes) << nodes;
    }
    void findKey() {
        QFETCH(int, nodes);
        TreeModel tree;
        const QStringList keys = build_tree(tree, nodes);
        std::mt19937 pick(nodes);
        std::uniform_int_distribution<int> any(0, nodes - 1);
        std::vector<QString> wanted;
        wanted.reserve(kLookups);
        for (int i = 0; i < kLookups; ++i) {
            const QString& key = keys[any(pick)];
            wanted.emplace_back(key.constData(), key.size()); // a copy of its own
        }
        int found = 0;
        QBENCHMARK {
            for (const QString& key : wanted)
                found += tree_find_key(tree, key) ? 1 : 0;
        }
        QVERIFY(found > 0 && found % kLookups == 0);
    }

    // A trunk builder's tree: 16 systems of 1,000 talkgroups each (16,000 nodes and more),
    // every node numbered with g_n_i before it is added, then every node looked up once by key.
    void buildAndFind() {
        FakeServices fakes;
        reset_state_for_model100();
        QBENCHMARK {
            sys_table().clear();
            TreeModel tree;
            QStringList keys;
            for (int s = 0; s < kSystems; ++s) {
                const int sys = g_n_i("system", tree, 0);
                const QString sys_key = QString("SYS-%1").arg(sys, 3, 10, QChar('0'));
                QStandardItem* system = tree_add_node(tree, nullptr, sys_key, sys_key);
                keys << sys_key;
                for (int t = 0; t < kTalkgroups; ++t) {
                    const int n = g_n_i("channel", tree, qint16(sys));
                    const QString key = QString("TID-%1-01-%2")
                                            .arg(sys, 3, 10, QChar('0'))
                                            .arg(n, 4, 10, QChar('0'));
                    tree_add_node(tree, system, key, key);
                    keys << key;
                }
            }
            int found = 0;
            for (const QString& key : keys)
                found += tree_find_key(tree, key) ? 1 : 0;
            QCOMPARE(found, kSystems * (kTalkgroups + 1));
        }
    }
};

QTEST_GUILESS_MAIN(BenchTreeItems)
#include "bench_tree_items.moc"
