/*
 * Times two duplicate searches on large prepared data. Documents and trees are built ahead of
 * QBENCHMARK, so the measured time holds the search and the filling of a hit list that starts
 * empty in each round.
 */
#include "find_fixture.h"
#include "tools/find/dup_freq_search.h"
#include "tools/find/tree_dup_search.h"
#include "tree_fixture.h"

#include <QTest>

using namespace qurel::tools;

// The all-banks duplicate search on a full document in which every channel has a duplicate,
// and the record-tree search on 30,000 records, every value twice.
class BenchFind : public QObject {
    Q_OBJECT
private slots:
    void all_banks_full_document() {
        ModelStart start;
        Document doc;
        new_document(doc);
        for (int b = 0; b < doc.bank_grid_count(); ++b) {
            Grid* g = doc.convgrid(b);
            // Integer division gives neighbouring rows one value: in bank 0, rows 2 and 3 both
            // yield 1 and so 140.0125.
            for (int r = 1; r < g->rows(); ++r)
                g->set_text(r, 1, QString::number(140.0 + ((b * 100 + r) / 2) * 0.0125, 'f', 4));
        }
        QBENCHMARK {
            HitList list;
            find_dup_freq(doc, list, FreqMatch::Value, BankScope::All);
        }
    }
    void record_tree_search_data() {
        QTest::addColumn<bool>("neighbours");
        QTest::newRow("groups") << false;
        QTest::newRow("sorted neighbours") << true;
    }
    void record_tree_search() {
        QFETCH(bool, neighbours);
        TreeModel tree;
        add_records(tree, paired_frequency_records(30000));
        TreeSearchRequest request;
        // The row "groups" leaves the request at its default variant.
        if (neighbours) request.variant = TreeSearchVariant::SortedNeighbours;
        QBENCHMARK {
            HitList list;
            run_tree_search(tree, request, list);
        }
    }
};

QTEST_GUILESS_MAIN(BenchFind)
#include "bench_find.moc"
