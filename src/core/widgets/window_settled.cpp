#include "core/widgets/window_settled.h"

#include "core/settings/writes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace qurel::core {

namespace {

constexpr char kSettledProperty[] = "qurel_settled";

// Waits for its window's first exposure, then for one turn of the event loop and one round of
// zero-time timers (delayed layouts), and runs the work; it lives as a child of the window, so
// that a window that goes first takes it along.
class SettleWatch final : public QObject {
public:
    SettleWatch(QWidget& window, std::function<void()> then)
        : QObject(&window), window_(window), then_(std::move(then)) {
        window.installEventFilter(this);
        if (window.isVisible()) watch_surface();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show) {
            watch_surface();
        } else if (watched == surface_ && event->type() == QEvent::Expose &&
                   surface_->isExposed()) {
            settle();
        }
        return false;
    }

private:
    void watch_surface() {
        QWindow* surface = window_.windowHandle();
        if (!surface || surface == surface_) return;
        surface_ = surface;
        surface->installEventFilter(this);
        if (surface->isExposed()) settle();
    }

    // Posted behind what the showing posted; then a zero-time timer behind the views' own.
    void settle() {
        if (settling_) return;
        settling_ = true;
        QMetaObject::invokeMethod(
            this, [this] { QTimer::singleShot(0, this, [this] { run(); }); }, Qt::QueuedConnection);
    }

    void run() {
        window_.setProperty(kSettledProperty, true);
        const std::function<void()> then = std::move(then_);
        deleteLater();
        if (then) then();
    }

    QWidget& window_;
    std::function<void()> then_;
    QPointer<QWindow> surface_;
    bool settling_ = false;
};

} // namespace

void when_settled(QWidget& window, std::function<void()> then) {
    new SettleWatch(window, std::move(then));
}

void hold_once_settled(QWidget& window, SettingsWrites& writes) {
    when_settled(window, [&writes] { writes.hold(); });
}

bool is_settled(const QWidget& window) { return window.property(kSettledProperty).toBool(); }

} // namespace qurel::core
