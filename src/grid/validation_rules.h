// The column rules of the whole-grid validation: the column a rule works on, the rule
// chosen by a caption, and the number rules of the numeric columns.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"
#include "grid/grid_validation.h"

#include <QHash>
#include <QString>
#include <functional>

namespace qurel::grid {

// One column of the grid being validated; writes go through it so that every change and
// refusal is reported.
struct ColumnPass {
    Grid& grid;
    int col;
    qint16 keep_modes;
    GridValidation& report;
    QHash<quint64, qsizetype>& change_index; // (row, column) to its entry in report.changed

    int rows() const { return grid.rows(); } // read afresh: a rule sees the current count
    const QString& cell(int r) const { return grid.text(r, col); }
    // A used row has text in column 1, as the columns to the left left it.
    bool used(int r) const { return !grid.text(r, 1).isEmpty(); }

    void write(int r, const QString& text) { write_at(r, col, text); }
    void write_at(int r, int c, const QString& text);
    // Keeps the cell's text, marks it and reports it as refused.
    void refuse(int r);
    // Takes a refusal mark off a cell that now passes.
    void clear_mark(int r);
    // Empties report.changed and change_index for another pass; both keep their room.
    void forget_changes();
};

using ColumnRule = std::function<void(ColumnPass&)>;

// The rule of a caption (compared exactly), or nullptr when the column is left alone.
const ColumnRule* validation_rule(const QString& caption);

// The rules of the numeric columns: each cell rewritten as the text of its number and
// held within the column's bounds. The caption is one of "Delay Time", "Dwell",
// "Lo Chan:", "Hi Chan:", "Offset:", "Bank Channel", "TGID", "Unit ID", "Threshold High",
// "Threshold Low", "LCN", "NumberTag", "Object-ID", "Car", "Car#"; another caption gives
// a rule that changes nothing.
ColumnRule number_rule(const QString& caption);

} // namespace qurel::grid
