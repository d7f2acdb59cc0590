#include "grid/paste_check.h"

#include "grid/grid.h"
#include "grid/validation_rules.h"

namespace qurel::grid {

bool column_takes(const Grid& grid, int row, int col, const QString& text) {
    if (text.trimmed().isEmpty()) return true;
    const ColumnRule* rule = validation_rule(grid.text(0, col));
    if (!rule) return true;
    // The rule sees the row as it would stand after the paste, and nothing else.
    Grid row_copy;
    row_copy.set_size(2, grid.cols());
    for (int c = 0; c < grid.cols(); ++c) {
        row_copy.set_text(0, c, grid.text(0, c));
        row_copy.set_text(1, c, grid.text(row, c));
    }
    row_copy.set_text(1, col, text);
    GridValidation report;
    QHash<quint64, qsizetype> change_index;
    ColumnPass pass{row_copy, col, 0, report, change_index};
    (*rule)(pass);
    return report.valid() && !row_copy.text(1, col).trimmed().isEmpty();
}

} // namespace qurel::grid
