// Whether a column takes a pasted text: the whole-grid validation rule of its caption, run
// on a copy of the row, neither refuses the text nor empties it.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"
#include "grid/validation_rules.h"

#include <QString>
#include <vector>

namespace qurel::grid {

// The check of one paste into a grid: each column's rule is looked up once, and one row copy
// serves every cell. The grid must keep its shape and captions while the check lives.
class PasteCheck {
public:
    explicit PasteCheck(const Grid& grid);

    // A column without a rule takes any text; an empty or blank text is always taken. The
    // rule sees the row as it stands in the grid, with the text in its column.
    bool takes(int row, int col, const QString& text);

private:
    const ColumnRule* rule_of(int col);
    void renew_row_copy();
    void load_row(int row, int col, const QString& text);

    const Grid& grid_;
    std::vector<const ColumnRule*> rules_; // by column; nullptr: none
    std::vector<bool> looked_up_;
    Grid row_copy_;               // the captions in row 0, the row being checked in row 1
    bool row_copy_clean_ = false; // no rule has marked or reshaped the copy since it was made
};

} // namespace qurel::grid
