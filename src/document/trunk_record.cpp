/*
 * Translates a bank's trunk record, kept as text, into typed panel values and back. Reading is
 * lenient: list indexes and steps that do not fit leave the control alone, while ticks and options
 * fall back to 0. Writing first normalises boxes in the panel itself, then stores them. Both
 * directions take their step list from trunk_step_key, so the current model number decides which
 * step texts are known.
 */
#include "document/trunk_record.h"

#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "document/document.h"
#include "model/value_lists.h"

namespace qurel::document {

namespace {

constexpr int kMaxIdDelay = 10000;
constexpr qint16 kEmptyIdDelay = 100;
constexpr int kMinOffset = 380;
constexpr int kMaxOffset = 756;
// Both step defaults are indexes into the model's step list, not step values.
constexpr int kDefaultStep300 = 7; // "25.0"
constexpr int kDefaultStep160 = 2; // "12.5"
constexpr int kMot3600Plans = 4;
constexpr int kMot9600Plans = 3;
// The highest option value, not a count like the two constants above, so option_of is given this
// plus 1.
constexpr int kMot800Custom = 2;

QString tick(qint16 v) { return v == 1 ? QStringLiteral("1") : QStringLiteral("0"); }
qint16 ticked(const QString& t) { return t == QLatin1String("1") ? 1 : 0; }

// The option a position selects: "1".."count-1" select that row, anything else row 0.
qint16 option_of(const QString& t, int count) {
    // Compares the exact text: with count 3, "2" gives 2, while "3", "02" and an empty text give
    // 0.
    for (int k = 1; k < count; ++k)
        if (t == QString::number(k)) return qint16(k);
    return 0;
}

int list_count(const char* key) { return int(domain_items(QString::fromLatin1(key)).size()); }

// A list index read from a record: kept when the list holds it (or -1, no selection).
void set_index(qint16& value, const QString& text, int count) {
    const double v = leading_number(text);
    // The range test comes first so that the int conversion cannot overflow; the last test then
    // drops fractions, so "2.5" leaves the value as it was.
    if (v >= -1 && v < count && v == int(v)) value = qint16(v);
}

// Guards only the writing of option 2; reading accepts a stored "2" on every model.
bool custom_800_shown() {
    const int m = state().modelnumber;
    return m == 160 || m == 300;
}

} // namespace

QString fleet_map_text(const std::array<qint16, 8>& blocks) {
    QString out;
    // Each block is padded to two digits to keep the text at 16 characters: 10 gives "0A" and 16
    // gives "10".
    for (qint16 b : blocks)
        out += QStringLiteral("%1")
                   .arg(b >= 0 && b < kFleetMapItems ? b : 0, 2, 16, QLatin1Char('0'))
                   .toUpper();
    return out;
}

bool read_fleet_map(const QString& text, std::array<qint16, 8>& blocks) {
    const int width = text.size() == 16 ? 2 : text.size() == 8 ? 1 : 0;
    if (!width) return false;
    // Parsed into a local array so that a bad digit in a late block cannot leave the caller's
    // blocks half changed.
    std::array<qint16, 8> read{};
    for (size_t n = 0; n < read.size(); ++n) {
        bool ok = false;
        const int v = text.mid(int(n) * width, width).toInt(&ok, 16);
        // In the two-digit form "10" (16) is the last value taken and "11" (17) is refused; a
        // single digit reaches only 15.
        if (!ok || v < 0 || v >= kFleetMapItems) return false;
        read[n] = qint16(v);
    }
    blocks = read;
    return true;
}

QString trunk_step_key() {
    return state().modelnumber == 160 ? QStringLiteral("step160") : QStringLiteral("step300");
}

void trunk_record_to_panel(const TrunkTables& t, int b, TrunkPanel& p) {
    set_index(p.cmb_type, t.trunk_type.at(b), list_count("300type"));
    p.chk_closed = ticked(t.trunk_settings.at(b, ts_closed));
    p.chk_cc = ticked(t.trunk_settings.at(b, ts_control_only));
    p.chk_stat = ticked(t.trunk_settings.at(b, ts_status_bit));
    p.chk_eot = ticked(t.trunk_settings.at(b, ts_end_of_tone));
    p.chk_ids = ticked(t.trunk_settings.at(b, ts_id_scan_delay));
    p.opt_splint = option_of(t.trunk_settings.at(b, ts_mot800_type), kMot800Custom + 1);
    p.opt_3600 = option_of(t.trunk_settings.at(b, ts_mot3600_plan), kMot3600Plans);
    p.opt_9600 = option_of(t.trunk_settings.at(b, ts_mot9600_plan), kMot9600Plans);
    set_index(p.cm_afs, t.trunk_settings.at(b, ts_edacs_format), list_count("afs"));
    p.chk_enabled = ticked(t.trunk_settings.at(b, ts_enabled));
    p.txt_idd = QString::number(qint64(leading_number(t.trunk_settings.at(b, ts_id_delay))));
    read_fleet_map(t.trunk_settings.at(b, ts_fleet_map), p.cm_b);
    // A text that is too short leaves all the sub-bank boxes as they were; characters beyond the
    // last box are ignored.
    if (const QString sb = t.trunk_settings.at(b, ts_sub_banks); sb.size() >= kSubBankBoxes)
        for (int k = 0; k < kSubBankBoxes; ++k)
            p.chk_sb[size_t(k)] = sb[k] == QLatin1Char('1') ? 1 : 0;
    const QList<ComboItem> steps = domain_items(trunk_step_key());
    for (int r = 0; r < kTrunkPlanBoxes; ++r) {
        // A plan row without a base frequency is skipped whole, so the panel row keeps its earlier
        // base, offset and step.
        if (t.trunk_plan.at(b, r, tp_base).isEmpty()) continue;
        p.txt_fr[size_t(r)] = t.trunk_plan.at(b, r, tp_base);
        p.txt_off[size_t(r)] = t.trunk_plan.at(b, r, tp_offset);
        // The record holds the step's text, not its index, because the index depends on the
        // model's list.
        for (int i = 0; i < steps.size(); ++i)
            if (steps[i].text == t.trunk_plan.at(b, r, tp_step)) p.cm_step[size_t(r)] = qint16(i);
    }
}

void trunk_panel_to_record(TrunkPanel& p, int b, TrunkTables& t) {
    t.trunk_type.set(b, 0, QString::number(p.cmb_type));
    const std::pair<int, qint16> ticks[] = {
        {ts_control_only, p.chk_cc},   {ts_status_bit, p.chk_stat}, {ts_end_of_tone, p.chk_eot},
        {ts_id_scan_delay, p.chk_ids}, {ts_closed, p.chk_closed},   {ts_enabled, p.chk_enabled}};
    for (const auto& [pos, v] : ticks)
        t.trunk_settings.set(b, pos, tick(v));
    // Option 0 is stored as an empty text, which option_of reads back as 0. Option 2 is also
    // stored empty on models other than 160 and 300.
    QString mot800;
    if (p.opt_splint == 1) mot800 = QStringLiteral("1");
    if (p.opt_splint == kMot800Custom && custom_800_shown()) mot800 = QStringLiteral("2");
    t.trunk_settings.set(b, ts_mot800_type, mot800);
    t.trunk_settings.set(b, ts_edacs_format, QString::number(p.cm_afs));
    if (p.txt_idd.trimmed().isEmpty())
        p.txt_idd = QString::number(kEmptyIdDelay);
    else
        clamp_text(p.txt_idd, 0, kMaxIdDelay, kEmptyIdDelay);
    t.trunk_settings.set(b, ts_id_delay, p.txt_idd);
    t.trunk_settings.set(b, ts_fleet_map, fleet_map_text(p.cm_b));
    QString sb;
    for (qint16 v : p.chk_sb)
        sb += tick(v);
    t.trunk_settings.set(b, ts_sub_banks, sb);
    t.trunk_settings.set(b, ts_mot3600_plan, QString::number(p.opt_3600));
    t.trunk_settings.set(b, ts_mot9600_plan, QString::number(p.opt_9600));

    const QList<ComboItem> steps = domain_items(trunk_step_key());
    const int default_step = state().modelnumber == 160 ? kDefaultStep160 : kDefaultStep300;
    for (int r = 0; r < kTrunkPlanBoxes; ++r) {
        QString& base = p.txt_fr[size_t(r)];
        QString& offset = p.txt_off[size_t(r)];
        // The check works on the panel's own text and may change it, so the base is tested for
        // being empty again afterwards.
        if (!base.isEmpty()) check_freq(base);
        if (base.isEmpty())
            offset.clear();
        else if (offset.trimmed().isEmpty())
            offset = QString::number(kMinOffset);
        else if (offset != QLatin1String("0"))
            clamp_text(offset, kMinOffset, kMaxOffset, kMinOffset);
        qint16& step = p.cm_step[size_t(r)];
        // The reference makes the default visible in the panel as well as in the record.
        if (step < 0 || step >= steps.size()) step = qint16(default_step);
        t.trunk_plan.set3(b, r, tp_base, base);
        t.trunk_plan.set3(b, r, tp_offset, offset);
        // The default index can still lie past the end of a short or empty list; the step is then
        // stored as an empty text.
        t.trunk_plan.set3(b, r, tp_step, step < steps.size() ? steps[step].text : QString());
        t.trunk_plan.set3(b, r, 4, QString());
        t.trunk_plan.set3(b, r, 5, QString());
    }
}

void apply_trunks(Document& doc, const std::function<void(const QString&)>& progress) {
    // Without trunk support the panels keep their values and no progress is reported.
    if (!state().trunk_capable) return;
    for (int b = 0; b < int(doc.trunk_panels.size()); ++b) {
        if (progress) progress(QStringLiteral("Apply Trunk: ") + QString::number(b));
        trunk_record_to_panel(doc, b, doc.trunk_panels[size_t(b)]);
    }
}

} // namespace qurel::document
