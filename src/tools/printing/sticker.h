// The bank-name sticker: the names of banks 0 to 9 in five lines of two, boxed in the
// smallest size, in one document of its own.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

inline constexpr int kStickerSmallest = 6;

// Prints the sticker in `size` points (7 to 98; any other size gives 6 points and the box)
// and ends the document. Returns false on a failure left in the printer.
bool print_bank_names(LinePrinter& p, EditorForm& host, int size);

} // namespace qurel::tools
