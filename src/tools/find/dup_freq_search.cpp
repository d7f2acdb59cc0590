/*
 * Reads the filled channels of a bank range into one vector, groups them by the number their
 * frequency begins with, and adds each group of two or more to the hit list, the first channel in
 * scan order leading. A set of texts already listed, filled from the list at the start and
 * extended with each added hit, keeps later members of a group from leading it again.
 */
#include "tools/find/dup_freq_search.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "tools/find/hit_list.h"
#include "tools/find/hit_rows.h"

#include <QHash>

namespace qurel::tools {

namespace {

constexpr int kFreqCol = 1;
const QString kFrequency = QStringLiteral("Frequency");
const QString kSearchTone = QStringLiteral("Search");

struct Channel {
    int bank;
    int row;
    QString freq;
    QString tone;
    double value;
};

// The filled channels of the range in scan order (banks, then rows, ascending).
std::vector<Channel> read_channels(Document& doc, int first, int last) {
    std::vector<Channel> out;
    const QString& tone_caption = model_state().tone_caption;
    for (int b = first; b <= last; ++b) {
        Grid* g = doc.convgrid(b);
        if (!g || g->cols() <= kFreqCol) continue;
        for (int r = 1; r < g->rows(); ++r) {
            const QString& f = g->text(r, kFreqCol);
            if (f.isEmpty()) continue;
            out.push_back({b, r, f, g_get_data(g, r, tone_caption), leading_number(f)});
        }
    }
    return out;
}

// The separator keeps two different pairs from joining into one text: "145.5" with "100" and
// "145.51" with "00" would both read "145.5100" without it.
QString listed_text(const QString& data, const QString& tone, FreqMatch kind) {
    return kind == FreqMatch::ValueAndSubtone ? data + QChar(0x1f) + tone : data;
}

class Search {
public:
    Search(Document& doc, HitList& list, FreqMatch kind) : doc_(doc), list_(list), kind_(kind) {
        for (const Hit& h : list.items())
            listed_.insert(listed_text(h.at(HitColumn::Data), h.at(HitColumn::Subtone), kind));
    }

    void run(const std::vector<Channel>& channels) {
        QHash<double, std::vector<size_t>> by_value;
        // Indexes go in ascending, so a group is listed in scan order. Values compare as numbers:
        // "145.5" and "145.500" share a group although their texts differ.
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].value > 0) by_value[channels[i].value].push_back(i);
        for (size_t i = 0; i < channels.size(); ++i) {
            const Channel& head = channels[i];
            if (kind_ == FreqMatch::ValueAndSubtone && head.tone.isEmpty()) continue;
            // With "145.5" in rows 3, 7 and 9 of a bank, row 3 leads and adds the other two; rows
            // 7 and 9 then find their text listed and stop here. The test is made for the head
            // only, not for the partners below.
            if (listed_.contains(listed_text(head.freq, head.tone, kind_))) continue;
            if (head.value <= 0) continue;
            if (kind_ == FreqMatch::ValueAndSubtone && head.tone == kSearchTone) continue;
            bool head_listed = false;
            for (size_t j : by_value.value(head.value)) {
                if (j == i) continue;
                const Channel& other = channels[j];
                if (kind_ == FreqMatch::ValueAndSubtone && other.tone != head.tone) continue;
                // The head waits for its first partner, so a channel without one never reaches the
                // list.
                if (!head_listed) add(head, false, head.tone);
                head_listed = true;
                add(other, true, head.tone);
            }
        }
    }

private:
    void add(const Channel& c, bool duplicate, const QString& head_tone) {
        const bool with_tone = kind_ == FreqMatch::ValueAndSubtone;
        // Without subtones the text is the count before adding, so the first hit of an empty list
        // gets "0".
        const QString text = with_tone ? QString() : QString::number(list_.count());
        Hit* h = list_.add(make_hit_key(HitKind::Channel, c.row, duplicate, c.bank), text);
        // A hit the list does not take is not recorded as listed either.
        if (!h) return;
        Grid* g = doc_.convgrid(c.bank);
        h->at(HitColumn::Data) =
            with_tone && !duplicate ? c.freq : g_get_data(g, c.row, kFrequency);
        h->at(HitColumn::Subtone) = with_tone ? head_tone : c.tone;
        h->at(HitColumn::AlphaTag) = g_get_data(g, c.row, model_state().alpha_caption);
        h->at(HitColumn::Bank) = hit_bank_text(doc_, c.bank, state().chan_offset);
        h->at(HitColumn::Channel) = hit_channel_text(c.bank, c.row);
        h->row_data = c.freq;
        // Records the texts as the hit shows them, the same two columns the constructor reads from
        // earlier hits.
        listed_.insert(listed_text(h->at(HitColumn::Data), h->at(HitColumn::Subtone), kind_));
    }

    Document& doc_;
    HitList& list_;
    FreqMatch kind_;
    QSet<QString> listed_;
};

} // namespace

void find_dup_freq(Document& doc, HitList& list, FreqMatch kind, BankScope scope) {
    BusyPointer busy;
    engine_state().auto_redraw = kTrue;
    const BankRange banks = bank_range(doc, scope);
    Search(doc, list, kind).run(read_channels(doc, banks.first, banks.last));
    engine_state().auto_redraw = kTrue;
}

} // namespace qurel::tools
