/*
 * Reads the talkgroup lines into the staged trunk tables and the work grid topengrid. A bank line
 * advances ctx.tg_bank, and the system, plan and talkgroup lines after it apply to that bank, so
 * the order in the file matters. On a model without trunking the lines are passed over, and only
 * talkgroup rows with text are counted as lost.
 */
#include "core/lenient_number.h"
#include "document/rsf_sections.h"
#include "grid/grid_access.h"

namespace qurel::document {

namespace {
constexpr int kTalkgroupPlanFields = 5;
constexpr int kBandPlanFieldsRead = 6;
constexpr int kLastDirectSlot = 8; // T-SYS slots 0..8 are numbers
constexpr int kSlotsAsText = 2;    // slots 9 and 10 are texts
constexpr qint16 kEdacsScat = 4;
constexpr qint16 kModel96 = 96; // reads T-SYS slots 11 and 12 as well
constexpr int kModel96Slots[] = {11, 12};
} // namespace

namespace rsf_read {

// The line's own fields are ignored: talkgroup banks are numbered by their order in the file. The
// finished grid is copied to trunk_loads before it is cleared for the next bank, and tg_lines
// starts again at 0.
bool t_bank(RsfContext& ctx, const RsfFields&) {
    if (!is_trunk(ctx) || ctx.bank >= ctx.s.num_banks) return true;
    if (ctx.tg_bank >= 0) ctx.trunk_loads.emplace_back(ctx.tg_bank, ctx.topengrid);
    ++ctx.tg_bank;
    ctx.tg_lines = 0;
    if (ctx.status) ctx.status(QStringLiteral("Open T bank: ") + QString::number(ctx.tg_bank));
    g_clear_grid(&ctx.topengrid);
    return true;
}

bool t_sys(RsfContext& ctx, const RsfFields& f) {
    if (!is_trunk(ctx)) return true;
    const int t = ctx.tg_bank;
    if (t < 0) return ctx.fail(RsfFault::TrunkBeforeBank);
    // Type 4 is stored as "2" on a model without mode_scat; with it, 4 stays 4.
    const bool scat_as_edacs = leading_number(f.at(2)) == kEdacsScat && !ctx.s.mode_scat;
    ctx.trunk.trunk_type.set(t, 0, scat_as_edacs ? QStringLiteral("2") : number_text(f.at(2)));
    // Slot n is read from field n + 4, after index, type and an empty field: slot 0 from field 4,
    // slot 8 from field 12, slot 12 from field 16.
    for (int slot = 0; slot <= kLastDirectSlot; ++slot)
        ctx.trunk.trunk_settings.set(t, slot, number_text(f.at(slot + 4)));
    for (int slot = kLastDirectSlot + 1; slot <= kLastDirectSlot + kSlotsAsText; ++slot)
        ctx.trunk.trunk_settings.set(t, slot, text(f, slot + 4));
    if (ctx.s.modelnumber == kModel96)
        for (int slot : kModel96Slots)
            ctx.trunk.trunk_settings.set(t, slot, number_text(f.at(slot + 4)));
    return true;
}

// The talkgroup bank and row of a plan line, or a fault.
static bool plan_target(RsfContext& ctx, const RsfFields& f, int& t, int& k) {
    // The bank is checked before the row, so a plan line without a bank reports TrunkBeforeBank
    // even if its row is also bad.
    t = ctx.tg_bank;
    if (t < 0) return ctx.fail(RsfFault::TrunkBeforeBank);
    if (t > kRsfMaxTrunkSystem) return ctx.fail(RsfFault::TrunkSystem);
    const qint64 row = index_of(f.at(1));
    if (!in(row, 0, kRsfPlanRows - 1)) return ctx.fail(RsfFault::PlanRow);
    k = int(row);
    return true;
}

bool t_plan(RsfContext& ctx, const RsfFields& f) {
    if (!is_trunk(ctx)) return true;
    int t = 0, k = 0;
    if (!plan_target(ctx, f, t, k)) return false;
    // Plan fields 2, 4 and 5 are normalised as numbers; 1 and 3 are kept as text. Plan field n is
    // line field n + 1.
    static constexpr bool kNumeric[kTalkgroupPlanFields] = {false, true, false, true, true};
    for (int field = 1; field <= kTalkgroupPlanFields; ++field) {
        const QString v = f.at(field + 1);
        ctx.trunk.trunk_plan.set3(t, k, field,
                                  kNumeric[field - 1] ? number_text(v) : rsf_text_of_field(v));
    }
    return true;
}

bool p25_plan(RsfContext& ctx, const RsfFields& f) {
    if (!is_trunk(ctx)) return true;
    int t = 0, k = 0;
    if (!plan_target(ctx, f, t, k)) return false;
    for (int field = 1; field <= kBandPlanFieldsRead; ++field)
        ctx.trunk.bandplan.set3(t, k, field, text(f, field + 1));
    return true;
}

bool t_chan(RsfContext& ctx, const RsfFields& f) {
    if (!is_trunk(ctx)) {
        if (has_cells(f)) ++ctx.losses.talkgroups_beyond;
        return true;
    }
    if (ctx.tg_bank < 0) return true;
    ++ctx.tg_lines;
    if (ctx.tg_lines >= ctx.topengrid.rows()) {
        ++ctx.losses.talkgroups_beyond;
        return true;
    }
    const qint64 r = index_of(f.at(1));
    if (r < 0) return ctx.fail(RsfFault::NegativeRow);
    if (r >= ctx.topengrid.rows()) return ctx.fail(RsfFault::TalkgroupRow);
    if (r == 0) {
        ++ctx.losses.damaged_lines;
        return true;
    }
    ctx.losses.cells_beyond_record += fill_row(ctx.topengrid, int(r), f);
    return true;
}

} // namespace rsf_read

} // namespace qurel::document
