/*
 * Lays out report lines at a running print position and hands each item, rule and page break to
 * the back end through the put_ functions. A refused output goes through check() into fail(),
 * after which the printing, drawing and paging calls return at once; abort() still reaches the
 * back end.
 */
#include "tools/printing/line_printer.h"

namespace qurel::tools {

namespace {
// Half a twip: an item exactly at the print position's column stays on the line.
constexpr double kSlack = 0.5;
} // namespace

void LinePrinter::set_font_name(const QString& name) {
    font_name_ = name;
    font_changed();
}

void LinePrinter::set_font_size(double points) {
    font_size_ = points;
    font_changed();
}

void LinePrinter::set_position(int x, int y) {
    x_ = x;
    y_ = y;
}

bool LinePrinter::check(bool ok) {
    if (!ok) fail(kErrPrinter, QStringLiteral("Printer error"));
    return ok;
}

void LinePrinter::print_line(const QList<PrintItem>& items) {
    if (failed_) return;
    for (const PrintItem& item : items) {
        if (item.column > 0) {
            const double x = column_x(item.column);
            // With an advance of 108, four characters from column 1 end at 432: column 5 (432)
            // stays on the line, while column 4 (324) is already passed and moves down.
            if (x_ > x + kSlack) {
                line_ended(y_);
                y_ += text_height();
            }
            x_ = x;
        }
        const int column = int(x_ / advance() + kSlack) + 1;
        if (!check(put_text(column, QPoint(int(x_ + kSlack), y_), item.text))) return;
        x_ += item.text.size() * advance();
    }
    line_ended(y_);
    x_ = 0;
    y_ += text_height();
}

// Repeats print_line's wrap rule on local copies. The two must change together, or page-fit checks
// would disagree with what is printed.
int LinePrinter::y_after(const QList<PrintItem>& items) const {
    double x = x_;
    int y = y_;
    for (const PrintItem& item : items) {
        if (item.column > 0) {
            const double at = column_x(item.column);
            if (x > at + kSlack) y += text_height();
            x = at;
        }
        x += item.text.size() * advance();
    }
    return y + text_height();
}

void LinePrinter::draw_line(QPoint from, QPoint to, const QColor& color) {
    if (failed_ || !check(put_line(from, to, color))) return;
    x_ = to.x();
    y_ = to.y();
}

void LinePrinter::new_page() {
    if (failed_ || !check(put_page())) return;
    x_ = 0;
    y_ = 0;
}

void LinePrinter::end_doc() {
    if (!failed_) check(put_end());
}

void LinePrinter::abort() { put_abort(); }

void LinePrinter::fail(int number, const QString& description) {
    if (failed_) return;
    failed_ = true;
    error_ = {number, description};
}

} // namespace qurel::tools
