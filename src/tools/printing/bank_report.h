// The bank reports: the channels of a bank (print_bank) and the talkgroups of a bank with its
// system type (print_bank_type). Each call prints its rows, going on on new pages as needed,
// and ends with a page break; the document stays open for the caller to end.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

// Rows first_row (0: row 1) to last_row (0: the last row) of the bank's channel grid, or of
// `grid` when use_grid is non-zero (model 1030 sets use_grid to 0 and prints the channel
// grid). With talkgroup_headings the heading and the stops from stop 4 on come from the
// first talkgroup grid. A used grid that is empty prints nothing when last_row is 0. Rows
// past the grid's last row are not asked for. Returns false when the printer or a table
// failed; the failure is left in the printer.
bool print_bank(LinePrinter& p, EditorForm& host, int bank, int first_row, int last_row,
                qint16& use_grid, const Grid* grid = nullptr, bool talkgroup_headings = false);

// Rows first_row (0: row 1) to last_row of the bank's talkgroup grid with the "Type: " line:
// the row label and the first four talkgroup columns. A bank without a talkgroup grid of
// at least five columns is a failure.
bool print_bank_type(LinePrinter& p, EditorForm& host, int bank, int first_row, int last_row);

} // namespace qurel::tools
