// PainterPrinter: the line printer on a QPainter over a QPrinter (a printer or a PDF file), and
// the fixed-pitch font its reports print in.
// The job starts with the first output, and a page with the first output after a page break,
// so that a document ending on a page break has no blank last page. A job dropped unfinished
// is aborted.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

#include <QFont>
#include <QPainter>

class QPrinter;

namespace qurel::tools {

// True when the font's letters, figures and space all advance alike, whatever the font's own
// fixed-pitch flag says (a font may be fixed pitch without saying so).
bool prints_fixed_pitch(const QFont& font);

// The font a report prints in: the family when it is installed and prints fixed pitch; else
// the first that prints fixed pitch of the system's fixed-pitch font and the installed
// families; where none does, the system's fixed-pitch font all the same.
QFont report_font(const QString& family, double points);

class PainterPrinter final : public LinePrinter {
public:
    explicit PainterPrinter(QPrinter& printer);
    ~PainterPrinter() override;
    PainterPrinter(const PainterPrinter&) = delete;
    PainterPrinter& operator=(const PainterPrinter&) = delete;

    // The font in use: the family asked for, or the fixed-pitch font standing in for it.
    const QFont& font() const { return font_; }

protected:
    double advance() const override;
    int text_height() const override;
    int area_width() const override;
    int area_height() const override;
    void font_changed() override;
    bool put_text(int column, QPoint at, const QString& text) override;
    bool put_line(QPoint from, QPoint to, const QColor& color) override;
    bool put_page() override;
    bool put_end() override;
    void put_abort() override;

private:
    // Starts the job, and the page a page break asked for.
    bool start();
    double pixels(int twips) const;
    QPointF device_point(QPoint at) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    bool started_ = false;
    bool finished_ = false;
    bool page_pending_ = false; // a page break with nothing printed after it yet
};

} // namespace qurel::tools
