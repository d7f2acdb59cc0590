// Find and replace inside one column of a caption-headed grid: mark the cells that contain a
// text, or replace a text in every cell of the column.
#pragma once

#include "core/namespaces.h"

#include <QColor>
#include <QString>

namespace qurel::grid {

class Grid;

// Background of a found cell: cyan (&HFFFF00 in the old colour order).
inline constexpr quint32 kFoundMarkBgr = 0xFFFF00;

// Colours every data cell of the caption's column whose text, blanks around it removed,
// contains the search text (letter case ignored; an empty search text matches every cell
// that is not blank). Earlier marks stay; the cursor ends on the last marked cell. Returns
// the number of cells marked.
int g_mark_found(Grid* grid, const QString& caption, const QString& search);

// Replaces every occurrence of the search text (letter case counts, left to right, no
// overlaps) in every data cell of the caption's column. An empty search text changes
// nothing. Sets data_modified when a cell changed.
void g_replace_text(Grid* grid, const QString& caption, const QString& search,
                    const QString& replacement);

} // namespace qurel::grid
