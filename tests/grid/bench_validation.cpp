#include "grid/grid.h"
#include "grid/grid_validation.h"
#include "support/model_start.h"
#include "support/fakes.h"

#include <QtTest>
#include <vector>

using namespace qurel::grid;

// Validating a whole model-100 document before a save: 10 banks of 40 channels.
class BenchValidation : public QObject {
    Q_OBJECT
    FakeServices fakes_;
    std::vector<Grid> typed_; // as the user left them: texts still to be normalised

private slots:
    void initTestCase() {
        start_model(100, 2);
        QCOMPARE(state().num_chan, qint16(40));
        for (int bank = 0; bank < 10; ++bank) {
            Grid g(41, 5);
            const char* captions[] = {"#", "Frequency", "Tag (file only)", "Delay", "LockOut"};
            for (int c = 0; c < 5; ++c)
                g.set_text(0, c, captions[c]);
            for (int r = 1; r <= 40; ++r) {
                g.set_text(r, 1, QString::number(144.0 + bank + r * 0.0125, 'f', 4));
                g.set_text(r, 2, QStringLiteral("Channel [%1] of bank %2").arg(r).arg(bank));
                g.set_text(r, 3, r % 3 ? QStringLiteral("On") : QString());
                g.set_text(r, 4, r % 2 ? QStringLiteral("off") : QStringLiteral("On"));
            }
            typed_.push_back(g);
        }
    }

    void validateDocument() {
        std::vector<Grid> doc = typed_;
        QBENCHMARK {
            for (Grid& g : doc)
                g_validate_grid(&g);
        }
        QVERIFY(g_validate_grid(&doc.front()).changed.isEmpty());
    }

    // Each pass starts from the typed texts again, so every cell is rewritten.
    void validateTypedDocument() {
        QBENCHMARK {
            std::vector<Grid> doc = typed_;
            for (Grid& g : doc)
                g_validate_grid(&g);
        }
    }
};

QTEST_GUILESS_MAIN(BenchValidation)
#include "bench_validation.moc"
