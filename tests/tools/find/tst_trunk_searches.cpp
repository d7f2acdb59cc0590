/*
 * Checks the duplicate talkgroup search and the lock-out review on the bank grids of a
 * trunk-capable document. Each test writes a few rows, runs one search into a HitList and compares
 * the hits, where the key holds the grid row and the bank. The lock-out test goes on to unlock the
 * ticked hits, which writes back to the same grids and marks the data as modified. Model and group
 * sizes live in shared state and are set before the document is created.
 */
#include "find_fixture.h"
#include "tools/find/dup_talkgroup_search.h"
#include "tools/find/hit_actions.h"
#include "tools/find/lockout_review.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// A trunk-capable model with 5 groups of 30 talkgroups per bank.
void start_trunk_document(Document& doc) {
    // The model and the group sizes come before new_document(), so that they are in force when the
    // document is built. With groups of 30, grid row r is shown as (r-1)/30 and (r-1)%30: row 30
    // gives 0-29 and row 31 gives 1-00.
    use_trunk_model();
    state().tg_groups = 5;
    state().tg_group_size = 30;
    new_document(doc);
    for (int b = 0; b < 3; ++b)
        doc.bank_names[size_t(b)] = QStringLiteral("Sys%1").arg(b);
}

} // namespace

class TestTrunkSearches : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelStart> start_;
    std::unique_ptr<Document> doc_;

private slots:
    void init() {
        start_ = std::make_unique<ModelStart>();
        doc_ = std::make_unique<Document>();
        start_trunk_document(*doc_);
    }
    void cleanup() {
        doc_.reset();
        start_.reset();
    }

    void talkgroups_data() {
        QTest::addColumn<int>("scope");
        QTest::addColumn<QStringList>("expected");
        // A group is gathered over all banks before the next one starts, so B2 from bank 1
        // precedes A30 from bank 0. The star in the key marks the first hit of a group. 100, 0100
        // and "100 " are three different texts and give no hit.
        QTest::newRow("all banks") << 1
                                   << QStringList{"t00005-*000||5000||A5|0 / Sys0|0-04",
                                                  "t00009-b000||5000||A9|0 / Sys0|0-08",
                                                  "t00002-b001||5000||B2|1 / Sys1|0-01",
                                                  "t00030-*000||01-021||A30|0 / Sys0|0-29",
                                                  "t00031-b000||01-021||A31|0 / Sys0|1-00"};
        // Bank 1 has 5000 once. Its other partners are in bank 0, which this scope does not read.
        QTest::newRow("current bank 1") << 0 << QStringList{};
    }
    void talkgroups() {
        QFETCH(int, scope);
        QFETCH(QStringList, expected);
        set_row(doc_->trunkgrid(0), 5, {"5000", "A5"});
        set_row(doc_->trunkgrid(0), 7, {"100", "A7"});
        set_row(doc_->trunkgrid(0), 8, {"0100", "A8"});
        set_row(doc_->trunkgrid(0), 9, {"5000", "A9"});
        set_row(doc_->trunkgrid(0), 30, {"01-021", "A30"});
        set_row(doc_->trunkgrid(0), 31, {"01-021", "A31"});
        set_row(doc_->trunkgrid(1), 2, {"5000", "B2"});
        set_row(doc_->trunkgrid(1), 150, {"100 ", "B150"});
        // Makes bank 1 the current one. Bank 0 holds pairs of its own, so an empty result shows
        // that it was left out.
        state().current_page = 1;
        HitList list;
        find_dup_talkgroups(*doc_, list, BankScope(scope));
        QCOMPARE(hit_lines(list), expected);
    }

    void lockouts_data() {
        QTest::addColumn<bool>("trunk");
        QTest::addColumn<QStringList>("expected");
        // Of the five flags just the exact text "On" counts; "ON", " On" and "on" are no lock-out.
        // Bank 4 is listed because its panel is switched off. The fixture names banks 0 to 2
        // alone, so it appears as "Bank 5", counted from one.
        QTest::newRow("with trunking")
            << true
            << QStringList{"c00001-*000||146.5200||A|0 / Sys0|1",
                           "t00031-*000||ID:1234||T31|0 / Sys0|1-00", "b04||BANK|||4 / Bank 5|"};
        QTest::newRow("without trunking") << false
                                          << QStringList{"c00001-*000||146.5200||A|0 / Sys0|1",
                                                         "t00031-*000||ID:1234||T31|0 / Sys0|1-00"};
    }
    void lockouts() {
        QFETCH(bool, trunk);
        QFETCH(QStringList, expected);
        Grid* g = doc_->convgrid(0);
        const int lock = caption_column(*g, QStringLiteral("LockOut"));
        // Stops the test here if the caption is not found, before flags are written to a wrong
        // column.
        QVERIFY(lock > 0);
        const char* flags[] = {"On", "ON", " On", "on", "Off"};
        for (int i = 0; i < 5; ++i) {
            set_row(g, i + 1, {i == 0 ? "146.5200" : "147.0", i == 0 ? "A" : "X"});
            g->set_text(i + 1, lock, QString::fromLatin1(flags[i]));
        }
        Grid* t = doc_->trunkgrid(0);
        set_row(t, 31, {"1234", "T31"});
        t->set_text(31, caption_column(*t, QStringLiteral("LockOut")), QStringLiteral("On"));
        doc_->trunk_panels[4].chk_enabled = 0;
        // A value of 2 is not 0, so bank 5 must not be listed as switched off.
        doc_->trunk_panels[5].chk_enabled = 2;
        // Cleared after the grids are filled: the talkgroup hit stays, and just the bank hit goes.
        if (!trunk) state().trunk_capable = 0;
        HitList list;
        review_lockouts(*doc_, list, LockoutGrids::Both, BankScope::All);
        QCOMPARE(hit_lines(list), expected);

        // Unlock empties the lock-out cells of the ticked rows, not the bank hit.
        list.check_all();
        // The channel and the talkgroup make up the 2 changes. The ticked bank hit counts neither
        // as changed nor as skipped.
        const auto result = unlock_checked_rows(*doc_, list);
        QCOMPARE(result.changed, 2);
        QCOMPARE(result.skipped, 0);
        QCOMPARE(g->text(1, lock), QString());
        QCOMPARE(g->text(2, lock), QStringLiteral("ON"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    void skip_column_lists_once() {
        Grid* g = doc_->convgrid(0);
        // The last column becomes the skip column through its caption in row 0.
        const int skip = g->cols() - 1;
        g->set_text(0, skip, QStringLiteral("Skip"));
        const int lock = caption_column(*g, QStringLiteral("LockOut"));
        const char* skips[] = {"Skip", "PSkip", "Off"};
        for (int i = 0; i < 3; ++i) {
            set_row(g, i + 1, {"150.0", "S"});
            g->set_text(i + 1, skip, QString::fromLatin1(skips[i]));
        }
        // Row 1 now qualifies twice, by "Skip" and by "On", but must give one hit. "PSkip" in row
        // 2 gives none.
        g->set_text(1, lock, QStringLiteral("On"));
        HitList list;
        review_lockouts(*doc_, list, LockoutGrids::Channels, BankScope::All);
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0).key, QStringLiteral("c00001-*000"));
    }
};

QTEST_GUILESS_MAIN(TestTrunkSearches)
#include "tst_trunk_searches.moc"
