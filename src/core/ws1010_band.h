// Bands and channel rasters of the WS1010/WS1025/PSR-100 variants (model 100 by sub_model):
// band clamping, which models 75, 125 and 370 share, and step rounding.
#pragma once

#include "core/coverage.h"
#include "core/raster_rules.h"

#include <QString>

namespace qurel::core {

// The band limits of a variant: below 29 MHz, above 512 MHz and inside a gap a value goes to
// a band edge. Variants other than 0-6 keep only the 29-512 MHz limits.
CoverageTable ws1010_band_limits(qint16 sub_model);

// The raster rules of a variant: 0 (PSR-100/200) and 5, 6 (UK) have rules, 1-4 none.
RasterTable ws1010_step_rules(qint16 sub_model);

// A working text (units of 100 Hz) kept inside the bands of state().sub_model: the input
// itself, or the band edge that replaces it ("290000", "1740000" ...).
QString ws1010_clamp_band(const QString& working);

// A working text moved down onto the raster of its band for state().sub_model, given the
// raster tests of the frequency (raster::kOff5 ... and raster::kUnmarked for a value not
// taken as an 8.33 kHz channel). A value no rule moves is returned unchanged.
QString ws1010_round_step(const QString& working, quint32 tests);

} // namespace qurel::core
