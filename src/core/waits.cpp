#include "core/waits.h"

#include "core/program_state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace qurel::core {

namespace {

// How often a running wait looks whether the main window is closing.
constexpr qint64 kCancelPollMs = 50;

bool g_waiting = false;

} // namespace

void wait_secs(float& seconds) {
    if (!(seconds > 0.0f)) // also a non-number
        return;
    if (seconds > kMaxWaitSecs) seconds = kMaxWaitSecs;
    if (state().wait_cancel == 1 || g_waiting) return;
    g_waiting = true;
    struct Done {
        ~Done() { g_waiting = false; }
    } done;

    const qint64 total_ms = qint64(std::ceil(double(seconds) * 1000.0));
    QElapsedTimer clock;
    clock.start();
    if (!QCoreApplication::instance()) { // no events to handle
        QThread::msleep(quint64(total_ms));
        return;
    }

    QEventLoop loop;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setTimerType(Qt::PreciseTimer);
    bool ticked = false;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        ticked = true;
        loop.quit();
    });
    for (;;) {
        const qint64 left = total_ms - clock.elapsed();
        if (left <= 0 || state().wait_cancel == 1) return;
        ticked = false;
        tick.start(int(std::min(left, kCancelPollMs)));
        loop.exec();
        if (!ticked) // the loop was stopped from outside: the application is quitting
            return;
    }
}

} // namespace qurel::core
