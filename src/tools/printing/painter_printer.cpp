#include "tools/printing/painter_printer.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <algorithm>
#include <optional>

namespace qurel::tools {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPoint = 20;
constexpr int kPenTwips = 15; // one pixel of a 96 dpi screen
// A font prints fixed pitch when these advance alike (within a hundredth), measured large
// and unhinted: then the columns of a report line up.
constexpr QStringView kMeasured = u"iW0 ";
constexpr int kMeasurePixels = 100;
constexpr double kPitchTolerance = 0.01;

// The font at its size when it prints fixed pitch, else nothing.
std::optional<QFont> if_fixed(QFont font, double points) {
    if (!prints_fixed_pitch(font)) return std::nullopt;
    font.setPointSizeF(points);
    return font;
}

QFont family_font(const QString& family) {
    QFont font(family);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

} // namespace

bool prints_fixed_pitch(const QFont& font) {
    QFont measured = font;
    measured.setPixelSize(kMeasurePixels);
    measured.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(measured);
    double least = metrics.horizontalAdvance(kMeasured.front());
    double most = least;
    for (QChar c : kMeasured) {
        least = std::min(least, metrics.horizontalAdvance(c));
        most = std::max(most, metrics.horizontalAdvance(c));
    }
    return least > 0 && most - least <= most * kPitchTolerance;
}

QFont report_font(const QString& family, double points) {
    // Installed itself: a name the font matcher merely maps to another family does not count.
    const QStringList families = QFontDatabase::families();
    if (families.contains(family, Qt::CaseInsensitive))
        if (auto font = if_fixed(family_font(family), points)) return *font;
    QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (auto font = if_fixed(system, points)) return *font;
    // The families that say they are fixed pitch first: measuring one means loading it.
    for (bool flagged : {true, false})
        for (const QString& other : families)
            if (QFontDatabase::isFixedPitch(other) == flagged)
                if (auto font = if_fixed(family_font(other), points)) return *font;
    system.setPointSizeF(points);
    return system;
}

PainterPrinter::PainterPrinter(QPrinter& printer)
    : printer_(printer), font_(report_font(font_name(), font_size())) {}

PainterPrinter::~PainterPrinter() {
    if (started_ && !finished_) put_abort();
}

double PainterPrinter::pixels(int twips) const {
    return twips * printer_.resolution() / kTwipsPerInch;
}

QPointF PainterPrinter::device_point(QPoint at) const {
    return {pixels(origin().x() + at.x()), pixels(origin().y() + at.y())};
}

double PainterPrinter::advance() const {
    const QFontMetricsF metrics(font_, &printer_);
    return metrics.horizontalAdvance(QLatin1Char('0')) * kTwipsPerInch / printer_.resolution();
}

int PainterPrinter::text_height() const {
    const QFontMetricsF metrics(font_, &printer_);
    return int(metrics.height() * kTwipsPerInch / printer_.resolution() + 0.5);
}

int PainterPrinter::area_width() const {
    return int(printer_.pageRect(QPrinter::Point).width() * kTwipsPerPoint);
}

int PainterPrinter::area_height() const {
    return int(printer_.pageRect(QPrinter::Point).height() * kTwipsPerPoint);
}

void PainterPrinter::font_changed() { font_ = report_font(font_name(), font_size()); }

bool PainterPrinter::start() {
    if (finished_) return false;
    if (!started_) {
        started_ = true;
        if (!painter_.begin(&printer_)) return false;
    }
    if (page_pending_) {
        page_pending_ = false;
        if (!printer_.newPage()) return false;
    }
    return painter_.isActive();
}

bool PainterPrinter::put_text(int, QPoint at, const QString& text) {
    if (!start()) return false;
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(font_, &printer_);
    painter_.drawText(device_point(at) + QPointF(0, metrics.ascent()), text);
    return true;
}

bool PainterPrinter::put_line(QPoint from, QPoint to, const QColor& color) {
    if (!start()) return false;
    painter_.setPen(QPen(color, pixels(kPenTwips)));
    painter_.drawLine(device_point(from), device_point(to));
    return true;
}

bool PainterPrinter::put_page() {
    if (!start()) return false;
    page_pending_ = true;
    return true;
}

bool PainterPrinter::put_end() {
    if (!started_) return true; // nothing printed: no job
    finished_ = true;
    return painter_.end();
}

void PainterPrinter::put_abort() {
    const bool dropped = started_ && printer_.abort();
    if (painter_.isActive()) painter_.end();
    finished_ = true;
    // A file back end cannot drop its job: the partial file goes instead.
    if (started_ && !dropped && !printer_.outputFileName().isEmpty())
        QFile::remove(printer_.outputFileName());
}

} // namespace qurel::tools
