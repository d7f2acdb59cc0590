/*
 * Turns an imported trunked system into the chosen bank's stored text fields. create_data250 names
 * the bank and derives a type code from type, flavor, band mark, rebanding and modelnumber2. If
 * neither the name nor the code is taken, the remaining steps are skipped; otherwise plan,
 * talkgroups and settings follow and one change signal ends the run. The code also steers the
 * settings, so it must be known before write_settings runs.
 */
#include "rrimport/trunk250_builder.h"

#include "core/model_profile.h"
#include "core/services.h"
#include "document/document.h"
#include "rrimport/import_text.h"
#include "rrimport/talkgroup_fields.h"

namespace qurel::rrimport {

namespace {

// Positions of trunk_plan(b, k, f) that this family uses.
enum PlanField : int {
    plan_base = 0,
    plan_spacing = 1,
    plan_offset = 2
};
// Positions of trunk_settings(b, f) that this family uses.
enum SettingField : int {
    setting_tag_filter = 0,
    setting_id_delay = 7
};

constexpr char kPlainCode[] = "1";
constexpr char kTypeICode[] = "2";

// One rule of the type code: every field given must match; a later matching rule overwrites
// an earlier one.
struct TypeCodeRule {
    bool rebanded;      // only on a rebanded system
    qint16 edition;     // modelnumber2, 0 for any
    const char* type;   // upper-cased type, nullptr for any
    const char* flavor; // upper-cased flavor, nullptr for any
    const char* band;   // band mark, nullptr for any
    const char* code;
};
constexpr TypeCodeRule kTypeCodes[] = {
    {true, 1250, nullptr, nullptr, nullptr, "10"},
    {true, 1008, nullptr, nullptr, nullptr, "10"},
    {false, 0, nullptr, "TYPE I", nullptr, kTypeICode},
    {false, 0, nullptr, "TYPE III HYBRID", nullptr, kTypeICode},
    {false, 0, "LTR", nullptr, nullptr, "7"},
    {false, 1008, "LTR", nullptr, nullptr, "8"},
    {false, 1250, "LTR", nullptr, nullptr, "8"},
    {false, 0, "EDACS", nullptr, nullptr, "6"},
    {false, 0, "EDACS", "NARROWBAND", nullptr, "7"},
    {false, 0, nullptr, nullptr, "VHF", "5"},
    {false, 0, nullptr, nullptr, "UHF", "4"},
    {false, 0, "PROJECT 25", nullptr, nullptr, kPlainCode},
};

bool matches(const char* wanted, const QString& text) {
    return !wanted || text == QLatin1String(wanted);
}

QString type_code(const ImportInput& in, const QString& type) {
    const QString flavor = in.panel.flavor.toUpper();
    const qint16 edition = model_profile().modelnumber2;
    QString code = QString::fromLatin1(kPlainCode);
    for (const TypeCodeRule& r : kTypeCodes)
        if ((!r.rebanded || in.system_rebanded) && (r.edition == 0 || r.edition == edition) &&
            matches(r.type, type) && matches(r.flavor, flavor) &&
            matches(r.band, in.panel.band_mark))
            code = QString::fromLatin1(r.code);
    return code;
}

bool vhf_or_uhf(const ImportInput& in) {
    return in.panel.band_mark == u"VHF" || in.panel.band_mark == u"UHF";
}

void write_plan(Document& doc, int b, const ImportInput& in) {
    // Systems of other bands leave the bank's stored plan as it is.
    if (!vhf_or_uhf(in)) return;
    const TrunkCaptions& c = in.panel;
    for (int k = 0; k < kPlanRows; ++k) {
        const std::size_t i = std::size_t(k);
        doc.trunk_plan.set3(b, k, plan_base, import_text(c.base[i]));
        doc.trunk_plan.set3(b, k, plan_spacing, import_text(c.spacing[i]));
        doc.trunk_plan.set3(b, k, plan_offset, import_text(c.offset[i]));
    }
}

// The ticked talkgroups into slots 1 upward, the bank's earlier slots cleared first.
void write_talkgroups(Document& doc, int b, const QString& type, ImportInput& in,
                      Trunk250Result& result) {
    Text3& tgs = doc.trunk_talkgroups;
    tgs.clear_first(b);
    int n = 0;
    for (const ImportListRow& row : in.list(ImportListId::Talkgroups)) {
        if (!row.checked) continue;
        // n still holds the talkgroups ticked before this one, so the test is true once, at the
        // 101st; the import goes on after the warning.
        if (n == kTalkgroupWarnAt)
            prompter().message(QStringLiteral(
                "WARNING: You are importing more than 100 trunk id's but your scanner can only "
                "store 100 TG id's per system!"));
        ++n;
        // A refused slot gets no tag, and n has already moved on, so later rows are tried at
        // higher slots and counted in the same way.
        if (!tgs.set({b, n, tgf_id}, import_text(talkgroup_number(row, type)))) {
            ++result.dropped;
            continue;
        }
        tgs.set({b, n, tgf_tag}, talkgroup_tag(row, in));
        ++result.talkgroups;
    }
}

void write_settings(Document& doc, int b, const QString& code, const ImportInput& in) {
    const bool type_i = code == QLatin1String(kTypeICode);
    const bool filtered = in.tag_filters && code == QLatin1String(kPlainCode);
    doc.trunk_settings.set(b, setting_tag_filter,
                           type_i || filtered ? QStringLiteral("1") : QStringLiteral("0"));
    // With other codes this field keeps its stored value.
    if (type_i) doc.trunk_settings.set(b, setting_id_delay, QStringLiteral("0"));
}

} // namespace

Trunk250Result create_data250(Document& doc, ImportInput& in) {
    Trunk250Result result;
    const int b = in.bank;
    if (b < 0) return result;
    result.renamed = banknames250(doc, in);
    const QString type = in.system_type.toUpper();
    const QString code = type_code(in, type);
    // The set call must stay on the left of the ||: with renamed first, a renamed bank would
    // short-circuit the expression and its type code would not be written.
    result.wrote = doc.trunk_type.set(b, 0, code) || result.renamed;
    if (!result.wrote) return result;
    write_plan(doc, b, in);
    write_talkgroups(doc, b, type, in, result);
    write_settings(doc, b, code, in);
    emit doc.notifier.panel_values_changed();
    return result;
}

} // namespace qurel::rrimport
