// LinePrinter: the printer as the reports use it: a page origin, a fixed-pitch font, the print
// position, lines of items at character columns with the printer's tab rule, ruled lines,
// pages, and the end or abort of the document. Back ends put the output somewhere.
#pragma once

#include "core/namespaces.h"

#include <QColor>
#include <QList>
#include <QPoint>
#include <QString>

namespace qurel::tools {

// One item of a printed line: its text at a character column (1 is the left margin), or at
// the print position when the column is 0.
struct PrintItem {
    int column = 0;
    QString text;
};

// The first failure of a job: an error number and its description.
struct PrintError {
    int number = 0;
    QString description;
};

inline constexpr int kErrSubscript = 9; // a bank, row or column outside its table
inline constexpr int kErrPrinter = 482; // the printer refused the output

class LinePrinter {
public:
    virtual ~LinePrinter() = default;

    // Page set-up: the point of the printable area that becomes (0, 0), in twips; the font.
    void set_origin(QPoint origin) { origin_ = origin; }
    QPoint origin() const { return origin_; }
    void set_font_name(const QString& name);
    void set_font_size(double points);
    const QString& font_name() const { return font_name_; }
    double font_size() const { return font_size_; }

    // The print position in twips from the origin: x of the next item, y of the line's top.
    int current_x() const { return int(x_ + 0.5); }
    int current_y() const { return y_; }
    void set_position(int x, int y);
    void set_current_y(int y) { y_ = y; }

    // The printable area and the height of a text line, in twips.
    int page_width() const { return area_width(); }
    int page_height() const { return area_height(); }
    int line_height() const { return text_height(); }

    // Prints the items and ends the line. An item at a column that the line has passed starts
    // at that column on the next line. No items give an empty line.
    void print_line(const QList<PrintItem>& items);
    void empty_line() { print_line({}); }
    // The top of the line that would follow print_line(items), nothing printed.
    int y_after(const QList<PrintItem>& items) const;

    // A straight line; the print position is left at its end.
    void draw_line(QPoint from, QPoint to, const QColor& color = Qt::black);
    void new_page();
    // Ends the document: the job goes to the printer.
    void end_doc();
    // Drops the job, so that nothing of it stays queued.
    void abort();

    // The first failure ends the output: later calls print nothing.
    void fail(int number, const QString& description);
    bool failed() const { return failed_; }
    const PrintError& error() const { return error_; }

protected:
    // What a back end provides. Positions are twips from the origin.
    virtual double advance() const = 0; // one character column at the current font
    virtual int text_height() const = 0;
    virtual int area_width() const = 0;
    virtual int area_height() const = 0;
    virtual void font_changed() {}
    virtual bool put_text(int column, QPoint at, const QString& text) = 0;
    virtual bool put_line(QPoint from, QPoint to, const QColor& color) = 0;
    virtual void line_ended(int /*y*/) {}
    virtual bool put_page() = 0;
    virtual bool put_end() = 0;
    virtual void put_abort() = 0;

private:
    double column_x(int column) const { return (column - 1) * advance(); }
    bool check(bool ok);

    QPoint origin_;
    QString font_name_;
    double font_size_ = 9;
    double x_ = 0;
    int y_ = 0;
    bool failed_ = false;
    PrintError error_;
};

} // namespace qurel::tools
