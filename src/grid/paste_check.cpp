#include "grid/paste_check.h"

#include "grid/grid_edit_support.h"

#include <algorithm>

namespace qurel::grid {

namespace {

// Two texts at the same place, of the same length and both null or both not, are the same
// text; the copy holds its texts, so their places cannot be reused meanwhile.
bool same_text(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size() && a.isNull() == b.isNull();
}

// An empty text or one of white space only.
bool blank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

} // namespace

PasteCheck::PasteCheck(Grid& grid) : grid_(grid), rules_(size_t(std::max(grid.cols(), 0))) {}

const ColumnRule* PasteCheck::look_up_rule(int col) {
    const ColumnRule* rule = validation_rule(grid_.text(0, col));
    if (col >= 0 && size_t(col) < rules_.size()) rules_[size_t(col)] = {rule, true};
    return rule;
}

// A fresh copy: two rows as wide as the grid, its captions in row 0.
void PasteCheck::renew_row_copy() {
    row_copy_ = Grid();
    row_copy_.set_size(2, grid_.cols());
    for (int c = 0; c < grid_.cols(); ++c)
        row_copy_.set_text(0, c, grid_.text(0, c));
    row_copy_clean_ = true;
    copied_row_ = -1;
    stale_cols_.clear();
}

// One cell of the copy's row 1 as the grid's row has it.
void PasteCheck::load_cell(int row, int col) {
    const QString& cell = grid_.text(row, col);
    if (!same_text(row_copy_.text(1, col), cell)) row_copy_.set_text(1, col, cell);
}

// Row 1 of the copy as the grid's row: another row is copied whole; within the row the copy
// holds, only the cells that may differ are loaded again: those checked, pasted or changed by
// a rule since the last load.
void PasteCheck::load_row(int row) {
    if (row == copied_row_) {
        for (const int c : stale_cols_)
            load_cell(row, c);
    } else {
        row_copy_.copy_row_from(1, grid_, row);
        copied_row_ = row;
    }
    stale_cols_.clear();
}

bool PasteCheck::rule_takes(const ColumnRule& rule, int row, int col, const QString& text) {
    if (blank(text)) return true;
    // The rule sees the row as it would stand after the paste, and nothing else.
    if (!row_copy_clean_ || row_copy_.cols() != grid_.cols()) renew_row_copy();
    load_row(row);
    if (!same_text(row_copy_.text(1, col), text)) row_copy_.set_text(1, col, text);
    stale_cols_.push_back(col);
    ColumnPass pass{row_copy_, col, 0, report_, change_index_};
    rule(pass);
    // Every cell a rule changes is reported; a change outside row 1 or a refusal (which marks
    // the copy's cell) makes the next check start from a fresh copy.
    const bool valid = report_.valid();
    bool clean = valid && row_copy_.rows() == 2;
    for (const CellReport& change : report_.changed) {
        stale_cols_.push_back(change.col);
        clean = clean && change.row == 1;
    }
    row_copy_clean_ = clean;
    pass.forget_changes();
    report_.refused.clear();
    return valid && !blank(row_copy_.text(1, col));
}

bool PasteCheck::paste(int row, int col, const QString& text) {
    if (!takes(row, col, text)) return false;
    if (write_cell(grid_, row, col, text) && row == copied_row_) stale_cols_.push_back(col);
    return true;
}

bool PasteCheck::paste(int row, int col, QStringView text) {
    if (rule_of(col)) return paste(row, col, text.toString());
    // The copy lets go of the cell's text, so that the cell can take the new one in place.
    if (row == copied_row_) {
        row_copy_.set_text(1, col, QString());
        stale_cols_.push_back(col);
    }
    write_cell(grid_, row, col, text);
    return true;
}

} // namespace qurel::grid
