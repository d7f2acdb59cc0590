// Every cell of a grid as a list of texts, for comparing a grid before and after a command.
#pragma once

#include "grid/grid.h"

#include <QStringList>

// The texts row by row, captions and labels too.
inline QStringList all_cells(const qurel::grid::Grid& g) {
    QStringList out;
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c)
            out << g.text(r, c);
    return out;
}
