// Whether a column takes a pasted text: the whole-grid validation rule of its caption, run
// on a copy of the row, neither refuses the text nor empties it.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// A column without a rule takes any text; an empty text is always taken.
bool column_takes(const Grid& grid, int row, int col, const QString& text);

} // namespace qurel::grid
