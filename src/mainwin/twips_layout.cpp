/*
 * Turns twips positions into pixel geometry for the panels' controls.
 */
#include "mainwin/twips_layout.h"

#include <QGroupBox>
#include <QLabel>

namespace qurel::mainwin {

void place_twips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
}

void style_header_label(QWidget* label) {
    label->setStyleSheet(QStringLiteral("background: #0000ff; color: white;"));
    // The colours suit any widget, but only a label has an alignment to set.
    if (auto* l = qobject_cast<QLabel*>(label)) l->setAlignment(Qt::AlignCenter);
}

QGroupBox* twips_frame(QWidget* parent, const char* caption, int left, int top, int width,
                       int height) {
    // The parent owns the new frame, so callers need not delete it.
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    place_twips(g, left, top, width, height);
    return g;
}

} // namespace qurel::mainwin
