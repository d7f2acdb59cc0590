/*
 * Moves a working frequency out of the bands a radio model does not cover. keep_in_coverage first
 * settles band_custom in the program state, then runs the generic table and the model's own table
 * through apply_coverage, where the gates switch single limits on or off. The tables are static,
 * so the views handed out stay valid for the whole run.
 */
#include "core/coverage.h"

#include "core/program_state.h"
#include "core/ws1010_band.h"

namespace qurel::core {

namespace {

using G = CoverageLimit::Gate;

// With band_split clear, 54 to 108 MHz is one gap; with it set, 68 to 88 MHz stays open. So 70 MHz
// becomes 54 in the first case and is kept in the second.
constexpr CoverageLimit kGeneric[] = {
    under(25.0, 25.0),
    gap(54.0, 108.0, 54.0, G::SplitClear),
    gap(54.0, 68.0, 54.0, G::SplitSet),
    gap(88.0, 108.0, 88.0, G::SplitSet),
    gap(512.0, 764.0, 512.0),
};

// The targets at 823.9875 and 868.9875 lie 12.5 kHz below their gaps. Edges are strict, so 824 MHz
// itself stays while 830 MHz moves.
constexpr CoverageLimit k245[] = {
    under(25.0, 25.0),           gap(53.995, 108.0, 53.995),  gap(512.0, 758.0, 512.0),
    gap(824.0, 849.0, 823.9875), gap(869.0, 894.0, 868.9875), over(960.0, 960.0),
};

// The 797-803 MHz gap goes down to 796 MHz, below its lower edge, as it always has.
constexpr CoverageLimit k137[] = {
    gap(174.0, 216.0, 174.0),
    gap(797.0, 803.0, 796.0),
    gap(960.0, 1240.0, 960.0),
    over(1300.0, 1300.0),
};

// Without "Extended Frequencies" the radio also skips these bands; 225-406 MHz goes up.
constexpr CoverageLimit k96[] = {
    gap(174.0, 216.0, 174.0, G::CustomClear),
    gap(225.0, 406.0, 406.0, G::CustomClear),
    gap(512.0, 806.0, 512.0, G::CustomClear),
    gap(960.0, 1240.0, 960.0, G::CustomClear),
    over(1300.0, 1300.0),
};

constexpr CoverageLimit k135[] = {
    gap(174.0, 380.0, 174.0),
    over(512.0, 512.0),
};

constexpr CoverageLimit k101[] = {over(1300.0, 1300.0)};

// The two gates are opposites, so exactly one of these limits applies.
constexpr CoverageLimit kAor[] = {
    over(6000.0, 6000.0, G::Wide),
    over(3000.0, 3000.0, G::Narrow),
};

constexpr CoverageLimit k1005[] = {over(1309.0, 1309.0)};
constexpr CoverageLimit k1020[] = {over(3200.0, 3200.0)};
constexpr CoverageLimit k1030[] = {over(3304.98, 3304.98)};

constexpr CoverageLimit kOther[] = {
    under(25.0, 25.0),
    over(1300.0, 1300.0),
};

bool gate_open(G gate, const CoverageFlags& f) {
    switch (gate) {
    case G::Always:
        return true;
    case G::SplitClear:
        return !f.band_split;
    case G::SplitSet:
        return f.band_split;
    case G::CustomClear:
        return !f.band_custom;
    case G::Wide:
        return f.wide;
    case G::Narrow:
        return !f.wide;
    }
    return false;
}

bool never_generic(qint16 model) {
    return model == 75 || model == 125 || model == 245 || model == 370;
}

} // namespace

bool CoverageLimit::contains(double v) const {
    return (above == kOpenEdge || v > above) && (below == kOpenEdge || v < below);
}

double apply_coverage(CoverageTable limits, double working, const CoverageFlags& flags) {
    for (const CoverageLimit& l : limits)
        if (gate_open(l.gate, flags) && l.contains(working)) working = l.to;
    return working;
}

CoverageTable generic_coverage() { return kGeneric; }

CoverageTable model_coverage(qint16 model, qint16 sub_model) {
    switch (model) {
    case 75:
    case 100:
    case 125:
    case 370:
        return ws1010_band_limits(sub_model);
    case 245:
        return k245;
    case 137:
    case 160:
    case 300:
        return k137;
    case 96:
        return k96;
    case 135:
        return k135;
    case 101:
        return k101;
    case 200:
    case 2300:
    case 5001:
    case 8200:
        return kAor;
    case 1005:
    case 1006:
        return k1005;
    case 1020:
    case 1500:
        return k1020;
    case 1030:
        return k1030;
    default:
        return kOther;
    }
}

double keep_in_coverage(double working, ProgramState& s) {
    const qint16 m = s.modelnumber;
    if (m == 96) s.band_custom = s.chk_extended_freqs == 1 ? kTrue : kFalse;
    // Setting the flag skips the generic table below. Models other than these and 96 keep the
    // value band_custom already had.
    if (never_generic(m)) s.band_custom = kTrue;
    CoverageFlags flags{s.band_split != 0, s.band_custom != 0, s.option(8) == QLatin1String("1")};
    if (!flags.band_custom) working = apply_coverage(generic_coverage(), working, flags);
    // Must come after the generic step, or these models would take the generic gaps. Model 245 is
    // left with the flag set.
    if (m == 75 || m == 125 || m == 370) s.band_custom = kFalse;
    // Read again because the model's table has gates on it too: on model 96, 300 MHz goes to 406
    // with the flag clear and stays with it set.
    flags.band_custom = s.band_custom != 0;
    return apply_coverage(model_coverage(m, s.sub_model), working, flags);
}

} // namespace qurel::core
