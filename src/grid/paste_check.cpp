#include "grid/paste_check.h"

namespace qurel::grid {

namespace {

// Two texts at the same place, of the same length and both null or both not, are the same
// text; the copy holds its texts, so their places cannot be reused meanwhile.
bool same_text(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size() && a.isNull() == b.isNull();
}

} // namespace

PasteCheck::PasteCheck(const Grid& grid)
    : grid_(grid), rules_(size_t(std::max(grid.cols(), 0))), looked_up_(rules_.size()) {}

const ColumnRule* PasteCheck::rule_of(int col) {
    if (col < 0 || size_t(col) >= rules_.size()) return validation_rule(grid_.text(0, col));
    if (!looked_up_[size_t(col)]) {
        rules_[size_t(col)] = validation_rule(grid_.text(0, col));
        looked_up_[size_t(col)] = true;
    }
    return rules_[size_t(col)];
}

// A fresh copy: two rows as wide as the grid, its captions in row 0.
void PasteCheck::renew_row_copy() {
    row_copy_ = Grid();
    row_copy_.set_size(2, grid_.cols());
    for (int c = 0; c < grid_.cols(); ++c)
        row_copy_.set_text(0, c, grid_.text(0, c));
    row_copy_clean_ = true;
}

// Row 1 of the copy as the grid's row with the text in its column. Only the cells that differ
// are written: from one column to the next of a row, that is the cells pasted meanwhile.
void PasteCheck::load_row(int row, int col, const QString& text) {
    for (int c = 0; c < grid_.cols(); ++c) {
        const QString& cell = c == col ? text : grid_.text(row, c);
        if (!same_text(row_copy_.text(1, c), cell)) row_copy_.set_text(1, c, cell);
    }
}

bool PasteCheck::takes(int row, int col, const QString& text) {
    const ColumnRule* rule = rule_of(col);
    if (!rule || QStringView(text).trimmed().isEmpty()) return true;
    // The rule sees the row as it would stand after the paste, and nothing else.
    if (!row_copy_clean_ || row_copy_.cols() != grid_.cols()) renew_row_copy();
    load_row(row, col, text);
    GridValidation report;
    QHash<quint64, qsizetype> change_index;
    ColumnPass pass{row_copy_, col, 0, report, change_index};
    (*rule)(pass);
    // A refusal marks the copy's cell; the next check starts from a fresh copy.
    row_copy_clean_ = report.valid() && row_copy_.rows() == 2;
    return report.valid() && !QStringView(row_copy_.text(1, col)).trimmed().isEmpty();
}

} // namespace qurel::grid
