// What the printed reports share: the page set-up, the title and footer lines, the column
// stops from the captions, the rule, and the row loop that goes on on a new page rather than
// print into the footer.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

#include <QDate>
#include <array>
#include <functional>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::tools {

inline constexpr QPoint kReportOrigin{1000, 500};
inline constexpr double kReportPoints = 9;
inline constexpr double kFooterPoints = 6;
// A stop for a column the grid lacks.
inline constexpr int kNoStop = 400;

// Origin, font "Lucida Console" in the given size, print position (0, 0).
void set_up_page(LinePrinter& p, double points = kReportPoints);

// The radio the reports name: the variant in use on model 100, else the model code.
QString model_text();
// "Ovanta ", the model text, " - " and the date in the system's short form.
QString title_line(const QDate& date = QDate::currentDate());
// The footer's words, with the year.
QString footer_line(const QDate& date = QDate::currentDate());

// The footer line in 6 points at height y.
void print_footer(LinePrinter& p, int y);
// 100 twips down, a black line from x 0 to the page width - 2000.
void print_rule(LinePrinter& p);

// Stops 1 to 8 (entry 0 unused): stop 2 from caption 1 of `first`, the tag column's width,
// and the later stops from the captions of `heading`, which has `cols` columns.
using Stops = std::array<int, 9>;
Stops column_stops(const Grid& first, const Grid& heading, int cols, int tag_width);

// Items at the stops: the texts of row r of grid g, cells 1 to count, with the row label at
// column 1 when `label` is set.
QList<PrintItem> stop_items(const Grid& g, int r, const Stops& stops, int count, bool label);

// Rows first to last: one line each (row(r) gives its items, none for no line) and an empty
// line after every tenth row. A row that would reach footer_y goes on a new page: the footer,
// a page break and head() first.
void print_rows(LinePrinter& p, int first, int last, int footer_y,
                const std::function<QList<PrintItem>(int)>& row, const std::function<void()>& head);

} // namespace qurel::tools
