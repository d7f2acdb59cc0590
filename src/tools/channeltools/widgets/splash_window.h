// The splash window: the edition, the radios it serves and its version, on top of the other
// windows, until its timer runs out, a click on its free area, or its main window closes.
#pragma once

#include "core/namespaces.h"

#include <QFrame>
#include <QTimer>

class QLabel;

namespace qurel::tools {

// How long the splash window stays up by default.
inline constexpr int kSplashInterval = 2500; // ms

class SplashWindow : public QFrame {
    Q_OBJECT
public:
    // Frameless, topmost and deleted on close; closes with `main_window` when one is given.
    explicit SplashWindow(QWidget* main_window = nullptr, int interval_ms = kSplashInterval);

    QLabel* product_label() const { return product_; }
    QLabel* models_label() const { return models_; }
    QLabel* version_label() const { return version_; }
    QLabel* picture() const { return picture_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* product_ = nullptr;
    QLabel* models_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* picture_ = nullptr;
    QTimer timer_;
};

// Shown at start-up, modeless, once the model set-up has filled the edition's texts.
SplashWindow* show_splash(QWidget* main_window, int interval_ms = kSplashInterval);

} // namespace qurel::tools
