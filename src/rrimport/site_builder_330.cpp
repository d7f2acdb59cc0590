/*
 * Chooses the ticked site frequencies of a trunk import and stores them in the document's
 * site-frequency table. site_freq_mode decides between plain and control-channel mode,
 * chosen_site_freqs filters and shapes the rows under that mode, and create_site330s clears the
 * system's entries and writes the result. The mode must be settled first, because it decides both
 * which rows pass and whether field 3 is written.
 */
#include "rrimport/site_builder_330.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "document/document.h"
#include "rrimport/import_records.h"

#include <cmath>

namespace qurel::rrimport {

namespace {

const QString kPrimary = QStringLiteral("d");
const QString kAlternate = QStringLiteral("a");

bool control_channel(const ImportListRow& row) {
    const QString use = row.cell(site_use);
    return use == kPrimary || use == kAlternate;
}

// Whether the control-channel mode takes the row: the asked kind of control channel, or
// every row when neither kind is asked for or all control channels are.
bool cc_takes(const ImportListRow& row, const ImportInput& in) {
    const auto& cc = in.cc_options;
    if (cc[cc_all] || (!cc[cc_primary] && !cc[cc_alternate])) return true;
    const QString use = row.cell(site_use);
    return (use == kPrimary && cc[cc_primary]) || (use == kAlternate && cc[cc_alternate]);
}

} // namespace

// Falls back to the panel's type when the import names none, and upper-cases it so that callers
// compare with upper-case names.
QString trunk_type_upper(const ImportInput& in) {
    return (in.system_type.isEmpty() ? in.panel.type : in.system_type).toUpper();
}

bool lcn_type(const ImportInput& in) {
    const QString type = trunk_type_upper(in);
    return type == QLatin1String("EDACS") || type == QLatin1String("LTR");
}

// The type is tested first, so a type in plain_types stays plain whatever the control-channel
// options say.
SiteFreqMode site_freq_mode(const ImportInput& in, const QStringList& plain_types) {
    if (plain_types.contains(trunk_type_upper(in))) return SiteFreqMode::Plain;
    const auto& rows = in.list(ImportListId::SiteFreqs);
    const bool marked = std::any_of(rows.begin(), rows.end(), [](const ImportListRow& r) {
        return r.checked && control_channel(r);
    });
    const auto& cc = in.cc_options;
    return cc[cc_primary] || cc[cc_alternate] || (marked && cc[cc_all])
               ? SiteFreqMode::ControlChannels
               : SiteFreqMode::Plain;
}

// Anything that does not come out above zero is folded into the one zero text, which
// chosen_site_freqs then drops.
QString fixed_frequency(const QString& text) {
    QString t = text.trimmed();
    const QString shaped = format_freq(t, 8, 5);
    return leading_number(shaped) > 0 ? shaped : QStringLiteral("0000.0000");
}

// Fractions are rounded to the nearest whole number, so "6.6" gives "007"; the upper bound keeps
// the value well inside an int.
QString lcn_text(const QString& text) {
    const std::optional<double> v = convert_number(text);
    if (!v || *v < 0 || *v > 99999) return {};
    return padded_number(int(std::lround(*v)));
}

bool site_owns(const ImportListRow& site, const ImportListRow& freq) {
    // One missing key on either side is enough to fall back to names; the frequency row then has
    // to carry the site name in cell 1.
    if (site.key.isEmpty() || freq.key.isEmpty()) return freq.cell(1) == site.cell(site_name);
    return freq.key.startsWith(site.key + QLatin1Char('d'));
}

QList<SiteFreq> chosen_site_freqs(const ImportInput& in, SiteFreqMode mode,
                                  const ImportListRow* site) {
    QList<SiteFreq> out;
    for (const ImportListRow& row : in.list(ImportListId::SiteFreqs)) {
        // The limit counts frequencies taken, not rows read. Without a site, all sites share the
        // one limit of 100.
        if (out.size() >= kSiteFreqLimit) break;
        if (!row.checked || (site && !site_owns(*site, row))) continue;
        const QString freq = fixed_frequency(row.cell(site_freq));
        if (leading_number(freq) == 0) continue;
        if (mode == SiteFreqMode::ControlChannels && !cc_takes(row, in)) continue;
        out << SiteFreq{freq, row.cell(site_lcn)};
    }
    return out;
}

int create_site330s(Document& doc, const ImportInput& in, int system) {
    if (system < 0 || system >= kFamilySystems) return 0;
    // Emptied before writing, so a shorter list than last time leaves no old entries behind its
    // end.
    doc.site_freq_table.clear_first(system);
    const SiteFreqMode mode = site_freq_mode(
        in, {QStringLiteral("EDACS"), QStringLiteral("LTR"), QStringLiteral("NXDN")});
    const bool lcns = lcn_type(in);
    const QList<SiteFreq> freqs = chosen_site_freqs(in, mode);
    for (int i = 0; i < freqs.size(); ++i) {
        doc.site_freq_table.set({system, i + 1, 1}, freqs[i].freq);
        // Systems count from 0 but entries from 1, so freqs[0] becomes entry 1. Control-channel
        // mode leaves field 3 as the clearing left it.
        if (mode == SiteFreqMode::Plain)
            doc.site_freq_table.set({system, i + 1, 3}, lcns ? lcn_text(freqs[i].lcn) : QString());
    }
    return int(freqs.size());
}

} // namespace qurel::rrimport
