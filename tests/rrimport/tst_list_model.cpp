// The lists' item model against a list built with an item a cell: the same texts (null ones
// apart from empty ones), keys, check boxes, flags and role maps in every cell, before and
// after the same changes (texts and other roles set, column 0's text and key set in every way,
// rows sorted by any column, rows removed, taken and inserted), the views' way of reading
// several roles at once, and the changes told.
#include "core/item_key.h"
#include "rrimport/list_model.h"

#include <QColor>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using namespace qurel::core;
using namespace qurel::rrimport;

namespace {

// Applies the same changes to a QStandardItemModel with an item per cell and to an ImportListModel
// with one ListRowItem per row, then requires both to read alike. A change takes a
// QStandardItemModel reference, so one function can drive both models, which fill() has given
// equal rows and keys. The signal comparison keeps one pair of models through its whole sequence,
// so there each step starts from the state the step before left. The last two tests check
// ImportListModel alone against fixed values.
constexpr int kColumns = 5;

// Each row has four texts for five columns, so column 4 has no text at all. Column 1 holds "Fire"
// twice, which makes a sort by it keep or break a tie, and a null string in the last row, while
// other cells hold empty ones.
const QList<QStringList> kRows = {
    {"154.43", "Fire", "", "B"},
    {"46.54", "Law", "x", "A"},
    {"453.1", "Fire", "y", "C"},
    {"453.2", QString(), "z", ""},
};

// A row as the lists were built before: an item a cell, column 0 with the key and a box.
QList<QStandardItem*> items_row(const QString& key, const QStringList& texts) {
    QList<QStandardItem*> row;
    for (const QString& t : texts) {
        auto* item = new QStandardItem(t);
        item->setEditable(false);
        row << item;
    }
    // Only column 0 carries the key and the box, so texts must hold at least one entry.
    row[0]->setData(key, kItemKeyRole);
    // Making the item checkable also gives it an unchecked state, so its check role reads as a
    // valid value even before a tick.
    row[0]->setCheckable(true);
    return row;
}

// The column count is set first because the rows are one text short of it; without that the models
// would have only four columns. Each model takes ownership of the items appended to it.
void fill(QStandardItemModel& items, ImportListModel& list) {
    items.setColumnCount(kColumns);
    list.setColumnCount(kColumns);
    for (int r = 0; r < kRows.size(); ++r) {
        const QString key = QStringLiteral("k%1").arg(r);
        items.appendRow(items_row(key, kRows[r]));
        list.appendRow(new ListRowItem(key, kRows[r]));
    }
}

// Every cell of list reads as the same cell of items.
void answers_as(const ImportListModel& list, const QStandardItemModel& items) {
    // Compared before the loops, which take their row range from items alone.
    QCOMPARE(list.rowCount(), items.rowCount());
    const QList<int> roles = {Qt::DisplayRole,    Qt::EditRole,    Qt::CheckStateRole,
                              Qt::BackgroundRole, Qt::ToolTipRole, kItemKeyRole};
    for (int r = 0; r < items.rowCount(); ++r)
        for (int c = 0; c < kColumns; ++c) {
            const QModelIndex want = items.index(r, c);
            const QModelIndex got = list.index(r, c);
            for (int role : roles) {
                const QString where =
                    QStringLiteral("row %1, column %2, role %3").arg(r).arg(c).arg(role);
                const QVariant value = got.data(role);
                // Variants holding numbers of different types can compare equal, so the type id is
                // compared as well.
                QVERIFY2(value == want.data(role) && value.typeId() == want.data(role).typeId(),
                         qPrintable(where));
                // A null QString equals an empty one, so the value check above would let the two
                // be swapped; only isNull() tells them apart.
                QVERIFY2(value.toString().isNull() == want.data(role).toString().isNull(),
                         qPrintable(where));
            }
            // In column 4 the standard model has no item and answers with its default flags, which
            // include editable, unlike the cells made in items_row().
            QCOMPARE(list.flags(got), items.flags(want));
            // The whole role maps are compared, so a role outside the six listed above counts too.
            QCOMPARE(list.itemData(got), items.itemData(want));
        }
}

using Change = std::function<void(QStandardItemModel&)>;

} // namespace

