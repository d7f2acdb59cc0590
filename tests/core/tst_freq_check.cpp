/*
 * Checks how a typed frequency is cleaned, moved to a permitted value and written out for a given
 * scanner model. The data tables set model, sub model and options in the shared program state,
 * call check_freq or check_freq_detailed, and compare the text, the caller's changed input, the
 * flags and the number of beeps. The model has to be set up first, since that resets the state,
 * and options are written afterwards. A run of random texts over many models then checks only the
 * general shape of the result.
 */
#include "core/freq_check.h"
#include "core/program_state.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

using namespace qurel::core;

namespace {

// Starts from a clean state each time, then fills defaults and the limits of the model. Options,
// band split and similar fields must be set after this call, or the reset would be free to
// overwrite them.
void use_model(qint16 model, qint16 sub_model = 0) {
    reset_state();
    apply_startup_defaults(state());
    apply_model_limits(state(), model);
    state().sub_model = sub_model;
}

} // namespace

class TestFreqCheck : public QObject {
    Q_OBJECT
private slots:
    // Restores the locale here and not at the end of decimalCommaLocale, because a failing
    // QCOMPARE leaves that test early and the German locale would stay for the tests after it.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The frame on this edition's model and a few shapes of the final text.
    void frame_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<QString>("roundEuro");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("valueAfter");
        QTest::addColumn<int>("beeps");
        const qint16 m = 100;
        QTest::newRow("empty") << m << qint16(0) << ""
                               << ""
                               << ""
                               << "" << 0;
        // Text without any digit or point is treated like an empty field: the input is cleared and
        // nothing beeps.
        QTest::newRow("letters only") << m << qint16(0) << ""
                                      << "abc"
                                      << ""
                                      << "" << 0;
        // A zero is refused with one beep and, unlike plain letters, stays in the input.
        QTest::newRow("zero") << m << qint16(0) << ""
                              << "0"
                              << ""
                              << "0" << 1;
        QTest::newRow("zero decimals") << m << qint16(0) << ""
                                       << "0.000"
                                       << ""
                                       << "0.000" << 1;
        QTest::newRow("lone point") << m << qint16(0) << ""
                                    << "."
                                    << ""
                                    << "." << 1;
        QTest::newRow("two points") << m << qint16(0) << ""
                                    << "1.2.3"
                                    << ""
                                    << "1.2.3" << 1;
        // A colon is not dropped like unit letters are. It makes the whole text unusable.
        QTest::newRow("colon") << m << qint16(0) << ""
                               << "12:30"
                               << ""
                               << "12:30" << 1;
        // Blanks and unit letters are removed from the caller's text as well, which becomes
        // 146.52. Only the returned text is padded to four decimals.
        QTest::newRow("unit text") << m << qint16(0) << ""
                                   << " 146.52 MHz"
                                   << "146.5200"
                                   << "146.52" << 0;
        for (qint16 sub = 0; sub <= 4; ++sub)
            QTest::addRow("146.52 sub %d", sub) << m << sub << ""
                                                << "146.52"
                                                << "146.5200"
                                                << "146.52" << 0;
        // The UK variants put 138-380 MHz on a 6.25 kHz raster, which 146.52 MHz is not on.
        for (qint16 sub = 5; sub <= 6; ++sub)
            QTest::addRow("146.52 sub %d", sub) << m << sub << ""
                                                << "146.52"
                                                << "146.5187"
                                                << "146.52" << 0;
        // The result is the raster step below and not the nearest one: 146.523 lies between
        // 146.520 and 146.525 and is closer to the second, yet gives 146.5200.
        QTest::newRow("5 kHz raster") << m << qint16(0) << ""
                                      << "146.523"
                                      << "146.5200"
                                      << "146.523" << 0;
        // 162.013 is just above 162.0125, which is 12961 steps of 12.5 kHz. The step size thus
        // depends on the band, as 146 MHz uses 5 kHz on the same model.
        QTest::newRow("12.5 kHz raster") << m << qint16(0) << ""
                                         << "162.013"
                                         << "162.0125"
                                         << "162.013" << 0;
        // With option 10 off, 118.010 is taken as a plain frequency and falls to the raster step
        // at 118.0000.
        QTest::newRow("airband, names off") << m << qint16(0) << "0"
                                            << "118.010"
                                            << "118.0000"
                                            << "118.010" << 0;
        // With option 10 on, 118.010 is read as the name of an 8.33 kHz channel. The real
        // frequency is 118 MHz plus a third of 25 kHz, 118.00833, cut to four decimals.
        QTest::newRow("airband, names on") << m << qint16(0) << "1"
                                           << "118.010"
                                           << "118.0083"
                                           << "118.010" << 0;
        // These sub models convert names even though the option is set to "0" here;
        // roundEuroOption below shows that the check switches the option on for them.
        for (qint16 sub = 1; sub <= 6; ++sub)
            QTest::addRow("airband sub %d", sub) << m << sub << "0"
                                                 << "118.010"
                                                 << "118.0083"
                                                 << "118.010" << 0;
        // Values under the lowest limit are raised to it, without a beep. The returned text has
        // three digits before the point, hence 029.
        QTest::newRow("below") << m << qint16(1) << ""
                               << "10"
                               << "029.0000"
                               << "10" << 0;
        // A value between two bands goes to a band edge, but not by distance: 100 drops 46 MHz to
        // 053.9950, although this sub model accepts 118.0083, only 18 MHz away.
        QTest::newRow("gap") << m << qint16(1) << ""
                             << "100"
                             << "053.9950"
                             << "100" << 0;
        QTest::newRow("second gap") << m << qint16(1) << ""
                                    << "200"
                                    << "174.0000"
                                    << "200" << 0;
        QTest::newRow("above") << m << qint16(1) << ""
                               << "1000"
                               << "512.0000"
                               << "1000" << 0;
        // The same input as in the 5 kHz row keeps its third decimal, since sub model 1 has no
        // raster there.
        QTest::newRow("no raster sub 1") << m << qint16(1) << ""
                                         << "146.523"
                                         << "146.5230"
                                         << "146.523" << 0;
        // Here the move goes up, from 60 to 087.3000, while the gap rows for sub model 1 go down.
        // The direction belongs to the model's own rules.
        QTest::newRow("WS1025 gap") << m << qint16(3) << ""
                                    << "60"
                                    << "087.3000"
                                    << "60" << 0;
        QTest::newRow("UK gap") << m << qint16(5) << ""
                                << "80"
                                << "074.0000"
                                << "80" << 0;
        QTest::newRow("6.25 kHz cut") << m << qint16(5) << ""
                                      << "446.0062"
                                      << "446.0062"
                                      << "446.0062" << 0;
        // The fifth decimal is cut and not rounded, otherwise 446.00625 could become 446.0063. The
        // caller's text keeps all five.
        QTest::newRow("fifth decimal") << m << qint16(5) << ""
                                       << "446.00625"
                                       << "446.0062"
                                       << "446.00625" << 0;
        // Twenty digits exceed a 64-bit integer but still fit a double, so the value is simply
        // above the top limit and ends at 512.
        QTest::newRow("huge") << m << qint16(0) << ""
                              << "99999999999999999999"
                              << "512.0000"
                              << "99999999999999999999" << 0;
        // No lower limit on model 200: the shapes below 10 and below 100 MHz.
        QTest::newRow("below 10 MHz") << qint16(200) << qint16(0) << ""
                                      << "5.5"
                                      << "5.5000"
                                      << "5.5" << 0;
        // From 10 up the whole part is filled to three digits, giving 029, while 5.5 in the row
        // before keeps its single digit.
        QTest::newRow("below 100 MHz") << qint16(200) << qint16(0) << ""
                                       << "29"
                                       << "029.0000"
                                       << "29" << 0;
    }
    void frame() {
        QFETCH(qint16, model);
        QFETCH(qint16, sub);
        QFETCH(QString, roundEuro);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(QString, valueAfter);
        QFETCH(int, beeps);
        FakeServices fx;
        use_model(model, sub);
        // Set after use_model, whose reset comes first, and before the check, which reads it.
        state().options[10] = roundEuro;
        QString value = input;
        QCOMPARE(check_freq(value), expected);
        // value is passed by reference and cleaned in place, so it is compared apart from the
        // returned text. It never receives the moved frequency.
        QCOMPARE(value, valueAfter);
        QCOMPARE(fx.beeper->count, beeps);
    }

    // Names are always converted on model 370 and on the WS1010/WS1025 variants.
    void roundEuroOption_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<QString>("after");
        QTest::newRow("PSR-100") << qint16(100) << qint16(0) << "";
        QTest::newRow("WS1010") << qint16(100) << qint16(1) << "1";
        QTest::newRow("WS1025 UK") << qint16(100) << qint16(6) << "1";
        QTest::newRow("370") << qint16(370) << qint16(0) << "1";
        QTest::newRow("125") << qint16(125) << qint16(0) << "";
    }
    void roundEuroOption() {
        QFETCH(qint16, model);
        QFETCH(qint16, sub);
        QFETCH(QString, after);
        FakeServices fx;
        use_model(model, sub);
        QString value = QStringLiteral("146.52");
        // The result is not needed. The call is made for its side effect on option 10, which
        // happens even though 146.52 is no airband channel name.
        check_freq(value);
        QCOMPARE(state().option(10), after);
    }

    // Whole-document validation learns what the check changed.
    void moved_data() {
        QTest::addColumn<qint16>("sub");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("edge");
        QTest::addColumn<bool>("raster");
        QTest::newRow("unchanged") << qint16(0) << "146.52" << false << false;
        // Losing the fifth decimal is not reported as a move, though the returned text differs
        // from the input.
        QTest::newRow("only cut") << qint16(5) << "446.00625" << false << false;
        QTest::newRow("onto raster") << qint16(0) << "146.523" << false << true;
        QTest::newRow("to an edge") << qint16(1) << "1000" << true << false;
        // Only the edge is reported. The value was out of range, and the edge it lands on already
        // lies on the raster, so no second move takes place.
        QTest::newRow("edge on raster") << qint16(0) << "97.35" << true << false;
        // 118.010 turns into 118.0083, but reading a channel name is a conversion, so neither flag
        // is set.
        QTest::newRow("8.33 name") << qint16(1) << "118.010" << false << false;
    }
    void moved() {
        QFETCH(qint16, sub);
        QFETCH(QString, input);
        QFETCH(bool, edge);
        QFETCH(bool, raster);
        FakeServices fx;
        use_model(100, sub);
        QString value = input;
        const FreqCheck r = check_freq_detailed(value);
        QVERIFY(r.accepted());
        QCOMPARE(r.moved_to_edge, edge);
        QCOMPARE(r.moved_to_raster, raster);
        // moved() is true if either flag is, so a caller that does not care about the cause can
        // ask it alone.
        QCOMPARE(r.moved(), edge || raster);
    }

    // An unknown model code leaves the value alone and says so; nothing beeps.
    void unknownModel() {
        FakeServices fx;
        for (qint16 model : {qint16(0), qint16(-1), qint16(12345)}) {
            use_model(model);
            QString value = QStringLiteral("146.52 MHz");
            const FreqCheck r = check_freq_detailed(value);
            QCOMPARE(r.outcome, FreqCheck::Outcome::NoRules);
            // NoRules also counts as refused(), so callers that test only that treat an unknown
            // model like a bad value. The separate outcome tells the two apart.
            QVERIFY(r.refused());
            QVERIFY(r.text.isEmpty());
            // On a known model the unit would have been stripped from the input. Here not even
            // that happens.
            QCOMPARE(value, QStringLiteral("146.52 MHz"));
        }
        // Counts over all three models, because the fakes are created once outside the loop.
        QCOMPARE(fx.beeper->count, 0);
    }

    // A value whose shape would show only zeros, or too large to read, is refused.
    void unusableValues_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("input");
        // At four decimals 0.00001 would read 0.0000. Model 200 has no lower limit that would lift
        // it to a usable value, so the case can be reached there.
        QTest::newRow("below the last decimal") << qint16(200) << "0.00001";
        // 400 digits go past the largest double, about 1.8e308, so unlike the twenty nines in
        // frame_data there is no number left to compare with a limit.
        QTest::newRow("past any number") << qint16(100) << QString(400, u'9');
    }
    void unusableValues() {
        QFETCH(qint16, model);
        QFETCH(QString, input);
        FakeServices fx;
        use_model(model);
        QString value = input;
        const FreqCheck r = check_freq_detailed(value);
        QCOMPARE(r.outcome, FreqCheck::Outcome::Refused);
        QVERIFY(r.text.isEmpty());
        // Both rows beep once, which sets a refused value apart from an unknown model.
        QCOMPARE(fx.beeper->count, 1);
    }

    // Frequencies are read and written with "." under a decimal-comma locale too.
    void decimalCommaLocale() {
        FakeServices fx;
        use_model(100, 0);
        // German writes the decimal sign as a comma and uses the point to group thousands, so
        // reading or printing through the default locale would alter these values.
        QLocale::setDefault(QLocale(QLocale::German));
        QString value = QStringLiteral("146.52");
        QCOMPARE(check_freq(value), QStringLiteral("146.5200"));
        QCOMPARE(value, QStringLiteral("146.52"));
        QString airband = QStringLiteral("118.010");
        // Turns channel names on so that the conversion path is also run under this locale, not
        // only the plain one.
        state().options[10] = QStringLiteral("1");
        QCOMPARE(check_freq(airband), QStringLiteral("118.0083"));
        QCOMPARE(fx.beeper->count, 0);
    }

    // Random texts on many models: the result is empty or a well-formed frequency.
    void fuzz() {
        // One model with the state fields that shape its rules; decimals is the number of places
        // expected in accepted results, four for most models and five or six for some.
        struct Setup {
            qint16 model;
            qint16 sub;
            qint16 split;
            qint16 extended;
            int decimals;
        };
        const Setup setups[] = {
            {100, 0, 0, 0, 4},  {100, 2, 0, 0, 4},  {100, 4, 0, 0, 4},  {100, 5, 0, 0, 4},
            {100, 6, 0, 0, 4},  {100, 9, 0, 0, 4},  {75, 0, 0, 0, 4},   {125, 1, 0, 0, 4},
            {370, 0, 0, 0, 4},  {96, 0, 0, 0, 4},   {96, 0, -1, 1, 4},  {135, 0, 0, 0, 4},
            {137, 0, 0, 0, 4},  {160, 0, 0, 0, 4},  {200, 0, 0, 0, 4},  {245, 0, 0, 0, 6},
            {300, 0, 0, 0, 4},  {396, 0, 0, 0, 4},  {444, 0, 0, 0, 4},  {1005, 0, 0, 0, 4},
            {1020, 0, 0, 0, 4}, {1030, 0, 0, 0, 5}, {2300, 0, 0, 0, 4}, {8200, 0, 0, 0, 5},
            {0, 0, 0, 0, 4},
        };
        // Of the 46 characters 30 are digits and two are points, so many random texts look like
        // numbers. The rest brings in signs, exponents, separators and letters that a number
        // parser might take wrongly.
        const QString alphabet = QStringLiteral("012345678901234567890123456789..:  ,-+eE&Habc\t");
        // The fixed seed produces the same texts on each run, so a failure can be repeated.
        QRandomGenerator rng(20240611);
        FakeServices fx;
        int accepted = 0;
        for (int i = 0; i < 5000; ++i) {
            // Cycles through the 25 setups, which gives each of them 200 of the 5000 texts.
            const Setup& s = setups[i % std::size(setups)];
            use_model(s.model, s.sub);
            // Split and extended range are written after use_model for the same reason as the
            // options. Model 96 is listed twice to run with and without them.
            state().band_split = s.split;
            state().chk_extended_freqs = s.extended;
            state().options[10] = rng.bounded(2) ? QStringLiteral("1") : QString();
            QString text;
            // Lengths run from 0 to 15, so empty texts occur too.
            const int len = int(rng.bounded(16));
            for (int k = 0; k < len; ++k) {
                // Two picks beyond the alphabet add what its literal lacks: the first gives a null
                // character, the second a letter outside ASCII.
                const int pick = int(rng.bounded(alphabet.size() + 2));
                text += pick < alphabet.size() ? alphabet[pick]
                                               : QChar(pick == alphabet.size() ? 0 : 0xE9);
            }
            QString value = text;
            const FreqCheck r = check_freq_detailed(value);
            // Covers refused values, unknown models and blank input alike: without acceptance the
            // text must be empty, so a caller can never pick up a half-finished frequency.
            if (!r.accepted()) {
                QVERIFY2(r.text.isEmpty(), qPrintable(text));
                continue;
            }
            // Allows no to four digits before the point and exactly the model's number after it.
            // Signs, exponents and a decimal comma would all fail the match.
            const QRegularExpression shape(
                QStringLiteral("^[0-9]{0,4}\\.[0-9]{%1}$").arg(s.decimals));
            QVERIFY2(shape.match(r.text).hasMatch(), qPrintable(text + " -> " + r.text));
            const double mhz = r.text.toDouble();
            // The lower bound excludes results that show only zeros, which the shape alone would
            // let pass.
            QVERIFY2(mhz > 0 && mhz <= 6000, qPrintable(text + " -> " + r.text));
            ++accepted;
        }
        // The setup with model 0 never accepts anything, so at most 4800 texts can count. The
        // floor of 1500 keeps the test from passing when nearly everything is refused and the
        // shape checks hardly run.
        QVERIFY2(accepted > 1500, "too few texts read as frequencies to mean anything");
    }
};

QTEST_GUILESS_MAIN(TestFreqCheck)
#include "tst_freq_check.moc"
