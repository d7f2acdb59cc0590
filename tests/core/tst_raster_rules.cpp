/*
 * Checks how check_freq() moves a frequency onto the raster of the chosen model and how it writes
 * the result. A row gives the model, sub model, band split and input; familyRasters() builds the
 * shared program state from them, calls check_freq() and compares the text and the number of
 * beeps. The last test calls apply_raster_rules() directly, with two rules of its own.
 */
#include "core/freq_check.h"
#include "core/program_state.h"
#include "core/raster_rules.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestRasterRules : public QObject {
    Q_OBJECT
private slots:
    void familyRasters_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<qint16>("split");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");
        // A value in a row must have exactly the type of its column, so a plain 0, which is an
        // int, would not do for these qint16 columns.
        const qint16 z = 0;
        for (qint16 m : {qint16(75), qint16(125), qint16(370)}) {
            QTest::addRow("%d 5 kHz", m) << m << z << z << "146.523"
                                         << "146.5200" << 0;
            QTest::addRow("%d airband 25 kHz", m) << m << z << z << "121.51"
                                                  << "121.5000" << 0;
            // 155.0010 goes down to 154.9950, which is 20666 steps of 7.5 kHz, and not to the
            // nearer 155.0000. The next row shows that 155.0000, a multiple of 5 kHz, stays as it
            // is.
            QTest::addRow("%d 7.5 kHz", m) << m << z << z << "155.0010"
                                           << "154.9950" << 0;
            QTest::addRow("%d on 5 kHz", m) << m << z << z << "155.0000"
                                            << "155.0000" << 0;
            // Only these rows expect a beep: moving 460.0030 sounds it once with sub model 0,
            // while 460.00625 passes without one and sub model 1 makes the same move silently.
            QTest::addRow("%d UHF beeps", m) << m << z << z << "460.0030"
                                             << "460.0000" << 1;
            QTest::addRow("%d UHF on raster", m) << m << z << z << "460.00625"
                                                 << "460.0062" << 0;
            QTest::addRow("%d sub 1 UHF", m) << m << qint16(1) << z << "460.0030"
                                             << "460.0000" << 0;
            // 146.5230 goes down to 146.51875, which is 23443 steps of 6.25 kHz. The text is cut
            // after four decimals, not rounded, so it ends in 5187.
            QTest::addRow("%d sub 1 6.25 kHz", m) << m << qint16(1) << z << "146.5230"
                                                  << "146.5187" << 0;
        }
        QTest::newRow("245 5 kHz") << qint16(245) << z << z << "146.5230"
                                   << "146.520000" << 0;
        QTest::newRow("245 on 7.5 kHz") << qint16(245) << z << z << "146.5275"
                                        << "146.527500" << 0;
        QTest::newRow("396 5 kHz") << qint16(396) << z << z << "146.5230"
                                   << "146.5200" << 0;
        // 150.7850 is a multiple of 5 kHz and still moves, while 154.5300 in the next row stays:
        // the raster depends on the band as well as on the model.
        QTest::newRow("96 through 2.5") << qint16(96) << z << z << "150.7850"
                                        << "150.7825" << 0;
        QTest::newRow("96 on 5 kHz") << qint16(96) << z << z << "154.5300"
                                     << "154.5300" << 0;
        QTest::newRow("96 row 8") << qint16(96) << z << z << "154.5280"
                                  << "154.5250" << 0;
        QTest::newRow("96 airband") << qint16(96) << z << z << "118.0100"
                                    << "118.0000" << 0;
        QTest::newRow("96 split") << qint16(96) << z << qint16(-1) << "70.0030"
                                  << "070.0000" << 0;
        QTest::newRow("135 12.5 kHz") << qint16(135) << z << z << "390.0070"
                                      << "390.0000" << 0;
        QTest::newRow("137 12.5 kHz") << qint16(137) << z << z << "851.0070"
                                      << "851.0000" << 0;
        QTest::newRow("137 on raster") << qint16(137) << z << z << "851.0125"
                                       << "851.0125" << 0;
        QTest::newRow("160 12.5 kHz") << qint16(160) << z << z << "851.0070"
                                      << "851.0000" << 0;
        // The same input tells two models apart at the edge of a band: 26.9650 stays on model 300
        // and goes down to 26.9600 on model 444.
        QTest::newRow("300 10 kHz ends before") << qint16(300) << z << z << "26.9650"
                                                << "026.9650" << 0;
        QTest::newRow("444 10 kHz incl") << qint16(444) << z << z << "26.9650"
                                         << "026.9600" << 0;
        QTest::newRow("300 on 5 kHz") << qint16(300) << z << z << "27.4150"
                                      << "027.4150" << 0;
        QTest::newRow("300 through -2.5") << qint16(300) << z << z << "151.0000"
                                          << "150.9950" << 0;
        QTest::newRow("300 through 2.5") << qint16(300) << z << z << "217.0030"
                                         << "217.0025" << 0;
        QTest::newRow("300 25 kHz") << qint16(300) << z << z << "300.0100"
                                    << "300.0000" << 0;
        QTest::newRow("300 3.125 down") << qint16(300) << z << z << "770.0010"
                                        << "770.0000" << 0;
        QTest::newRow("300 3.125 cut") << qint16(300) << z << z << "770.0040"
                                       << "770.0031" << 0;
        QTest::newRow("444 6.25 kHz") << qint16(444) << z << z << "300.0100"
                                      << "300.0062" << 0;
        QTest::newRow("444 5 kHz") << qint16(444) << z << z << "217.0030"
                                   << "217.0000" << 0;
        QTest::newRow("136 general list") << qint16(136) << z << z << "300.0100"
                                          << "300.0062" << 0;
        QTest::newRow("200 5 kHz") << qint16(200) << z << z << "146.5230"
                                   << "146.5200" << 0;
        QTest::newRow("200 on 5 kHz") << qint16(200) << z << z << "146.5250"
                                      << "146.5250" << 0;
        QTest::newRow("200 on 6.25 kHz") << qint16(200) << z << z << "146.00625"
                                         << "146.0062" << 0;
        QTest::newRow("1005 5 kHz") << qint16(1005) << z << z << "146.5231"
                                    << "146.5200" << 0;
        QTest::newRow("1500 5 kHz") << qint16(1500) << z << z << "146.5231"
                                    << "146.5200" << 0;
        QTest::newRow("1030 every digit") << qint16(1030) << z << z << "146.5237"
                                          << "146.52370" << 0;
    }
    void familyRasters() {
        QFETCH(qint16, model);
        QFETCH(qint16, sub);
        QFETCH(qint16, split);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, beeps);
        // Made before check_freq() runs and anew for each row, so that the count holds the beeps
        // of this row alone.
        FakeServices fx;
        reset_state();
        apply_startup_defaults(state());
        apply_model_limits(state(), model);
        // Set after the defaults and the model's limits, so that nothing written by those can
        // replace the row's own values.
        state().sub_model = sub;
        state().band_split = split;
        QString value = input;
        QCOMPARE(check_freq(value), expected);
        QCOMPARE(fx.beeper->count, beeps);
    }

    // Later rules see the value an earlier rule moved, but the tests taken before the first.
    void laterRulesKeepTheFirstTests() {
        using namespace raster;
        // 146.5237 is off the 5 kHz raster, so the first rule takes it to 146.5200. That is on the
        // raster, but the second rule still goes by the test of 146.5237 and moves on to 146.5125,
        // which is 11721 steps of 12.5 kHz. With the tests taken again in between, the result
        // would stay 146.5200.
        const RasterRule rules[] = {
            {band(146.0, 147.0), kOff5, RasterMove::Down5},
            {band(146.52, 146.53), kOff5, RasterMove::Down12_5},
        };
        const double in = mhz(146.5237);
        bool beeped = false;
        QCOMPARE(apply_raster_rules(rules, in, raster_tests(in), beeped), double(mhz(146.5125)));
        QVERIFY(!beeped);
    }
};

QTEST_GUILESS_MAIN(TestRasterRules)
#include "tst_raster_rules.moc"
