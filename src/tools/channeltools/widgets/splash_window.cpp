/*
 * A frameless window is laid out by hand in twips and closes itself. The constructor reads the
 * edition name and the model texts once, so both must be filled in before it runs. It then places
 * the labels, draws the picture and starts a single-shot timer. The timer, a press on the free
 * area and the hiding of the main window all end in close(), which also deletes the window.
 */
#include "tools/channeltools/widgets/splash_window.h"

#include "controls/twips_rect.h"
#include "core/model_profile.h"
#include "core/program_state.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qurel::tools {

namespace {

// The maker's lines under the version.
const char* const kMakerLines[] = {
    "Qurel Software",
    "Programming tools for scanner radios",
    "Sold and supported by Qurel",
    "(C) Qurel. All rights reserved.",
};

// Position and size are in twips, relative to the splash window; the font size is in points.
struct LabelPlace {
    int left, top, width, height;
    const char* family;
    double points;
    bool bold;
};

constexpr LabelPlace kProduct{180, 300, 4905, 1155, "Tahoma", 48, true};
constexpr LabelPlace kProgramming{180, 1620, 8055, 435, "Arial", 18, true};
constexpr LabelPlace kModels{180, 2100, 8055, 240, "Arial", 8.25, true};
constexpr LabelPlace kVersion{180, 2760, 4000, 285, "Arial", 12, true};
constexpr int kMakerTop = 3300;
// Four lines start at 3300, 3560, 3820 and 4080; the last, 255 high, ends at 4335, inside the
// white frame, which ends at 4530.
constexpr int kMakerStep = 260;
// Converted to pixels here because the same size is used for the pixmap that splash_picture draws.
// The left edge at 4260 twips clears the maker's lines, which end at 180 + 4000 = 4180.
constexpr QRect kPicture{4260 / kTwipsPerPixel, 3120 / kTwipsPerPixel, 4050 / kTwipsPerPixel,
                         1275 / kTwipsPerPixel};

QLabel* place_label(QWidget* parent, const LabelPlace& p, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twips(p.left, p.top, p.width, p.height));
    QFont font(QString::fromLatin1(p.family));
    font.setPointSizeF(p.points);
    font.setBold(p.bold);
    label->setFont(font);
    return label;
}

// A line across the frame at height y (twips).
void place_line(QWidget* parent, int y, int x1, int x2) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twips(x1, y, x2 - x1, 30));
}

// The splash picture: a scanner radio with its antenna and waves on a blue sky.
QPixmap splash_picture(QSize size) {
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x1E, 0x4C, 0x8C));
    sky.setColorAt(1, QColor(0x9C, 0xC8, 0xF0));
    // A new pixmap has undefined contents, so the sky must cover the whole of it before anything
    // else is drawn.
    p.fillRect(pm.rect(), sky);
    // The body and the sky scale with the given size, while the pen widths, insets, antenna
    // offsets and wave radii are fixed pixels.
    const QRectF body(size.width() * 0.12, size.height() * 0.35, size.width() * 0.22,
                      size.height() * 0.55);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(body, 6, 6);
    p.setBrush(QColor(0xB8, 0xE0, 0x90));
    // The display is inset by 6 pixels at the top and sides, and its bottom edge lies 55 percent
    // of the body's height above the body's bottom.
    p.drawRect(body.adjusted(6, 6, -6, -body.height() * 0.55));
    p.drawLine(QPointF(body.right() - 8, body.top()), QPointF(body.right() - 8, 6));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    const QPointF tip(body.right() - 8, 6);
    for (int k = 1; k <= 4; ++k) {
        const double r = 14.0 * k;
        // drawArc counts in sixteenths of a degree from three o'clock, so each wave runs from -60
        // to +60 degrees and opens to the right of the antenna tip. The radii are 14, 28, 42 and
        // 56 pixels.
        p.drawArc(QRectF(tip.x() - r, tip.y() - r, 2 * r, 2 * r), -60 * 16, 120 * 16);
    }
    return pm;
}

} // namespace

SplashWindow::SplashWindow(QWidget* main_window, int interval_ms)
    : QFrame(main_window, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowDoesNotAcceptFocus) {
    // The window owns itself from here on: whichever way it is closed, Qt deletes it together with
    // its labels and timer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating); // the keyboard stays with the main window
    setFixedSize(twips(0, 0, 8520, 4605).size());
    // The white panel is a sibling of the labels, not their parent. It is created first so that
    // they stack above it.
    auto* frame = new QFrame(this);
    frame->setGeometry(twips(60, 60, 8400, 4470));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    frame->setFrameShape(QFrame::Box);
    // childAt skips widgets that are transparent to the mouse. Without this the panel would count
    // as a child under the pointer, and a press on the white area would not close the window.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    const ProgramState& s = state();
    product_ = place_label(this, kProduct, QStringLiteral("> ") + s.edition_name);
    place_line(this, 1500, 120, 8220);
    place_label(this, kProgramming, QStringLiteral("> Programming Software"));
    models_ =
        place_label(this, kModels, QStringLiteral("> for ") + model_profile().model_list_text);
    version_ =
        place_label(this, kVersion, QStringLiteral("> Version: ") + model_profile().version_text);
    place_line(this, 3060, 180, 8160);
    int top = kMakerTop;
    for (const char* line : kMakerLines) {
        place_label(this, {180, top, 4000, 255, "Arial", 8.25, false}, QString::fromLatin1(line));
        top += kMakerStep;
    }
    picture_ = new QLabel(this);
    picture_->setGeometry(kPicture);
    picture_->setPixmap(splash_picture(kPicture.size()));

    // The filter is what lets eventFilter see the main window's Hide event; without a main window,
    // the timer and the mouse remain.
    if (main_window) main_window->installEventFilter(this);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::close);
    timer_.start(interval_ms);
}

// A label passes an unhandled press on to its parent, so presses on the labels arrive here too and
// have to be told apart by position. Accepting them ends their journey.
void SplashWindow::mousePressEvent(QMouseEvent* event) {
    // Only the free area closes the window: a click on a label or the picture does not.
    if (!childAt(event->position().toPoint()))
        close();
    else
        event->accept();
}

bool SplashWindow::eventFilter(QObject* watched, QEvent* event) {
    // (hidden, not asked to close: a close the user cancels at the question leaves it shown)
    if (watched == parent() && event->type() == QEvent::Hide) close();
    return QFrame::eventFilter(watched, event);
}

// The returned pointer is good only until the splash closes, since closing deletes it; the caller
// must not delete or keep it beyond that.
SplashWindow* show_splash(QWidget* main_window, int interval_ms) {
    auto* splash = new SplashWindow(main_window, interval_ms);
    splash->show();
    splash->raise();
    return splash;
}

} // namespace qurel::tools
