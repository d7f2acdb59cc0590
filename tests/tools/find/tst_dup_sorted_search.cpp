/*
 * Checks the duplicate search that returns its hits sorted by a text key, with or without the tone
 * codes. Every test adds three code columns to the shared find document and sets the model number,
 * which decides how a row's code is found. Unlike the plain frequency search, the expected hits
 * carry "*" throughout and no running number, so ticking the duplicates cannot go by the mark in
 * the key.
 */
#include "find_fixture.h"
#include "core/services.h"
#include "support/fakes.h"
#include "tools/find/dup_sorted_search.h"
#include "tools/find/hit_actions.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

namespace {

constexpr int kTone = 5, kTsql = 6, kDtcs = 7;

// Bank grids with "Tone", "TSQL" and "DTCS" columns after the model's own.
void add_code_columns(Document& doc) {
    // Eight columns, 0 to 7, so that kDtcs is the last one.
    for (int b = 0; b < doc.bank_grid_count(); ++b) {
        Grid* g = doc.convgrid(b);
        g->set_cols(kDtcs + 1);
        g->set_text(0, kTone, QStringLiteral("Tone"));
        g->set_text(0, kTsql, QStringLiteral("TSQL"));
        g->set_text(0, kDtcs, QStringLiteral("DTCS"));
    }
}

void set_tones(Grid* g, int row, const char* tone, const char* tsql, const char* dtcs) {
    g->set_text(row, kTone, QString::fromLatin1(tone));
    g->set_text(row, kTsql, QString::fromLatin1(tsql));
    g->set_text(row, kDtcs, QString::fromLatin1(dtcs));
}

} // namespace

class TestDupSortedSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelStart> start_;
    std::unique_ptr<Document> doc_;
    std::optional<FakeServices> fakes_;

private slots:
    void init() {
        start_ = std::make_unique<ModelStart>();
        doc_ = std::make_unique<Document>();
        fill_find_document(*doc_);
        add_code_columns(*doc_);
        // Fresh fakes for each test start the beep count anew.
        fakes_.emplace();
        state().modelnumber = 1005;
        state().bank_offset = 0;
    }
    void cleanup() {
        fakes_.reset();
        doc_.reset();
        start_.reset();
    }

    // Frequencies that are no numbers above 0 pair too in this search (0 with 0).
    void frequencies_only_sorted_by_key() {
        HitList list;
        // This earlier entry has to be gone afterwards: the search replaces the list's contents.
        list.add(QStringLiteral("old"), QString());
        find_dup_sorted(*doc_, list, BankScope::All, false);
        QCOMPARE(
            hit_lines(list),
            (QStringList{
                "c00004-*000||0000.0000||Z0|0 / Bank0|4", "c00004-*001||0000.0000||Z3|1 / Bank1|4",
                "c00001-*000||0146.5200||A|0 / Bank0|1", "c00003-*000||0146.5200||B|0 / Bank0|3",
                "c00002-*001||0146.5200||E|1 / Bank1|2", "c00007-*000||0155.1250||C|0 / Bank0|7",
                "c00001-*001||0155.1250||D|1 / Bank1|1", "c00005-*003||0162.5500||F|3 / Bank3|5",
                "c00006-*003||0162.5500||G|3 / Bank3|6"}));
        // The sort key is the padded frequency 0162.5500, a 9, bank 003 and row 005. With fixed
        // widths, text order is order by frequency, then bank, then row.
        QCOMPARE(list.item(7).at(HitColumn::Key), QStringLiteral("0162.55009003005"));
        QCOMPARE(fakes_->beeper->count, 1);
    }

    void codes_by_kind_and_groups_ticked() {
        Grid* g = doc_->convgrid(0);
        for (int r = 10; r <= 14; ++r)
            set_row(g, r, {"146.525", "T"});
        // The Tone cell names the column that holds the code: row 11 says DTCS, so it counts as
        // 023 in spite of its TSQL entry of 100.0. Row 14 has no code and gives no hit.
        set_tones(g, 10, "TSQL", "100.0", "");
        set_tones(g, 11, "DTCS", "100.0", "023");
        set_tones(g, 12, "TSQL", "100.0", "");
        set_tones(g, 13, "DTCS", "", "023");
        set_tones(g, 14, "", "", "");
        state().current_page = 0;
        HitList list;
        find_dup_sorted(*doc_, list, BankScope::Current, true);
        QCOMPARE(hit_lines(list), (QStringList{"c00010-*000||0146.5250|100.0|T|0 / Bank0|10",
                                               "c00011-*000||0146.5250|023|T|0 / Bank0|11",
                                               "c00012-*000||0146.5250|100.0|T|0 / Bank0|12",
                                               "c00013-*000||0146.5250|023|T|0 / Bank0|13"}));
        select_duplicate_hits(list);
        QList<bool> ticks;
        for (const Hit& h : list.items())
            ticks << h.checked;
        // The two code groups alternate in the list. Rows 10 and 11 are the first of theirs and
        // stay unticked; 12 and 13 repeat them.
        QCOMPARE(ticks, (QList<bool>{false, false, true, true}));
    }

    void other_model_reads_tone_caption() {
        state().modelnumber = 1030;
        // For this model the caption picks the code column: row 3 has an empty Tone cell and still
        // pairs with row 1 through 023.
        model_state().tone_caption = QStringLiteral("DTCS");
        Grid* g = doc_->convgrid(0);
        set_tones(g, 1, "TSQL", "", "023");
        set_tones(g, 3, "", "", "023");
        HitList list;
        find_dup_sorted(*doc_, list, BankScope::Current, true);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.item(0).at(HitColumn::Subtone), QStringLiteral("023"));
    }
};

QTEST_GUILESS_MAIN(TestDupSortedSearch)
#include "tst_dup_sorted_search.moc"
