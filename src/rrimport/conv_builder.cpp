/*
 * Fills free channel rows of a bank's grid from the ticked conventional frequencies, then names
 * the bank and refreshes the editor form. maak_detemp looks up the columns by caption once, then
 * for each ticked row finds a free row, resets it, and writes frequency, tag, mode and tones in
 * that order, since later steps overwrite cells set by earlier ones. The start row and the names
 * are written back into the input, so the caller sees the values that were used.
 */
#include "rrimport/conv_builder.h"

#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_validation.h"
#include "grid/row_defaults.h"
#include "model/tone_tables.h"
#include "rrimport/bank_rows.h"
#include "rrimport/import_text.h"

#include <cmath>

namespace qurel::rrimport {

namespace {

constexpr int kCtcssCompared = 50; // ctcss_list entries 1..50
constexpr int kDcsCompared = 104;  // dcs_list entries 0..103
constexpr qint16 kModelNoTag = 75;
constexpr qint16 kModelDigital = 101;

// The caption-found columns, looked up once per import.
struct ToneColumns {
    int pl_dpl, mode, tone, tsql, dtcs, ctcss, dcs, sq_mode, p25nac, dmr_color, nxdn, dmr_slot;
};

// The captions are read from bank 0's grid but the numbers are used on the chosen bank's, so the
// grids must share one column layout.
ToneColumns find_columns(Document& doc) {
    Grid* g = doc.convgrid(0);
    auto col = [g](const char* caption) { return g_get_colnum(g, QString::fromLatin1(caption)); };
    return {col("PL/DPL"), col("Mode"),      col("Tone"), col("TSQL"),
            col("DTCS"),   col("CTCSS"),     col("DCS"),  col("SQ Mode"),
            col("P25NAC"), col("DMR Color"), col("NXDN"), col("DMR Slot")};
}

// A rule with a flag applies when the model's flag is non-zero, whatever the model number.
struct ModeRule {
    qint16 ProgramState::*flag; // nullptr: model 101 only
    const char* service_mode;
    const char* mode;
};
constexpr ModeRule kModeRules[] = {
    {&ProgramState::mode_am, "3", "AM"},
    {&ProgramState::mode_nfm, "4", "NFM"},
    {nullptr, "2", "P-25"},
    {nullptr, "6", "DMR"},
    {nullptr, "7", "D-CR"},
    {nullptr, "8", "DSTR"},
    {nullptr, "9", "USB"},
    {nullptr, "10", "LSB"},
};

struct Marker {
    const char* marker;
    const char* kind;
};
constexpr Marker kMarkers[] = {{"CSQ", "SEARCH"}, {" PL", "CTCSS"}, {" DPL", "DCS"},
                               {" NAC", "P25"},   {" DMR", "DMR"},  {" CC", "DMR"},
                               {" RAN", "NXDN"}};
constexpr const char* kToneSuffixes[] = {" PL", " NAC", " DPL", " CC", " DPL", " RAN"};

// A column number of 0 or less is ignored, so callers may pass a column that was not found.
void put(Grid& g, int r, int c, const QString& text) {
    if (c > 0) g.set_text(r, c, text);
}

bool ctcss_match(const QString& tone) {
    const auto& list = ctcss_list(state().modelnumber);
    // Entry 0 is left out and the text must match exactly. The list must hold at least 51 entries
    // for the end position to be valid.
    return !tone.isEmpty() && std::find(list.begin() + 1, list.begin() + 1 + kCtcssCompared,
                                        tone) != list.begin() + 1 + kCtcssCompared;
}
bool dcs_match(const QString& tone) {
    const auto& list = dcs_list(state().modelnumber);
    return !tone.isEmpty() && std::find(list.begin(), list.begin() + kDcsCompared, tone) !=
                                  list.begin() + kDcsCompared;
}

void write_mode(Grid& g, int r, const ToneColumns& c, const QString& m) {
    if (c.mode < 0) return;
    const ProgramState& s = state();
    QString mode =
        s.modelnumber == kModelDigital ? QStringLiteral("AUTO/FM") : QStringLiteral("FM");
    // A service mode without an applicable rule keeps the default: "3" gives "AM" if mode_am is
    // set, otherwise "FM" (or "AUTO/FM" on model 101).
    for (const ModeRule& rule : kModeRules) {
        const bool applies = rule.flag ? s.*rule.flag != 0 : s.modelnumber == kModelDigital;
        if (applies && m == QLatin1String(rule.service_mode)) mode = QString::fromLatin1(rule.mode);
    }
    g.set_text(r, c.mode, mode);
}

// The blocks below are independent, each guarded by the columns it needs, so one tone can fill
// several columns.
void write_tones(Grid& g, int r, const ToneColumns& c, const ImportListRow& row, const QString& m) {
    QString tone = row.cell(conv_tone);
    QString kind;
    // The last marker found decides. "023 DPL" gives DCS and not CTCSS, because " PL" with its
    // blank is not part of it.
    for (const Marker& mk : kMarkers)
        if (tone.contains(QLatin1String(mk.marker))) kind = QString::fromLatin1(mk.kind);
    for (const char* suffix : kToneSuffixes)
        tone.remove(QLatin1String(suffix));
    tone.removeIf([](QChar ch) { return ch.unicode() >= 1 && ch.unicode() <= 32; });
    tone = import_text(tone);

    const ProgramState& s = state();
    if (c.ctcss > 0 && kind == u"CTCSS" && ctcss_match(tone)) {
        put(g, r, c.ctcss, tone);
        put(g, r, c.sq_mode, QStringLiteral("CTCSS"));
    }
    if (c.dcs > 0 && kind == u"DCS" && dcs_match(tone)) {
        put(g, r, c.dcs, tone);
        put(g, r, c.sq_mode, QStringLiteral("DCS"));
    }
    if (c.nxdn > 0 && kind == u"NXDN") put(g, r, c.nxdn, tone);
    // Decided by the service mode and not by the tone's marker; the color comes from its own cell,
    // and a slot other than 1 or 2 is not written.
    if (c.dmr_color > 0 && m == u"6") {
        const QString color = import_text(row.cell(conv_color_code));
        const QString slot = row.cell(conv_slot);
        put(g, r, c.sq_mode, QStringLiteral("All"));
        put(g, r, c.dmr_color, color.isEmpty() ? QStringLiteral("Search") : color);
        if (slot == u"1" || slot == u"2") put(g, r, c.dmr_slot, slot);
    }
    if (c.p25nac > 0 && kind == u"P25") put(g, r, c.p25nac, tone);
    // Here the lists alone decide and the marker is not asked. A tone found in both lists ends as
    // DCS, and the Mode cell set by write_mode may be replaced.
    if (c.pl_dpl > 0) {
        if (ctcss_match(tone)) {
            put(g, r, c.pl_dpl, tone);
            if (s.mode_ctcss) put(g, r, c.mode, QStringLiteral("CTCSS"));
        }
        if (dcs_match(tone)) {
            put(g, r, c.pl_dpl, tone);
            if (s.mode_dcs) put(g, r, c.mode, QStringLiteral("DCS"));
        }
    }
    // Tone receives the kind of squelch, while the value goes into TSQL or DTCS.
    if (c.tone > 0 && c.tsql > 0) {
        if (ctcss_match(tone)) {
            put(g, r, c.tsql, tone);
            if (s.mode_ctcss) put(g, r, c.tone, QStringLiteral("TSQL"));
        }
        if (dcs_match(tone)) {
            put(g, r, c.dtcs, tone);
            if (s.mode_dcs) put(g, r, c.tone, QStringLiteral("DTCS"));
        }
    }
}

} // namespace

// Wraps the box's value into 0..num_chan - 1: with 200 channels "250" becomes 50 and "200" becomes
// 0. A negative number is replaced by chan_base first. The divisor is at least 1, as fmod by 0 has
// no usable result.
int import_start_row(ImportInput& in) {
    const ProgramState& s = state();
    double v = leading_number(in.start_text);
    if (v < 0) v = s.chan_base;
    const int chans = std::max<int>(1, s.num_chan);
    const int start = int(std::fmod(round_half_even(v), double(chans)));
    in.start_text = QString::number(start);
    return start;
}

ConvImportResult maak_detemp(Document& doc, ImportInput& in) {
    ConvImportResult result;
    const QList<ImportListRow>& rows = in.list(ImportListId::ConvFreqs);
    result.ticked = lv_any_checked(rows);
    Grid* grid = doc.convgrid(in.bank);
    if (!grid || in.bank < 0 || in.bank >= state().num_banks) return result;
    const ToneColumns cols = find_columns(doc);
    const int last = last_bank_row(*grid);
    int r = import_start_row(in);
    for (const ImportListRow& row : rows) {
        if (!row.checked) continue;
        // Steps before it tests, so a start of 50 looks at row 51 first. Rows that already hold a
        // frequency are passed over and keep their contents.
        do {
            ++r;
        } while (r <= last && !free_row(*grid, r));
        if (r > last) {
            result.bank_full = true;
            break;
        }
        // Has to come before the writes below: it empties the row's cells and fills in defaults,
        // which the imported values then replace.
        prepare_free_row(*grid, r);
        // A frequency the model cannot hold still takes up the row and counts as written too.
        if (!write_frequency(*grid, r, row.cell(conv_freq))) ++result.not_held;
        if (state().modelnumber != kModelNoTag)
            grid->set_text(r, kTagColumn, clean_text(import_tag(row, in)));
        const QString m = cols.mode > 0 ? row.cell(conv_mode) : QString();
        write_mode(*grid, r, cols, m);
        write_tones(*grid, r, cols, row, m);
        result.rows.append(r);
        ++result.written;
    }
    // Reached after a full bank as well, so a partial import also names the bank.
    result.renamed = banknames96(doc, in);
    if (EditorForm* form = editor_form()) {
        form->view_ververs();
        form->leeg_status();
    }
    if (result.bank_full)
        prompter().message(QStringLiteral("%1 of the %2 ticked frequencies were imported: the bank "
                                          "has no free channel left.")
                               .arg(result.written)
                               .arg(result.ticked));
    return result;
}

// bank counts from 0 and must be a valid index of bank_names; with a bank_base of 1, bank 0 is
// shown as "Bank 1".
QString bank_list_entry(const Document& doc, int bank, int bank_base) {
    return QStringLiteral("Bank %1: %2")
        .arg(bank + bank_base)
        .arg(doc.bank_names[std::size_t(bank)]);
}

bool banknames96(Document& doc, ImportInput& in) {
    if (in.bank < 0 || in.bank >= std::min<int>(state().num_banks, kBankTableEntries)) return false;
    const int len = std::max<int>(0, state().alpha_len);
    QString name;
    switch (in.name_choice) {
    case BankNameChoice::DontChange:
        return false;
    case BankNameChoice::AgencyName:
        // Blanks go before the cut, so with a length of 8 "Fire Dept" becomes "FireDept" and not
        // "Fire Dep".
        in.name_text = import_text(in.name_text).remove(u' ').left(len);
        name = in.name_text;
        break;
    case BankNameChoice::Custom:
        in.custom_text = clean_text(in.custom_text).left(len);
        name = in.custom_text;
        break;
    }
    doc.bank_names[std::size_t(in.bank)] = name;
    // Sent once the new name is stored, so that a listener reading bank_names finds it.
    emit doc.notifier.bank_names_changed();
    if (EditorForm* form = editor_form()) form->apply_bnames();
    // The entries are text copies of the names, so the list is built anew.
    in.bank_list.clear();
    for (int i = 0; i < state().num_banks; ++i)
        in.bank_list.append(bank_list_entry(doc, i, in.bank_base));
    return true;
}

} // namespace qurel::rrimport
