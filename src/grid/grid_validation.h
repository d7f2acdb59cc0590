// Whole-grid validation before a save or an upload: every data cell brought into the form
// the data file, the memory-image builders and the radio expect, column by column, by the
// rule of its caption (letter case counts).
#pragma once

#include "core/namespaces.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace qurel::grid {

class Grid;

// Background of a cell whose text validation refused and kept (light red).
inline constexpr QRgb kRefusedCellColor = 0xFFC8C8;

// One cell validation changed or refused; a refused cell keeps its text (new == old).
struct CellReport {
    int row = 0;
    int col = 0;
    QString caption;
    QString old_text;
    QString new_text;
};

} // namespace qurel::grid

// A report is moved by its bytes, so that a long list of them grows in place instead of
// being moved a report at a time into each new block.
Q_DECLARE_TYPEINFO(qurel::grid::CellReport, Q_RELOCATABLE_TYPE);

namespace qurel::grid {

struct GridValidation {
    QList<CellReport> changed; // rewritten or replaced by the column's default
    QList<CellReport> refused; // kept as typed and marked; the grid is not fit to save
    bool valid() const { return refused.isEmpty(); }
};

// Validates every column of the grid from left to right. Refused values are replaced by
// the column's default or emptied, except a frequency that gives no usable frequency and a
// "Unit ID" that is not a whole number: those keep their text, get kRefusedCellColor and
// are listed as refused (the mark goes again once the cell passes). keep_modes != 0 keeps
// a refused "Mode" text (the search-limit grid of model 1030). A grid without a used row
// is left exactly as it is. The document is marked as changed only when a cell's text
// changed. No grid: a guard line and an empty, valid result.
GridValidation g_validate_grid(Grid* grid, qint16 keep_modes = 0);

} // namespace qurel::grid
