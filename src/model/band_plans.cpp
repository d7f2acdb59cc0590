/*
 * Writes predefined band plans into the trunk tables as text cells, and resets or blanks those
 * tables. A plan is laid down in two passes: reset_segments brings the six segments to the empty
 * state, then the rows of kPlanSegments for that plan overwrite the cells they give a value for.
 * The caller supplies the tables, while the model number and the modified flag belong to shared
 * program state.
 */
#include "model/band_plans.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "model/model_state.h"

namespace qurel::model {

namespace {

constexpr int kClearedTrunkSettings = 13; // fields 0..12; 13..20 keep their content

// One segment of a predefined plan; nullptr leaves the reset value.
struct PlanSegment {
    int plan;
    int segment;
    const char* lowest;
    const char* highest;
    const char* first;
    const char* base;
    const char* spacing;
};

// Rows rely on the reset values for what they leave out. Plan 0 gives no spacing, so 25.0 kHz
// stands: channel 380 is 136.0000 MHz and 381 is 136.0250. Plan 5 gives no highest channel, so its
// segment runs from 0 to 65535.
const PlanSegment kPlanSegments[] = {
    {0, 1, "380", "759", "380", "136.0000", nullptr},
    {1, 1, "380", "759", "380", "406.0000", nullptr},
    {2, 1, "0", "719", nullptr, "851.0125", nullptr},
    {2, 2, "720", "759", nullptr, "848.0000", nullptr},
    {2, 3, "815", "831", nullptr, "846.6250", nullptr},
    {2, 4, "961", "1022", nullptr, "843.4005", nullptr},
    {2, 5, "958", "958", "958", "868.9750", nullptr},
    {3, 1, "0", "599", nullptr, "851.0000", nullptr},
    {3, 2, "600", "719", nullptr, "866.0125", nullptr},
    {3, 3, "720", "759", nullptr, "866.0000", nullptr},
    {3, 4, "815", "831", nullptr, "867.0000", nullptr},
    {3, 5, "961", "1022", nullptr, "867.4250", nullptr},
    {3, 6, "958", "958", "958", "868.9750", nullptr},
    {4, 1, "0", "479", nullptr, "935.0125", "12.50"},
    {5, 1, "0", nullptr, nullptr, "136.0000", nullptr},
    {6, 1, "0", nullptr, nullptr, "406.00625", "6.25"},
    {7, 1, "0", nullptr, nullptr, "851.00625", "6.25"},
    {8, 1, "0", nullptr, nullptr, "935.00625", "6.25"},
    {9, 1, "440", "559", "440", "851.025", nullptr},
    {9, 2, "0", "719", nullptr, "851.0125", nullptr},
    {9, 3, "720", "759", nullptr, "848.000", nullptr},
    {9, 4, "815", "831", nullptr, "846.625", nullptr},
    {9, 5, "958", "958", "958", "868.975", nullptr},
    {9, 6, "961", "1022", nullptr, "843.400", nullptr},
};

// Does no range check, so callers test the system first. Segment 0 is not touched.
void reset_segments(TrunkTables& tables, int system) {
    auto& plan = tables.bandplan;
    for (int seg = 1; seg <= kBandPlanSegments; ++seg) {
        plan.set3(system, seg, band_lowest, QStringLiteral("65535"));
        plan.set3(system, seg, band_highest, QStringLiteral("65535"));
        plan.set3(system, seg, band_first, QStringLiteral("0"));
        plan.set3(system, seg, band_base, QStringLiteral("000.0000"));
        plan.set3(system, seg, band_spacing, QStringLiteral("25.0"));
    }
    // The second frequency exists on segment 1 only, so it stays outside the loop.
    plan.set3(system, 1, band_second, QStringLiteral("000.0000"));
}

} // namespace

bool fill_bandplan(TrunkTables& tables, int system, int plan) {
    if (system < 0 || system >= kTrunkSystems) return false;
    reset_segments(tables, system);
    // Tested after the reset, so an unknown plan leaves six empty segments and nothing of the
    // earlier plan.
    if (plan < 0 || plan >= kBandPlans) {
        prompter().message(QStringLiteral("plan not defined"));
        return false;
    }
    auto& table = tables.bandplan;
    for (const PlanSegment& s : kPlanSegments) {
        // A plan can have several rows, so the scan goes on after a match.
        if (s.plan != plan) continue;
        const std::pair<int, const char*> fields[] = {{band_lowest, s.lowest},
                                                      {band_highest, s.highest},
                                                      {band_first, s.first},
                                                      {band_base, s.base},
                                                      {band_spacing, s.spacing}};
        for (const auto& [field, value] : fields)
            if (value) table.set3(system, s.segment, field, QString::fromLatin1(value));
    }
    return true;
}

void fill_default_bandplans(TrunkTables& tables) {
    for (int system = 0; system < kTrunkSystems; ++system) {
        fill_bandplan(tables, system, kDefaultBandPlan);
        // The second call resets the segments again, so nothing of plan 2 is left under plan 9.
        if (state().modelnumber == 300) fill_bandplan(tables, system, kDefaultBandPlan300);
    }
}

// Unlike a reset, this writes empty texts instead of "65535" and the other defaults, and it also
// covers segment 0 and field 0.
void clear_bandplans(TrunkTables& tables) {
    auto& table = tables.bandplan;
    for (int system = 0; system < kTrunkSystems; ++system)
        for (int seg = 0; seg < kBandSegments; ++seg)
            for (int field = 0; field < kBandFields; ++field)
                table.set3(system, seg, field, QString());
}

void clear_trunk_system(TrunkTables& m, int system) {
    set_data_modified(0);
    m.trunk_type.set(system, 0, QStringLiteral("0"));
    // Stops after field 12, so the later settings of the system survive.
    for (int field = 0; field < kClearedTrunkSettings; ++field)
        m.trunk_settings.set(system, field, QString());
    for (int row = 0; row < kTrunkPlanRows; ++row)
        for (int field = 0; field < kTrunkPlanFields; ++field)
            m.trunk_plan.set3(system, row, field, QString());
}

void reset_bandplan(TrunkTables& tables, int system) {
    if (system >= 0 && system < kTrunkSystems) reset_segments(tables, system);
}

} // namespace qurel::model
