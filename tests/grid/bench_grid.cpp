/*
 * Times three operations on a grid of 15000 by 20 cells: filling, copying and making the clip
 * text. The cell texts are built once with the test object. Row 0 and column 0 stay unset, as load
 * shifts each index by one.
 */
#include "grid/grid.h"

#include <QTest>
#include <vector>

using namespace qurel::grid;

namespace {
constexpr int kRows = 15000;
constexpr int kCols = 20;

// Distinct cell texts made beforehand, so that only the grid's own work is measured.
std::vector<QString> make_texts() {
    std::vector<QString> texts;
    texts.reserve(size_t(kRows) * kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            texts.push_back(c == 0 ? QString::number(146.0 + r * 0.0125, 'f', 4)
                                   : QStringLiteral("Tag %1-%2").arg(r).arg(c));
    return texts;
}

void load(Grid& g, const std::vector<QString>& texts) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            g.set_text(r + 1, c + 1, texts[size_t(r) * kCols + size_t(c)]);
}
} // namespace

class BenchGrid : public QObject {
    Q_OBJECT
    std::vector<QString> texts_ = make_texts();

private slots:
    void loadCells() {
        // Building the grid is part of each timed pass.
        QBENCHMARK {
            Grid g(kRows + 1, kCols + 1);
            load(g, texts_);
        }
    }

    void copyFrom() {
        Grid src(kRows + 1, kCols + 1);
        load(src, texts_);
        Grid dst;
        // dst is kept between passes, so later ones copy over a filled grid.
        QBENCHMARK { dst.copy_from(src); }
        QCOMPARE(dst.text(kRows, kCols), src.text(kRows, kCols));
    }

    void clipWholeArea() {
        Grid src(kRows + 1, kCols + 1);
        load(src, texts_);
        src.select(1, 1, kRows, kCols);
        QString clip;
        QBENCHMARK { clip = src.clip(); }
        // Rows are separated, not ended, by a CR: 15000 rows give 14999.
        QCOMPARE(clip.count(u'\r'), kRows - 1);
    }
};

QTEST_GUILESS_MAIN(BenchGrid)
#include "bench_grid.moc"
