// Mouse-wheel steps of a grid's top row: five rows at a time, one row near either end.
#pragma once

#include "core/namespaces.h"

namespace qurel::mainwin {

// Rows the wheel moves per step away from the ends.
inline constexpr int kWheelRows = 5;

// The top row after one step towards row 1 (the wheel turned away from the user).
constexpr int scroll_down_top(int top) {
    if (top > kWheelRows) return top - kWheelRows;
    if (top >= 2) return top - 1;
    return top;
}

// The top row after one step towards the last row; rows counts the caption row too.
constexpr int scroll_up_top(int top, int rows) {
    if (top >= 1 && top < rows - kWheelRows) return top + kWheelRows;
    if (top >= 1 && top < rows - 1) return top + 1;
    return top;
}

} // namespace qurel::mainwin
