/*
 * Copies the ticked rows of the conventional list into free slots of one bank's channel memory.
 * The public builders differ just in the TableVariant they hand to table_import, which searches
 * the slots, writes the fields and may have the bank named. The input is changed on the way: its
 * name text is shortened and an empty start box may be filled. tone_code250 turns a tone text into
 * the number stored beside the channel.
 */
#include "rrimport/conv250_builders.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/text_clean.h"
#include "document/document.h"
#include "model/tone_tables.h"
#include "rrimport/import_text.h"
#include "rrimport/memory_slots.h"
#include "rrimport/trunk250_builder.h"

namespace qurel::rrimport {

namespace {

constexpr int kCtcssCoded = 38;  // ctcss_list entries 1..38
constexpr int kDcsCoded = 104;   // dcs_list entries 0..103
// Follows on from the CTCSS codes 1..38, so the two ranges do not overlap; DCS codes run from 39
// to 142.
constexpr int kDcsCodeBase = 39; // DCS entry k has code 39 + k
constexpr int kPlainTagLength = 16;
constexpr int kLastSlot83 = 20;

// Where the slot search starts.
enum class FirstSlot {
    AfterStart, // after the value of "Starting at channel:"
    One,        // at slot 1, the box not read
    AtStart     // at the value of the box, "1" when empty
};

struct TableVariant {
    FirstSlot first;
    int last_slot;     // 0: the bank's last slot
    bool tag_options;  // short tag and upper case as chosen; else the description
    bool tone_code;    // field 8
    bool channel_kind; // field 12
    bool names_bank;
};
constexpr TableVariant kVariant250{FirstSlot::AfterStart, 0, true, true, true, true};
constexpr TableVariant kVariant83{FirstSlot::One, kLastSlot83, false, false, false, false};
constexpr TableVariant kVariant433{FirstSlot::AtStart, 0, false, false, true, true};

int box_value(const QString& text) {
    // A value that does not fit 16 bits counts as 0, and so does a negative one.
    return std::max<int>(0, to_int16(round_half_even(leading_number(text))).value_or(0));
}

// The slot the search starts after.
int start_after(ImportInput& in, FirstSlot first) {
    switch (first) {
    case FirstSlot::AfterStart:
        return box_value(in.start_text);
    case FirstSlot::One:
        return 0;
    case FirstSlot::AtStart:
        if (in.start_text.isEmpty()) in.start_text = QStringLiteral("1");
        // One less than the box, because the search begins after the returned slot: "5" gives 4
        // and slot 5 is the first one looked at.
        return box_value(in.start_text) - 1;
    }
    return 0;
}

// The description (without blanks when longer than 16 and remove_spaces is on), cut to 16.
QString description_tag(const ImportListRow& row, const ImportInput& in) {
    QString tag = import_text(row.cell(conv_description));
    if (in.remove_spaces && tag.size() > kPlainTagLength) tag.remove(u' ');
    // A smaller alpha_len tightens the limit: with 12 the tag is cut to 12. A negative one is
    // raised to 0, since left() would otherwise return the whole text.
    return tag.left(std::min<int>(kPlainTagLength, std::max<int>(0, state().alpha_len)));
}

// Drops controls, the blank, punctuation up to "-", and the letters from "G" on. Digits, "." and
// "A" to "F" stay.
bool dropped_from_tone(QChar c) {
    const int code = cp1252_code(c);
    return (code >= 1 && code <= 45) || (code >= 71 && code <= 128);
}

TableImportResult table_import(Document& doc, ImportInput& in, const TableVariant& v) {
    TableImportResult result;
    const auto& rows = in.list(ImportListId::ConvFreqs);
    result.ticked = lv_any_checked(rows);
    in.name_text = in.name_text.left(kPlainTagLength);
    const int b = in.bank;
    Text3& mem = doc.mem_channels;
    // Without a memory for the bank no channel is written and the bank is not renamed; no_memory
    // is reported just for a bank number of 0 or more.
    if (!memory_bank(mem, b)) {
        result.no_memory = b >= 0;
        return result;
    }
    const int bank_last = last_memory_slot(mem);
    const int last = v.last_slot > 0 ? std::min(v.last_slot, bank_last) : bank_last;
    int c = start_after(in, v.first);
    for (const ImportListRow& row : rows) {
        if (!row.checked) continue;
        // c carries over from row to row, so the slots are filled in rising order. At the last
        // slot the search is skipped: with last 20 and c 20 the result is 21, which means full.
        c = c >= last ? last + 1 : next_free_slot(mem, b, c, last);
        if (c > last) {
            result.bank_full = true;
            break;
        }
        mem.set({b, c, mem_tag}, v.tag_options ? import_tag(row, in) : description_tag(row, in));
        mem.set({b, c, mem_freq}, import_text(row.cell(conv_freq)));
        if (v.channel_kind)
            doc.mem_channel_codes.set({b, c, mem_channel_kind}, QStringLiteral("7"));
        if (v.tone_code)
            doc.mem_channel_codes.set({b, c, mem_tone_code}, tone_code250(row.cell(conv_tone)));
        ++result.written;
    }
    if (v.names_bank) result.renamed = banknames250(doc, in);
    return result;
}

} // namespace

TableImportResult maak_detemp250(Document& doc, ImportInput& in) {
    return table_import(doc, in, kVariant250);
}

TableImportResult maak_detemp83(Document& doc, ImportInput& in) {
    return table_import(doc, in, kVariant83);
}

TableImportResult maak_detemp433(Document& doc, ImportInput& in) {
    return table_import(doc, in, kVariant433);
}

QString tone_code250(const QString& subtone) {
    if (subtone.contains(QStringLiteral(" NAC"))) return QString();
    QString s = subtone;
    s.remove(QStringLiteral(" PL"));
    // " PL" does not occur inside " DPL", so this needs its own step. The filter below would keep
    // the "D" and "023 DPL" would end as "023D".
    s.remove(QStringLiteral(" DPL"));
    s.removeIf(dropped_from_tone);
    // "CSQ" is down to "C" by now, which has no number and so gets no code.
    if (s.isEmpty() || leading_number(s) == 0) return QString();
    const qint16 model = state().modelnumber;
    const auto& ctcss = ctcss_list(model);
    const auto& dcs = dcs_list(model);
    QString code;
    // The texts must match exactly. Neither loop stops at a hit, so a later entry wins and a DCS
    // match replaces a CTCSS one; DCS entry 2 gives 41.
    for (int k = 1; k <= kCtcssCoded; ++k)
        if (ctcss[std::size_t(k)] == s) code = QString::number(k);
    for (int k = 0; k < kDcsCoded; ++k)
        if (dcs[std::size_t(k)] == s) code = QString::number(kDcsCodeBase + k);
    return code;
}

} // namespace qurel::rrimport
