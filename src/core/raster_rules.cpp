#include "core/raster_rules.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/raster_tables.h"
#include "core/ws1010_band.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qurel::core {

namespace {

// Whether a frequency in some unit, taken to the nearest whole number, is off a multiple of
// a whole pitch. Below 2^53 the whole numbers are exact, and so is their integer remainder.
bool off(double units, int pitch) {
    const double whole = round_half_even(units);
    if (std::abs(whole) < 0x1p53) return qint64(whole) % pitch != 0;
    return std::fmod(whole, pitch) != 0;
}

// The working text ends in 12, 37, 62 or 87: a 6.25 kHz channel shown with four decimals.
bool ends_as_625_cut(double working) {
    int last2 = -1;
    if (working == std::floor(working) && working < 1e15) {
        last2 = int(std::fmod(working, 100));
    } else {
        char buf[kPlainDecimalSize];
        const int n = plain_decimal(working, buf);
        if (n >= 2 && buf[n - 2] >= '0' && buf[n - 2] <= '9' && buf[n - 1] >= '0' &&
            buf[n - 1] <= '9')
            last2 = (buf[n - 2] - '0') * 10 + (buf[n - 1] - '0');
    }
    return last2 == 12 || last2 == 37 || last2 == 62 || last2 == 87;
}

// Every model code the program knows of; the families without a list of their own get the
// general raster and the general coverage limits.
constexpr std::array<qint16, 44> kKnownModels = {
    75,  83,   84,   95,   96,   97,   100,  101,  125,  135,  136,  137,  160,  162, 163,
    164, 200,  201,  230,  245,  250,  300,  330,  370,  396,  400,  433,  444,  528, 705,
    996, 1001, 1005, 1006, 1020, 1030, 1090, 1500, 2051, 2055, 2096, 2300, 5001, 8200};

} // namespace

bool RasterBand::contains(double f) const {
    switch (kind) {
    case HalfOpen:
        return f >= lo && f < hi;
    case Closed:
        return f >= lo && f <= hi;
    case From:
        return f >= lo;
    case Above:
        return f > lo;
    }
    return false;
}

quint32 raster_tests(double w) {
    using namespace raster;
    quint32 t = 0;
    const auto set = [&t](bool on, quint32 bit) {
        if (on) t |= bit;
    };
    // 100 Hz units
    set(off(w, 10), kOff1);
    set(off(w, 50), kOff5);
    set(off(w - 25, 50), kOff5At2_5);
    set(off(w - 25, 75), kOff7_5At2_5);
    set(off(w - 50, 75), kOff7_5At5);
    set(off(w - 12, 75), kOff7_5At1_2);
    // 10 Hz units
    const double u10 = w * 10;
    set(off(u10, 625) && !ends_as_625_cut(w), kOff6_25);
    set(off(u10, 750), kOff7_5);
    set(off(u10, 1000), kOff10);
    set(off(u10, 1250), kOff12_5);
    set(off(u10, 2500), kOff25);
    set(off(u10, 10000), kOff100);
    // 1 Hz units
    const double u1 = w * 100;
    set(off(u1, 1250), kOff1_25);
    set(off(u1, 3125), kOff3_125);
    return t;
}

double apply_move(RasterMove move, double w) {
    const double f = std::floor(w);
    const auto down = [f](double pitch) { return std::floor(f / pitch) * pitch; };
    switch (move) {
    case RasterMove::Down5:
        return down(50);
    case RasterMove::Down7_5:
        return down(75);
    case RasterMove::Down10:
        return down(100);
    case RasterMove::Down12_5:
        return down(125);
    case RasterMove::Down25:
        return down(250);
    case RasterMove::Down100:
        return down(1000);
    case RasterMove::Down6_25: // worked in 10 Hz, so the result can end in .5
        return std::floor(std::floor(w * 10) / 625) * 625 / 10;
    case RasterMove::Down3_125: // worked in 1 Hz, so the result can carry two decimals
        return std::floor(std::floor(w * 100) / 3125) * 3125 / 100;
    case RasterMove::On7_5Plus2_5:
        return down(75) + 25;
    case RasterMove::On7_5Minus2_5:
        return down(75) - 25;
    case RasterMove::On7_5Plus1_2:
        return down(75) + 12;
    case RasterMove::On5Plus2_5:
        return down(50) + 25;
    }
    return w;
}

double apply_raster_rules(RasterTable rules, double w, quint32 tests, bool& beeped) {
    for (const RasterRule& r : rules) {
        if ((tests & r.when) == r.when && r.band.contains(std::floor(w))) {
            w = apply_move(r.move, w);
            beeped = beeped || r.beeps;
        }
    }
    return w;
}

RasterTable raster_rules_for(qint16 model, qint16 sub_model, bool band_split) {
    switch (model) {
    case 100:
        return ws1010_step_rules(sub_model);
    case 75:
    case 125:
    case 370:
        return raster_table_75(sub_model == 0);
    case 245:
    case 396:
        return raster_table_245();
    case 96:
        return raster_table_96(band_split);
    case 135:
        return raster_table_135();
    case 137:
    case 160:
        return raster_table_137();
    case 300:
        return raster_table_300();
    case 200:
        return raster_table_200();
    case 1005:
    case 1006:
        return raster_table_1005();
    case 1020:
    case 1500:
        return raster_table_1020();
    case 101:
    case 1030:
    case 2300:
    case 5001:
    case 8200:
        return {}; // no raster: every digit stays up to the final shape
    default:
        return raster_table_general();
    }
}

bool model_has_freq_rules(qint16 model) {
    return std::find(kKnownModels.begin(), kKnownModels.end(), model) != kKnownModels.end();
}

} // namespace qurel::core
