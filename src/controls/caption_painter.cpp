/*
 * Measures the caption and picture, has their corners computed for the image size, and paints both
 * onto the image with one painter. Missing content measures 0 x 0, which keeps the layout
 * arithmetic valid, and is then skipped when drawing. Disabled content is drawn twice, the shifted
 * light copy first so that the shadow copy covers it; enabled content is drawn once, in a
 * highlight colour when hot and asked for.
 */
#include "controls/caption_painter.h"

#include "controls/caption_layout.h"
#include "core/lenient_number.h"

#include <QFontMetricsF>
#include <QPainter>

namespace qurel::controls {

namespace {

// The embossed look of a disabled control: a light copy one pixel down and right, then a
// shadow-coloured copy in place.
const QColor kEmbossLight(255, 255, 255);
const QColor kEmbossShadow(160, 160, 160);

// Every non-transparent pixel of the picture in one colour.
QImage silhouette(const QPixmap& picture, const QColor& color) {
    // The format needs an alpha channel, as the composition below uses the picture's own alpha as
    // a mask.
    QImage img = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // SourceIn multiplies the fill colour by the alpha already in the image, so half-transparent
    // edge pixels stay half transparent and clear ones stay clear.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(img.rect(), color);
    return img;
}

void draw_text(QPainter& p, QPoint at, const QString& text, const QColor& color) {
    p.setPen(color);
    // The huge rectangle serves only to anchor the text at its top-left corner; its sides of
    // 1,048,576 pixels leave ample room for the caption.
    p.drawText(QRect(at, QSize(1 << 20, 1 << 20)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
}

} // namespace

QSize picture_size(const QPixmap& picture) {
    if (picture.isNull()) return {0, 0};
    // This is the size after division by the device pixel ratio: a 64 x 64 pixmap with ratio 2
    // counts as 32 x 32.
    const QSizeF s = picture.deviceIndependentSize();
    return {int(round_half_even(s.width())), int(round_half_even(s.height()))};
}

QSize caption_size(const QString& caption, const QFont& font) {
    if (caption.isEmpty()) return {0, 0};
    const QSizeF s = QFontMetricsF(font).size(0, caption);
    return {int(round_half_even(s.width())), int(round_half_even(s.height()))};
}

void draw_caption_and_picture(QImage& image, const CaptionLook& look) {
    if (image.isNull()) return;
    const QSize pic = picture_size(look.picture);
    const CaptionPlacement at = place_caption_and_picture(image.width(), image.height(), pic,
                                                          caption_size(look.caption, look.font),
                                                          look.alignment, look.radius, look.state);
    QPainter p(&image);
    p.setFont(look.font);
    if (!look.caption.isEmpty()) {
        if (!look.enabled) {
            draw_text(p, at.caption + QPoint(1, 1), look.caption, kEmbossLight);
            draw_text(p, at.caption, look.caption, kEmbossShadow);
        } else {
            const bool lit = look.state == 3 && look.caption_high_lite;
            draw_text(p, at.caption, look.caption,
                      QColor::fromRgb(lit ? look.caption_high_lite_color : look.text_color));
        }
    }
    if (!look.picture.isNull()) {
        const QRect target(at.picture, pic);
        if (!look.enabled) {
            p.drawImage(target.translated(1, 1), silhouette(look.picture, kEmbossLight));
            p.drawImage(target, silhouette(look.picture, kEmbossShadow));
        } else if (look.state == 3 && look.icon_high_lite) {
            p.drawImage(target,
                        silhouette(look.picture, QColor::fromRgb(look.icon_high_lite_color)));
        } else {
            p.drawPixmap(target, look.picture);
        }
    }
}

} // namespace qurel::controls
