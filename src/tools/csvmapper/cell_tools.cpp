/*
 * Edits the selected block of the mapper's trunkgrid in place, either by passing each cell through
 * a text function chosen by clean_up or by spreading the block's top row downwards. Both routes
 * compare before they write, so a cell that already has the right text gets no set_text call, and
 * both hold one RedrawOff for the whole loop.
 */
#include "tools/csvmapper/cell_tools.h"

#include "tools/csvmapper/mapper.h"

#include <functional>

namespace qurel::tools {

namespace {

// Rewrites every selected cell, a cell only when its text changes; views hear of it once.
void rewrite_selection(Grid& grid, const std::function<QString(const QString&)>& change) {
    const RedrawOff quiet(grid);
    for (int r = grid.sel_top(); r <= grid.sel_bottom(); ++r)
        for (int c = grid.sel_left(); c <= grid.sel_right(); ++c) {
            const QString& old = grid.text(r, c);
            QString now = change(old);
            if (now != old) grid.set_text(r, c, now);
        }
}

} // namespace

void apply_cleanup(CsvMapper& mapper) {
    Grid& grid = mapper.trunkgrid;
    switch (mapper.clean_up) {
    case CleanUp::None:
        return;
    case CleanUp::Replace:
        // QString::replace with an empty search text would insert replace_text around every
        // character, so the empty case has to leave before the rewrite.
        if (mapper.find_text.isEmpty()) return;
        rewrite_selection(grid, [&](const QString& t) {
            return QString(t).replace(mapper.find_text, mapper.replace_text, Qt::CaseSensitive);
        });
        return;
    case CleanUp::LowerCase:
        rewrite_selection(grid, [](const QString& t) { return t.toLower(); });
        return;
    case CleanUp::UpperCase:
        rewrite_selection(grid, [](const QString& t) { return t.toUpper(); });
        return;
    }
}

void Fill_down(CsvMapper& mapper) {
    Grid& grid = mapper.trunkgrid;
    const int top = grid.sel_top();
    const RedrawOff quiet(grid);
    for (int c = grid.sel_left(); c <= grid.sel_right(); ++c) {
        const QString value = grid.text(top, c);
        // In a block of one row, top + 1 already lies past sel_bottom and nothing is written.
        for (int r = top + 1; r <= grid.sel_bottom(); ++r)
            if (grid.text(r, c) != value) grid.set_text(r, c, value);
    }
}

} // namespace qurel::tools
