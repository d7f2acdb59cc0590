/*
 * Fills the site-frequency slots of a trunk system in one of two ways. For Motorola and Project
 * 25, count_cc_500 has to run first, because create_site500 then copies from the list it leaves in
 * the shared import state. For EDACS and LTR the ticked rows are read directly and placed by LCN,
 * and those that find no slot are named in one message.
 */
#include "rrimport/site_builder_500.h"

#include "core/freq_format.h"
#include "core/lenient_number.h"
#include "core/services.h"
#include "document/document.h"

namespace qurel::rrimport {

namespace {

const QString kNoFrequency = QStringLiteral("0000.0000");

// The frequency of a site-frequency row as four integer digits, a point and four decimals.
QString slot_text(const ImportListRow& row) {
    QString text = row.cell(site_freq);
    return format_freq(text, 8, 5);
}

bool control_channel(const ImportListRow& row) {
    const QString use = row.cell(site_use);
    return use == u"d" || use == u"a";
}

// A slot counts as free when its stored text reads as zero, so both an empty slot and "0000.0000"
// can be filled.
bool slot_free(const Document& doc, int system, int slot) {
    return leading_number(doc.site_freq_table500.at({system, slot})) == 0;
}

// The counter moves on by 32 a system even past the end of the list. There value() gives an empty
// text, and the slot keeps what it had.
void copy_control_channels(Document& doc, TrunkImportState& state) {
    for (int slot = 1; slot <= kSlotsPerSystem; ++slot) {
        ++state.site_freq_count;
        const QString text = state.cc_list.value(state.site_freq_count);
        if (!text.isEmpty()) doc.site_freq_table500.set({state.cur_system, slot}, text);
    }
}

// The LCN of a row as a slot, or 0 when it is no whole number from 1 to 32.
int lcn_slot(const ImportListRow& row) {
    // "7" and " 7 " give slot 7, while "7.5", "33" and text give 0. The range is tested before the
    // conversion to int, so a huge number cannot overflow it.
    const std::optional<double> lcn = convert_number(row.cell(site_lcn).trimmed());
    if (!lcn || *lcn != std::floor(*lcn) || *lcn < 1 || *lcn > kSlotsPerSystem) return 0;
    return int(*lcn);
}

QStringList place_by_lcn(Document& doc, const ImportInput& in, TrunkImportState& state) {
    const int system = state.cur_system;
    QStringList not_placed;
    for (const ImportListRow& row : in.list(ImportListId::SiteFreqs)) {
        if (!row.checked) continue;
        const QString text = slot_text(row);
        if (text == kNoFrequency) continue;
        // Carries the LCN as the list has it, even when unusable, so the message can read
        // "0851.0125 (LCN 40)".
        const QString named = text + QStringLiteral(" (LCN ") + row.cell(site_lcn) + u')';
        if (state.site_freq_count >= kSlotsPerSystem) {
            not_placed << named;
            continue;
        }
        do
            ++state.site_freq_count;
        while (state.site_freq_count <= kSlotsPerSystem &&
               !slot_free(doc, system, state.site_freq_count));
        const int slot = lcn_slot(row);
        if (state.site_freq_count > kSlotsPerSystem || slot == 0 || !slot_free(doc, system, slot))
            not_placed << named;
        else
            doc.site_freq_table500.set({system, slot}, text);
    }
    return not_placed;
}

} // namespace

int count_cc_500(const ImportInput& in, TrunkImportState& state) {
    state.cc_list.clear();
    for (const ImportListRow& row : in.list(ImportListId::SiteFreqs)) {
        if (!row.checked || !control_channel(row)) continue;
        // Shaped before the duplicate test, so one frequency written in two ways is collected
        // once.
        const QString text = slot_text(row);
        if (text == kNoFrequency || state.cc_list.contains(text)) continue;
        if (state.cc_list.size() >= kCcListSize) break;
        state.cc_list << text;
    }
    return int(state.cc_list.size());
}

void create_site500(Document& doc, const ImportInput& in, TrunkImportState& state,
                    Prompter& prompter) {
    // Systems count from 1 here; a lower number means there is no system to fill, and nothing is
    // changed.
    if (state.cur_system < 1) return;
    const QString type = in.system_type.toUpper();
    if (type == u"MOTOROLA" || type == u"PROJECT 25") {
        copy_control_channels(doc, state);
        return;
    }
    if (type != u"EDACS" && type != u"LTR") return;
    const QStringList not_placed = place_by_lcn(doc, in, state);
    if (!not_placed.isEmpty())
        prompter.message(QString::fromLatin1(kLcnsNotPlaced) +
                         not_placed.join(QStringLiteral(", ")));
}

} // namespace qurel::rrimport
