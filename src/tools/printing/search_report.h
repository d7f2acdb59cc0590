// The search-bank report: the rows of the search-limit grid under a caption line, in one
// document of its own.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

// Rows first_row (0: row 1) to last_row (0: num_chan), held to the grid's rows. A grid of
// 3 columns prints rows without captions; 6 to 9 columns print captions and rows; other
// widths print neither. Ends the document. Returns false on a failure left in the printer.
bool print_search_banks(LinePrinter& p, EditorForm& host, int first_row, int last_row);

} // namespace qurel::tools
