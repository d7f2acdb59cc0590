// What the started main window tells a user as they work: the tree's bank counts follow
// what is typed, pasted and deleted; Save leaves the user on their bank and cell; the bank
// keys mark one tree node; Find says which bank it searched.
#include "window_steps.h"

#include "grid/grid_access.h"
#include "mainwin/nav_tree.h"
#include "tools/find/widgets/find_replace_dialog.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::tools;
using namespace qurel::mainwin;

namespace {

constexpr int kFreq = 1;
const QColor kMarkedBlue(0, 0, 255);

FindReplaceDialog* shown_find_dialog() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<FindReplaceDialog*>(top); d && d->isVisible()) return d;
    return nullptr;
}

} // namespace

class TestWindowFeedback : public QObject {
    Q_OBJECT
private slots:
    // The bank's node counts its channels as the grid changes, and only its node changes.
    void bankCountFollowsTheEdits() {
        WindowStart ws;
        MainWindow& w = started(ws);
        w.show_bank(1);
        const NavTree& tree = w.nav().tree();
        auto node = [&tree](int bank) { return tree.text(tree.bank_key(bank)); };
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   /Empty"));
        QSignalSpy changes(tree.view()->model(), &QAbstractItemModel::dataChanged);

        click_cell(w, 1, kFreq);
        type_keys(QStringLiteral("146.52"));
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 1")); // while the cell is typed
        type_keys(QStringLiteral("\r155.1\r"));
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 2"));
        ws.fakes.clipboard->contents = QStringLiteral("462.5625\r\n463.0000\r\n");
        click_cell(w, 3, kFreq);
        press(QKeySequence::Paste);
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 4"));
        click_cell(w, 1, kFreq);
        press(QKeySequence(Qt::Key_Delete));
        QCOMPARE(w.doc().convgrid(1)->text(1, kFreq), QString());
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 3"));
        click_cell(w, 6, kFreq);
        type_keys(QStringLiteral("147"));
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 4"));
        press(QKeySequence(Qt::Key_Escape)); // the cell as it was
        QCOMPARE(node(1), QStringLiteral("2: Bank 2   #: 3"));

        QCOMPARE(node(0), QStringLiteral("1: Bank 1   /Empty"));
        QVERIFY(!changes.isEmpty());
        for (const QList<QVariant>& c : std::as_const(changes))
            QCOMPARE(c.at(0).value<QModelIndex>().data(kNodeKeyRole).toString(), tree.bank_key(1));
    }

    // Save and Save As write the file and leave the bank, the cell and the tree as they were.
    void saveStaysOnTheBankAndCell_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Save") << QKeySequence(QStringLiteral("Ctrl+S"));
        QTest::newRow("Save As") << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    }
    void saveStaysOnTheBankAndCell() {
        QFETCH(QKeySequence, keys);
        WindowStart ws;
        MainWindow& w = started(ws);
        click_node(w, "BNK-004");
        click_cell(w, 4, kFreq);
        type_keys(QStringLiteral("146.52\r"));
        Grid* g = w.doc().convgrid(3);
        const int row = g->row(), col = g->col();
        const QModelIndex current = w.channel_view()->currentIndex();
        QCOMPARE(state().data_modified, qint16(1));

        const QString path = ws.dir.filePath(QStringLiteral("kept.rsf"));
        ws.fakes.files->choices << FileChoice{path, 1};
        press(keys);
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(int(state().cur_freq_bank), 3);
        QCOMPARE(w.bank_tabs()->currentIndex(), 3);
        QCOMPARE(w.channel_view()->grid_model()->grid(), g);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), col);
        QCOMPARE(w.channel_view()->currentIndex(), current);
        QCOMPARE(w.nav().tree().selected_key(), QStringLiteral("BNK-004"));
    }

    // After a bank key the shown bank's node is the one marked and the tree's current one.
    void bankKeysMarkOneNode_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("to");
        QTest::newRow("Ctrl+Tab") << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 2;
        QTest::newRow("Ctrl+PgDown") << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 2;
        QTest::newRow("Ctrl+PgUp") << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 0;
    }
    void bankKeysMarkOneNode() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, to);
        WindowStart ws;
        MainWindow& w = started(ws);
        click_node(w, "BNK-002");
        click_cell(w, 1, kFreq);
        press(keys);
        QCOMPARE(int(state().cur_freq_bank), to);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.channel_view()));
        const NavTree& tree = w.nav().tree();
        QTreeWidgetItem* shown = tree.node(tree.bank_key(to));
        QCOMPARE(w.tree()->currentItem(), shown);
        QCOMPARE(w.tree()->selectedItems(), QList<QTreeWidgetItem*>{shown});
        for (int b = 0; b < state().num_banks; ++b) {
            QTreeWidgetItem* n = tree.node(tree.bank_key(b));
            QCOMPARE(n->font(0).bold(), b == to);
            QCOMPARE(n->background(0).color() == kMarkedBlue, b == to);
        }
    }

    // Find searches the bank shown, and says so when it finds nothing there.
    void findSaysWhereItLooked() {
        WindowStart ws;
        MainWindow& w = started(ws);
        w.doc().bank_names[1] = QStringLiteral("Fire");
        w.apply_bnames();
        Grid* bank1 = w.doc().convgrid(0);
        bank1->set_text(2, kFreq, QStringLiteral("146.5200"));
        w.show_bank(1);
        click_cell(w, 1, kFreq);
        press(QKeySequence(QStringLiteral("Ctrl+F")));
        FindReplaceDialog* dialog = shown_find_dialog();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->find_box(), QStringLiteral("146"));
        QTest::keyClick(dialog->find_box(), Qt::Key_Return);
        QCOMPARE(dialog->result_label()->text(), QStringLiteral("not found in: 2: Fire"));

        w.show_bank(0);
        QTest::keyClick(dialog->find_box(), Qt::Key_Return);
        QCOMPARE(dialog->result_label()->text(), QString());
        QCOMPARE(bank1->cell_back_color(2, kFreq), QRgb(0x00FFFF));
        dialog->close();
    }
};

QTEST_MAIN(TestWindowFeedback)
#include "tst_window_feedback.moc"