// Lets a Change travel as a test data column; the macro specialises a Qt template and so stands
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestListModel : public QObject {
    Q_OBJECT
private slots:
    void answersAsAnItemPerCell_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("as listed") << Change([](QStandardItemModel&) {});
        QTest::newRow("text set") << Change([](QStandardItemModel& m) {
            // setData() uses Qt::EditRole by default. Standard items keep the edit and display
            // roles as one value, so writing either must change both.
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
        // Column 3 holds B, A, C and "", so the rows end in the order 3, 1, 0, 2.
        QTest::newRow("sorted by a further column")
            << Change([](QStandardItemModel& m) { m.sort(3); });
        QTest::newRow("sorted twice, text changed between") << Change([](QStandardItemModel& m) {
            // Descending order puts "Law" in row 0, so the next line turns that text into "Aaa".
            // The ascending sort then gives null, "Aaa", "Fire", "Fire", which fails if the sort
            // works from the old text.
            m.sort(1, Qt::DescendingOrder);
            m.setData(m.index(0, 1), QStringLiteral("Aaa"));
            m.sort(1);
        });
        // The texts compare as strings, not numbers: "154.43", "453.1", "453.2", "46.54".
        QTest::newRow("sorted by the first column")
            << Change([](QStandardItemModel& m) { m.sort(0); });
        QTest::newRow("row removed") << Change([](QStandardItemModel& m) { m.removeRow(1); });
        // The argument is evaluated first, so row 2 has left the model before it goes in at 0; the
        // order becomes 2, 0, 1, 3.
        QTest::newRow("row taken and put first")
            << Change([](QStandardItemModel& m) { m.insertRow(0, m.takeRow(2)); });
        QTest::newRow("empty row put between")
            << Change([](QStandardItemModel& m) { m.insertRow(1); });
        // column 0's text and key
        QTest::newRow("first text set") << Change([](QStandardItemModel& m) {
            m.setData(m.index(1, 0), QStringLiteral("new"));
            m.setData(m.index(2, 0), QStringLiteral("shown"), Qt::DisplayRole);
            // Row 0 already holds this text, so this call must leave the cell as it was.
            m.setData(m.index(0, 0), QStringLiteral("154.43"));
            m.setData(m.index(3, 0), QString());
        });
        QTest::newRow("first text set through the item") << Change([](QStandardItemModel& m) {
            // item(1) is the item in column 0, so this path writes to the item directly, without
            // the model's setData().
            m.item(1)->setText(QStringLiteral("new"));
            m.item(2)->setData(QStringLiteral("k9"), kItemKeyRole);
        });
        QTest::newRow("first text removed") << Change([](QStandardItemModel& m) {
            // An invalid variant removes the text instead of emptying it, and the next call has to
            // set one where none is left.
            m.setData(m.index(0, 0), QVariant(), Qt::DisplayRole);
            m.setData(m.index(0, 0), QStringLiteral("back"));
        });
        // The number must stay an int when read back, not become the string "5".
        QTest::newRow("first text set as a number")
            << Change([](QStandardItemModel& m) { m.setData(m.index(2, 0), 5); });
        QTest::newRow("key set") << Change([](QStandardItemModel& m) {
            m.setData(m.index(0, 0), QStringLiteral("other"), kItemKeyRole);
            // Keys take the same odd values as texts: a number here, and an invalid variant below
            // that removes the key.
            m.setData(m.index(1, 0), 7, kItemKeyRole);
            m.setData(m.index(2, 0), QVariant(), kItemKeyRole);
        });
        QTest::newRow("first cell's roles set together") << Change([](QStandardItemModel& m) {
            m.setItemData(m.index(1, 0), {{Qt::DisplayRole, QStringLiteral("D")},
                                          {Qt::ToolTipRole, QStringLiteral("tip")}});
            m.setItemData(m.index(2, 0), {{Qt::ToolTipRole, QStringLiteral("tip")}});
            m.setItemData(m.index(0, 0), {{kItemKeyRole, QStringLiteral("k")}});
        });
        QTest::newRow("first cell cleared")
            << Change([](QStandardItemModel& m) { m.clearItemData(m.index(2, 0)); });
        QTest::newRow("first text set, then sorted by it") << Change([](QStandardItemModel& m) {
            m.setData(m.index(3, 0), QStringLiteral("1"));
            // Leaves column 0 with strings and an int side by side, so the sort must compare mixed
            // types the way standard items do.
            m.setData(m.index(1, 0), 2);
            m.sort(0, Qt::DescendingOrder);
        });
        QTest::newRow("long text set") << Change([](QStandardItemModel& m) {
            // 40000 is above 32767, so the length does not fit a signed 16-bit number; column 0
            // and a further column are both tried.
            m.setData(m.index(0, 2), QString(40000, u'x'));
            m.setData(m.index(0, 0), QString(40000, u'y'));
        });
        QTest::newRow("null text set")
            << Change([](QStandardItemModel& m) { m.setData(m.index(1, 2), QString()); });
    }
    void answersAsAnItemPerCell() {
        QFETCH(Change, change);
        QStandardItemModel items;
        ImportListModel list;
        fill(items, list);
        change(items);
        change(list);
        // Stays the last call: a failed check inside it returns from the helper only, not from
        // this test.
        answers_as(list, items);
    }

    // Changes to column 0's text and key are told as a list built an item a cell tells them:
    // once, to the cell alone, with the same roles; setting what a cell holds tells nothing.
    void firstColumnChangesTold() {
        QStandardItemModel items;
        ImportListModel list;
        fill(items, list);
        // The order matters. The second step repeats the first and so tells nothing; the third
        // sets "453.1" on row 2, which already holds it. The key "k" is likewise set twice, the
        // second time without effect.
        const QList<Change> changes = {
            [](QStandardItemModel& m) { m.setData(m.index(1, 0), QStringLiteral("new")); },
            [](QStandardItemModel& m) { m.setData(m.index(1, 0), QStringLiteral("new")); },
            [](QStandardItemModel& m) { m.item(2)->setText(QStringLiteral("453.1")); },
            [](QStandardItemModel& m) {
                m.setData(m.index(0, 0), QStringLiteral("k"), kItemKeyRole);
            },
            [](QStandardItemModel& m) {
                m.setData(m.index(0, 0), QStringLiteral("k"), kItemKeyRole);
            },
            [](QStandardItemModel& m) { m.setData(m.index(3, 0), 4); },
            [](QStandardItemModel& m) { m.setData(m.index(2, 0), QVariant()); },
            [](QStandardItemModel& m) {
                m.setItemData(m.index(1, 0), {{Qt::EditRole, "e"}});
            },
            [](QStandardItemModel& m) { m.clearItemData(m.index(0, 0)); },
        };
        for (qsizetype k = 0; k < changes.size(); ++k) {
            // New spies for each step, so the counts cover that step alone.
            QSignalSpy want(&items, &QAbstractItemModel::dataChanged);
            QSignalSpy got(&list, &QAbstractItemModel::dataChanged);
            QSignalSpy want_items(&items, &QStandardItemModel::itemChanged);
            QSignalSpy got_items(&list, &QStandardItemModel::itemChanged);
            changes[k](items);
            changes[k](list);
            // Equal counts are needed before got[i] can be read for every i below; the step number
            // names the failing change.
            QVERIFY2(got.size() == want.size(), qPrintable(QString::number(k)));
            for (qsizetype i = 0; i < want.size(); ++i) {
                // The indexes belong to different models and can't be compared directly, so their
                // positions are.
                QCOMPARE(got[i][0].toModelIndex().row(), want[i][0].toModelIndex().row());
                QCOMPARE(got[i][0].toModelIndex().column(), want[i][0].toModelIndex().column());
                QCOMPARE(got[i][1].toModelIndex().row(), want[i][1].toModelIndex().row());
                QCOMPARE(got[i][2].value<QList<int>>(), want[i][2].value<QList<int>>());
            }
            QCOMPARE(got_items.size(), want_items.size());
        }
    }

    // Views read the roles of a cell together; the row's texts are among them.
    void rolesReadTogether() {
        ImportListModel list;
        list.setColumnCount(kColumns);
        list.appendRow(new ListRowItem(QStringLiteral("k"), kRows[1]));
        // The font role is set nowhere and sits between two text roles, so it must come back
        // invalid without disturbing its neighbours.
        QModelRoleData roles[] = {QModelRoleData(Qt::DisplayRole), QModelRoleData(Qt::FontRole),
                                  QModelRoleData(Qt::EditRole)};
        list.index(0, 1).multiData(roles);
        QCOMPARE(roles[0].data(), QVariant(QStringLiteral("Law")));
        QVERIFY(!roles[1].data().isValid());
        QCOMPARE(roles[2].data(), QVariant(QStringLiteral("Law")));
        // The array is reused and its first entry still holds "Law". Column 4 has no text, so the
        // call must overwrite that entry with an invalid value, not skip it.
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
        // This cell starts as "", so "z" is a real change.
        QVERIFY(list.setData(list.index(0, 2), QStringLiteral("z")));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].toModelIndex(), list.index(0, 2));
        QCOMPARE(spy[0][1].toModelIndex(), list.index(0, 2));
        // Setting the held text still returns true, though the signal count stays at 1.
        QVERIFY(list.setData(list.index(0, 2), QStringLiteral("z")));
        QCOMPARE(spy.size(), 1);
        // Setting a text must not create an item for the cell.
        QVERIFY(!list.item(0, 2));
        QVERIFY(list.clearItemData(list.index(0, 2)));
        QCOMPARE(spy.size(), 2);
        // toString() gives an empty result for an invalid variant too, so this accepts a removed
        // text as well as an empty one.
        QCOMPARE(list.index(0, 2).data().toString(), QString());
    }
};

QTEST_GUILESS_MAIN(TestListModel)
#include "tst_list_model.moc"
