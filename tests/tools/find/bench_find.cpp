#include "find_fixture.h"
#include "tools/find/dup_freq_search.h"

#include <QtTest>

// The all-banks duplicate search on a full document in which every channel has a duplicate.
class BenchFind : public QObject {
    Q_OBJECT
private slots:
    void all_banks_full_document() {
        ModelStart start;
        Document doc;
        new_document(doc);
        for (int b = 0; b < doc.bank_grid_count(); ++b) {
            Grid* g = doc.convgrid(b);
            for (int r = 1; r < g->rows(); ++r)
                g->set_text(r, 1, QString::number(140.0 + ((b * 100 + r) / 2) * 0.0125, 'f', 4));
        }
        QBENCHMARK {
            HitList list;
            find_dup_freq(doc, list, FreqMatch::Value, BankScope::All);
        }
    }
};

QTEST_GUILESS_MAIN(BenchFind)
#include "bench_find.moc"
