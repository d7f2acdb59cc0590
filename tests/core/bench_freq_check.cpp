/*
 * Times check_freq over a fixed list of 400 texts, once for each scanner model in the table. The
 * list is built once and shared by the rows, while each row rebuilds the program state before its
 * timed loop. Results are not compared, so only the speed is measured.
 */
#include "core/freq_check.h"
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

// Validating a whole document: 400 channel frequencies through the frequency check.
class BenchFreqCheck : public QObject {
    Q_OBJECT
    QStringList document_;

private slots:
    void initTestCase() {
        const char* typical[] = {"146.52",    "146.523",  "162.013",  "118.010",
                                 "121.5",     "460.0030", "97.35",    "1000",
                                 "446.00625", "154.4825", "851.0125", "30.005",
                                 "",          "abc",      "155.0010", "770.0040"};
        // The 16 samples repeat 25 times, so empty and non-numeric texts are part of the load.
        for (int i = 0; i < 400; ++i)
            document_ << QString::fromLatin1(typical[i % std::size(typical)]);
    }

    void wholeDocument_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<qint16>("sub");
        QTest::newRow("100 PSR-100") << qint16(100) << qint16(0);
        QTest::newRow("100 WS1010 UK") << qint16(100) << qint16(5);
        QTest::newRow("75") << qint16(75) << qint16(0);
        QTest::newRow("96") << qint16(96) << qint16(0);
        QTest::newRow("245") << qint16(245) << qint16(0);
        QTest::newRow("300") << qint16(300) << qint16(0);
    }
    // The state is reset before the model's limits are applied, so nothing carries over from the
    // previous row.
    void wholeDocument() {
        QFETCH(qint16, model);
        QFETCH(qint16, sub);
        FakeServices fx;
        reset_state();
        apply_startup_defaults(state());
        apply_model_limits(state(), model);
        state().sub_model = sub;
        QBENCHMARK {
            for (const QString& text : std::as_const(document_)) {
                // check_freq gets a copy it may change, so every pass starts from the same texts.
                QString value = text;
                check_freq(value);
            }
        }
    }
};

QTEST_GUILESS_MAIN(BenchFreqCheck)
#include "bench_freq_check.moc"
