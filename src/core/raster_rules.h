// Channel raster rules: the raster tests of a frequency, the rule tables of every model
// family and the small engine that moves a frequency onto the raster of its band.
#pragma once

#include <QtGlobal>
#include <span>

namespace qurel::core {

// A frequency in the working unit of the frequency check: 100 Hz (MHz x 10000).
constexpr qint32 mhz(double value) { return qint32(value * 10000.0 + 0.5); }

// Raster tests, one bit each. offN means the frequency is not a whole multiple of N kHz;
// offN_AtO that the frequency less O kHz is not. kUnmarked means the frequency is not taken
// as an 8.33 kHz airband channel.
namespace raster {
inline constexpr quint32 kOff1 = 1u << 0;
inline constexpr quint32 kOff5 = 1u << 1;
inline constexpr quint32 kOff5At2_5 = 1u << 2;
inline constexpr quint32 kOff7_5At2_5 = 1u << 3;
inline constexpr quint32 kOff7_5At5 = 1u << 4;
inline constexpr quint32 kOff7_5At1_2 = 1u << 5;
inline constexpr quint32 kOff6_25 = 1u << 6;
inline constexpr quint32 kOff7_5 = 1u << 7;
inline constexpr quint32 kOff10 = 1u << 8;
inline constexpr quint32 kOff12_5 = 1u << 9;
inline constexpr quint32 kOff25 = 1u << 10;
inline constexpr quint32 kOff100 = 1u << 11;
inline constexpr quint32 kOff1_25 = 1u << 12;
inline constexpr quint32 kOff3_125 = 1u << 13;
inline constexpr quint32 kUnmarked = 1u << 14;
} // namespace raster

// Where a rule puts a frequency. DownN: the largest multiple of N kHz not above it.
// OnP_PlusO: onto the P kHz raster, then O kHz higher (or lower for Minus).
enum class RasterMove : quint8 {
    Down5,
    Down7_5,
    Down10,
    Down12_5,
    Down25,
    Down100,
    Down6_25,
    Down3_125,
    On7_5Plus2_5,
    On7_5Minus2_5,
    On7_5Plus1_2,
    On5Plus2_5,
};

// A range of the working unit, compared with the whole-number part of the frequency.
struct RasterBand {
    enum Kind : quint8 {
        HalfOpen,
        Closed,
        From,
        Above
    };
    qint32 lo = 0;
    qint32 hi = 0;
    Kind kind = HalfOpen;
    bool contains(double f) const;
};

// Ranges as the tables write them, in MHz: "a to b", "a to b incl.", "from a", "above a".
constexpr RasterBand band(double lo, double hi) { return {mhz(lo), mhz(hi), RasterBand::HalfOpen}; }
constexpr RasterBand incl(double lo, double hi) { return {mhz(lo), mhz(hi), RasterBand::Closed}; }
constexpr RasterBand from(double lo) { return {mhz(lo), 0, RasterBand::From}; }
constexpr RasterBand above(double lo) { return {mhz(lo), 0, RasterBand::Above}; }

// One rule: when the frequency lies in the band and every test of `when` holds, it moves.
struct RasterRule {
    RasterBand band;
    quint32 when = 0;
    RasterMove move = RasterMove::Down5;
    bool beeps = false; // the move sounds the beep
};

using RasterTable = std::span<const RasterRule>;

// The raster tests of a working value (without kUnmarked, which the airband step decides).
// A working text ending in 12, 37, 62 or 87, the four-decimal cuts of the 6.25 kHz raster,
// counts as on that raster.
quint32 raster_tests(double working);

// Where a move puts a working value.
double apply_move(RasterMove move, double working);

// Tries the rules in order; each rule that applies moves the value, later rules see the moved
// value but the tests taken before the first rule. beeped is set when a beeping rule moved it.
double apply_raster_rules(RasterTable rules, double working, quint32 tests, bool& beeped);

// The rules of a model (model 100 by sub_model, model 96 by band_split). Models that keep
// every digit have none; models not named anywhere get the general list.
RasterTable raster_rules_for(qint16 model, qint16 sub_model, bool band_split);

// Whether the frequency check knows the model code at all.
bool model_has_freq_rules(qint16 model);

} // namespace qurel::core
