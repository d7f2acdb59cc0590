#include "rrimport/widgets/exchange_way_out.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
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

// The top-level widget a platform window shows: the window's focus object is that widget or
// one of its own.
QWidget* widget_of(const QWindow* window) {
    for (QObject* o = window->focusObject(); o; o = o->parent())
        if (o->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(o)->window();
            return top->windowHandle() == window ? top : nullptr;
        }
    return nullptr;
}

// The widget under a pointer event of a top-level window; none for another kind of event.
const QWidget* widget_under(const QWindow* window, const QEvent* event) {
    const auto* pointer = dynamic_cast<const QSinglePointEvent*>(event);
    if (!pointer) return nullptr;
    const QWidget* top = widget_of(window);
    if (!top) return nullptr;
    const QWidget* under = top->childAt(pointer->position().toPoint());
    return under ? under : top;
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
        if (watched->isWindowType()) note_press(static_cast<QWindow*>(watched), event);
        if (ending_press_) return false; // passed on to the widget that holds the press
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
            close_popups();
            end_press();
            wait_loop_level_ = QThread::currentThread()->loopLevel() + 1; // about to run
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (pointer_shown_) {
            QApplication::restoreOverrideCursor();
        }
        pointer_shown_ = held;
    }

    // Where the pointer's buttons went down last, and on which widget, for end_press.
    void note_press(QWindow* window, const QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress || ending_press_) return;
        press_window_ = window;
        press_widget_ = widget_under(window, event);
    }

    // Whether the press held now is on the way out of a window whose own calls wait: a click
    // on Cancel begun in one call of a run and let go in a later one breaks the run off.
    bool press_on_way_out() const {
        return QGuiApplication::mouseButtons() != Qt::NoButton && press_widget_ &&
               is_way_out(press_widget_) && own_calls_wait(press_widget_->window());
    }

    // No list or menu stays open through a wait: it belongs to the window it opened from, whose
    // way out must reach it, and it would take no input meanwhile.
    static void close_popups() {
        for (int left = 32; left > 0 && QApplication::activePopupWidget(); --left)
            QApplication::activePopupWidget()->close();
    }

    // A press begun before the wait ends as it begins: the widget that holds it (a button, a
    // scroll arrow that repeats, a header border, a drag-selection, a slider) is told that every
    // button is up, away from itself, so that it stops and no click acts. The user's own
    // release comes during the wait, and is held. A press on the waiting window's own way out
    // stays: it was made during an earlier wait of the same run.
    void end_press() {
        const Qt::MouseButtons down = QGuiApplication::mouseButtons();
        if (down == Qt::NoButton || !press_window_ || press_on_way_out()) return;
        const QPointF away(-100000.0, -100000.0);
        Qt::MouseButtons left = down;
        ending_press_ = true;
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (!(down & b)) continue;
            left &= ~b;
            QMouseEvent release(QEvent::MouseButtonRelease, away, away, b, left,
                                QGuiApplication::keyboardModifiers());
            QCoreApplication::sendEvent(press_window_, &release);
            if (!press_window_) break; // the release closed it
        }
        ending_press_ = false;
    }

    // The platform's input to a window, before the window hands it to a widget (which would
    // take the focus for a click, open a context menu, start a drag): held, but for a pointer
    // over the waiting window's way out, the pointer while a press on it lasts (the way out
    // holds the pointer then, wherever it goes), and the release that ends a press
    // (end_press).
    bool at_window(QWindow* window, QEvent* event) {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
            event->type() == QEvent::ShortcutOverride || event->type() == QEvent::InputMethod)
            return false; // the widget with the focus gets it, and is judged then
        if (ending_press_) return false;
        if (dynamic_cast<const QSinglePointEvent*>(event) && press_on_way_out() &&
            window == press_window_)
            return false;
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
    QPointer<QWindow> press_window_;
    QPointer<const QWidget> press_widget_;
    bool ending_press_ = false;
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
