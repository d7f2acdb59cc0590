/*
 * Prints the search-limit grid as one document: heading, captions where the width has them, a
 * rule, the rows and the footer. The heading is a lambda, run once directly and also handed to
 * print_rows along with the lambda that supplies each row's items.
 */
#include "tools/printing/search_report.h"

#include "core/program_state.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "tools/printing/report_page.h"

#include <algorithm>

namespace qurel::tools {

namespace {

constexpr int kFooterRise = 2000;

bool with_captions(int cols) { return cols >= 6 && cols <= 9; }

void print_heading(LinePrinter& p) {
    set_up_page(p);
    p.print_line({{0, title_line()}});
    p.empty_line();
    p.print_line({{0, QStringLiteral("Searchbanks")}});
    p.print_line({{0, QStringLiteral("Filename: ") + state().current_file}});
    p.empty_line();
    p.empty_line();
}

} // namespace

bool print_search_banks(LinePrinter& p, EditorForm& host, int first_row, int last_row) {
    const Grid& grid = host.doc().limgrid;
    const int cols = grid.cols();
    const int from = first_row > 0 ? first_row : 1;
    // Row 0 holds the captions, so data ends at rows() - 1. With 11 grid rows, last_row 0 and
    // num_chan 50, the last row printed is 10.
    const int to = std::min(last_row > 0 ? last_row : int(state().num_chan), grid.rows() - 1);
    const Stops stops = column_stops(grid, grid, cols, state().alpha_len);

    auto head = [&] {
        print_heading(p);
        if (with_captions(cols)) p.print_line(stop_items(grid, 0, stops, cols - 1, false));
        print_rule(p);
    };
    head();
    const int footer_y = p.page_height() - kFooterRise;
    print_rows(
        p, from, to, footer_y,
        [&](int r) {
            // Both widths pass their last column, 2 here and cols - 1 below.
            if (cols == 3) return stop_items(grid, r, stops, 2, true);
            if (with_captions(cols)) return stop_items(grid, r, stops, cols - 1, true);
            return QList<PrintItem>{};
        },
        head);
    print_footer(p, footer_y);
    // Ended before failed() is asked, so that a failure in ending the document counts too.
    p.end_doc();
    return !p.failed();
}

} // namespace qurel::tools
