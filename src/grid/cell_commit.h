// Committing the text typed into a cell: normalised by the caption of the cursor's column
// (letter case counts), written into the cursor cell (every selected cell while the fill
// style is Repeat), and the document marked as changed.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {

class Grid;

// Returns whether the cell was written. A caption without a rule shows "define table
// cgrid" and writes nothing; an empty text leaves the cell as it was in the columns whose
// rule says so (the document is still marked); a "Unit ID" that is not a whole number in
// the 32-bit range leaves the cell and the mark alone. The cursor on the caption row or the
// label column, or no grid, writes nothing, and a selection reaching into them writes only
// its data cells. `mode` is accepted for the editors' calls and has no effect.
bool g_commit_cell(Grid* grid, const QString& text, int mode = 0);

} // namespace qurel::grid
