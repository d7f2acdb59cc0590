/*
 * Runs a transfer as a chain of delayed steps: a single-shot timer and one stored function hold
 * the one pending step, and a step keeps the run going by scheduling its successor.
 */
#include "transfer/transfer_session.h"

namespace qurel::transfer {

TransferTiming& default_transfer_timing() {
    static TransferTiming t;
    return t;
}

TransferSession::TransferSession(SerialLink& link, TransferTiming timing, QObject* parent)
    : QObject(parent), link_(link), timing_(timing) {
    step_timer_.setSingleShot(true);
    step_timer_.setTimerType(Qt::PreciseTimer);
    connect(&step_timer_, &QTimer::timeout, this, [this] {
        // The step is moved out before it runs: it may call after(), which stores the next step in
        // step_, and the local copy keeps the running function alive meanwhile.
        if (auto step = std::exchange(step_, nullptr)) step();
    });
}

TransferSession::~TransferSession() { step_timer_.stop(); }

void TransferSession::abort() {
    step_timer_.stop();
    step_ = nullptr;
    if (!running_) return;
    link_.close();
    running_ = false;
    on_end();
}

bool TransferSession::begin() {
    if (running_) return false;
    running_ = true;
    stop_requested_ = false;
    clock_.start();
    return true;
}

void TransferSession::after(double seconds, std::function<void()> step) {
    after_ms(timing_.ms(seconds), std::move(step));
}

void TransferSession::after_ms(int ms, std::function<void()> step) {
    step_ = std::move(step);
    step_timer_.start(ms);
}

void TransferSession::end(bool ok, const QString& message) {
    step_timer_.stop();
    step_ = nullptr;
    link_.close();
    // Cleared before finished is emitted, so a slot on that signal can start the next run.
    running_ = false;
    on_end();
    emit finished(ok, message);
}

} // namespace qurel::transfer
