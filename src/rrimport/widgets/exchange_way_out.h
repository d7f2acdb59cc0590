// The busy state's way out of a web exchange that waits: the input and the keyboard shortcuts
// of the window whose call waits stay held back, except its Esc key and its Cancel button,
// which break off its own calls (no other window's); what the user asks of another window
// meanwhile waits its turn and reaches it, in order, once the waits have ended. A window's close
// during any wait is put off.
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

// Whether input to a window waits its turn (another window's call waited when it came).
bool input_waits_its_turn();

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
