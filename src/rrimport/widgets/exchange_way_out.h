// The busy state's way out of a web exchange that waits: user input and every keyboard
// shortcut of every window stay held back, except the Esc key and the Cancel buttons, which
// break the exchange off.
#pragma once

#include "core/namespaces.h"
#include "webservice/exchange_gate.h"

#include <QObject>

class QAbstractButton;

namespace qurel::rrimport {

// Marks a button as a way out: its clicks pass while an exchange waits and break it off.
void make_way_out_button(QAbstractButton* button);

class ExchangeWayOut : public QObject {
public:
    explicit ExchangeWayOut(QObject* parent = nullptr);
    ~ExchangeWayOut() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExchangeGate gate_;
};

} // namespace qurel::rrimport
