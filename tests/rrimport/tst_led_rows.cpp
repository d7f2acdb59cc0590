// The service-tag name of an imported item with the untagged-data choice, and the ticked LED
// rows that match it.
#include "rrimport/led_rows.h"

#include <QTest>

using namespace qurel::rrimport;

// Runs two free functions on small in-memory values. One looks up a service name in a string list
// by a tag id given as text, falling back to an untagged index, and is called once per data row;
// the other filters LED rows by service.
class TestLedRows : public QObject {
    Q_OBJECT

private slots:
    void item_service_data() {
        QTest::addColumn<QString>("tag_id");
        QTest::addColumn<int>("untagged");
        QTest::addColumn<QString>("service");
        QTest::newRow("own tag") << "2" << 1 << "Fire Tac";
        QTest::newRow("no name, untagged choice") << "3" << 1 << "Law Dispatch";
        QTest::newRow("no name, untagged off") << "3" << 0 << "";
        QTest::newRow("outside the table") << "40000" << 1 << "Law Dispatch";
        QTest::newRow("negative") << "-1" << 0 << "";
        QTest::newRow("no number") << "x7" << 2 << "Fire Tac";
        QTest::newRow("untagged choice outside") << "" << 99 << "";
    }
    void item_service() {
        QFETCH(QString, tag_id);
        QFETCH(int, untagged);
        QFETCH(QString, service);
        // Index 0 and index 3 are empty, so tag "3" lies inside the table yet has no name:
        // untagged 1 then gives "Law Dispatch", and untagged 0 gives "".
        const QStringList names{"", "Law Dispatch", "Fire Tac", ""};
        // The leading :: is needed because this slot's own name hides the free function inside the
        // class.
        QCOMPARE(::item_service(names, tag_id, untagged), service);
    }

    void matching_leds_keeps_ticked_rows_in_order() {
        const QList<LedRow> leds{{true, "Fire Tac", "Red", "Slow"},
                                 {false, "Fire Tac", "Green", "On"},
                                 {true, "Law Dispatch", "Blue", "Fast"},
                                 {true, "Fire Tac", "White", "Off"}};
        const QList<LedRow> found = matching_leds(leds, "Fire Tac");
        QCOMPARE(found.size(), 2);
        QCOMPARE(found[0].colour, "Red");
        QCOMPARE(found[1].colour, "White");
        QVERIFY(matching_leds(leds, "EMS").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLedRows)
#include "tst_led_rows.moc"
