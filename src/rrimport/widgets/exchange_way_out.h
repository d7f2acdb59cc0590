// The program's input while it waits (a web exchange, the keychain): no window takes any of it,
// and none is kept for later, but the waiting window's way out, its Esc key and its Cancel
// button, which break off its own calls (no other window's). The busy pointer shows over every
// window for the whole wait. As a wait begins, a list or menu still open closes and a press
// begun before it ends (no click acts, nothing repeats or drags on). A window's close during
// any wait is put off.
#pragma once

#include "core/namespaces.h"
#include "webservice/exchange_gate.h"

#include <QObject>

class QAbstractButton;
class QCloseEvent;
class QWidget;

namespace qurel::rrimport {

// Marks a button as a way out: its clicks pass while its window's exchange waits and break it
// off.
void make_way_out_button(QAbstractButton* button);

// Puts off a close of window asked for while the program waits (put_off_until_waits_end): its
// own calls are broken off and it stays until they have returned; a window that waits only for
// another window's calls leaves the screen at once. True when put off (event ignored).
bool put_off_close(QWidget* window, QCloseEvent* event);

// Each window that makes web calls holds one: while any is held, the program's waits hold the
// user's input as said above.
class ExchangeWayOut {
public:
    ExchangeWayOut();
    ~ExchangeWayOut();
    ExchangeWayOut(const ExchangeWayOut&) = delete;
    ExchangeWayOut& operator=(const ExchangeWayOut&) = delete;

private:
    ExchangeGate gate_;
};

} // namespace qurel::rrimport
