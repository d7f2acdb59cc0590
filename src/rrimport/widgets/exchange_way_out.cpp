#include "rrimport/widgets/exchange_way_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace qurel::rrimport {

namespace {

constexpr char kWayOutProperty[] = "exchange_way_out";

bool is_way_out(const QObject* o) {
    for (; o; o = o->parent())
        if (o->property(kWayOutProperty).toBool()) return true;
    return false;
}

// The window an object belongs to: its widget's window, the active window for one of none (an
// application-wide action).
const QWidget* window_of(const QObject* o) {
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

// Whether the event is the user's input: keys, text of an input method, shortcuts, clicks,
// the wheel, a context menu, a pointer moved with a button down, a drag. A pointer that only
// moves over a window, or leaves it, asks nothing.
bool is_users_input(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseMove:
        return static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Enter:
        return false;
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return dynamic_cast<const QInputEvent*>(event) != nullptr;
    }
}

// The widget under a pointer event of a top-level window; none for another kind of event.
const QWidget* widget_under(const QWindow* window, const QEvent* event) {
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
    if (!pointer) return nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    const auto top = std::find_if(tops.cbegin(), tops.cend(), [window](const QWidget* w) {
        return w->windowHandle() == window;
    });
    if (top == tops.cend()) return nullptr;
    const QPoint at = pointer->position().toPoint();
    const QWidget* under = (*top)->childAt(at);
    return under ? under : *top;
}

// Holds the user's input while the program waits: installed on the application while a window
// that makes web calls lives, and put first among its filters as each hold begins.
class InputHold final : public QObject {
public:
    static void acquire() {
        if (users_++ > 0) return;
        instance_ = new InputHold;
        set_input_hold_hook([](bool held) { instance_->hold(held); });
    }
    static void release() {
        if (--users_ > 0) return;
        set_input_hold_hook({});
        delete instance_;
        instance_ = nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!input_held() || !is_users_input(event)) return false;
        // a loop run inside the wait's own (a question that a timer asks meanwhile, modal)
        // takes its input, or neither it nor the wait could ever end
        if (QThread::currentThread()->loopLevel() > wait_loop_level_) return false;
        if (watched->isWindowType()) return at_window(static_cast<QWindow*>(watched), event);
        return at_receiver(watched, event);
    }

private:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override {
        if (pointer_shown_) QApplication::restoreOverrideCursor();
    }

    void hold(bool held) {
        if (held) {
            // first among the filters, so that none installed since sees the input before
            qApp->removeEventFilter(this);
            qApp->installEventFilter(this);
            pressed_before_ = QGuiApplication::mouseButtons();
            wait_loop_level_ = QThread::currentThread()->loopLevel() + 1; // about to run
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (pointer_shown_) {
            QApplication::restoreOverrideCursor();
        }
        pointer_shown_ = held;
    }

    // The platform's input to a window, before the window hands it to a widget (which would
    // take the focus for a click, open a context menu, start a drag): held, but for a pointer
    // over the waiting window's way out, and the release of a button that was down before the
    // wait began, which ends the pointer's grab (the widget under it gets nothing of it).
    bool at_window(QWindow* window, QEvent* event) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::InputMethod)
            return false; // the widget with the focus gets it, and is judged then
        if (event->type() == QEvent::MouseButtonRelease) {
            const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
            if (pressed_before_ & button) {
                pressed_before_ &= ~button;
                return false;
            }
        }
        const QWidget* under = widget_under(window, event);
        return !(under && is_way_out(under) && own_calls_wait(under->window()));
    }

    // Input on its way to a widget or an action: held, but for the waiting window's way out.
    // Esc anywhere in the waiting window breaks off its calls, and no other window's.
    static bool at_receiver(QObject* watched, QEvent* event) {
        if (event->type() == QEvent::ShortcutOverride) {
            // taken, whatever has the focus, so that no shortcut gets the key: it comes as a
            // key press, which is judged next
            event->accept();
            return true;
        }
        const QWidget* window = window_of(watched);
        const bool waiting = own_calls_wait(window);
        if (waiting && is_way_out(watched)) return false;
        if (waiting && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            abort_exchange_of(window);
        return true;
    }

    static inline int users_ = 0;
    static inline InputHold* instance_ = nullptr;
    Qt::MouseButtons pressed_before_;
    int wait_loop_level_ = 0;
    bool pointer_shown_ = false;
};

} // namespace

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

ExchangeWayOut::ExchangeWayOut() { InputHold::acquire(); }

ExchangeWayOut::~ExchangeWayOut() { InputHold::release(); }

} // namespace qurel::rrimport
