/*
 * Checks how model 100 moves a frequency into its bands and onto its step, for the variant given
 * by `sub`. variants() goes through check_freq with text in MHz and expects three digits and four
 * decimals; textForms() calls the clamp and the rounding apart, on working text in units of 100
 * Hz, where 1465230 is 146.5230 MHz. The variant is set in the program state, so
 * reset_state_for_model100 has to run before these calls.
 */
#include "core/freq_check.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/ws1010_band.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestWs1010Band : public QObject {
    Q_OBJECT
private slots:
    // Through the frequency check on model 100.
    void variants_data() {
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        for (qint16 sub = 0; sub <= 6; ++sub) {
            QTest::addRow("%d below", sub) << sub << "10"
                                           << "029.0000";
            QTest::addRow("%d above", sub) << sub << "1000"
                                           << "512.0000";
            // A value inside the gap drops to its lower edge, 174; the two edges themselves stay,
            // as the next rows show.
            QTest::addRow("%d 174-380 gap", sub) << sub << "200"
                                                 << "174.0000";
            QTest::addRow("%d 380 stays", sub) << sub << "380"
                                               << "380.0000";
            QTest::addRow("%d 174 stays", sub) << sub << "174"
                                               << "174.0000";
        }
        // Variants 0 to 2 have a second gap, between 53.995 and 108 MHz, where a value also falls
        // to the lower edge.
        for (qint16 sub = 0; sub <= 2; ++sub) {
            QTest::addRow("%d low gap", sub) << sub << "100"
                                             << "053.9950";
            QTest::addRow("%d lower edge", sub) << sub << "53.9950"
                                                << "053.9950";
            QTest::addRow("%d upper edge", sub) << sub << "108"
                                                << "108.0000";
        }
        // These two variants leave the low gap upwards instead: 60 becomes 87.3, not the edge
        // below it.
        for (qint16 sub = 3; sub <= 4; ++sub) {
            QTest::addRow("%d gap goes up", sub) << sub << "60"
                                                 << "087.3000";
            QTest::addRow("%d below gap", sub) << sub << "53.998"
                                               << "053.9980";
        }
        QTest::newRow("5 gap") << qint16(5) << "80"
                               << "074.0000";
        QTest::newRow("5 FM band in gap") << qint16(5) << "100"
                                          << "074.0000";
        QTest::newRow("6 gap") << qint16(6) << "80"
                               << "074.0000";
        QTest::newRow("6 FM band") << qint16(6) << "100"
                                   << "100.0000";
        // The clamp wins over the step: 97.35 lies in variant 0's gap and becomes 53.9950, while
        // variant 6 in the next row has a band there and cuts it to 97.3.
        QTest::newRow("0 FM band in gap") << qint16(0) << "97.35"
                                          << "053.9950";
        QTest::newRow("6 100 kHz") << qint16(6) << "97.35"
                                   << "097.3000";
        // Rounding goes down, not to the nearest step: 146.523 is closer to 146.525 but becomes
        // 146.520.
        QTest::newRow("0 5 kHz") << qint16(0) << "146.523"
                                 << "146.5200";
        QTest::newRow("0 12.5 kHz") << qint16(0) << "149.001"
                                    << "149.0000";
        QTest::newRow("0 on 5 kHz") << qint16(0) << "151.820"
                                    << "151.8200";
        QTest::newRow("0 UHF 12.5 kHz") << qint16(0) << "162.013"
                                        << "162.0125";
        QTest::newRow("0 on 12.5 kHz") << qint16(0) << "462.5625"
                                       << "462.5625";
        // Stays as it is, although it lies on neither a 5 kHz nor a 12.5 kHz step.
        QTest::newRow("0 marked") << qint16(0) << "118.0083"
                                  << "118.0083";
        QTest::newRow("5 5 kHz") << qint16(5) << "48.003"
                                 << "048.0000";
        QTest::newRow("5 10 kHz") << qint16(5) << "30.005"
                                  << "030.0000";
        // 446.0062 is 446.00625 cut to four decimals; taken as a plain number it would fall to
        // 446.0000, one step lower.
        QTest::newRow("5 62 ending") << qint16(5) << "446.0062"
                                     << "446.0062";
        QTest::newRow("5 6.25 kHz") << qint16(5) << "446.003"
                                    << "446.0000";
        // The step is 446.01875, and the text gets its four decimals by cutting off the last 5,
        // not by rounding it up.
        QTest::newRow("5 6.25 kHz cut") << qint16(5) << "446.019"
                                        << "446.0187";
        QTest::newRow("5 12.5 kHz") << qint16(5) << "390.007"
                                    << "390.0000";
        QTest::newRow("1 no raster") << qint16(1) << "146.523"
                                     << "146.5230";
        // A variant outside 0 to 6 keeps the lower limit but has no low gap, so 100 MHz stays.
        QTest::newRow("unknown variant low") << qint16(9) << "10"
                                             << "029.0000";
        QTest::newRow("unknown variant no gap") << qint16(9) << "100"
                                                << "100.0000";
    }
    void variants() {
        QFETCH(qint16, sub);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        FakeServices fx;
        reset_state_for_model100(sub);
        QString value = input;
        QCOMPARE(check_freq(value), expected);
        QCOMPARE(fx.beeper->count, 0);
    }

    // The working-text forms: an untouched input comes back as it was.
    void textForms_data() {
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("clamped");
        QTest::addColumn<double>("rounded");
        QTest::newRow("in band") << qint16(0) << "1465230"
                                 << "1465230" << 1465200.0;
        // Both calls get the untouched text, so the second result is still 1000000: rounding does
        // not clamp.
        QTest::newRow("gap") << qint16(0) << "1000000"
                             << "539950" << 1000000.0;
        QTest::newRow("no raster") << qint16(1) << "1465230"
                                   << "1465230" << 1465230.0;
        QTest::newRow("6.25 kHz") << qint16(5) << "4460190"
                                  << "4460190" << 4460187.5;
    }
    void textForms() {
        QFETCH(qint16, sub);
        QFETCH(QString, working);
        QFETCH(QString, clamped);
        QFETCH(double, rounded);
        reset_state_for_model100(sub);
        QCOMPARE(ws1010_clamp_band(working), clamped);
        // The test bits are taken from the number before rounding, and kUnmarked is added by hand,
        // as this path goes around check_freq.
        const quint32 tests = raster_tests(leading_number(working)) | raster::kUnmarked;
        QCOMPARE(leading_number(ws1010_round_step(working, tests)), rounded);
    }
};

QTEST_GUILESS_MAIN(TestWs1010Band)
#include "tst_ws1010_band.moc"
