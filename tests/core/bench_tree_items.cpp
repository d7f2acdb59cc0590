#include "core/node_numbers.h"
#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "core/tree_model.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QtTest>

using namespace qurel::core;

// A trunk builder's tree: 16 systems of 1,000 talkgroups each (16,000 nodes and more), every
// node numbered with g_n_i before it is added, then every node looked up once by key.
class BenchTreeItems : public QObject {
    Q_OBJECT
    static constexpr int kSystems = 16;
    static constexpr int kTalkgroups = 999;

private slots:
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
