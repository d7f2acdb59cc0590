/*
 * Keeps the band limits and raster rules of the variants as constant tables and applies them to a
 * working text. state().sub_model picks the table, apply_coverage or apply_raster_rules works on
 * the number read from the text, and a new text is written only when that number changed. The
 * tables are in MHz while the texts count units of 100 Hz, so 29.0 in a table corresponds to
 * "290000".
 */
#include "core/ws1010_band.h"

#include "core/lenient_number.h"
#include "core/program_state.h"

namespace qurel::core {

namespace {

using namespace raster;
using M = RasterMove;

// Every test reads the value as it came in; a replaced value never falls into a later gap,
// so reading the current value gives the same result.
constexpr CoverageLimit kBandsUs[] = {
    under(29.0, 29.0),
    over(512.0, 512.0),
    gap(53.995, 108.0, 53.995),
    gap(174.0, 380.0, 174.0),
};
constexpr CoverageLimit kBandsWs1025Us[] = {
    under(29.0, 29.0),
    over(512.0, 512.0),
    gap(54.0, 87.3, 87.3),
    gap(174.0, 380.0, 174.0),
};
// The first gap starts only at 74 MHz, so 60 MHz stays as it is.
constexpr CoverageLimit kBandsWs1010Uk[] = {
    under(29.0, 29.0),
    over(512.0, 512.0),
    gap(74.0, 108.0, 74.0),
    gap(174.0, 380.0, 174.0),
};
constexpr CoverageLimit kBandsWs1025Uk[] = {
    under(29.0, 29.0),
    over(512.0, 512.0),
    gap(74.0, 87.3, 74.0),
    gap(174.0, 380.0, 174.0),
};
// Without gaps, 200 MHz stays here, where the tables above move it to 174 MHz.
constexpr CoverageLimit kBandsOther[] = {under(29.0, 29.0), over(512.0, 512.0)};

// PSR-100/200.
constexpr RasterRule kStepsPsr[] = {
    {band(29.0, 87.3), kOff5, M::Down5},   {band(108.0, 144.0), kUnmarked, M::Down12_5},
    {band(144.0, 148.0), kOff5, M::Down5}, {band(148.0125, 150.8), kOff12_5, M::Down12_5},
    {band(150.8, 162.0), kOff5, M::Down5}, {band(162.0, 512.0), kUnmarked, M::Down12_5},
};

// WS1010 and WS1025 UK.
constexpr RasterRule kStepsUk[] = {
    {band(29.0, 29.7), kOff5, M::Down5},          {band(29.7, 47.0), kOff10, M::Down10},
    {band(47.0, 50.0), kOff5, M::Down5},          {band(50.0, 52.0), kOff10, M::Down10},
    {band(52.0, 87.3), kOff12_5, M::Down12_5},    {band(87.3, 108.0), kOff100, M::Down100},
    {band(108.0, 137.0), kUnmarked, M::Down12_5}, {band(137.0, 138.0), kOff5, M::Down5},
    {band(138.0, 380.0), kOff6_25, M::Down6_25},  {band(380.0, 400.0), kUnmarked, M::Down12_5},
    {band(400.0, 512.0), kOff6_25, M::Down6_25},
};

} // namespace

CoverageTable ws1010_band_limits(qint16 sub_model) {
    switch (sub_model) {
    case 0:
    case 1:
    case 2:
        return kBandsUs;
    case 3:
    case 4:
        return kBandsWs1025Us;
    case 5:
        return kBandsWs1010Uk;
    case 6:
        return kBandsWs1025Uk;
    default:
        return kBandsOther;
    }
}

RasterTable ws1010_step_rules(qint16 sub_model) {
    switch (sub_model) {
    case 0:
        return kStepsPsr;
    case 5:
    case 6:
        return kStepsUk;
    default:
        // With no rules nothing moves, so ws1010_round_step hands back its input.
        return {};
    }
}

QString ws1010_clamp_band(const QString& working) {
    const double v = leading_number(working);
    const double out = apply_coverage(ws1010_band_limits(state().sub_model), v, {});
    // An unchanged value returns the original text rather than a reformatted one, so its spelling
    // is kept.
    return out == v ? working : QString::number(qint32(out));
}

QString ws1010_round_step(const QString& working, quint32 tests) {
    const double v = leading_number(working);
    // apply_raster_rules needs somewhere to report a beep; the report is dropped here and the
    // caller gets only the text.
    bool beeped = false;
    const double out = apply_raster_rules(ws1010_step_rules(state().sub_model), v, tests, beeped);
    // Not cut to qint32 as in ws1010_clamp_band: a step of 6.25 kHz is 62.5 units, so a raster
    // value can end in a half.
    return out == v ? working : written_as_number(out);
}

} // namespace qurel::core
