#include "core/widgets/window_place.h"

#include <QWidget>
#include <QTest>

using namespace qurel::core;

class TestWindowPlace : public QObject {
    Q_OBJECT
private slots:
    // A new window: centred on its parent, or on the screen without one; never larger than
    // the screen's free area, and moved onto it with room for its title bar.
    void placedOnParent_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("parent");
        QTest::addColumn<QRect>("placed");
        const QRect area(0, 0, 1024, 738); // a panel takes the bottom 30 pixels
        QTest::newRow("centred") << QSize(400, 300) << QRect(100, 100, 800, 600)
                                 << QRect(299, 249, 400, 300);
        QTest::newRow("no parent") << QSize(400, 300) << QRect() << QRect(311, 218, 400, 300);
        QTest::newRow("parent near the top")
            << QSize(600, 500) << QRect(0, 0, 300, 200) << QRect(4, 30, 600, 500);
        QTest::newRow("parent off the right")
            << QSize(400, 300) << QRect(900, 300, 800, 400) << QRect(620, 349, 400, 300);
        QTest::newRow("larger than the screen")
            << QSize(1200, 900) << QRect(0, 0, 1024, 738) << QRect(4, 30, 1016, 704);
    }
    void placedOnParent() {
        QFETCH(QSize, size);
        QFETCH(QRect, parent);
        QFETCH(QRect, placed);
        const QMargins frame(4, 30, 4, 4);
        QCOMPARE(placed_rect(size, parent, QRect(0, 0, 1024, 738), frame), placed);
    }

    // A window without a place of its own opens centred on the active window.
    void windowOpensOnTheActiveWindow() {
        QWidget main;
        main.setGeometry(100, 80, 500, 400);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QWidget tool;
        tool.resize(200, 100);
        place_on_parent(&tool);
        QVERIFY((tool.geometry().center() - main.geometry().center()).manhattanLength() <= 2);
    }

    void topmostKeepsPlaceAndVisibility() {
        QWidget w;
        w.setGeometry(120, 80, 300, 200);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect before = w.geometry();

        QVERIFY(set_topmost(&w, true) != 0);
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QCOMPARE(w.geometry(), before);

        QCOMPARE(set_topmost(&w, true), 1); // already on top: left alone
        QCOMPARE(set_topmost(&w, false), 0);
        QVERIFY(!w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(w.isVisible());
        QCOMPARE(w.geometry(), before);
    }

    void hiddenWindowStaysHidden() {
        QWidget w;
        QVERIFY(set_topmost(&w, true) != 0);
        QVERIFY(!w.isVisible());
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(set_topmost(nullptr, true), 0);
    }
};

QTEST_MAIN(TestWindowPlace)
#include "tst_window_place.moc"
