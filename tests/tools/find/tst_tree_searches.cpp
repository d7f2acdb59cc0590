/*
 * Checks the duplicate searches over the record tree: two search variants for frequency and
 * talkgroup records, and the table that turns a mode number into a search request. Qt Test calls
 * init() and cleanup() around each test function and data row, so the tree is rebuilt from the
 * same record list every time. A request is run once through run_tree_search and once through
 * TreeDupSearch in small steps, and both hit lists are compared as text lines. The mode test runs
 * no search; it sets the shared model and tree state that find_search_for_mode reads.
 */
#include "find_fixture.h"
#include "tools/find/find_dispatch.h"
#include "tools/find/hit_actions.h"
#include "tools/find/tree_dup_search.h"
#include "tree_fixture.h"

#include <QTest>

using namespace qurel::tools;

namespace {

// Fields: tag, value, alpha tag, -, tone, -, tone of the memory-list model.
const QStringList kRecords = {
    "FRQ-001-002-0003|F,154.4500,Alpha,,67.0",
    "FRQ-001-004-0001|F,154.45,Beta",
    "TID-003-002-0009|T,154.45,Other kind",
    "FRQ-002-001-0001|F, 154.450 ,Delta,,,,88.5",
    "FRQ-002-001-0002|F,,Empty",
    "FRQ-002-001-0003|F,  ,Blank",
    "FRQ-003-001-0001|F,162.55,Solo",
    "TID-001-001-0001|T,0123,A",
    "TID-001-001-0002|T,123,B",
    "TID-001-001-0003|T,Abc,C",
    "TID-001-001-0004|T,abc,D",
    "TID-001-002-0001|T,0123 ,E",
    "TID-002-001-0001|T,,F",
    "TID-002-001-0002|T,,G",
};

// A system of -1 searches all systems; a number such as 3 keeps to the records of that system.
TreeSearchRequest request(bool neighbours, bool frequencies, int system) {
    TreeSearchRequest r;
    r.variant = neighbours ? TreeSearchVariant::SortedNeighbours : TreeSearchVariant::Groups;
    r.kind = frequencies ? TreeRecordKind::Frequency : TreeRecordKind::Talkgroup;
    r.system = qint16(system);
    return r;
}

} // namespace

class TestTreeSearches : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelStart> start_;
    // Declared after start_, so it is destroyed before it even if cleanup() has not run.
    std::unique_ptr<TreeModel> tree_;

