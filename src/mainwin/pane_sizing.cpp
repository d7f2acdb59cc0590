/*
 * Pure arithmetic in twips: the functions take a container's measurements and return a PaneSize,
 * whose untouched dimensions stay at -1.
 */
#include "mainwin/pane_sizing.h"

#include <cstdlib>

namespace qurel::mainwin {

namespace {
constexpr int kTopMargin = 120;
constexpr int kLeftMargin = 200;
constexpr int kMinGridHeight = 700;
constexpr int kMinPaneHeight = 2400;
constexpr int kMinPaneWidth = 500;
constexpr int kTreeWidthMargin = 90;
constexpr int kTreeHeightMargin = 480;
} // namespace

PaneSize page_grid_size(int page_height, int page_width, int grid_top) {
    const int top = grid_top + kTopMargin;
    PaneSize s;
    // With grid_top 500, top is 620: a page 1320 high keeps the old height, one of 1321 gives 701.
    if (page_height > top + kMinGridHeight) s.height = page_height - top;
    if (page_width > kLeftMargin) s.width = page_width - kLeftMargin;
    return s;
}

PaneSize tree_size(int pane_height, int pane_width) {
    if (pane_height < kMinPaneHeight || pane_width < kMinPaneWidth) return {};
    return {pane_width - kTreeWidthMargin, std::abs(pane_height - kTreeHeightMargin)};
}

} // namespace qurel::mainwin
