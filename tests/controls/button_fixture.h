// Puts buttons on a stage of a known background colour and brings them into a look through
// the events a user would cause.
#pragma once

#include "controls/candy_button.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

using namespace qurel::controls;

inline const QColor kStageColor(10, 20, 30);

inline void send_mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button,
                       Qt::MouseButtons held, Qt::KeyboardModifiers mods = {}) {
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

inline void send_move(QWidget* w, QPointF at, Qt::MouseButtons held = {},
                      Qt::KeyboardModifiers mods = {}) {
    send_mouse(w, QEvent::MouseMove, at, Qt::NoButton, held, mods);
}

inline void send_focus_in(QWidget* w) {
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

enum class Look {
    Normal,
    Pressed,
    Focused,
    Hot,
    Checked,
    Disabled
};

inline void bring_into(CandyButton& b, Look look) {
    const QPointF inside(b.width() / 2.0, b.height() / 2.0);
    switch (look) {
    case Look::Normal:
        break;
    case Look::Pressed:
        send_mouse(&b, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        break;
    case Look::Focused:
        send_focus_in(&b);
        break;
    case Look::Hot:
        send_move(&b, inside);
        break;
    case Look::Checked:
        b.set_Checked(true);
        break;
    case Look::Disabled:
        b.set_Enabled(false);
        break;
    }
}

// A shown container in the stage colour.
class Stage : public QWidget {
public:
    Stage() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kStageColor);
        setPalette(pal);
        setAutoFillBackground(true);
    }

    // A button of the given style and size on the stage, shown; no caption unless given.
    CandyButton* add(int style, QSize size, QPoint at = {}, const QString& caption = {}) {
        auto* b = new CandyButton(QString(), this);
        b->set_Caption(caption);
        b->set_Style(style);
        b->setGeometry(QRect(at, size));
        b->show();
        return b;
    }
};
