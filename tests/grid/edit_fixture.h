// Small grid fixtures for the editing-command tests: build a grid from rows of texts and
// read its data area back as rows of texts.
#pragma once

#include "grid/grid.h"

#include <QStringList>

using namespace qurel::grid;

// A grid whose row 0 holds the captions (column 0 first) and whose data rows follow;
// missing cells stay empty.
inline Grid grid_of(const QStringList& captions, const QList<QStringList>& rows) {
    Grid g(int(rows.size()) + 1, int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        g.set_text(0, c, captions[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.set_text(r + 1, c + 1, rows[r][c]);
    return g;
}

// A grid whose row 0 holds the captions and whose data rows follow, both given from column 0
// (the row labels) on; missing cells stay empty.
inline Grid make_grid(const QStringList& captions, const QList<QStringList>& rows = {}) {
    Grid g(int(rows.size()) + 1, int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        g.set_text(0, c, captions[c]);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.set_text(r + 1, c, rows[r][c]);
    return g;
}

// The data area (rows 1.., columns 1..), one "a|b|c" text per row.
inline QStringList data_of(const Grid& g) {
    QStringList out;
    for (int r = 1; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 1; c < g.cols(); ++c)
            cells << g.text(r, c);
        out << cells.join(u'|');
    }
    return out;
}

// The same rows as grid_of() takes, from "a|b|c" texts.
inline QList<QStringList> rows_of(const QStringList& texts) {
    QList<QStringList> rows;
    for (const QString& t : texts)
        rows << t.split(u'|');
    return rows;
}

// Cursor and selection corner as {row, col, row_sel, col_sel}.
inline QList<int> selection_of(const Grid& g) {
    return {g.row(), g.col(), g.row_sel(), g.col_sel()};
}
