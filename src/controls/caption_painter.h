// Draws the button's caption and picture over its body: the placement, the hot highlights
// and the embossed look of a disabled button.
#pragma once

#include "core/namespaces.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace qurel::controls {

struct CaptionLook {
    QString caption; // "&" underlines the next character, "&&" draws one "&"
    QFont font;
    QRgb text_color = 0;
    QPixmap picture; // none when null
    int alignment = 0;
    int radius = 0;
    int state = 0;
    bool enabled = true;
    bool caption_high_lite = false;
    QRgb caption_high_lite_color = 0;
    bool icon_high_lite = false;
    QRgb icon_high_lite_color = 0;
};

// The picture's size in pixels and the size of the whole caption text (ampersands
// included) in the font; 0 x 0 for no picture or an empty caption.
QSize picture_size(const QPixmap& picture);
QSize caption_size(const QString& caption, const QFont& font);

void draw_caption_and_picture(QImage& image, const CaptionLook& look);

} // namespace qurel::controls
