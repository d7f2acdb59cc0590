// Benchmarks of the editing front end (run by hand): a key press typed into a frequency cell
// until the cell shows it, and whole-document validation of 10 banks of 40 channels.
#include "support/model_start.h"
#include "support/program_reset.h"
#include "edit_fixture.h"

#include "mainwin/valideer.h"

#include <QLineEdit>

using namespace qurel::mainwin;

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
};

QTEST_MAIN(BenchGridEditing)
#include "bench_grid_editing.moc"
