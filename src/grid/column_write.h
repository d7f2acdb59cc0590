// Writing one value into the selected cells of the cursor's column, as the quick keys do.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// Writes the text into every selected data row of the cursor's column (never into other
// columns of the selection) and marks the document changed when a cell's text changed.
void write_column_selection(Grid* grid, const QString& text);

} // namespace qurel::grid
