/*
 * Feeds typed frequencies in MHz to check_freq under different receiver models and options, and
 * compares the text that comes back. A frequency inside the model's coverage comes back formatted;
 * one in a gap or past an end comes back as an edge of the coverage. Each row builds its state
 * from nothing: reset, startup defaults, model limits, then the row's own settings, and only then
 * the check. The row also says whether band_custom is set afterwards, and no row may sound the
 * beeper.
 */
#include "core/freq_check.h"
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestCoverage : public QObject {
    Q_OBJECT
private slots:
    void limits_data() {
        // The column types must match what the rows stream and what limits() fetches, since QtTest
        // stops on a mismatch; hence the qint16 casts and constants below. Plain string literals
        // are stored as QString.
        QTest::addColumn<qint16>("model");
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<qint16>("split");
        QTest::addColumn<qint16>("extended");
        QTest::addColumn<QString>("ar6000");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("customAfter");
        const qint16 z = 0;
        const qint16 on = -1;
        // PRO-96 without "Extended Frequencies": generic gaps, then its own.
        QTest::newRow("96 generic low") << qint16(96) << z << z << z << ""
                                        << "20"
                                        << "025.0000" << false;
        QTest::newRow("96 generic VHF gap") << qint16(96) << z << z << z << ""
                                            << "70"
                                            << "054.0000" << false;
        // This gap is left upwards, from 300 to 406, whereas 70, 600 and 1000 on the same model go
        // down to 54, 512 and 960.
        QTest::newRow("96 goes up to 406") << qint16(96) << z << z << z << ""
                                           << "300"
                                           << "406.0000" << false;
        QTest::newRow("96 UHF gap") << qint16(96) << z << z << z << ""
                                    << "600"
                                    << "512.0000" << false;
        QTest::newRow("96 960-1240") << qint16(96) << z << z << z << ""
                                     << "1000"
                                     << "960.0000" << false;
        QTest::newRow("96 top") << qint16(96) << z << z << z << ""
                                << "1500"
                                << "1300.0000" << false;
        // With band_split on, 70 is kept, where the row without it gave 54. The next two rows show
        // that gaps remain on both sides: 60 goes to 54 and 100 to 88.
        QTest::newRow("96 split 70") << qint16(96) << z << on << z << ""
                                     << "70"
                                     << "070.0000" << false;
        QTest::newRow("96 split 60") << qint16(96) << z << on << z << ""
                                     << "60"
                                     << "054.0000" << false;
        QTest::newRow("96 split 100") << qint16(96) << z << on << z << ""
                                      << "100"
                                      << "088.0000" << false;
        // The extended setting lets 300 and 1000 through, which went to 406 and 960 without it,
        // and leaves band_custom set. The top still holds: 1500 gives 1300.
        QTest::newRow("96 extended 300") << qint16(96) << z << z << qint16(1) << ""
                                         << "300"
                                         << "300.0000" << true;
        QTest::newRow("96 extended 1000") << qint16(96) << z << z << qint16(1) << ""
                                          << "1000"
                                          << "1000.0000" << true;
        QTest::newRow("96 extended top") << qint16(96) << z << z << qint16(1) << ""
                                         << "1500"
                                         << "1300.0000" << true;
        // The 797-803 MHz gap goes below its lower edge.
        QTest::newRow("137 gap") << qint16(137) << z << z << z << ""
                                 << "800"
                                 << "796.0000" << false;
        // Both edges belong to the coverage: 797 and 803 come back unchanged, though 800 between
        // them goes to 796 and not to 797.
        QTest::newRow("137 gap edge low") << qint16(137) << z << z << z << ""
                                          << "797"
                                          << "797.0000" << false;
        QTest::newRow("137 gap edge high") << qint16(137) << z << z << z << ""
                                           << "803"
                                           << "803.0000" << false;
        // Here 200 goes down to 174, the lower side of the gap.
        QTest::newRow("135 gap") << qint16(135) << z << z << z << ""
                                 << "200"
                                 << "174.0000" << false;
        QTest::newRow("135 top") << qint16(135) << z << z << z << ""
                                 << "600"
                                 << "512.0000" << false;
        QTest::newRow("200 top") << qint16(200) << z << z << z << ""
                                 << "4000"
                                 << "3000.0000" << true;
        // The same input as the row before; options[8] set to "1" is the sole difference, and it
        // lets 4000 through instead of stopping it at 3000.
        QTest::newRow("200 AR6000 top") << qint16(200) << z << z << z << "1"
                                        << "4000"
                                        << "4000.0000" << true;
        // A value this low is kept and not raised to 25 as on models 96, 1030 and 444. It also
        // comes back without padding to three integer digits.
        QTest::newRow("200 no floor") << qint16(200) << z << z << z << ""
                                      << "0.01"
                                      << "0.0100" << true;
        // This model's results have six decimals, and the edge needs them: 830 goes down to
        // 823.9875.
        QTest::newRow("245 cellular gap") << qint16(245) << z << z << z << ""
                                          << "830"
                                          << "823.987500" << true;
        QTest::newRow("245 top") << qint16(245) << z << z << z << ""
                                 << "1000"
                                 << "960.000000" << true;
        // Results for this model have five decimals. The low end and the gap match model 96 (25
        // and 54), but the top is 3304.98.
        QTest::newRow("1030 generic low") << qint16(1030) << z << z << z << ""
                                          << "0.05"
                                          << "025.00000" << false;
        QTest::newRow("1030 generic gap") << qint16(1030) << z << z << z << ""
                                          << "70"
                                          << "054.00000" << false;
        QTest::newRow("1030 top") << qint16(1030) << z << z << z << ""
                                  << "4000"
                                  << "3304.98000" << false;
        // The ends are 25 and 1300, as on model 96, but band_custom is set here without the
        // extended setting.
        QTest::newRow("444 low") << qint16(444) << z << z << z << ""
                                 << "20"
                                 << "025.0000" << true;
        QTest::newRow("444 top") << qint16(444) << z << z << z << ""
                                 << "1500"
                                 << "1300.0000" << true;
        // Never the generic gaps: 70 MHz is received by the UK band plan.
        for (qint16 m : {qint16(75), qint16(125), qint16(370)})
            QTest::addRow("%d no generic gap", m) << m << qint16(5) << z << z << ""
                                                  << "70"
                                                  << "070.0000" << false;
    }
    void limits() {
        QFETCH(qint16, model);
        QFETCH(qint16, sub);
        QFETCH(qint16, split);
        QFETCH(qint16, extended);
        QFETCH(QString, ar6000);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(bool, customAfter);
        FakeServices fx;
        reset_state();
        // The order matters: the defaults and the model's limits go in first, and the row's
        // settings after them, so that neither call can overwrite what the row asks for.
        apply_startup_defaults(state());
        apply_model_limits(state(), model);
        state().sub_model = sub;
        state().band_split = split;
        state().chk_extended_freqs = extended;
        state().options[8] = ar6000;
        // check_freq gets a variable of its own, so the fetched input stays as the row gave it.
        QString value = input;
        QCOMPARE(check_freq(value), expected);
        // Read after check_freq has run; any nonzero value counts as set.
        QCOMPARE(state().band_custom != 0, customAfter);
        // Holds for corrected input too: moving 70 to 54 must be silent.
        QCOMPARE(fx.beeper->count, 0);
    }
};

// Runs without a GUI application, so the test needs no display. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCoverage)
#include "tst_coverage.moc"
