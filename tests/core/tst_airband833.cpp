/*
 * Runs table rows through airband_channel_name and, where a row names a result, through check_freq
 * as well. The first half tests the conversion from a channel name to a working frequency in units
 * of 100 Hz, with its two flags; the second tests the text that the whole frequency check gives
 * for the same input. State is reset between the halves, so the second depends on the reset and on
 * options[10], not on the row's model.
 */
#include "core/airband833.h"
#include "core/freq_check.h"
#include "core/freq_format.h"
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestAirband833 : public QObject {
    Q_OBJECT
private slots:
    // shown: what the frequency check on model 100, sub_model 0 gives ("" when not checked).
    void channelNames_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<qint16>("model");
        QTest::addColumn<bool>("roundEuro");
        QTest::addColumn<double>("working");
        QTest::addColumn<bool>("converted");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("shown");
        const qint16 m = 100;
        QTest::newRow("118.010") << "118.010" << m << true << 1180083.0 << true << true
                                 << "118.0083";
        QTest::newRow("134.990") << "134.990" << m << true << 1349916.0 << true << true
                                 << "134.9916";
        QTest::newRow("trailing zero")
            << "118.0100" << m << true << 1180083.0 << true << true << "118.0083";
        QTest::newRow("integer part kept")
            << "130.130" << m << true << 1301250.0 << true << true << "130.1250";
        // 118.005 and 118.000 both work at 1180000.0, but this one is converted from a name, while
        // the next row's is left as typed with both flags false.
        QTest::newRow("25 kHz name")
            << "118.005" << m << true << 1180000.0 << true << true << "118.0000";
        QTest::newRow("lower edge") << "118.000" << m << true << 1180000.0 << false << false << "";
        QTest::newRow("upper edge") << "135.010" << m << true << 1350100.0 << false << false << "";
        QTest::newRow("below airband")
            << "117.010" << m << true << 1170100.0 << false << false << "";
        QTest::newRow("one decimal") << "121.5" << m << true << 1215000.0 << false << false << "";
        // Already a frequency, so there is nothing to convert, yet it is still marked.
        QTest::newRow("typed frequency")
            << "118.0083" << m << true << 1180083.0 << false << true << "118.0083";
        QTest::newRow("four integer digits")
            << "1180.010" << m << true << 11800100.0 << false << false << "";
        // The working value stays at the typed 1180100.0, but check_freq still gives 118.0000 and
        // not 118.0100.
        QTest::newRow("names off")
            << "118.010" << m << false << 1180100.0 << false << false << "118.0000";
        QTest::newRow("model without names")
            << "118.010" << qint16(96) << true << 1180100.0 << false << false << "";
        // Shown stays empty because the check_freq half runs on model 100 whatever the row says.
        QTest::newRow("model 1030")
            << "118.010" << qint16(1030) << true << 1180083.0 << true << true << "";
    }
    void channelNames() {
        QFETCH(QString, value);
        QFETCH(qint16, model);
        QFETCH(bool, roundEuro);
        QFETCH(double, working);
        QFETCH(bool, converted);
        QFETCH(bool, marked);
        QFETCH(QString, shown);
        // MHz to units of 100 Hz: "118.010" becomes about 1180100. QCOMPARE compares doubles with
        // a tolerance, so rounding in the product does no harm.
        const double airband = value.toDouble() * 10000;
        const AirbandName a =
            airband_channel_name(value, airband, settle_decimal(airband), model, roundEuro);
        QCOMPARE(a.working, working);
        QCOMPARE(a.converted, converted);
        QCOMPARE(a.marked, marked);
        if (shown.isEmpty()) return;
        FakeServices fx;
        reset_state_for_model100(0);
        state().options[10] = roundEuro ? QStringLiteral("1") : QStringLiteral("0");
        QString v = value;
        QCOMPARE(check_freq(v), shown);
        QCOMPARE(v, value); // the caller's value keeps the name
    }
};

QTEST_GUILESS_MAIN(TestAirband833)
#include "tst_airband833.moc"
