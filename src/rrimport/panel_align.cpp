/*
 * Derives the import window's panel sizes by taking fixed margins off the window's width and
 * height.
 */
#include "rrimport/panel_align.h"

#include <algorithm>

namespace qurel::rrimport {

namespace {
constexpr int kTabMarginW = 330;
constexpr int kTabMarginH = 4960;
constexpr int kTreeInset = 200;
constexpr int kTreeGap = 50;
constexpr int kTreeFoot = 995;
constexpr int kButtonsFoot = 495;
} // namespace

std::optional<PanelGeometry> align_panels(int width, int height, bool second_tree) {
    if (height < kAlignMinHeight) return std::nullopt;
    PanelGeometry g;
    g.tab_width = std::max(width, kAlignMinWidth) - kTabMarginW;
    g.tree_width = second_tree ? (g.tab_width - kTreeInset) / 2 : g.tab_width - kTreeInset;
    // At width 11600 two trees get (11270 - 200) / 2 = 5535 and the second starts at 5585.
    g.tree2_left_offset = g.tree_width + kTreeGap;
    g.tab_height = height - kTabMarginH;
    // The least accepted height, 6000, leaves 1040 - 995 = 45 here, still positive.
    g.tree_height = g.tab_height - kTreeFoot;
    g.buttons_top = g.tab_height - kButtonsFoot;
    g.option_height = g.tree_height;
    g.option_width = g.tab_width - kTreeInset;
    return g;
}

} // namespace qurel::rrimport
