/*
 * Places ticked site frequencies into one bank's channel memory in a single pass over the rows.
 * The system type, band mark and control-channel options settle beforehand which of three
 * placements the pass uses: control channels into free slots, rows by channel number, or rows into
 * free slots in list order. Placement goes through RecordWriter, and the result tells what became
 * of the rows. The caller's index carries the running count through the pass.
 */
#include "rrimport/site250_builder.h"

#include "core/lenient_number.h"
#include "core/model_profile.h"
#include "document/document.h"
#include "rrimport/import_text.h"
#include "rrimport/memory_slots.h"

#include <QSet>
#include <cmath>

namespace qurel::rrimport {

namespace {

constexpr qint16 kEditionFlags = 1433;  // also writes the two edition flags
constexpr qint16 kEditionNoKind = 1008; // no channel kind on channel-number slots
constexpr double kLcnCeiling = 1e6;     // beyond any bank

bool is_control(const ImportListRow& r) {
    return r.cell(site_use) == u"d" || r.cell(site_use) == u"a";
}

// A whole channel number of at least 1, or 0.
int valid_lcn(const QString& text) {
    const std::optional<double> v = convert_number(text);
    // The ceiling is tested before the cast, so the value fits an int. 12 passes, while 0, 2.5 and
    // 2000000 give 0.
    if (!v || *v < 1 || *v != std::floor(*v) || *v > kLcnCeiling) return 0;
    return int(*v);
}

struct RecordWriter {
    Document& doc;
    int bank;
    qint16 edition;

    // The record of one site frequency; false when the slot is outside the table.
    bool write(int slot, const QString& freq, bool kind) {
        // The frequency goes first: its failure ends the record before any other field is touched.
        if (!doc.mem_channels.set({bank, slot, mem_freq}, import_text(freq))) return false;
        doc.mem_channels.set({bank, slot, mem_tag}, QString());
        doc.mem_channels.set({bank, slot, mem_flag}, QStringLiteral("1"));
        if (kind) doc.mem_channel_codes.set({bank, slot, mem_channel_kind}, QStringLiteral("7"));
        if (edition == kEditionFlags) {
            doc.mem_channels.set({bank, slot, mem_flag_1433}, QStringLiteral("1"));
            doc.mem_channel_codes.set({bank, slot, mem_tone_code}, QStringLiteral("1"));
        }
        return true;
    }
};

} // namespace

Site250Result create_site250(Document& doc, const ImportInput& in, int& site_freq_index) {
    Site250Result result;
    const QString type = in.system_type.toUpper();
    const bool lcn_type = type == u"EDACS" || type == u"LTR";
    const bool banded = in.panel.band_mark == u"UHF" || in.panel.band_mark == u"VHF";
    const auto& rows = in.list(ImportListId::SiteFreqs);
    const bool any_cc = std::any_of(rows.begin(), rows.end(), [](const ImportListRow& r) {
        return r.checked && is_control(r);
    });
    const auto& opt = in.cc_options;
    // The primary option is enough by itself, while the alternate one needs at least one ticked
    // "d" or "a" row. EDACS, LTR and the UHF and VHF marks rule this placement out.
    result.control_channels =
        (opt[cc_primary] || (opt[cc_alternate] && any_cc)) && !lcn_type && !banded;
    const bool stored = memory_bank(doc.mem_channels, in.bank);
    result.no_memory = !stored;
    const qint16 edition = model_profile().modelnumber2;
    RecordWriter w{doc, in.bank, edition};
    QSet<int> lcns;
    int& i = site_freq_index;
    // Kept apart from i, which counts rows in that placement: with slots 1 and 2 taken, the first
    // row has i = 1 but goes to slot 3.
    int slot = 0; // the last slot a row of the running placement took
    const auto count = [&result](bool placed) { ++(placed ? result.written : result.dropped); };
    for (const ImportListRow& row : rows) {
        if (!row.checked) continue;
        const QString freq = row.cell(site_freq);
        if (result.control_channels) {
            const QString use = row.cell(site_use);
            if (!((use == u"d" && opt[cc_primary]) || (use == u"a" && opt[cc_alternate]))) continue;
            if (i >= kSiteSlotsUsed) {
                ++result.dropped;
                continue;
            }
            // Here i is a slot, and the search resumes after the last one taken. For a bank
            // outside the table the slots read as free, so i still advances by one a row.
            i = next_free_slot(doc.mem_channels, in.bank, i, kSiteRowsCounted);
        } else {
            // Row 49 brings i to 49 and passes; row 50 brings it to 50 and is dropped. From 100 on
            // the counter stands still.
            if (i >= kSiteRowsCounted || ++i >= kSiteSlotsUsed) {
                ++result.dropped;
                continue;
            }
        }
        // Comes after the counting above, so i and dropped move even when nothing can be stored.
        if (!stored) continue;
        if (result.control_channels) {
            count(w.write(i, freq, true));
            continue;
        }
        if (!lcn_type) {
            slot = next_free_slot(doc.mem_channels, in.bank, slot, kSiteSlotsUsed - 1);
            // A full range makes the search return 50 or more, and the comparison then skips the
            // write and counts the row as dropped.
            count(slot < kSiteSlotsUsed && w.write(slot, freq, true));
            continue;
        }
        const QString lcn_text = row.cell(site_lcn);
        // A number beyond the bank passes slot_takes, since slots outside the table read as free;
        // it is the failed write that reports it.
        const int lcn = valid_lcn(lcn_text);
        if (lcn == 0)
            ++result.no_lcn;
        else if (lcns.contains(lcn))
            result.lcns_repeated << lcn_text;
        else if (!slot_takes(doc.mem_channels, in.bank, lcn, freq) ||
                 !w.write(lcn, freq, edition != kEditionNoKind))
            result.lcns_not_placed << lcn_text;
        else {
            // Recorded after a successful write, so a number refused for one frequency can still
            // be taken by a later row whose frequency the slot already holds.
            lcns.insert(lcn);
            ++result.written;
        }
    }
    return result;
}

} // namespace qurel::rrimport
