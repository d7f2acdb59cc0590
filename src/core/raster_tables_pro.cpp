// Raster tables of models 96, 135, 137 and 160.
#include "core/raster_tables.h"

namespace qurel::core {

namespace {

using namespace raster;
using M = RasterMove;

// The upper edge of the 154.4825 MHz rule is where the next rule begins.
constexpr RasterRule k96[] = {
    {incl(25.0, 54.0), kOff5, M::Down5},
    {band(137.0, 150.775), kOff5, M::Down5},
    {band(150.7825, 150.8125), kOff7_5At2_5, M::On7_5Plus2_5},
    {band(150.815, 154.4525), kOff7_5At5, M::On7_5Minus2_5},
    {band(154.4562, 154.4787), kOff7_5At1_2, M::On7_5Plus1_2},
    {band(154.4825, 154.51), kOff7_5At5, M::On7_5Minus2_5},
    {band(154.51, 154.525), kOff5, M::Down5},
    // These test one raster and move onto another: a value on the 6.25 or 7.5 kHz raster
    // stays, any other goes down onto 5 kHz.
    {band(154.5275, 154.5462), kOff6_25, M::Down5},
    {band(154.5475, 154.6075), kOff7_5, M::Down5},
    {band(154.61, 154.655), kOff5, M::Down5},
    {band(154.6575, 156.2475), kOff7_5, M::Down5},
    {band(156.25, 157.475), kOff5, M::Down5},
    {band(157.4775, 161.565), kOff7_5, M::Down5},
    {incl(161.57, 173.2), kOff5, M::Down5},
    {band(173.2037, 173.415), kOff6_25, M::Down6_25},
    {band(173.42, 225.0), kOff5, M::Down5},
    {band(108.0, 136.9875), kOff12_5, M::Down12_5},
    {band(406.0, 1300.0), kOff6_25, M::Down6_25},
};

// With the low VHF band split at 68 MHz.
constexpr RasterRule k96Split[] = {
    {incl(25.0, 54.0), kOff5 | kOff6_25, M::Down5}, {band(68.0, 174.0), kOff12_5, M::Down12_5},
    {band(806.0, 960.0), kOff12_5, M::Down12_5},    {band(406.0, 512.0), kOff6_25, M::Down6_25},
    {band(1240.0, 1300.0), kOff6_25, M::Down6_25},
};

constexpr RasterRule k135[] = {
    {incl(25.0, 54.0), kOff5, M::Down5},
    {band(137.0, 174.0), kOff5, M::Down5},
    {band(108.0, 136.9875), kOff12_5, M::Down12_5},
    {band(380.0, 400.0), kOff12_5, M::Down12_5},
    {band(400.0, 512.0), kOff6_25, M::Down6_25},
};

constexpr RasterRule k137[] = {
    {incl(25.0, 54.0), kOff5, M::Down5},
    {band(137.0, 174.0), kOff5, M::Down5},
    {incl(216.0, 225.0), kOff5, M::Down5},
    {band(108.0, 136.9875), kOff12_5, M::Down12_5},
    {band(225.0, 399.9875), kOff12_5, M::Down12_5},
    {band(764.0, 775.9875), kOff12_5, M::Down12_5},
    {band(794.0, 823.9875), kOff12_5, M::Down12_5},
    {band(849.0125, 868.9875), kOff12_5, M::Down12_5},
    {band(894.0125, 956.0), kOff12_5, M::Down12_5},
    {band(1240.0, 1300.0), kOff12_5, M::Down12_5},
    {band(400.0, 512.0), kOff6_25, M::Down6_25},
};

} // namespace

RasterTable raster_table_96(bool band_split) {
    return band_split ? RasterTable(k96Split) : RasterTable(k96);
}

RasterTable raster_table_135() { return k135; }
RasterTable raster_table_137() { return k137; }

} // namespace qurel::core
