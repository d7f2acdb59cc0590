// Raster tables of models 75, 125 and 370, and of models 245 and 396.
#include "core/raster_tables.h"

namespace qurel::core {

namespace {

using namespace raster;
using M = RasterMove;

// US band plan (sub_model 0); the UHF move onto 6.25 kHz sounds the beep.
constexpr RasterRule k75Us[] = {
    {band(25.0, 54.0), kOff5, M::Down5},
    {band(108.0, 137.0), kUnmarked, M::Down25},
    {band(137.0, 138.0), kOff5, M::Down5},
    {band(138.0, 144.0), kOff5 | kOff12_5, M::Down5},
    {band(144.0, 150.77), kOff5, M::Down5},
    {band(154.515, 154.525), kOff5, M::Down5},
    {band(157.45, 157.465), kOff5, M::Down5},
    {band(173.215, 173.22), kOff5, M::Down5},
    {band(173.4, 174.0), kOff5, M::Down5},
    {band(150.775, 150.8125), kOff7_5At2_5 | kOff5, M::Down7_5},
    {band(150.815, 154.4525), kOff7_5At5 | kOff5, M::Down7_5},
    {band(154.4562, 154.4787), kOff7_5At1_2 | kOff5, M::Down7_5},
    {band(154.4825, 154.5125), kOff7_5At5 | kOff5, M::Down7_5},
    {band(154.5275, 154.535), kOff7_5At5 | kOff5, M::Down7_5},
    {band(154.54, 154.6075), kOff7_5At2_5 | kOff5, M::Down7_5},
    {band(154.61, 154.6475), kOff7_5At5 | kOff5, M::Down7_5},
    {band(154.65, 157.4475), kOff7_5 | kOff5, M::Down7_5},
    {band(163.25, 173.2), kOff12_5 | kOff5, M::Down12_5},
    {band(173.225, 173.3875), kOff12_5 | kOff5, M::Down12_5},
    {band(173.2037, 173.21), kOff6_25 | kOff5, M::Down6_25},
    {band(173.39, 173.3962), kOff6_25 | kOff5, M::Down6_25},
    {band(400.0, 512.0), kOff6_25 | kOff5, M::Down6_25, true},
};

// Every other sub_model.
constexpr RasterRule k75General[] = {
    {band(25.0, 108.0), kOff5 | kOff6_25, M::Down5},
    {band(118.0, 137.0), kOff5 | kOff6_25 | kUnmarked, M::Down25},
    {from(137.0), kOff5 | kOff6_25, M::Down6_25},
};

// A 5 kHz raster that leaves 6.25 kHz, 7.5 kHz and 8.33 kHz channels where they are.
constexpr quint32 kOffEvery = kOff5 | kOff6_25 | kOff7_5 | kUnmarked;
// The three bands meet without a gap, and 150.81 and 154.63 MHz both belong to the middle one. Its
// extra test spares channels 5 kHz above a 7.5 kHz multiple: 151.0025 stays there, though it is
// off the other rasters, while 151.0010 drops to 151.0000.
constexpr RasterRule k245[] = {
    {band(25.0, 150.81), kOffEvery, M::Down5},
    {incl(150.81, 154.63), kOffEvery | kOff7_5At5, M::Down5},
    {above(154.63), kOffEvery, M::Down5},
};

} // namespace

// The US airband rule tests no raster, since a value already on 25 kHz moves onto itself. The
// general plan has no rule from 108 up to 118 MHz, so values there come back unchanged.
RasterTable raster_table_75(bool sub_model_zero) {
    // Both arms are made spans first: the arrays differ in length and would otherwise decay to
    // pointers that lose it.
    return sub_model_zero ? RasterTable(k75Us) : RasterTable(k75General);
}

RasterTable raster_table_245() { return k245; }

} // namespace qurel::core
