/*
 * Checks wait_secs, which takes its seconds by reference, writes back the value it clamped and
 * runs the event loop while it waits. A zero-delay timer tells a wait from an immediate return:
 * its flag turns true only if events ran inside the call. A wait ends early through
 * state().wait_cancel, which outlives a test, so the state is reset before each one.
 */
#include "core/program_state.h"
#include "core/waits.h"
#include "support/program_reset.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <limits>

using namespace qurel::core;

class TestWaits : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state(); }

    // "At once" means no pending event got the chance to run.
    void returnsAtOnce_data() {
        QTest::addColumn<float>("seconds");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<float>("after");
        QTest::newRow("zero") << 0.0f << 0 << 0.0f;
        QTest::newRow("negative") << -1.5f << 0 << -1.5f;
        QTest::newRow("closing") << 0.2f << 1 << 0.2f;
        // The clamped value is written back even when the wait is cancelled: 7.0 comes back as
        // 5.0.
        QTest::newRow("above 5 clamps, closing") << 7.0f << 1 << 5.0f;
    }
    void returnsAtOnce() {
        QFETCH(float, seconds);
        QFETCH(int, cancel);
        QFETCH(float, after);
        state().wait_cancel = qint16(cancel);
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        wait_secs(seconds);
        QCOMPARE(seconds, after);
        QVERIFY(!ran);
        QCoreApplication::processEvents(); // let the pending timer go before `ran` leaves scope
    }

    void notANumberReturnsAtOnce() {
        float seconds = std::numeric_limits<float>::quiet_NaN();
        bool ran = false;
        QTimer::singleShot(0, this, [&] { ran = true; });
        wait_secs(seconds);
        QVERIFY(!ran);
        QCoreApplication::processEvents();
    }

    void waitsWhileEventsRun() {
        float seconds = 0.2f;
        bool ran = false;
        QTimer::singleShot(50, this, [&] { ran = true; });
        QElapsedTimer clock;
        clock.start();
        wait_secs(seconds);
        QVERIFY(clock.elapsed() >= 200);
        QVERIFY(ran);
        QCOMPARE(seconds, 0.2f);
    }

    void closingEndsARunningWait() {
        float seconds = 3.0f;
        QTimer::singleShot(50, this, [] { state().wait_cancel = 1; });
        QElapsedTimer clock;
        clock.start();
        wait_secs(seconds);
        QVERIFY(clock.elapsed() < 2000);
    }

    void waitInsideAWaitReturnsAtOnce() {
        bool inner_done = false;
        bool inner_saw_events = false;
        // Fires 50 ms into the outer 0.3 s wait, so wait_secs is entered again while its first
        // call is still on the stack.
        QTimer::singleShot(50, this, [&] {
            bool ran = false;
            QTimer::singleShot(0, this, [&] { ran = true; });
            float inner = 1.0f;
            wait_secs(inner);
            inner_saw_events = ran;
            inner_done = true;
            // `ran` belongs to this lambda, so its timer has to fire here, before the outer wait's
            // loop could run it on a dead variable.
            QCoreApplication::processEvents();
        });
        float seconds = 0.3f;
        wait_secs(seconds);
        QVERIFY(inner_done);
        QVERIFY(!inner_saw_events);
    }
};

QTEST_GUILESS_MAIN(TestWaits)
#include "tst_waits.moc"