private slots:
    // The record-tree state and the system table outlive a single test, so both are emptied before
    // the names and records are put in.
    void init() {
        start_ = std::make_unique<ModelStart>();
        reset_record_tree_state();
        sys_table().clear();
        name_systems();
        tree_ = std::make_unique<TreeModel>();
        add_records(*tree_, kRecords);
    }
    // Takes things down in the reverse order of init(): the tree first, the model start last.
    void cleanup() {
        tree_.reset();
        reset_record_tree_state();
        sys_table().clear();
        start_.reset();
    }

    void searches_data() {
        QTest::addColumn<bool>("neighbours");
        QTest::addColumn<bool>("frequencies");
        QTest::addColumn<int>("system");
        QTest::addColumn<QStringList>("expected");
        // 154.4500, 154.45 and " 154.450 " count as one frequency, shown as 154.45. The empty and
        // the blank value form no pair, and 162.55 occurs once. Delta shows no tone here because
        // its 88.5 stands in the field of the memory-list model.
        QTest::newRow("frequencies, all systems")
            << false << true << -1
            << QStringList{"A*0|0|ORG:154.45|67.0|Alpha|Sys1|Grp2|FRQ-001-002-0003",
                           "|1|DUP:154.45||Beta|Sys1|Grp4|FRQ-001-004-0001",
                           "|2|DUP:154.45||Delta|Sys2|Grp1|FRQ-002-001-0001"};
        // Delta has the same frequency but belongs to system 2, so it drops out.
        QTest::newRow("frequencies, current system 1")
            << false << true << 1
            << QStringList{"A*0|0|ORG:154.45|67.0|Alpha|Sys1|Grp2|FRQ-001-002-0003",
                           "|1|DUP:154.45||Beta|Sys1|Grp4|FRQ-001-004-0001"};
        // System 3 holds the single record 162.55, which has no partner.
        QTest::newRow("frequencies, current system 3") << false << true << 3 << QStringList{};
        // Talkgroups are compared as text, not as numbers: 0123 pairs with "0123 " but not with
        // 123, and Abc does not pair with abc.
        QTest::newRow("talkgroups, exact text")
            << false << false << -1
            << QStringList{"A*0|0|ORG:0123||A|Sys1|Grp1|TID-001-001-0001",
                           "|1|DUP:0123||E|Sys1|Grp2|TID-001-002-0001"};
        // This variant pads the value to 0154.4500, repeats the record key in the first column and
        // takes the tone from the later field, so Delta shows 88.5 and Alpha none.
        QTest::newRow("sorted neighbours, frequencies")
            << true << true << -1
            << QStringList{
                   "FRQ-001-002-0003||0154.4500||Alpha|Sys1|Grp2|FRQ-001-002-0003",
                   "FRQ-001-004-0001||DUP: 0154.4500||Beta|Sys1|Grp4|FRQ-001-004-0001",
                   "FRQ-002-001-0001||DUP: 0154.4500|88.5|Delta|Sys2|Grp1|FRQ-002-001-0001"};
        // The empty values of F and G are no pair.
        QTest::newRow("sorted neighbours, talkgroups")
            << true << false << -1
            << QStringList{"TID-001-001-0001||0123||A|Sys1|Grp1|TID-001-001-0001",
                           "TID-001-002-0001||DUP: 0123||E|Sys1|Grp2|TID-001-002-0001"};
    }
    void searches() {
        QFETCH(bool, neighbours);
        QFETCH(bool, frequencies);
        QFETCH(int, system);
        QFETCH(QStringList, expected);
        const TreeSearchRequest r = request(neighbours, frequencies, system);
        HitList whole;
        run_tree_search(*tree_, r, whole);
        QCOMPARE(tree_hit_lines(whole), expected);

        // In slices of one record the result is the same, and the share done only grows.
        TreeDupSearch search(*tree_, r);
        HitList sliced;
        int last = 0;
        // step() returns true while work is left. The call that finishes the search ends the loop,
        // so the final 100 percent is checked after it.
        while (search.step(sliced, 1)) {
            QVERIFY(search.percent() >= last);
            last = search.percent();
        }
        QCOMPARE(search.percent(), 100);
        QCOMPARE(tree_hit_lines(sliced), expected);

        // The first hit of a group has no DUP prefix in either variant and must stay unticked, so
        // that one record of the group is left out of what is done to ticked hits.
        select_duplicate_hits(whole);
        for (const Hit& h : whole.items())
            QCOMPARE(h.checked, h.at(HitColumn::Data).startsWith(QStringLiteral("DUP")));
    }

    void earlier_hits_kept_or_cleared() {
        // The list starts with a hit whose tree key already names Alpha's record. Alpha therefore
        // opens no group; Beta does, and Alpha is listed as its duplicate. Numbering goes on from
        // 1 after the existing 0.
        HitList list;
        list.add(QStringLiteral("x"), QStringLiteral("0"))->at(HitColumn::TreeKey) =
            QStringLiteral("FRQ-001-002-0003");
        run_tree_search(*tree_, request(false, true, -1), list);
        QCOMPARE(tree_hit_lines(list),
                 (QStringList{"x|0||||||FRQ-001-002-0003",
                              "A*1|1|ORG:154.45||Beta|Sys1|Grp4|FRQ-001-004-0001",
                              "|2|DUP:154.45|67.0|Alpha|Sys1|Grp2|FRQ-001-002-0003",
                              "|3|DUP:154.45||Delta|Sys2|Grp1|FRQ-002-001-0001"}));
        // Sorted neighbours starts from an empty list: 2 is the talkgroup pair A and E alone,
        // where adding to the four earlier hits would give 6.
        run_tree_search(*tree_, request(true, false, -1), list);
        QCOMPARE(list.count(), 2);
    }

    void empty_tree_lists_nothing() {
        TreeModel empty;
        for (bool neighbours : {false, true}) {
            // With no records there is no share to work out, yet the loop must end and the
            // percentage must still arrive at 100.
            TreeDupSearch search(empty, request(neighbours, true, -1));
            HitList list;
            while (search.step(list, 10)) {}
            QVERIFY(list.empty());
            QCOMPARE(search.percent(), 100);
        }
    }

    void mode_table_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("tree_sys");
        QTest::addColumn<QString>("expected"); // variant kind system, or "none"
        QTest::newRow("10 without a system") << 10 << 100 << 0 << "none";
        QTest::newRow("10 system 3") << 10 << 100 << 3 << "groups FRQ 3";
        QTest::newRow("11 system 3") << 11 << 245 << 3 << "groups TID 3";
        // Mode 12 ignores the current system: tree_sys is 3, but the request says -1.
        QTest::newRow("12") << 12 << 100 << 3 << "groups FRQ -1";
        // Model 245 turns mode 12 from groups to sorted neighbours, while mode 11 above keeps
        // groups on the same model.
        QTest::newRow("12 memory-list model") << 12 << 245 << 0 << "sorted FRQ -1";
        QTest::newRow("13 memory-list model") << 13 << 245 << 0 << "sorted TID -1";
        QTest::newRow("5 is a grid search") << 5 << 100 << 3 << "none";
    }
    void mode_table() {
        QFETCH(int, mode);
        QFETCH(int, model);
        QFETCH(int, tree_sys);
        QFETCH(QString, expected);
        // Both values must be set before the lookup, which takes the variant from the model number
        // and the system from tree_sys.
        state().modelnumber = qint16(model);
        record_tree_state().tree_sys = qint16(tree_sys);
        const FindSearch search = find_search_for_mode(qint16(mode));
        QString got = QStringLiteral("none");
        if (search.tree) {
            const TreeSearchRequest& r = *search.tree;
            got = QStringLiteral("%1 %2 %3")
                      .arg(r.variant == TreeSearchVariant::Groups ? "groups" : "sorted")
                      .arg(r.kind == TreeRecordKind::Frequency ? "FRQ" : "TID")
                      .arg(r.system);
        }
        QCOMPARE(got, expected);
    }
};

// Nothing here needs a widget, so the test runs on a QCoreApplication without a display.
QTEST_GUILESS_MAIN(TestTreeSearches)
#include "tst_tree_searches.moc"
