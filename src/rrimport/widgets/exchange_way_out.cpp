#include "rrimport/widgets/exchange_way_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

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

ExchangeWayOut::ExchangeWayOut(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

ExchangeWayOut::~ExchangeWayOut() { qApp->removeEventFilter(this); }

bool ExchangeWayOut::eventFilter(QObject* watched, QEvent* event) {
    if (!exchange_running() || !dynamic_cast<QInputEvent*>(event)) return false;
    // a window hands its input on to the widget under it, which is judged then
    if (watched->isWindowType() || is_way_out(watched)) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        abort_exchange();
    return true; // held back while the exchange waits
}

} // namespace qurel::rrimport
