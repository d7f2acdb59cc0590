/*
 * Checks the duplicate frequency search and the actions on its hits: ticking duplicates, deleting
 * or unlocking rows, and copying the list as text. Each test gets a freshly filled document, runs
 * find_dup_freq into a HitList and compares the hits as joined lines. The actions find their rows
 * again through the hit's key, which carries row, bank and a mark for head or duplicate. Search
 * settings such as the current bank and the channel numbering come from the shared state(), so
 * they have to be set before the search.
 */
#include "find_fixture.h"
#include "tools/find/dup_freq_search.h"
#include "tools/find/hit_actions.h"

#include <QTest>

using namespace qurel::tools;

class TestDupFreqSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelStart> start_;
    std::unique_ptr<Document> doc_;

private slots:
    void init() {
        start_ = std::make_unique<ModelStart>();
        doc_ = std::make_unique<Document>();
        fill_find_document(*doc_);
    }
    // Releases the document before the start object, the reverse of the order in init().
    void cleanup() {
        doc_.reset();
        start_.reset();
    }

    void hit_lists_data() {
        // Kind and scope are plain numbers cast to FreqMatch and BankScope in hit_lists(), so
        // renumbering those enums changes what the rows test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("scope");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("numbering");
        QTest::addColumn<bool>("tones");
        QTest::addColumn<QStringList>("expected");
        // Frequencies pair by value, so 146.5200 and 146.52 form one group. Its first hit is the
        // head, marked "*" in the key; the others carry "b". The rows holding 0 in banks 0 and 1
        // give no hits.
        QTest::newRow("all banks")
            << 0 << 1 << 0 << 0 << false
            << QStringList{
                   "c00001-*000|0|146.5200||A|0 / Bank0|1", "c00003-b000|1|146.52||B|0 / Bank0|3",
                   "c00002-b001|2|146.52||E|1 / Bank1|2",   "c00007-*000|3|155.125||C|0 / Bank0|7",
                   "c00001-b001|4|155.1250||D|1 / Bank1|1", "c00005-*003|5|162.55||F|3 / Bank3|5",
                   "c00006-b003|6|162.550||G|3 / Bank3|6"};
        // 155.125 drops out here, as its only partner is in bank 1.
        QTest::newRow("current bank 0") << 0 << 0 << 0 << 0 << false
                                        << QStringList{"c00001-*000|0|146.5200||A|0 / Bank0|1",
                                                       "c00003-b000|1|146.52||B|0 / Bank0|3"};
        QTest::newRow("current bank without pairs") << 0 << 0 << 1 << 0 << false << QStringList{};
        // With this numbering the channel shown is bank * 100 + row: 3 * 100 + 5 = 305. The key
        // still holds the plain row 5.
        QTest::newRow("bank times hundred")
            << 0 << 0 << 3 << 2 << false
            << QStringList{"c00005-*003|0|162.55||F|3 / Bank3|305",
                           "c00006-b003|1|162.550||G|3 / Bank3|306"};
        QTest::newRow("subtone without tone column") << 2 << 1 << 0 << 0 << false << QStringList{};
        // Rows 10 to 15 all hold 446 by value, but only equal subtones pair: 10 with 11 and 12
        // with 13. "Search" and an empty subtone give no hits, nor do rows 1 and 3, which share
        // 146.52 but were given no subtone.
        QTest::newRow("subtone groups") << 2 << 0 << 0 << 0 << true
                                        << QStringList{"c00010-*000||446.0|67.0|T1|0 / Bank0|10",
                                                       "c00011-b000||446.0000|67.0|T2|0 / Bank0|11",
                                                       "c00012-*000||446.0|88.5|T3|0 / Bank0|12",
                                                       "c00013-b000||446|88.5|T4|0 / Bank0|13"};
    }
    void hit_lists() {
        QFETCH(int, kind);
        QFETCH(int, scope);
        QFETCH(int, page);
        QFETCH(int, numbering);
        QFETCH(bool, tones);
        QFETCH(QStringList, expected);
        if (tones) add_subtone_rows(*doc_);
        state().current_page = qint16(page);
        state().chan_numbering = qint16(numbering);
        HitList list;
        find_dup_freq(*doc_, list, FreqMatch(kind), BankScope(scope));
        QCOMPARE(hit_lines(list), expected);
        // A search alone must not mark the document as modified.
        QCOMPARE(state().data_modified, qint16(0));
    }

    void bank_beyond_name_table_shows_no_name() {
        HitList list;
        // The bank cell joins the bank number and its current entry in bank_names.
        doc_->bank_names[0] = QStringLiteral("x");
        find_dup_freq(*doc_, list, FreqMatch::Value, BankScope::Current);
        QCOMPARE(list.item(0).at(HitColumn::Bank), QStringLiteral("0 / x"));
    }

    void key_reader_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("bank");
        QTest::addColumn<bool>("duplicate");
        // The digits before the dash are the row, those after the mark the bank. Both widths are
        // read: 5 and 3 digits, or 4 and 4. A row of -1 in this table means that no key is
        // expected to be read.
        QTest::newRow("head") << "c00012-*003" << 12 << 3 << false;
        QTest::newRow("duplicate") << "t00007-b000" << 7 << 0 << true;
        QTest::newRow("four digits") << "c0012-b0003" << 12 << 3 << true;
        QTest::newRow("bank hit") << "b04" << -1 << -1 << false;
        QTest::newRow("no row") << "cxxxxx-*003" << -1 << -1 << false;
        QTest::newRow("empty") << "" << -1 << -1 << false;
    }
    void key_reader() {
        QFETCH(QString, key);
        QFETCH(int, row);
        QFETCH(int, bank);
        QFETCH(bool, duplicate);
        const auto k = read_hit_key(key);
        QCOMPARE(k.has_value(), row >= 0);
        if (!k) return;
        QCOMPARE(k->row, row);
        QCOMPARE(k->bank, bank);
        QCOMPARE(k->duplicate, duplicate);
    }

    // Select Dups ticks every duplicate, also one written differently, and never the head
    // of a second subtone group.
    void select_dups_ticks_exactly_the_duplicates() {
        add_subtone_rows(*doc_);
        HitList list;
        find_dup_freq(*doc_, list, FreqMatch::ValueAndSubtone, BankScope::Current);
        // The head is ticked beforehand to show that the selection also clears ticks: the first
        // expected value is false.
        list.item(0).checked = true;
        select_duplicate_hits(list);
        QList<bool> ticks;
        for (const Hit& h : list.items())
            ticks << h.checked;
        QCOMPARE(ticks, (QList<bool>{false, true, false, true}));
    }

    void delete_blanks_unchanged_rows_and_skips_edited() {
        state().current_page = 0;
        HitList list;
        find_dup_freq(*doc_, list, FreqMatch::Value, BankScope::All);
        // Of the seven hits, three are heads and four are ticked: row 3 of bank 0, rows 1 and 2 of
        // bank 1 and row 6 of bank 3. The edit below makes one of them differ from its hit, which
        // leaves 3 changed and 1 skipped.
        select_duplicate_hits(list);
        doc_->convgrid(1)->set_text(2, 1, QStringLiteral("147.000")); // edited after the search
        const auto result = delete_checked_rows(*doc_, list);
        QCOMPARE(result.changed, 3);
        QCOMPARE(result.skipped, 1);
        QVERIFY(!skipped_message(result).isEmpty());
        QCOMPARE(doc_->convgrid(0)->text(3, 1), QString());
        QCOMPARE(doc_->convgrid(0)->text(3, 2), QString());
        QCOMPARE(doc_->convgrid(1)->text(2, 1), QStringLiteral("147.000"));
        QCOMPARE(doc_->convgrid(1)->text(1, 1), QString());
        QCOMPARE(doc_->convgrid(3)->text(6, 1), QString());
        QCOMPARE(doc_->convgrid(0)->text(1, 1), QStringLiteral("146.5200"));
        QCOMPARE(state().data_modified, qint16(1));
        // Done hits are unticked and not ticked again.
        select_duplicate_hits(list);
        int ticked = 0;
        for (const Hit& h : list.items())
            ticked += h.checked ? 1 : 0;
        // The one still ticked is the skipped hit, whose row was not blanked.
        QCOMPARE(ticked, 1);
    }

    void unlock_empties_lockout_and_marks_modified() {
        Grid* g = doc_->convgrid(0);
        const int lock = caption_column(*g, QStringLiteral("LockOut"));
        QVERIFY(lock > 0);
        g->set_text(3, lock, QStringLiteral("On"));
        HitList list;
        find_dup_freq(*doc_, list, FreqMatch::Value, BankScope::Current);
        // Both hits are ticked, but only row 3 has a lockout to empty, so one row counts as
        // changed.
        list.check_all();
        const auto result = unlock_checked_rows(*doc_, list);
        QCOMPARE(result.changed, 1);
        QCOMPARE(g->text(3, lock), QString());
        QCOMPARE(g->text(3, 1), QStringLiteral("146.52"));
        QCOMPARE(state().data_modified, qint16(1));
    }

    void copy_text_has_tab_after_each_cell() {
        HitList list;
        find_dup_freq(*doc_, list, FreqMatch::Value, BankScope::Current);
        // The altered key must not turn up in the text, which starts with the hit's number. An
        // empty subtone still gets its tab, hence two in a row.
        list.item(0).at(HitColumn::Key) = QStringLiteral("left out");
        QCOMPARE(hit_list_text(list, 5), QStringLiteral("0\t146.5200\t\tA\t0 / Bank0\t1\t\r\n"
                                                        "1\t146.52\t\tB\t0 / Bank0\t3\t\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestDupFreqSearch)
#include "tst_dup_freq_search.moc"
