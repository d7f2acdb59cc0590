// Raster tables of the wide-band receivers: models 200, 1005, 1006, 1020 and 1500.
#include "core/raster_tables.h"

namespace qurel::core {

namespace {

using namespace raster;
using M = RasterMove;

constexpr RasterRule k200[] = {
    {incl(30.0, 3000.0), kOff5 | kOff6_25, M::Down5},
};

constexpr RasterRule k1005[] = {
    {incl(1.62, 1300.0), kOff5 | kOff6_25 | kUnmarked, M::Down5},
};

// All four tests must hold, so a value on the 1, 1.25 or 6.25 kHz raster stays; 145.0013 MHz, on
// none of them and not marked 8.33 kHz, drops to 145.0000.
constexpr RasterRule k1020[] = {
    {from(30.0), kOff1 | kOff1_25 | kOff6_25 | kUnmarked, M::Down5},
};

} // namespace

RasterTable raster_table_200() { return k200; }
RasterTable raster_table_1005() { return k1005; }
RasterTable raster_table_1020() { return k1020; }

} // namespace qurel::core
