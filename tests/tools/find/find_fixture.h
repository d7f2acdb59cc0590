// Shared set-up of the find tests: a model-100 document with a few groups of equal
// frequencies in banks 0, 1 and 3, and a subtone column for the with-subtone searches.
#pragma once

#include "../../document/document_fixture.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "tools/find/hit_list.h"

using namespace qurel::grid;
using namespace qurel::tools;

// Rows of the banks: {bank, row, frequency, alpha tag}.
struct FixtureRow {
    int bank;
    int row;
    const char* freq;
    const char* alpha;
};

inline void fill_find_document(Document& doc) {
    new_document(doc);
    static const FixtureRow rows[] = {
        {0, 1, "146.5200", "A"}, {0, 3, "146.52", "B"},  {0, 4, "0", "Z0"},
        {0, 5, "-5", "Z1"},      {0, 6, "abc", "Z2"},    {0, 7, "155.125", "C"},
        {1, 1, "155.1250", "D"}, {1, 2, "146.52", "E"},  {1, 4, "0", "Z3"},
        {3, 5, "162.55", "F"},   {3, 6, "162.550", "G"},
    };
    for (const FixtureRow& r : rows)
        set_row(doc.convgrid(r.bank), r.row, {r.freq, r.alpha});
    for (int b = 0; b < 4; ++b)
        doc.bank_names[size_t(b)] = QStringLiteral("Bank%1").arg(b);
}

// Gives every channel grid a subtone column (the last one, captioned "Tone") and fills bank
// 0 rows 10 to 15 with one frequency under two subtones, "Search" and none.
inline void add_subtone_rows(Document& doc) {
    model_state().tone_caption = QStringLiteral("Tone");
    for (int b = 0; b < doc.bank_grid_count(); ++b) {
        Grid* g = doc.convgrid(b);
        g->set_text(0, g->cols() - 1, QStringLiteral("Tone"));
    }
    Grid* g = doc.convgrid(0);
    const int tone = g->cols() - 1;
    const char* tones[] = {"67.0", "67.0", "88.5", "88.5", "Search", ""};
    const char* freqs[] = {"446.0", "446.0000", "446.0", "446", "446.0", "446.0"};
    for (int i = 0; i < 6; ++i) {
        set_row(g, 10 + i, {freqs[i], QStringLiteral("T%1").arg(i + 1)});
        g->set_text(10 + i, tone, tones[i]);
    }
}

// A hit as one line: key|#|data|subtone|alpha|bank|channel.
inline QString hit_line(const Hit& h) {
    QStringList parts{h.key, h.text};
    for (int i = 1; i <= 5; ++i)
        parts << h.sub[size_t(i)];
    return parts.join(QLatin1Char('|'));
}

inline QStringList hit_lines(const HitList& list) {
    QStringList out;
    for (const Hit& h : list.items())
        out << hit_line(h);
    return out;
}
