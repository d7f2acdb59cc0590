#include "webservice/call_timer.h"

#include "webservice/exchange_gate.h"

namespace qurel::webservice {

CallTimer::CallTimer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &CallTimer::fired);
}

void CallTimer::start() {
    ++generation_;
    waiting_ = false;
    timer_.start();
}

void CallTimer::stop() {
    ++generation_;
    waiting_ = false;
    timer_.stop();
}

void CallTimer::fired() {
    if (waiting_) return; // one tick waits already
    if (!any_wait_running()) {
        emit tick();
        return;
    }
    waiting_ = true;
    after_waits(this, [this, generation = generation_] { take_turn(generation); });
}

void CallTimer::take_turn(quint64 generation) {
    if (generation != generation_ || !waiting_) return; // started or stopped since
    waiting_ = false;
    fired(); // a wait that began meanwhile: the tick waits again
}

} // namespace qurel::webservice
