#include "grid/grid.h"
#include "grid/grid_validation.h"
#include "support/model_start.h"
#include "support/fakes.h"

#include <QTest>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace qurel::grid;

namespace {

// A grid of rows data rows in the five columns of a model-100 bank, as the user typed them:
// texts still to be normalised. bank varies the frequencies and tags.
Grid typed_grid(int rows, int bank) {
    Grid g(rows + 1, 5);
    const char* captions[] = {"#", "Frequency", "Tag (file only)", "Delay", "LockOut"};
    for (int c = 0; c < 5; ++c)
        g.set_text(0, c, captions[c]);
    for (int r = 1; r <= rows; ++r) {
        g.set_text(r, 1, QString::number(144.0 + bank + r * 0.0125, 'f', 4));
        g.set_text(r, 2, QStringLiteral("Channel [%1] of bank %2").arg(r).arg(bank));
        g.set_text(r, 3, r % 3 ? QStringLiteral("On") : QString());
        g.set_text(r, 4, r % 2 ? QStringLiteral("off") : QStringLiteral("On"));
    }
    return g;
}

// A pass of a large grid frees several megabytes at its end (the grid's copy, the reports).
// By default the C library then gives the top of the heap back to the system, and maps the
// largest blocks afresh each time, so the next pass faults every such page in again: on a
// loaded virtual machine tens of microseconds a page, at sizes that depend on what the
// process freed before. Kept, every pass works on pages it already has.
void keep_heap_pages() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

void grid_sizes() {
    QTest::addColumn<int>("rows");
    for (int rows : {1000, 7500, 15000, 30000, 60000})
        QTest::addRow("%d rows", rows) << rows;
}

} // namespace

// Validating a whole model-100 document before a save: 10 banks of 40 channels; and one grid
// of many rows, per row against the same grid's copy alone (the set-up of each pass) and
// against a small grid. The large grids make one pass before they are timed: QtTest takes a
// single timed pass as soon as it lasts 50 ms, and the first pass of a process also pays for
// the pages the heap grows by, which would make the large sizes look slower per row than the
// small ones, timed over many passes. The heap also keeps its pages between passes (see
// keep_heap_pages), so that no pass pays for pages the one before gave back.
class BenchValidation : public QObject {
    Q_OBJECT
    FakeServices fakes_;
    std::vector<Grid> typed_; // as the user left them: texts still to be normalised

private slots:
    void initTestCase() {
        keep_heap_pages();
        start_model(100, 2);
        QCOMPARE(state().num_chan, qint16(40));
        for (int bank = 0; bank < 10; ++bank)
            typed_.push_back(typed_grid(40, bank));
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

    // The floor of validateTypedRows: the copy of the typed grid each pass starts from.
    void copyTypedRows_data() { grid_sizes(); }
    void copyTypedRows() {
        QFETCH(int, rows);
        const Grid typed = typed_grid(rows, 0);
        const auto pass = [&typed] {
            Grid g = typed;
            return g.rows();
        };
        pass();
        QBENCHMARK { pass(); }
    }

    void validateTypedRows_data() { grid_sizes(); }
    void validateTypedRows() {
        QFETCH(int, rows);
        const Grid typed = typed_grid(rows, 0);
        const auto pass = [&typed] {
            Grid g = typed;
            return g_validate_grid(&g).changed.size();
        };
        QVERIFY(pass() >= rows);
        QBENCHMARK { pass(); }
    }

    // A grid validated before: nothing changes, every cell is still read and judged.
    void validateCleanRows_data() { grid_sizes(); }
    void validateCleanRows() {
        QFETCH(int, rows);
        Grid g = typed_grid(rows, 0);
        g_validate_grid(&g);
        QBENCHMARK { g_validate_grid(&g); }
        QVERIFY(g_validate_grid(&g).changed.isEmpty());
    }
};

QTEST_GUILESS_MAIN(BenchValidation)
#include "bench_validation.moc"
