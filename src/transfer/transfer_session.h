// A transfer as one asynchronous state machine: each step runs from the event loop after its
// wait, so a window stays alive and can stop or close it at any moment.
#pragma once

#include "core/namespaces.h"
#include "transfer/serial_link.h"
#include "transfer/transfer_timing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace qurel::transfer {

class TransferSession : public QObject {
    Q_OBJECT
public:
    // The session uses the link but does not own it.
    TransferSession(SerialLink& link, TransferTiming timing, QObject* parent = nullptr);
    ~TransferSession() override;

    bool running() const { return running_; }
    // Asks a running transfer to stop at its next step.
    void request_stop() { stop_requested_ = true; }
    // The window's "debug" box: while on, the transfer writes its debug files.
    void set_debug(bool on) { debug_ = on; }
    // Ends at once without a report: pending steps are dropped and the link closed (after
    // its queued bytes have left). For a window that is closing.
    void abort();

signals:
    void progress(int value, int maximum);
    void status(const QString& text);
    // The transfer ended; message is what the user is told (empty: nothing to tell).
    void finished(bool ok, const QString& message);
    // A line for the debug log.
    void log(const QString& line);

protected:
    // Begins a run: false (and nothing starts) while another run of this session is going.
    bool begin();
    // Runs step after the given wait (scaled); replaces a pending step.
    void after(double seconds, std::function<void()> step);
    // Runs step after the given milliseconds, not scaled (for looking at the port's state).
    void after_ms(int ms, std::function<void()> step);
    // Ends the run: no further step, the link closed, finished emitted.
    void end(bool ok, const QString& message);
    // What a run leaves behind when it ends, however it ends (abort included).
    virtual void on_end() {}

    SerialLink& link_;
    TransferTiming timing_;
    bool stop_requested_ = false;
    bool debug_ = false;
    QElapsedTimer clock_;

private:
    QTimer step_timer_;
    std::function<void()> step_;
    bool running_ = false;
};

} // namespace qurel::transfer
