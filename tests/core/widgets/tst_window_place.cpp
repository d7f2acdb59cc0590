#include "core/widgets/window_place.h"

#include <QWidget>
#include <QtTest>

class TestWindowPlace : public QObject {
    Q_OBJECT
private slots:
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
