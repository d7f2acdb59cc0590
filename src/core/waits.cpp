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
QEventLoop* g_loop = nullptr; // the running wait's
bool g_woken = false;

} // namespace

void wake_waits() {
    if (!g_loop) return;
    g_woken = true;
    g_loop->quit();
}

void wait_secs(float& seconds, const std::function<bool()>& stop) {
    if (!(seconds > 0.0f)) // also a non-number
        return;
    if (seconds > kMaxWaitSecs) seconds = kMaxWaitSecs;
    if (state().wait_cancel == 1 || g_waiting) return;
    g_waiting = true;
    struct Done {
        ~Done() {
            g_waiting = false;
            g_loop = nullptr;
        }
    } done;

    const qint64 total_ms = qint64(std::ceil(double(seconds) * 1000.0));
    QElapsedTimer clock;
    clock.start();
    if (!QCoreApplication::instance()) { // no events to handle
        QThread::msleep(quint64(total_ms));
        return;
    }

    QEventLoop loop;
    g_loop = &loop;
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
        if (left <= 0 || state().wait_cancel == 1 || (stop && stop())) return;
        ticked = g_woken = false;
        tick.start(int(std::min(left, kCancelPollMs)));
        loop.exec();
        if (!ticked && !g_woken) // the loop was stopped from outside: the application quits
            return;
    }
}

} // namespace qurel::core
