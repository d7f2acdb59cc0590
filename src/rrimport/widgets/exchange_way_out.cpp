#include "rrimport/widgets/exchange_way_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace qurel::rrimport {

namespace {

constexpr char kWayOutProperty[] = "exchange_way_out";

bool is_way_out(QObject* o) {
    for (; o; o = o->parent())
        if (o->property(kWayOutProperty).toBool()) return true;
    return false;
}

// The window an object belongs to: its widget's window, the active window for one of none (an
// application-wide action).
QWidget* window_of(const QObject* o) {
    for (; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
    return QApplication::activeWindow();
}

// Whether calls of window's own wait now.
bool own_calls_wait(const QWidget* window) {
    if (!window) return false;
    const QList<const QObject*> owners = waiting_owners();
    return std::any_of(owners.cbegin(), owners.cend(),
                       [window](const QObject* o) { return window_of(o) == window; });
}

// Input that asks the program to act: keys, clicks, the wheel, a drag, a shortcut's command.
// A pointer that only hovers asks nothing.
bool is_action(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::Leave:
        return false;
    default:
        return event->type() == QEvent::Shortcut || dynamic_cast<const QInputEvent*>(event);
    }
}

// Input to a window whose calls do not wait, taken while another window's call waits: it waits
// its turn, and reaches its receiver in the order it came once every wait has ended.
struct HeldInput {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};
std::vector<HeldInput>& held_input() {
    static std::vector<HeldInput> held;
    return held;
}
const QEvent* g_replaying = nullptr; // the held event on its way now

void replay_held_input() {
    std::vector<HeldInput> due = std::exchange(held_input(), {});
    for (HeldInput& h : due) {
        if (!h.receiver) continue;
        const QEvent* outer = std::exchange(g_replaying, h.event.get());
        QCoreApplication::sendEvent(h.receiver, h.event.get());
        g_replaying = outer;
    }
}

void hold_input(QObject* receiver, const QEvent* event) {
    if (held_input().empty()) after_waits(qApp, replay_held_input);
    held_input().push_back(HeldInput{receiver, std::unique_ptr<QEvent>(event->clone())});
}

// Input to the window whose own calls wait: held back, but for its way out (Esc, Cancel),
// which breaks off its calls and no other window's.
bool hold_back(QObject* watched, QEvent* event, const QWidget* window) {
    // A shortcut's command (an action's keys, a menu's or a button's mnemonic, a shortcut that
    // came some other way) runs only for a way out.
    if (event->type() == QEvent::Shortcut) return !is_way_out(watched);
    if (event->type() == QEvent::ShortcutOverride) {
        // taken, whatever has the focus, so that no shortcut gets the key: it comes as a key
        // press, which is held back below unless it is the way out
        event->accept();
        return true;
    }
    if (is_way_out(watched)) return false;
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        abort_exchange_of(window);
    return true;
}

} // namespace

bool input_waits_its_turn() { return !held_input().empty(); }

void make_way_out_button(QAbstractButton* button) {
    button->setProperty(kWayOutProperty, true);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { abort_exchange_of(button->window()); });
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
    if (event == g_replaying) return false;
    const bool waiting = exchange_running();
    if (!waiting && held_input().empty()) return false;
    if (event->type() != QEvent::Shortcut && !dynamic_cast<QInputEvent*>(event)) return false;
    // a window hands its input on to the widget under it, which is judged then
    if (watched->isWindowType()) return false;
    const QWidget* window = window_of(watched);
    if (waiting && own_calls_wait(window)) return hold_back(watched, event, window);
    // Between the calls of a run its handler may ask something (a modal message box): that
    // window takes its input, or the run could never end.
    if (!waiting && (window == QApplication::activeModalWidget() ||
                     window == QApplication::activePopupWidget()))
        return false;
    // Another window's input waits its turn. Its keys go through the shortcuts first, so that
    // a shortcut's command waits as a key does.
    if (event->type() == QEvent::ShortcutOverride || !is_action(event)) return false;
    hold_input(watched, event);
    return true;
}

} // namespace qurel::rrimport
