// A stand-in window of the 500 family for the builder tests: its trunk-system grid with the
// window's captions, a row limit, a fresh document and import state; and grid rows as text.
#pragma once

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid.h"
#include "rrimport/trunk_rows.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QStringList>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::rrimport;

inline const QStringList kTrunkGridCaptions{
    "System Type", "Alpha Tag",      "Frequencies",  "Digital AGC", "SuperTrack",
    "Dwell",       "Multi-Site",     "T-Tables",     "Notes",       "Edit TTables",
    "index",       "Threshold High", "Threshold Low"};

// The trunk-system grid of the host with the window's captions.
inline void add_trunk_grid_captions(FakeImportHost& host) {
    host.ts.set_cols(int(kTrunkGridCaptions.size()) + 1);
    for (int c = 0; c < kTrunkGridCaptions.size(); ++c)
        host.ts.set_text(0, c + 1, kTrunkGridCaptions[c]);
}

struct Family500 {
    FakeServices fakes;
    FakeImportHost host;
    Document doc;
    TrunkImportState window;

    explicit Family500(int row_limit = 10) {
        reset_state();
        state().alpha_len = 16;
        state().grid_row_limit = qint16(row_limit);
        add_trunk_grid_captions(host);
    }
    QStringList messages() const { return fakes.prompter->texts(); }
};

// Cells 1 to the last non-empty one of row r, joined by "|".
inline QString row_text(const Grid& grid, int r) {
    QStringList cells;
    for (int c = 1; c < grid.cols(); ++c)
        cells << grid.text(r, c);
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(u'|');
}

// Every data row of the grid as row_text, one per line; row labels in front.
inline QString grid_text(const Grid& grid) {
    QStringList rows;
    for (int r = 1; r < grid.rows(); ++r)
        rows << grid.text(r, 0) + u':' + row_text(grid, r);
    return rows.join(u'\n');
}
