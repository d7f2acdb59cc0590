// Benchmarks of the editing front end (run by hand): a key press typed into a frequency cell
// until the cell shows it, whole-document validation of 10 banks of 40 channels, and a paste
// of 15,000 lines of 20 cells into a grid view of 15,000 rows against a bare repaint of the
// same view.
#include "support/model_start.h"
#include "support/program_reset.h"
#include "edit_fixture.h"

#include "grid/grid_clipboard.h"
#include "mainwin/grid_view.h"
#include "mainwin/valideer.h"

#include <QLineEdit>

using namespace qurel::mainwin;

namespace {

constexpr int kPasteRows = 15000;
constexpr int kPasteCols = 20;

// A grid of 15,000 rows under the channel grid's first captions (columns with rules) and
// plain ones, shown in a grid view of a usual size, filled by a paste of the texts of round 1
// that stays selected: every paste after it writes every cell.
struct LargeGridView {
    EditStart s;
    FakeServices fakes;
    Grid grid{kPasteRows + 1, kPasteCols + 1};
    GridTableModel model{&grid};
    GridView view;
    const QString texts[2] = {block_text(0), block_text(1)};

    LargeGridView() {
        const QStringList captions{"Frequency", "Tag (file only)", "Delay", "LockOut"};
        for (int c = 1; c <= kPasteCols; ++c)
            grid.set_text(0, c,
                          c <= captions.size() ? captions[c - 1] : QStringLiteral("C%1").arg(c));
        view.set_grid_model(&model);
        view.resize(900, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        grid.select(1, 1, 1, 1);
        paste(1);
        view.viewport()->repaint();
    }

    // Ctrl+V of the texts of a round, with nothing left out or refused.
    void paste(int round) {
        fakes.clipboard->contents = texts[round % 2];
        const PasteReport report = g_paste_clipboard(&grid, 0);
        QVERIFY(report.complete());
    }

    // A clipboard text of every row and column, its texts differing with `round`.
    static QString block_text(int round) {
        QStringList lines;
        lines.reserve(kPasteRows);
        for (int r = 0; r < kPasteRows; ++r) {
            QStringList cells{QString::number(144.0 + round + r * 0.0125, 'f', 4),
                              QStringLiteral("Tag %1").arg(r), round ? "On" : "Off",
                              round ? "Off" : "On"};
            for (int c = cells.size(); c < kPasteCols; ++c)
                cells << QStringLiteral("%1-%2.%3").arg(r).arg(c).arg(round);
            lines << cells.join(u'\t');
        }
        return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
};

} // namespace

class BenchGridEditing : public QObject {
    Q_OBJECT
private slots:
    void keyPressToCell() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(2, f);
        w.type("1");
        QLineEdit* box = w.front.editors().txt_conv;
        QVERIFY(box->isVisible());
        QBENCHMARK {
            QTest::keyClick(box, '5');
            QTest::keyClick(box, Qt::Key_Backspace);
        }
        QCOMPARE(w.cell(2, f), QStringLiteral("1"));
    }

    // A key typed into the grid opens the editor; Enter commits and moves down; Up returns.
    void typedEntryCommitted() {
        EditWindow w;
        const int f = w.col("Frequency");
        w.click(2, f);
        QBENCHMARK {
            w.type("9");
            w.key(Qt::Key_Return);
            w.key(Qt::Key_Up);
        }
        QVERIFY(!w.cell(2, f).isEmpty());
    }

    void valideerFullDocument() {
        reset_state_for_model100(2);
        EditStart s;
        FakeServices fakes;
        state().sub_model = 2;
        state().num_chan = 40;
        s.doc.resize_for_model();
        for (int bank = 0; bank < 10; ++bank) {
            Grid* g = s.doc.convgrid(bank);
            QCOMPARE(g->rows(), 41);
            for (int r = 1; r <= 40; ++r) {
                g->set_text(r, 1, QString::number(144.0 + bank + r * 0.0125, 'f', 4));
                g->set_text(r, 2, QStringLiteral("Channel %1 of %2").arg(r).arg(bank));
                g->set_text(r, 3, r % 3 ? QStringLiteral("On") : QString());
            }
        }
        QBENCHMARK { valideer(s.doc); }
    }

    // Ctrl+V's paste into the grid and the view's repaint; the texts change every round, so
    // that every cell is written.
    void pasteIntoLargeGridView() {
        LargeGridView v;
        int round = 0;
        QBENCHMARK {
            v.paste(round++);
            v.view.viewport()->repaint();
        }
        QCOMPARE(v.grid.text(kPasteRows, kPasteCols).isEmpty(), false);
    }

    // The floor: a bare repaint of the same view, as the paste leaves it.
    void repaintLargeGridView() {
        LargeGridView v;
        QBENCHMARK { v.view.viewport()->repaint(); }
    }
};

QTEST_MAIN(BenchGridEditing)
#include "bench_grid_editing.moc"
