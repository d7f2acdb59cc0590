// The size arithmetic of the work-area grids and of the browser tree (twips).
#pragma once

#include "core/namespaces.h"

namespace qurel::mainwin {

// A new size for a control; -1 keeps the old one.
struct PaneSize {
    int width = -1;
    int height = -1;
    bool operator==(const PaneSize&) const = default;
};

// Every grid of the pages on a page resize: the page's height and width, and the Top of the
// first bank's channel grid. Below the margins a size is kept.
PaneSize page_grid_size(int page_height, int page_width, int grid_top);

// The tree in its pane: nothing below 2400 high or 500 wide.
PaneSize tree_size(int pane_height, int pane_width);

} // namespace qurel::mainwin
