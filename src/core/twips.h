// The twip, the unit of the window layouts: pixels per twip on the logical 96-dpi grid that
// Qt's device-independent pixels use.
#pragma once

namespace qurel::core {

inline constexpr int kTwipsPerPixel = 15;

} // namespace qurel::core
