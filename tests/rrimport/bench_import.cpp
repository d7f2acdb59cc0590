// The sync of 5,000 ticked nodes onto the lists, and an import of 40 frequencies into a bank
// of a 40-channel model. Run by hand.
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "rrimport/conv_builder.h"
#include "rrimport/selection_sync.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

// Times two steps of an import on input built beforehand, so that only the work itself is
// measured: carrying ticks from the tree to the list, and writing list rows into a bank.
class BenchImport : public QObject {
    Q_OBJECT
private slots:
    void sync_5000_nodes() {
        ImportInput in;
        in.view_type = 1;
        for (int i = 0; i < 5000; ++i) {
            // Spreads the nodes over 100 groups of 50: i = 4999 gives "cvfr-c1s99d49". The tick
            // and the list row share this key, and the row starts unticked.
            const QString key = QStringLiteral("cvfr-c1s%1d%2").arg(i / 50).arg(i % 50);
            in.tv1 << TreeTick{key, true};
            in.list(ImportListId::ConvFreqs) << ImportListRow{key, false, {}};
        }
        QBENCHMARK { sync_listviews(in); }
    }

    void import_40_frequencies() {
        ModelStart start(2); // 40 channels a bank
        FakeServices fakes;
        Document doc;
        new_document(doc);
        ImportInput in;
        in.bank = 3;
        in.name_choice = BankNameChoice::AgencyName;
        in.name_text = QStringLiteral("Bench County");
        for (int i = 0; i < 40; ++i) {
            QStringList cells(12);
            cells[conv_freq] = QStringLiteral("%1.0125").arg(150 + i);
            cells[conv_description] = QStringLiteral("Fire &amp; EMS dispatch %1").arg(i);
            cells[conv_tone] = QStringLiteral("100.0 PL");
            in.list(ImportListId::ConvFreqs) << ImportListRow{QStringLiteral("k"), true, cells};
        }
        Grid* g = doc.convgrid(3);
        // Every pass first blanks column 1 from row 1 on, so that it does not meet the entries of
        // the pass before. This clearing is part of the measured time.
        QBENCHMARK {
            for (int r = 1; r < g->rows(); ++r)
                g->set_text(r, 1, QString());
            QCOMPARE(maak_detemp(doc, in).written, 40);
        }
    }
};

QTEST_MAIN(BenchImport)
#include "bench_import.moc"
