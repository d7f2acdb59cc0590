// The busy state's way out of a web exchange that waits: user input and every keyboard
// shortcut of every window stay held back, except the Esc key and the Cancel buttons, which
// break the exchange off; a window's close during any wait is put off.
#pragma once

#include "core/namespaces.h"
#include "webservice/exchange_gate.h"

#include <QObject>

class QAbstractButton;
class QCloseEvent;
class QWidget;

namespace qurel::rrimport {

// Marks a button as a way out: its clicks pass while an exchange waits and break it off.
void make_way_out_button(QAbstractButton* button);

// Puts off a close of window asked for while the program waits (put_off_until_waits_end): its
// own calls are broken off and it stays until they have returned; a window that waits only for
// another window's calls leaves the screen at once. True when put off (event ignored).
bool put_off_close(QWidget* window, QCloseEvent* event);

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
