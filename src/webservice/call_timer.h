// A timer whose tick starts calls of the web service: a tick that comes while a wait runs (a
// run of calls of this window or another, an exchange, the keychain) starts nothing then; it
// waits its turn and runs once every wait has ended.
#pragma once

#include "core/namespaces.h"

#include <QObject>
#include <QTimer>

namespace qurel::webservice {

class CallTimer final : public QObject {
    Q_OBJECT
public:
    explicit CallTimer(QObject* parent = nullptr);

    // As QTimer's; starting or stopping drops a tick that waits for its turn.
    void start();
    void start(int ms) {
        setInterval(ms);
        start();
    }
    void stop();
    bool isActive() const { return timer_.isActive(); }
    void setInterval(int ms) { timer_.setInterval(ms); }
    int interval() const { return timer_.interval(); }
    void setSingleShot(bool single) { timer_.setSingleShot(single); }
    // Whether a tick waits for its turn.
    bool waiting() const { return waiting_; }

signals:
    // The timer fired and no wait runs: the tick's calls may start.
    void tick();

private:
    void fired();
    void take_turn(quint64 generation);

    QTimer timer_;
    quint64 generation_ = 0; // a waiting tick of an earlier start is dropped
    bool waiting_ = false;
};

} // namespace qurel::webservice
