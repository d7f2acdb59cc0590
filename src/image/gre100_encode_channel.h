// The channel encoder of the PSR-100/WS1010 image: one grid row into its 4-byte slot.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::image {

class Gre100Image;

// Writes row `row` of bank `bank`'s grid into slot bank x num_chan + row - 1: the count of the
// frequency in column `col` (air band rule, halves to even), then 64, plus 4 when the
// "LockOut" cell says on and 8 when the "Delay" cell does, letter case ignored. A bank outside
// 0 to 9, a row outside 1 to num_chan or the grid, or a frequency that is not a number of the
// count's range leaves the image alone and gives false.
bool encode_channel100(Gre100Image& image, const Grid& grid, int bank, int row, int col,
                       qint16 num_chan);

// Whether a flag cell ("On", "ON", "on" ...) is on.
bool flag_is_on(const QString& cell);

} // namespace qurel::image
