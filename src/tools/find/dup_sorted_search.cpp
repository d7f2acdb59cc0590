/*
 * Finds duplicate frequencies by sorting: each filled row becomes a text of its formatted
 * frequency, with the subtone appended on request, and equal texts end up next to each other.
 * Neighbours that match go into the emptied hit list, which is then rebuilt in order of frequency,
 * bank and row. The work list and the hits refer to rows by bank and row number, so the grids must
 * not change during the search.
 */
#include "tools/find/dup_sorted_search.h"

#include "core/freq_format.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "model/model_state.h"
#include "tools/find/hit_list.h"
#include "tools/find/hit_rows.h"

#include <algorithm>

namespace qurel::tools {

namespace {

constexpr int kFreqCol = 1;
constexpr int kAlphaCol = 2;
constexpr qint16 kFreqDigits = 8;
constexpr qint16 kFreqPoint = 5;
constexpr int kFreqChars = 9;
// Bank 2, row 15 gives 9002015. Bank and row stay distinct only while rows are below 1000: row
// 1000 of bank 2 would give the number of bank 3, row 0.
constexpr int kSortBase = 9000000; // "Key:" ends in 9000000 + bank * 1000 + row
constexpr int kSortBankFactor = 1000;

// Where a row's subtone stands: the tone column, and on the models whose tone cell may
// name the code's kind, the "TSQL" and "DTCS" columns it then points to.
struct ToneColumns {
    int tone = -1;
    int tsql = -1;
    int dtcs = -1;
};

bool names_code_kind(qint16 model) {
    static const qint16 models[] = {1005, 1006, 1020, 1500};
    return std::find(std::begin(models), std::end(models), model) != std::end(models);
}

// The columns are looked up in the grid of bank 0 and used for all banks, so the grids must share
// one column layout. Without that grid they stay -1 and subtones read as empty.
ToneColumns tone_columns(Document& doc) {
    ToneColumns out;
    Grid* g = doc.convgrid(0);
    if (!g) return out;
    if (names_code_kind(state().modelnumber)) {
        out.tone = g_get_colnum(g, QStringLiteral("Tone"));
        out.tsql = g_get_colnum(g, QStringLiteral("TSQL"));
        out.dtcs = g_get_colnum(g, QStringLiteral("DTCS"));
    } else {
        out.tone = g_get_colnum(g, model_state().tone_caption);
    }
    return out;
}

// A missing column reads as empty text.
QString cell(const Grid* g, int row, int col) {
    return g->contains(row, col) && col > 0 ? g->text(row, col) : QString();
}

QString subtone(const Grid* g, int row, const ToneColumns& cols) {
    const QString tone = cell(g, row, cols.tone);
    // A tone cell holding "DTCS" sends the lookup to the DTCS column. Where the two extra columns
    // were not looked up they are -1, and the cell's own text is returned.
    if (cols.tsql > 0 && tone == QLatin1String("TSQL")) return cell(g, row, cols.tsql);
    if (cols.dtcs > 0 && tone == QLatin1String("DTCS")) return cell(g, row, cols.dtcs);
    return tone;
}

struct Entry {
    QString text;
    int bank;
    int row;
};

} // namespace

void find_dup_sorted(Document& doc, HitList& list, BankScope scope, bool with_tone) {
    BusyPointer busy;
    const auto [first, last] = bank_range(doc, scope);
    const ToneColumns cols = tone_columns(doc);
    list.clear();

    std::vector<Entry> work;
    for (int b = first; b <= last; ++b) {
        const Grid* g = doc.convgrid(b);
        if (!g || g->cols() <= kFreqCol) continue;
        for (int r = 1; r < g->rows(); ++r) {
            QString f = g->text(r, kFreqCol);
            if (f.isEmpty()) continue;
            // Rewrites f in place, so that the comparison below works on formatted text and not on
            // the text as typed.
            format_freq(f, kFreqDigits, kFreqPoint);
            if (with_tone) {
                const QString s = subtone(g, r, cols);
                // When subtones count, a row without one takes no part.
                if (s.isEmpty()) continue;
                f += QLatin1Char('-') + s;
            }
            work.push_back({f, b, r});
        }
    }
    // Equal texts keep their scan order, so matches are added by ascending bank and row.
    std::stable_sort(work.begin(), work.end(),
                     [](const Entry& a, const Entry& b) { return a.text < b.text; });

    struct Sorted {
        QString freq;
        int bank;
        int row;
        size_t hit;
    };
    std::vector<Sorted> order;
    auto add = [&](const Entry& e) {
        const QString key = make_hit_key(HitKind::Channel, e.row, false, e.bank);
        Hit* h = list.add(key, QString());
        if (!h) return;
        const Grid* g = doc.convgrid(e.bank);
        // Cuts off an appended subtone: "145.50000-100.0" leaves "145.50000".
        const QString freq = e.text.left(kFreqChars);
        h->at(HitColumn::Data) = freq;
        h->at(HitColumn::Subtone) = subtone(g, e.row, cols);
        h->at(HitColumn::AlphaTag) = cell(g, e.row, kAlphaCol);
        h->at(HitColumn::Bank) = hit_bank_text(doc, e.bank, state().bank_offset);
        h->at(HitColumn::Channel) = QString::number(e.row - 1 + state().chan_base);
        h->at(HitColumn::Key) =
            freq + QString::number(kSortBase + e.bank * kSortBankFactor + e.row);
        h->row_data = g->text(e.row, kFreqCol);
        h->group = e.text;
        // Remembers the hit's position, taken as the last in the list: with a count of 5 after
        // adding, that is 4.
        order.push_back({freq, e.bank, e.row, size_t(list.count() - 1)});
    };
    for (size_t i = 0; i + 1 < work.size(); ++i) {
        // In a run of three equal texts the middle row is offered twice under the same key; the
        // null check in add() keeps a refused hit out of order.
        if (work[i].text != work[i + 1].text) continue;
        add(work[i]);
        add(work[i + 1]);
    }

    // Ordered by frequency, bank and row, kept as separate numbers.
    std::sort(order.begin(), order.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.freq, a.bank, a.row) < std::tie(b.freq, b.bank, b.row);
    });
    HitList sorted;
    for (const Sorted& s : order) {
        // Refers into the old list, which must stay whole until each hit has been copied; only
        // then is it replaced.
        const Hit& from = list.item(int(s.hit));
        Hit* to = sorted.add(from.key, from.text);
        if (to) *to = from;
    }
    list = std::move(sorted);
    beep();
}

} // namespace qurel::tools
