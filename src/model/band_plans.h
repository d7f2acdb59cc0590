// The predefined trunk band plans and the clearing of trunk-system tables.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>

namespace qurel::model {

struct TrunkTables;

// Band-plan fields of a segment (segment 0 and field 0 are not used).
enum BandField {
    band_lowest = 1,  // lowest channel number, "65535" when the segment is empty
    band_highest = 2, // highest channel number
    band_first = 3,   // channel at which the base frequency applies
    band_base = 4,    // base frequency in MHz
    band_spacing = 5, // channel spacing in kHz
    band_second = 6,  // second frequency, segment 1 only
};

inline constexpr int kBandPlans = 10;       // plans 0..9
inline constexpr int kBandPlanSegments = 6; // segments 1..6 are reset by fill_bandplan
inline constexpr int kDefaultBandPlan = 2;
inline constexpr int kDefaultBandPlan300 = 9; // model 300 gets this plan after plan 2

// Each routine acts on the trunk tables it is given (the document's).

// Resets segments 1 to 6 of the system, then writes the chosen plan. A system outside
// 0..20 writes nothing and gives false; a plan outside 0..9 shows "plan not defined" after
// the reset and gives false.
bool fill_bandplan(TrunkTables& tables, int system, int plan);

// Every system's band plan to the default: plan 2 for systems 0 to 20, then plan 9 on
// model 300 (start-up and File > New).
void fill_default_bandplans(TrunkTables& tables);

// Blanks every cell of every band plan.
void clear_bandplans(TrunkTables& tables);

// Clears one system: data_modified 0, trunk type "0", settings 0 to 12 and the frequency
// plan blanked. Tables the system number does not fit are left alone.
void clear_trunk_system(TrunkTables& tables, int system);

// Resets segments 1 to 6 of the system to the empty segment; a system outside 0..20 is left
// alone.
void reset_bandplan(TrunkTables& tables, int system);

} // namespace qurel::model
