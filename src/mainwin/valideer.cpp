/*
 * Validates a whole document in one pass and copies the checked values into the records derived
 * from them. The bank grids go first, then the search limits and the FIPS grid with its list, and
 * last, on trunk-capable models, the talkgroup cells and trunk panels. Each copy comes after the
 * check of its source, so the records receive corrected text. A Tally gathers the changed and
 * refused cells of the grid checks for the closing status and the result. A file-wide flag keeps a
 * second run from starting inside the first.
 */
#include "mainwin/valideer.h"

#include "core/freq_check.h"
#include "core/number_text.h"
#include "core/program_state.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid_validation.h"
#include "model/search_defaults.h"
#include "model/talkgroup_notation.h"
#include "model/value_lists.h"

#include <QCoreApplication>

namespace qurel::mainwin {

namespace {

constexpr int kEdacsType = 2;          // "Edacs" in the trunk-type list
constexpr int kModelKeepsModes = 1030; // its search-limit grid keeps refused modes
constexpr int kFipsListRows = kFipsEntries;
constexpr int kFipsListFields = 3; // fips_list fields 1..3 from grid columns 1..3
constexpr int kPlanRows = kTrunkPlanBoxes;
constexpr qint16 kIdDelayMin = 0, kIdDelayDefault = 100;
constexpr qint32 kIdDelayMax = 10000;
constexpr qint16 kOffsetMin = 380, kOffsetDefault = 380;
constexpr qint32 kOffsetMax = 756;
constexpr int kModel160 = 160;
constexpr qint16 kStepDefault = 7, kStepDefault160 = 2;

// Needed because valideer processes events between banks, and an event handled there could call it
// again.
bool g_running = false;

// Counts only what g_validate_grid reports; corrections to the search limits, EDACS cells and
// trunk panels do not show up in these totals.
struct Tally {
    int changed = 0;
    int refused = 0;
    void add(const GridValidation& v) {
        changed += int(v.changed.size());
        refused += int(v.refused.size());
    }
};

// Calling an empty std::function throws, and the default ValidationStatus leaves both sinks empty.
void show(const std::function<void(const QString&)>& sink, const QString& text) {
    if (sink) sink(text);
}

QString number(int n) { return QString::number(n); }

// The cast to quint16 keeps a negative value to four digits: -1 becomes "FFFF", and 10 becomes
// "A".
QString hex_text(qint16 v) { return QString::number(quint16(v), 16).toUpper(); }

void copy_fips(Document& doc) {
    // The loop below fills only as many records as the grid has rows, so older entries have to go
    // first.
    clear_fips(doc);
    Grid& g = doc.samegrid;
    for (int r = 1; r < g.rows() && r <= kFipsListRows; ++r)
        for (int c = 1; c <= kFipsListFields; ++c)
            doc.fips_list.set(r - 1, c, g.text(r, c));
}

// Rewrites column 1 through check_afs, for banks whose panel is set to the EDACS type; empty cells
// stay empty.
void check_edacs_talkgroups(Document& doc, int bank) {
    Grid* g = doc.trunkgrid(bank);
    if (!g || bank >= int(doc.trunk_panels.size())) return;
    if (doc.trunk_panels[size_t(bank)].cmb_type != kEdacsType) return;
    for (int r = 1; r < g->rows(); ++r)
        if (!g->text(r, 1).isEmpty()) g->set_text(r, 1, check_afs(g->text(r, 1)));
}

// The index is a position in the model's step list; one outside the list gives an empty text.
QString step_text(qint16 index) {
    const QString key =
        state().modelnumber == kModel160 ? QStringLiteral("step160") : QStringLiteral("step300");
    const QList<ComboItem> items = value_list(key);
    return index >= 0 && index < items.size() ? items[index].text : QString();
}

// Corrects the panel's own texts in place while copying them, so panel and records agree on the
// clamped delay and the checked frequencies.
void copy_trunk_panel(Document& doc, int bank) {
    if (bank >= int(doc.trunk_panels.size())) return;
    TrunkPanel& p = doc.trunk_panels[size_t(bank)];
    clamp_text(p.txt_idd, kIdDelayMin, kIdDelayMax, kIdDelayDefault);
    doc.trunk_type.set(bank, 0, number(p.cmb_type));

    QString blocks;
    for (qint16 b : p.cm_b)
        blocks += hex_text(b);
    QString sub_banks;
    for (qint16 s : p.chk_sb)
        sub_banks += number(s);
    QString splinter;
    if (p.opt_splint == 1) splinter = QStringLiteral("1");
    // Choice 2 exists only for model 160; elsewhere it is stored as an empty text, like no choice.
    if (state().modelnumber == kModel160 && p.opt_splint == 2) splinter = QStringLiteral("2");
    // The position in this array is the field number in trunk_settings, from 0 for chk_cc to 12
    // for opt_9600, so inserting or reordering entries moves stored fields.
    const QString fields[] = {number(p.chk_cc),
                              number(p.chk_stat),
                              number(p.chk_eot),
                              number(p.chk_ids),
                              number(p.chk_closed),
                              splinter,
                              number(p.cm_afs),
                              p.txt_idd,
                              number(p.chk_enabled),
                              blocks,
                              sub_banks,
                              number(p.opt_3600),
                              number(p.opt_9600)};
    for (int j = 0; j < int(std::size(fields)); ++j)
        doc.trunk_settings.set(bank, j, fields[j]);

    for (int k = 0; k < kPlanRows; ++k) {
        QString& fr = p.txt_fr[size_t(k)];
        QString& off = p.txt_off[size_t(k)];
        if (!fr.isEmpty()) fr = check_freq(fr);
        doc.trunk_plan.set3(bank, k, 1, fr);
        // "0" lies below the minimum of 380 but is kept as a value of its own; clamping would
        // replace it.
        if (off != QLatin1String("0")) clamp_text(off, kOffsetMin, kOffsetMax, kOffsetDefault);
        doc.trunk_plan.set3(bank, k, 2, off);
        qint16& step = p.cm_step[size_t(k)];
        // Writes the default back to the panel too, since step is a reference: index 2 on model
        // 160, 7 on the others.
        if (step < 0) step = state().modelnumber == kModel160 ? kStepDefault160 : kStepDefault;
        doc.trunk_plan.set3(bank, k, 3, step_text(step));
        doc.trunk_plan.set3(bank, k, 4, QString());
        doc.trunk_plan.set3(bank, k, 5, QString());
        if (doc.trunk_plan.at(bank, k, 1).isEmpty()) off.clear();
    }
}

// With 2 refused and 5 changed the text reads "Validate: 2 cell(s) refused (marked), 5 changed";
// with none refused, the changed cells go unmentioned.
QString outcome_text(const Tally& t) {
    if (t.refused == 0) return QStringLiteral("Validate Ok");
    return QStringLiteral("Validate: %1 cell(s) refused (marked), %2 changed")
        .arg(t.refused)
        .arg(t.changed);
}

} // namespace

ValidationResult valideer(Document& doc, const ValidationStatus& status) {
    ValidationResult result;
    // Leaves before touching last_validation(), so the outcome of the last completed run stays.
    if (g_running) return result;
    g_running = true;
    BusyPointer busy;
    const ProgramState& s = state();
    const bool trunks = s.trunk_capable != 0;
    const int last_bank = doc.bank_grid_count() - 1;
    Tally tally;

    show(status.label5, QStringLiteral("Validating Data"));
    engine_state().auto_redraw = 0;
    for (int i = 0; i <= last_bank; ++i) {
        tally.add(g_validate_grid(doc.convgrid(i), 0));
        if (trunks && doc.trunkgrid(i)) tally.add(g_validate_grid(doc.trunkgrid(i), 0));
        show(status.panel1, QStringLiteral("Validate") + number(i));
        // Lets the status texts repaint during a long run while holding back keys and clicks that
        // could edit the grids being checked.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        show(status.label5, QStringLiteral("Validating Data ") + number(i));
    }
    // The second argument is 1 for model 1030, whose limit grid keeps refused modes, and 0 for the
    // rest.
    if (s.lgrid_on)
        tally.add(g_validate_grid(&doc.limgrid, s.modelnumber == kModelKeepsModes ? 1 : 0));

    SearchSettings& ss = doc.search_settings;
    ss.limit_low = check_freq(ss.limit_low);
    ss.limit_high = check_freq(ss.limit_high);
    ss.limit_name = clean_text(ss.limit_name);

    tally.add(g_validate_grid(&doc.samegrid, 0));
    // Must follow the check of samegrid, so that the list takes the checked cells.
    copy_fips(doc);

    if (trunks) {
        for (int i = 0; i < last_bank; ++i)
            check_edacs_talkgroups(doc, i);
        for (int i = 0; i < last_bank; ++i) {
            show(status.panel1, QStringLiteral("Validate Tsets ") + number(i));
            copy_trunk_panel(doc, i);
        }
    }
    engine_state().auto_redraw = kTrue;
    show(status.panel1, outcome_text(tally));
    show(status.label5, QStringLiteral("Done"));

    g_running = false;
    result.ran = true;
    result.changed = tally.changed;
    result.refused = tally.refused;
    last_validation() = result;
    return result;
}

} // namespace qurel::mainwin
