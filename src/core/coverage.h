// Frequency coverage limits: the generic gaps, the limits of every model family, and the
// band_custom handling that decides whether the generic gaps apply.
#pragma once

#include "core/raster_rules.h"

#include <span>

namespace qurel::core {

struct ProgramState;

// One limit: a working value strictly above `above` and strictly below `below` becomes `to`.
// An open edge (kOpenEdge) does not limit that side. Values are in the working unit (100 Hz).
struct CoverageLimit {
    enum class Gate : quint8 {
        Always,
        SplitClear,  // band_split clear
        SplitSet,    // band_split set
        CustomClear, // band_custom clear
        Wide,        // options entry 8 ("AOR AR6000 model") is "1"
        Narrow,      // options entry 8 is anything else
    };
    qint32 above;
    qint32 below;
    qint32 to;
    Gate gate = Gate::Always;
    bool contains(double v) const;
};

inline constexpr qint32 kOpenEdge = -1;

// Limits as the tables write them, in MHz.
constexpr CoverageLimit gap(double above, double below, double to,
                            CoverageLimit::Gate g = CoverageLimit::Gate::Always) {
    return {mhz(above), mhz(below), mhz(to), g};
}
constexpr CoverageLimit under(double below, double to,
                              CoverageLimit::Gate g = CoverageLimit::Gate::Always) {
    return {kOpenEdge, mhz(below), mhz(to), g};
}
constexpr CoverageLimit over(double above, double to,
                             CoverageLimit::Gate g = CoverageLimit::Gate::Always) {
    return {mhz(above), kOpenEdge, mhz(to), g};
}

using CoverageTable = std::span<const CoverageLimit>;

struct CoverageFlags {
    bool band_split = false;
    bool band_custom = false;
    bool wide = false;
};

// Applies the limits in order; each test reads the value as the earlier ones left it.
double apply_coverage(CoverageTable limits, double working, const CoverageFlags& flags);

// The generic gaps, applied when band_custom is clear.
CoverageTable generic_coverage();

// The model's own limits (models 75, 100, 125 and 370 by sub_model).
CoverageTable model_coverage(qint16 model, qint16 sub_model);

// Keeps a working value inside the model's coverage: band_custom follows the model (model 96
// its "Extended Frequencies" box; models 75, 125, 245 and 370 never take the generic gaps),
// then the generic gaps when band_custom is clear, then the model's limits.
double keep_in_coverage(double working, ProgramState& s);

} // namespace qurel::core
