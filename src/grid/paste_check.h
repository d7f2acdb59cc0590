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
// serves every cell. The grid must keep its shape and captions while the check lives, and
// its cells change only through paste() meanwhile.
class PasteCheck {
public:
    explicit PasteCheck(Grid& grid);

    // A column without a rule takes any text; an empty or blank text is always taken. The
    // rule sees the row as it stands in the grid, with the text in its column.
    bool takes(int row, int col, const QString& text) {
        const ColumnRule* rule = rule_of(col);
        return !rule || rule_takes(*rule, row, col, text);
    }

    // Writes the text into the cell when its column takes it; returns whether it took it.
    bool paste(int row, int col, const QString& text);
    // The same for a text read from a longer one: it becomes a text of its own only where a
    // rule checks it or the cell has no room of its own for it (see Grid::set_text).
    bool paste(int row, int col, QStringView text);

private:
    struct RuleSlot {
        const ColumnRule* rule = nullptr; // nullptr: none
        bool looked_up = false;
    };
    const ColumnRule* rule_of(int col) {
        const bool kept = col >= 0 && size_t(col) < rules_.size() && rules_[size_t(col)].looked_up;
        return kept ? rules_[size_t(col)].rule : look_up_rule(col);
    }
    const ColumnRule* look_up_rule(int col);
    bool rule_takes(const ColumnRule& rule, int row, int col, const QString& text);
    void renew_row_copy();
    void load_row(int row);
    void load_cell(int row, int col);

    Grid& grid_;
    std::vector<RuleSlot> rules_; // by column
    Grid row_copy_;               // the captions in row 0, the row being checked in row 1
    bool row_copy_clean_ = false; // no rule has marked or reshaped the copy since it was made
    int copied_row_ = -1;         // the grid row in the copy's row 1; -1: none
    std::vector<int> stale_cols_; // columns where the copy's row 1 may differ from that row
    // What a rule reports; emptied after each check, they keep their room.
    GridValidation report_;
    QHash<quint64, qsizetype> change_index_;
};

} // namespace qurel::grid
