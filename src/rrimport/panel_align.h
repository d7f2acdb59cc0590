// The import window's panel sizes from its size, in twips: the tab control, the trees and
// their button panels, the option panels and the width rule.
#pragma once

#include "core/namespaces.h"

#include <optional>

namespace qurel::rrimport {

inline constexpr int kAlignMinHeight = 6000;

struct PanelGeometry {
    int tab_width = 0, tab_height = 0;
    int tree_width = 0, tree_height = 0; // each tree; the two share the width when both show
    int tree2_left_offset = 0;           // from the first tree's left edge
    int buttons_top = 0;                 // the trees' button panels
    int option_width = 0, option_height = 0;
};

// The width the window keeps at least.
inline constexpr int kAlignMinWidth = 11600;

// The layout for a window of width x height; nothing (keep the last layout) when the window
// is lower than kAlignMinHeight. A width below the minimum is laid out at the minimum.
std::optional<PanelGeometry> align_panels(int width, int height, bool second_tree);

} // namespace qurel::rrimport
