// Raster tables of model 300 and of every model that no other table names.
#include "core/raster_tables.h"

namespace qurel::core {

namespace {

using namespace raster;
using M = RasterMove;

// The bands rise without overlap and no move lifts a value over its band's upper edge, so at most
// one rule moves a frequency; keep that order when adding rows. Airband needs both bits, which
// leaves an 8.33 kHz channel alone. From 216.0025 MHz the move can go up: 216.0100 becomes
// 216.0125. From 220 to 222 MHz a value already on 5 kHz stays as well. At 764 MHz the result
// keeps two extra digits: 764.0040 becomes 764.003125.
constexpr RasterRule k300[] = {
    {band(25.0, 26.965), kOff10, M::Down10},
    {incl(27.41, 29.7), kOff5, M::Down5},
    {incl(29.71, 49.83), kOff10, M::Down10},
    {incl(49.835, 54.0), kOff5, M::Down5},
    {incl(108.0, 136.9916), kUnmarked | kOff25, M::Down25},
    {incl(137.0, 137.995), kOff5, M::Down5},
    {band(138.0, 143.9875), kOff12_5, M::Down12_5},
    {incl(144.0, 147.995), kOff5, M::Down5},
    {band(148.0, 150.7875), kOff12_5, M::Down12_5},
    {incl(150.8, 150.845), kOff5, M::Down5},
    {band(150.8525, 154.4975), kOff7_5At5, M::On7_5Minus2_5},
    {incl(154.515, 154.64), kOff5, M::Down5},
    {band(154.65, 156.255), kOff7_5, M::Down7_5},
    {incl(156.275, 157.45), kOff25, M::Down25},
    {band(157.47, 161.5725), kOff7_5, M::Down7_5},
    {incl(161.6, 161.975), kOff5, M::Down5},
    {incl(162.0, 174.0), kOff12_5, M::Down12_5},
    {band(216.0025, 220.0), kOff5At2_5, M::On5Plus2_5},
    {band(220.0, 222.0), kOff5At2_5 | kOff5, M::On5Plus2_5},
    {band(222.0, 225.0), kOff5, M::Down5},
    {band(225.0, 379.9937), kOff25, M::Down25},
    {band(380.0, 419.9875), kOff12_5, M::Down12_5},
    {incl(420.0, 450.0), kOff5, M::Down5},
    {band(450.0062, 469.9937), kOff6_25, M::Down6_25},
    {band(470.0, 512.0), kOff6_25, M::Down6_25},
    {band(764.0, 805.9968), kOff3_125, M::Down3_125},
    {band(806.0, 940.0), kOff12_5, M::Down12_5},
    {band(940.0, 1300.0), kOff6_25, M::Down6_25},
};

// Unlike k300 this has no 7.5 kHz rules, and the gaps matter: 151.0010 MHz lies in no band and
// comes back unchanged. From 225 MHz it uses 6.25 kHz where k300 uses 25, so 300.0100 becomes
// 300.00625 here and 300.0000 there.
constexpr RasterRule kGeneral[] = {
    {incl(25.0, 26.965), kOff10, M::Down10},
    {incl(27.41, 29.7), kOff5, M::Down5},
    {incl(29.71, 49.83), kOff10, M::Down10},
    {incl(49.835, 54.0), kOff5, M::Down5},
    {incl(108.0, 136.9916), kUnmarked | kOff25, M::Down25},
    {incl(137.0, 137.995), kOff5, M::Down5},
    {band(138.0, 143.9875), kOff12_5, M::Down12_5},
    {incl(144.0, 147.995), kOff5, M::Down5},
    {band(148.0, 150.7875), kOff12_5, M::Down12_5},
    {incl(150.8, 150.845), kOff5, M::Down5},
    {incl(154.515, 154.64), kOff5, M::Down5},
    {incl(156.275, 157.45), kOff25, M::Down25},
    {incl(161.6, 161.975), kOff5, M::Down5},
    {incl(162.0, 174.0), kOff12_5, M::Down12_5},
    {incl(216.0025, 224.995), kOff5, M::Down5},
    {band(225.0, 379.9937), kOff6_25, M::Down6_25},
    {band(380.0, 419.9875), kOff12_5, M::Down12_5},
    {incl(420.0, 450.0), kOff5, M::Down5},
    {band(450.0062, 469.9937), kOff6_25, M::Down6_25},
    {band(470.0, 512.0), kOff6_25, M::Down6_25},
    {band(764.0, 805.9968), kOff3_125, M::Down3_125},
    {band(806.0, 940.0), kOff12_5, M::Down12_5},
    {band(940.0, 1300.0), kOff6_25, M::Down6_25},
};

} // namespace

RasterTable raster_table_300() { return k300; }
// The default of raster_rules_for, so it also serves codes that model_has_freq_rules does not
// know.
RasterTable raster_table_general() { return kGeneral; }

} // namespace qurel::core
