#include "rrimport/widgets/exchange_way_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace qurel::rrimport {

namespace {

constexpr char kWayOutProperty[] = "exchange_way_out";

bool is_way_out(QObject* o) {
    for (; o; o = o->parent())
        if (o->property(kWayOutProperty).toBool()) return true;
    return false;
}

} // namespace

void make_way_out_button(QAbstractButton* button) {
    button->setProperty(kWayOutProperty, true);
    QObject::connect(button, &QAbstractButton::clicked, button, [] { abort_exchange(); });
}

bool put_off_close(QWidget* window, QCloseEvent* event) {
    const CloseWaits waits = put_off_until_waits_end(window, [window] { window->close(); });
    if (waits == CloseWaits::Nothing) return false;
    event->ignore();
    if (waits == CloseWaits::OtherWaits) window->hide();
    return true;
}

ExchangeWayOut::ExchangeWayOut(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

ExchangeWayOut::~ExchangeWayOut() { qApp->removeEventFilter(this); }

bool ExchangeWayOut::eventFilter(QObject* watched, QEvent* event) {
    if (!exchange_running()) return false;
    // A shortcut's command (an action's keys, a menu's or a button's mnemonic, a shortcut that
    // came some other way) runs only for a way out.
    if (event->type() == QEvent::Shortcut) return !is_way_out(watched);
    if (!dynamic_cast<QInputEvent*>(event)) return false;
    // a window hands its input on to the widget under it, which is judged then
    if (watched->isWindowType()) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // taken, whatever has the focus, so that no shortcut gets the key: it comes as a key
        // press, which is held back below unless it is the way out
        event->accept();
        return true;
    }
    if (is_way_out(watched)) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        abort_exchange();
    return true; // held back while the exchange waits
}

} // namespace qurel::rrimport
