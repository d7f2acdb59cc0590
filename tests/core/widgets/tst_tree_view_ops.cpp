/*
 * Checks the operations that change a whole tree view at once: expanding, collapsing, clearing and
 * the handling of a full tree. Each runs on a real QTreeView over a TreeModel, and each must leave
 * the view's updates enabled, since a view with updates off no longer repaints.
 */
#include "core/node_numbers.h"
#include "core/tree_items.h"
#include "core/widgets/tree_view_ops.h"
#include "support/fakes.h"

#include "core/tree_model.h"
#include <QTreeView>
#include <QTest>

using namespace qurel::core;

namespace {

// Two systems of two groups each; returns the parents.
QList<QStandardItem*> build(TreeModel& tree) {
    // Only the systems are returned, as they alone have children and so can be expanded.
    QList<QStandardItem*> systems;
    for (int s = 1; s <= 2; ++s) {
        QStandardItem* sys = tree_add_node(tree, nullptr, QString("SYS-00%1").arg(s), "System");
        for (int g = 1; g <= 2; ++g)
            tree_add_node(tree, sys, QString("GRP-00%1-0%2").arg(s).arg(g), "Group");
        systems << sys;
    }
    return systems;
}

} // namespace

class TestTreeViewOps : public QObject {
    Q_OBJECT
private slots:
    void expandAndCollapseAll() {
        TreeModel tree;
        const QList<QStandardItem*> parents = build(tree);
        QTreeView view;
        view.setModel(&tree);
        tree_expand_all(view);
        for (const QStandardItem* p : parents)
            QVERIFY(view.isExpanded(p->index()));
        QVERIFY(view.updatesEnabled());
        tree_collapse_all(view);
        for (const QStandardItem* p : parents)
            QVERIFY(!view.isExpanded(p->index()));
        QVERIFY(view.updatesEnabled());
    }

    void clearDropsSelection() {
        TreeModel tree;
        build(tree);
        QTreeView view;
        view.setModel(&tree);
        // The current node is a group, below a row that goes, so selection and current index must
        // go with its parent.
        view.setCurrentIndex(tree_find_key(tree, "GRP-002-01")->index());
        QVERIFY(view.selectionModel()->hasSelection());
        tree_clear(view);
        QCOMPARE(tree.rowCount(), 0);
        QVERIFY(!view.selectionModel()->hasSelection());
        QVERIFY(!view.currentIndex().isValid());
        QVERIFY(view.updatesEnabled());
    }

    void fullTreeIsShownAgain() {
        FakeServices fakes;
        QWidget window;
        TreeModel tree;
        QStandardItem* sys = tree_add_node(tree, nullptr, "SYS-001", "System");
        // Fills the tree up to its limit, so that the call below finds no room.
        for (int n = 0; n < kTreeNodeLimit; ++n)
            tree_add_node(tree, sys, "TID-001-01-0001", "Talkgroup");
        auto* view = new QTreeView(&window);
        view->setModel(&tree);
        // An explicit hide() keeps the child hidden when window.show() runs, so the visibility
        // checked below comes from the call under test.
        view->hide();
        view->setUpdatesEnabled(false);
        window.show();
        QCOMPARE(g_n_i("channel", *view, 1), -1);
        QCOMPARE(fakes.prompter->texts(), QStringList{"ERROR: Out of storage space"});
        QVERIFY(view->isVisible());
        QVERIFY(view->updatesEnabled());
    }
};

QTEST_MAIN(TestTreeViewOps)
#include "tst_tree_view_ops.moc"
