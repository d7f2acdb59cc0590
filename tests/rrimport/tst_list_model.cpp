// The lists' item model against a list built with an item a cell: the same texts, keys, check
// boxes, flags and role maps in every cell, before and after the same changes (texts and
// other roles set, rows sorted by any column, rows removed, taken and inserted), the views'
// way of reading several roles at once, and the changes told.
#include "core/item_key.h"
#include "rrimport/list_model.h"

#include <QColor>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::rrimport;

namespace {

constexpr int kColumns = 5;

const QList<QStringList> kRows = {
    {"154.43", "Fire", "", "B"},
    {"46.54", "Law", "x", "A"},
    {"453.1", "Fire", "y", "C"},
};

// A row as the lists were built before: an item a cell, column 0 with the key and a box.
QList<QStandardItem*> items_row(const QString& key, const QStringList& texts) {
    QList<QStandardItem*> row;
    for (const QString& t : texts) {
        auto* item = new QStandardItem(t);
        item->setEditable(false);
        row << item;
    }
    row[0]->setData(key, kItemKeyRole);
    row[0]->setCheckable(true);
    return row;
}

void fill(QStandardItemModel& items, ImportListModel& list) {
    items.setColumnCount(kColumns);
    list.setColumnCount(kColumns);
    for (int r = 0; r < kRows.size(); ++r) {
        const QString key = QStringLiteral("k%1").arg(r);
        items.appendRow(items_row(key, kRows[r]));
        list.appendRow(new ListRowItem(key, kRows[r]));
    }
}

using Change = std::function<void(QStandardItemModel&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestListModel : public QObject {
    Q_OBJECT
private slots:
    void answersAsAnItemPerCell_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("as listed") << Change([](QStandardItemModel&) {});
        QTest::newRow("text set") << Change([](QStandardItemModel& m) {
            m.setData(m.index(1, 2), QStringLiteral("new"));
            m.setData(m.index(2, 1), QStringLiteral("shown"), Qt::DisplayRole);
        });
        QTest::newRow("colour set") << Change([](QStandardItemModel& m) {
            m.setData(m.index(0, 1), QColor(Qt::red), Qt::BackgroundRole);
        });
        QTest::newRow("roles set together") << Change([](QStandardItemModel& m) {
            m.setItemData(m.index(1, 3), {{Qt::DisplayRole, QStringLiteral("D")},
                                          {Qt::ToolTipRole, QStringLiteral("tip")}});
        });
        QTest::newRow("ticked") << Change([](QStandardItemModel& m) {
            m.setData(m.index(2, 0), Qt::Checked, Qt::CheckStateRole);
        });
        QTest::newRow("sorted by a further column")
            << Change([](QStandardItemModel& m) { m.sort(3); });
        QTest::newRow("sorted twice, text changed between") << Change([](QStandardItemModel& m) {
            m.sort(1, Qt::DescendingOrder);
            m.setData(m.index(0, 1), QStringLiteral("Aaa"));
            m.sort(1);
        });
        QTest::newRow("sorted by the first column")
            << Change([](QStandardItemModel& m) { m.sort(0); });
        QTest::newRow("row removed") << Change([](QStandardItemModel& m) { m.removeRow(1); });
        QTest::newRow("row taken and put first")
            << Change([](QStandardItemModel& m) { m.insertRow(0, m.takeRow(2)); });
        QTest::newRow("empty row put between")
            << Change([](QStandardItemModel& m) { m.insertRow(1); });
    }
    void answersAsAnItemPerCell() {
        QFETCH(Change, change);
        QStandardItemModel items;
        ImportListModel list;
        fill(items, list);
        change(items);
        change(list);
        QCOMPARE(list.rowCount(), items.rowCount());
        const QList<int> roles = {Qt::DisplayRole,    Qt::EditRole,    Qt::CheckStateRole,
                                  Qt::BackgroundRole, Qt::ToolTipRole, kItemKeyRole};
        for (int r = 0; r < items.rowCount(); ++r)
            for (int c = 0; c < kColumns; ++c) {
                const QModelIndex want = items.index(r, c);
                const QModelIndex got = list.index(r, c);
                for (int role : roles)
                    QVERIFY2(
                        got.data(role) == want.data(role),
                        qPrintable(
                            QStringLiteral("row %1, column %2, role %3").arg(r).arg(c).arg(role)));
                QCOMPARE(list.flags(got), items.flags(want));
                QCOMPARE(list.itemData(got), items.itemData(want));
            }
    }

    // Views read the roles of a cell together; the row's texts are among them.
    void rolesReadTogether() {
        ImportListModel list;
        list.setColumnCount(kColumns);
        list.appendRow(new ListRowItem(QStringLiteral("k"), kRows[1]));
        QModelRoleData roles[] = {QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
                                  QModelRoleData(Qt::EditRole)};
        list.index(0, 1).multiData(roles);
        QCOMPARE(roles[0].data(), QVariant(QStringLiteral("Law")));
        QVERIFY(!roles[1].data().isValid());
        QCOMPARE(roles[2].data(), QVariant(QStringLiteral("Law")));
        list.index(0, 4).multiData(roles);
        QVERIFY(!roles[0].data().isValid());
    }

    // A text set through the model is told once, to the cell alone; the same text again is
    // no change; clearing a cell empties its text.
    void textChangeTold() {
        ImportListModel list;
        list.setColumnCount(kColumns);
        list.appendRow(new ListRowItem(QStringLiteral("k"), kRows[0]));
        QSignalSpy spy(&list, &QAbstractItemModel::dataChanged);
        QVERIFY(list.setData(list.index(0, 2), QStringLiteral("z")));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toModelIndex(), list.index(0, 2));
        QCOMPARE(spy[0][1].toModelIndex(), list.index(0, 2));
        QVERIFY(list.setData(list.index(0, 2), QStringLiteral("z")));
        QCOMPARE(spy.size(), 1);
        QVERIFY(!list.item(0, 2));
        QVERIFY(list.clearItemData(list.index(0, 2)));
        QCOMPARE(spy.size(), 2);
        QCOMPARE(list.index(0, 2).data().toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestListModel)
#include "tst_list_model.moc"
