// Closes a window as the window manager does (the title-bar X, Alt+F4) from inside a web call
// that the stand-in leaves unanswered, and notes what held right after the close.
#pragma once

#include "soap_standin.h"
#include "webservice/exchange_gate.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

class CloseInCall {
public:
    // Asks for the window's close once the call of `method` waits; `also_held`, when given, is
    // a further check that must hold right after the close.
    CloseInCall(QWidget* window, const SoapStandIn& standin, const QString& method,
                std::function<bool()> also_held = {}) {
        QObject::connect(&poll_, &QTimer::timeout,
                         [=, this, w = QPointer<QWidget>(window), &standin] {
                             if (acted_ || !qurel::webservice::exchange_running() ||
                                 standin.calls_of(method).isEmpty())
                                 return;
                             acted_ = true;
                             w->windowHandle()->close();
                             held_ = qurel::webservice::exchange_chain_cancelled() && w &&
                                     w->isVisible() && (!also_held || also_held());
                         });
        poll_.start(5); // runs inside the call's wait
    }

    // The close came during the call, broke the call off, and the window stayed for now.
    bool put_off() const { return acted_ && held_; }

private:
    QTimer poll_;
    bool acted_ = false;
    bool held_ = false;
};
