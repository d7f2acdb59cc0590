/*
 * Converts between the stored search settings, where flags are digits in a text and options are
 * bits in 16-bit words, and the cells, boxes and lists that the editor shows. vul_marine unpacks
 * the tables into a SearchEditorState; bewaar_data packs such a state back through the three store
 * helpers and compares the result with a copy taken beforehand. Both directions use flag_bits,
 * kGroupWords and kOptionBits, so a change there moves loading and storing together. Load and
 * store must get the same model, because it decides what a marine flag digit means.
 */
#include "tools/searcheditor/search_mapping.h"

#include "core/freq_check.h"
#include "core/text_clean.h"
#include "model/model_state.h"

#include <algorithm>

namespace qurel::tools {

namespace {

constexpr int kWordBits = 8; // only the low byte of a word carries boxes
constexpr int kNoBox = -1;
constexpr int kModeMask = 3;
constexpr std::array<int, kSearchOptions> kOptionBits{4, 8, 32, 64};

// The bit values of the "Attenuator", "Delay" and "Lock Out" columns in a flag digit.
std::array<int, kFlagColumns> flag_bits(ServiceTable table, qint16 model) {
    // On model 100 a marine digit 1 means "Lock Out" and "Attenuator" has no bit: its cell never
    // loads as "On" and adds 0 when stored. Elsewhere a digit 5 is 1 + 4, "Attenuator" and "Lock
    // Out".
    if (table == ServiceTable::Marine && model == 100) return {0, 2, 1};
    return {1, 2, 4};
}

// The flag text of each table, by ServiceTable.
constexpr QString SearchSettings::*kFlagTexts[kServiceTables] = {
    &SearchSettings::marine_flags, &SearchSettings::cb_flags, &SearchSettings::frs_flags};

int digit_value(const QString& text, int i) {
    // A text shorter than its channel table, or a character that is no digit, reads as 0, so such
    // a channel loads with no flag set.
    if (i >= text.size()) return 0;
    const QChar c = text[i];
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : 0;
}

// A word of the group table: which field holds it, and the box of each bit value 1 to 128.
enum class WordField {
    Groups,    // sr_masks: search_groups 0..2, stalker_groups at 3 and 4
    Attenuator // sr_extra: group_att 0..2
};
struct GroupWord {
    WordField field;
    int index;
    std::array<int, kWordBits> boxes;
};
// kNoBox marks a bit without a check box, which storing leaves as it was. Box 17, for example, is
// bit value 2 of sr_masks[2] in the groups and bit value 2 of sr_extra[2] in the attenuators.
constexpr GroupWord kGroupWords[] = {
    {WordField::Groups, 3, {40, 41, 42, 43, 44, 45, 46, 47}},
    {WordField::Groups, 4, {48, 49, 50, 51, 52, 53, 54, kNoBox}},
    {WordField::Attenuator, 0, {kNoBox, 0, 1, 2, 3, 4, kNoBox, kNoBox}},
    {WordField::Attenuator, 1, {kNoBox, 10, 11, 12, 13, kNoBox, kNoBox, kNoBox}},
    {WordField::Attenuator, 2, {kNoBox, 17, 18, 19, 20, 21, 22, 23}},
    {WordField::Groups, 0, {kNoBox, 0, 1, 2, 3, 4, kNoBox, kNoBox}},
    {WordField::Groups, 1, {kNoBox, 10, 11, 12, 13, kNoBox, kNoBox, kNoBox}},
    {WordField::Groups, 2, {kNoBox, 17, 18, 19, 20, 21, 22, 23}},
};

// The settings type is deduced, so loading gets a const word and storing a writable one from the
// same lookup.
template <typename Settings> auto& word_of(Settings& s, const GroupWord& w) {
    return w.field == WordField::Attenuator ? s.sr_extra[size_t(w.index)]
                                            : s.sr_masks[size_t(w.index)];
}

template <typename State> auto& box_of(State& st, const GroupWord& w, int box) {
    return w.field == WordField::Attenuator ? st.att[size_t(box)] : st.groups[size_t(box)];
}

// The word with the bits of `carried` replaced by those of `value`.
qint16 merged(qint16 word, int carried, int value) {
    // With carried 62 (bits 2 to 32), word 193 and value 6, the bits 193 stay and 6 is added: 199.
    // The high byte survives too, as carried never reaches above 128.
    return qint16((word & ~carried) | (value & carried));
}

// Must cover every field that bewaar_data writes; a field left out here would change without being
// reported.
bool same_tables(const SearchTables& a, const SearchTables& b) {
    const SearchSettings& x = a.search_settings;
    const SearchSettings& y = b.search_settings;
    if (x.marine_flags != y.marine_flags || x.cb_flags != y.cb_flags ||
        x.frs_flags != y.frs_flags || x.sr_flags != y.sr_flags || x.sr_masks != y.sr_masks ||
        x.sr_extra != y.sr_extra || x.limit_low != y.limit_low || x.limit_high != y.limit_high ||
        x.limit_name != y.limit_name || a.lockout_counts != b.lockout_counts)
        return false;
    for (int list = 0; list < kLockoutLists; ++list)
        for (int entry = 0; entry < kLockoutEntries; ++entry)
            if (a.lockout_lists.at(list, entry) != b.lockout_lists.at(list, entry)) return false;
    return true;
}

void store_flags(const SearchEditorState& st, SearchSettings& s, qint16 model) {
    for (ServiceTable table : kAllServiceTables) {
        const auto bits = flag_bits(table, model);
        QString& text = s.*kFlagTexts[size_t(table)];
        const auto& rows = st.flags[size_t(table)];
        // The stored text keeps its length: channels past its end are not stored, and characters
        // past the last row stay as they are.
        for (int i = 0; i < int(rows.size()) && i < text.size(); ++i) {
            int d = 0;
            // The bits of a table differ, so the sum is at most 7 and stays one digit. "Delay" and
            // "Lock Out" give 2 + 4 = 6, or 2 + 1 = 3 for marine on model 100.
            for (int c = 0; c < kFlagColumns; ++c)
                if (rows[size_t(i)][size_t(c)] == kFlagOn) d += bits[size_t(c)];
            text[i] = QChar(u'0' + d);
        }
    }
}

void store_words(const SearchEditorState& st, SearchSettings& s) {
    for (const GroupWord& w : kGroupWords) {
        int carried = 0;
        int value = 0;
        for (int b = 0; b < kWordBits; ++b) {
            const int box = w.boxes[size_t(b)];
            if (box == kNoBox) continue;
            carried |= 1 << b;
            if (box_of(st, w, box)) value |= 1 << b;
        }
        qint16& word = word_of(s, w);
        word = merged(word, carried, value);
    }
    for (int k = 0; k < kOptionSearches; ++k) {
        // Mode and options share one word: mode 2 with "Attenuator" (4) and "Scan Down" (32) gives
        // 38. The carried bits add up to 111, so 16, 128 and the high byte are kept.
        int carried = kModeMask;
        int value = std::clamp(st.mode[size_t(k)], 0, kModeMask);
        for (int o = 0; o < kSearchOptions; ++o) {
            carried |= kOptionBits[size_t(o)];
            if (st.options[size_t(kOptionBoxIndex[size_t(k)][size_t(o)])])
                value |= kOptionBits[size_t(o)];
        }
        qint16& word = s.sr_flags[size_t(k)];
        word = merged(word, carried, value);
    }
}

void store_lockouts(const SearchEditorState& st, SearchTables& t) {
    for (int list = 0; list < kEditorLockoutLists; ++list) {
        QStringList entries = st.lockouts[size_t(list)];
        // Sorting comes before the cut to kEditorLockoutEntries, so when a list is too long the
        // last entries in text order are dropped.
        entries.sort();
        const int n = std::min(int(entries.size()), kEditorLockoutEntries);
        // Runs over all slots of the list, not just n, so that entries left from a longer list are
        // emptied.
        for (int entry = 0; entry < kLockoutEntries; ++entry)
            t.lockout_lists.set(list, entry, entry < n ? entries[entry] : QString());
        t.lockout_counts[size_t(list)] = qint16(n);
    }
}

} // namespace

SearchEditorState vul_marine(const SearchTables& t, qint16 model) {
    const SearchSettings& s = t.search_settings;
    SearchEditorState st;
    st.start = s.limit_low;
    st.stop = s.limit_high;
    st.tag = s.limit_name;
    for (int list = 0; list < kEditorLockoutLists; ++list) {
        QStringList& lines = st.lockouts[size_t(list)];
        for (int entry = 0; entry < kEditorLockoutEntries; ++entry)
            if (const QString e = t.lockout_lists.at(list, entry); !e.isEmpty()) lines << e;
        // The same text order as in store_lockouts, so a list without edits goes back in the order
        // shown.
        lines.sort();
    }
    for (ServiceTable table : kAllServiceTables) {
        const auto bits = flag_bits(table, model);
        const QString& text = s.*kFlagTexts[size_t(table)];
        auto& rows = st.flags[size_t(table)];
        // Sized by the channel table and not by the stored text, so each grid row has its flags
        // even when the text is short.
        rows.resize(service_rows(table).size());
        for (int i = 0; i < int(rows.size()); ++i)
            for (int c = 0; c < kFlagColumns; ++c)
                if (digit_value(text, i) & bits[size_t(c)]) rows[size_t(i)][size_t(c)] = kFlagOn;
    }
    for (const GroupWord& w : kGroupWords) {
        const qint16 word = word_of(s, w);
        for (int b = 0; b < kWordBits; ++b)
            if (const int box = w.boxes[size_t(b)]; box != kNoBox)
                box_of(st, w, box) = (word & (1 << b)) != 0;
    }
    for (int k = 0; k < kOptionSearches; ++k) {
        const qint16 word = s.sr_flags[size_t(k)];
        st.mode[size_t(k)] = word & kModeMask;
        for (int o = 0; o < kSearchOptions; ++o)
            st.options[size_t(kOptionBoxIndex[size_t(k)][size_t(o)])] =
                (word & kOptionBits[size_t(o)]) != 0;
    }
    return st;
}

bool bewaar_data(const SearchEditorState& st, SearchTables& t, qint16 model) {
    // The copy has to be taken before the first store. The result rests on comparing contents, so
    // closing a gap in a stored list counts as a change even if the user edited nothing.
    const SearchTables before = t;
    SearchSettings& s = t.search_settings;
    store_lockouts(st, t);
    if (st.start != s.limit_low) {
        QString start = st.start;
        s.limit_low = check_freq(start);
    }
    if (st.stop != s.limit_high) {
        QString stop = st.stop;
        s.limit_high = check_freq(stop);
    }
    if (st.tag != s.limit_name) s.limit_name = clean_text(st.tag);
    store_flags(st, s, model);
    store_words(st, s);
    return !same_tables(before, t);
}

} // namespace qurel::tools
