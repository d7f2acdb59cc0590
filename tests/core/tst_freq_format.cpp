/*
 * Checks frequency and number texts against fixed tables and against a slow reference.
 * plain_decimal_long_way rounds and trims, settle_decimal_long_way reads that text back, and
 * tricky_values supplies the numbers on which the quick routines must agree with both. The cell
 * routines rewrite their argument besides returning a text, so both are compared. Qt Test fills a
 * table from a slot ending in _data, then runs the slot of the same name once per row, with init
 * before and cleanup after it. Rows share the program state and Qt's default locale, which those
 * two slots reset.
 */
#include "core/freq_format.h"
#include "core/program_state.h"
#include "support/program_reset.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

using namespace qurel::core;

namespace {

// plain_decimal as first written, for every value the long way: rounded to 15 significant
// digits (as the magnitude that log10 gives counts them), then trailing zeros dropped.
QByteArray plain_decimal_long_way(double value) {
    // Zero and the non-finite values must leave here: log10 would give an infinity or NaN for
    // them, and converting that to int is undefined.
    if (value == 0 || !std::isfinite(value)) return "0";
    const int magnitude = int(std::floor(std::log10(std::fabs(value))));
    // Magnitude 2 (144.0125) leaves 12 decimals, which makes 15 significant digits with the three
    // before the point. From 1e15 up the lower bound holds at 0 decimals, so the integer digits
    // are all kept rather than rounded to 15. The upper bound cuts in for the smallest subnormals:
    // magnitude -324 would ask for 338.
    const int decimals = std::clamp(14 - magnitude, 0, 330);
    char buf[kPlainDecimalSize];
    const auto [end, ec] =
        std::to_chars(buf, buf + kPlainDecimalSize - 1, value, std::chars_format::fixed, decimals);
    if (ec != std::errc()) return "0";
    QByteArray s(buf, end - buf);
    // Only zeros after a point may go. 1e15 is written with 0 decimals and so without a point, and
    // chopping there would turn it into "1".
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        // 1440125 arrives as "1440125.00000000"; the loop stops at the point, which is then
        // dropped too.
        if (s.endsWith('.')) s.chop(1);
    }
    return s == "-0" ? QByteArray("0") : s;
}

// from_chars reads "." whatever the locale is. The long way gives "0" for negative zero, infinity
// and NaN, so these all settle as positive zero.
double settle_decimal_long_way(double value) {
    const QByteArray text = plain_decimal_long_way(value);
    double out = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), out);
    return out;
}

// The length returned by plain_decimal bounds the text, so nothing here relies on a terminating
// null in the buffer.
QByteArray plain(double value) {
    char buf[kPlainDecimalSize];
    const int n = plain_decimal(value, buf);
    return QByteArray(buf, n);
}

// Values near every edge the short way could get wrong: powers of ten and their neighbours,
// halves, frequencies in every raster in MHz and in 100 Hz units, numbers with 16 and 17
// significant digits, the ends of the double range, and random values of every magnitude.
QList<double> tricky_values() {
    QList<double> out = {0.0,
                         -0.0,
                         0.5,
                         -2.5,
                         1.0 / 3,
                         2.0 / 3,
                         0.1 + 0.2,
                         123456789012345.6,
                         9007199254740993.0,
                         std::numeric_limits<double>::min(),
                         std::numeric_limits<double>::denorm_min(),
                         std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::lowest(),
                         std::numeric_limits<double>::infinity(),
                         std::numeric_limits<double>::quiet_NaN()};
    // The powers run from the subnormals to the top of the range. At e = 308, 5 * p overflows to
    // infinity, which both ways must write as "0". Each value goes in with both signs.
    for (int e = -310; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, HUGE_VAL), 5 * p, 0.5 * p})
            out << v << -v;
    }
    for (const double step : {0.005, 0.00625, 0.0083333, 0.0125, 0.025, 0.0001, 0.00005}) {
        for (int k = 0; k < 2000; ++k) {
            // The 0.61 MHz stride carries k from 25 MHz to about 1294 MHz at the widest step,
            // while k * step shifts the fraction along the raster.
            const double mhz = 25.0 + k * 0.61 + k * step;
            // Times 10000 turns MHz into 100 Hz units, 144.0125 into 1440125. The third value is
            // snapped to the raster first, and multiplying by a step that binary cannot hold
            // exactly leaves noise in the last digits.
            out << mhz << mhz * 10000 << std::round(mhz / step) * step * 10000 << mhz / 10000;
        }
    }
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    QRandomGenerator random(20261214);
    for (int k = 0; k < 20000; ++k) {
        const double mantissa = random.generateDouble() * 10;
        const int e = random.bounded(-40, 25);
        // The first value has an exponent from -40 to 24, as the upper bound is exclusive. The
        // second is any 64-bit pattern, so subnormals, infinities and NaN can turn up as well.
        out << mantissa * std::pow(10.0, e) << std::bit_cast<double>(random.generate64());
    }
    return out;
}

} // namespace

class TestFreqFormat : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state(); }
    // Runs even when a comparison has ended the test early, so the German locale of
    // decimalCommaLocale cannot leak into later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // In these rows point is the place of the decimal point counted from 1, so point - 1 integer
    // digits are filled up with zeros. With 8 and 5, "146.525" would have four digits on each
    // side: "0146.5250". The result is the padded text cut to digits + 1 characters, the extra one
    // being the point.
    void formatFreq_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("padded");
        QTest::newRow("empty") << "" << 8 << 5 << "0000.0000"
                               << "0000.0000";
        // The padded text has ten characters and the result nine, so the last 9 falls away without
        // raising the 4 before it.
        QTest::newRow("cut, not rounded") << "146.52549" << 8 << 5 << "0146.5254"
                                          << "0146.52549";
        // Integer digits beyond the field are kept and push the point to the tenth character,
        // where the cut of the result removes it. The padded text still ends in it.
        QTest::newRow("nine integer digits") << "123456789" << 8 << 5 << "123456789"
                                             << "123456789.";
        QTest::newRow("long integer part") << "12345.6" << 8 << 5 << "12345.600"
                                           << "12345.600";
        QTest::newRow("blanks and zeros") << "  00.5" << 8 << 5 << "0000.5000"
                                          << "0000.5000";
        QTest::newRow("9 digits") << "146.525" << 9 << 5 << "0146.52500"
                                  << "0146.52500";
        QTest::newRow("10 digits") << "146.525" << 10 << 5 << "0146.525000"
                                   << "0146.525000";
        QTest::newRow("step shape") << "12.5" << 6 << 4 << "012.500"
                                    << "012.500";
        QTest::newRow("search-event shape") << "12.5" << 7 << 4 << "012.5000"
                                            << "012.5000";
    }
    void formatFreq() {
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(int, point);
        QFETCH(QString, result);
        QFETCH(QString, padded);
        QCOMPARE(format_freq(text, qint16(digits), qint16(point)), result);
        // format_freq rewrites the text it is given, so this comparison has to follow the call.
        QCOMPARE(text, padded);
    }

    // Step (kHz) and offset (MHz) cells, with what each leaves in the cell.
    void cellRoutines_data() {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("stepCell");
        QTest::addColumn<QString>("offset");
        QTest::addColumn<QString>("offsetCell");
        const qint16 m = 100;
        QTest::newRow("5") << m << "5"
                           << "5.000"
                           << "5"
                           << "5.000"
                           << "5";
        QTest::newRow("6.25") << m << "6.25"
                              << "6.250"
                              << "6.25"
                              << "6.250"
                              << "6.25";
        QTest::newRow("12.5") << m << "12.5"
                              << "12.500"
                              << "12.5"
                              << "12.500"
                              << "12.5";
        // The two routines treat the cell differently: the step side rewrites it as the number
        // 12.5, the offset side leaves the text as typed.
        QTest::newRow("12.50") << m << "12.50"
                               << "12.500"
                               << "12.5"
                               << "12.500"
                               << "12.50";
        // A value that is no step for the model is replaced in the returned text only. 7 gives
        // 5.000, although 6.250 is nearer, and the cell keeps the 7.
        QTest::newRow("7") << m << "7"
                           << "5.000"
                           << "7"
                           << "7.000"
                           << "7";
        QTest::newRow("8.33") << m << "8.33"
                              << "5.000"
                              << "8.33"
                              << "8.330"
                              << "8.33";
        // The same cell gives 5.000 under model 100, so the accepted steps depend on
        // state().modelnumber.
        QTest::newRow("8.33 model 200") << qint16(200) << "8.33"
                                        << "8.330"
                                        << "8.33"
                                        << "8.330"
                                        << "8.33";
        QTest::newRow("2") << m << "2"
                           << "2.500"
                           << "2"
                           << "2.000"
                           << "2";
        // The rewritten step cell loses the zero before the point; the offset cell does not.
        QTest::newRow("0.5") << m << "0.5"
                             << "2.500"
                             << ".5"
                             << "0.500"
                             << "0.5";
        // Zero is not raised to 2.500 as 0.5 and 2 are, and its step text has no digit before the
        // point.
        QTest::newRow("0") << m << "0"
                           << ".000"
                           << "0"
                           << "0.000"
                           << "0";
        QTest::newRow("150") << m << "150"
                             << "100.000"
                             << "150"
                             << "150.000"
                             << "150";
        // The offset is limited to 159.000 here, yet 159.9 further down passes unchanged, so the
        // limit does not apply to everything above 159.
        QTest::newRow("200") << m << "200"
                             << "100.000"
                             << "200"
                             << "159.000"
                             << "200";
        QTest::newRow("100.5") << m << "100.5"
                               << "100.000"
                               << "100.5"
                               << "100.500"
                               << "100.5";
        QTest::newRow("101") << m << "101"
                             << "100.000"
                             << "101"
                             << "101.000"
                             << "101";
        QTest::newRow("159.9") << m << "159.9"
                               << "100.000"
                               << "159.9"
                               << "159.900"
                               << "159.9";
        // The offset is cut to three decimals; rounding would give 1.235.
        QTest::newRow("1.23456") << m << "1.23456"
                                 << "2.500"
                                 << "1.23456"
                                 << "1.234"
                                 << "1.23456";
        // The step side appends decimals to text that is no number, while the offset side empties
        // both the result and the cell.
        QTest::newRow("abc") << m << "abc"
                             << "abc.000"
                             << "abc"
                             << ""
                             << "";
        QTest::newRow("empty") << m << ""
                               << ""
                               << ""
                               << ""
                               << "";
    }
    void cellRoutines() {
        QFETCH(qint16, model);
        QFETCH(QString, cell);
        QFETCH(QString, step);
        QFETCH(QString, stepCell);
        QFETCH(QString, offset);
        QFETCH(QString, offsetCell);
        // Must come after init, which resets the state, and before check_step, whose answer
        // depends on the model.
        state().modelnumber = model;
        QString s = cell;
        QCOMPARE(check_step(s), step);
        QCOMPARE(s, stepCell);
        // A fresh copy, because check_step may already have rewritten s.
        QString o = cell;
        QCOMPARE(check_offset(o), offset);
        QCOMPARE(o, offsetCell);
    }

    // The plain decimal text: the shortest text that reads back as the value where it has
    // no more decimals than 15 significant digits give, the rounded digits otherwise.
    void plainDecimal_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("zero") << 0.0 << QByteArray("0");
        QTest::newRow("negative zero") << -0.0 << QByteArray("0");
        QTest::newRow("whole number") << 1440125.0 << QByteArray("1440125");
        QTest::newRow("frequency") << 144.0125 << QByteArray("144.0125");
        QTest::newRow("tenth") << 0.1 << QByteArray("0.1");
        QTest::newRow("one third") << 1.0 / 3 << QByteArray("0.333333333333333");
        QTest::newRow("two thirds") << 2.0 / 3 << QByteArray("0.666666666666667");
        QTest::newRow("17 digits") << 0.1 + 0.2 << QByteArray("0.3");
        // Magnitude 14 leaves 0 decimals, so the .6 rounds the last integer digit up from 5 to 6.
        QTest::newRow("16 digits rounded") << 123456789012345.6 << QByteArray("123456789012346");
        QTest::newRow("ten to the 15") << 1e15 << QByteArray("1000000000000000");
        QTest::newRow("small") << 1e-5 << QByteArray("0.00001");
        QTest::newRow("negative") << -2.5 << QByteArray("-2.5");
        QTest::newRow("just below a power of ten") << 999.9999999999999 << QByteArray("1000");
        QTest::newRow("just above a power of ten") << 1000.0000000000001 << QByteArray("1000");
        // Magnitude -17 gives 31 decimals; the eight digits of the value end at the 24th and the
        // zeros after them are trimmed.
        QTest::newRow("tiny") << 1.2345678e-17 << QByteArray("0.000000000000000012345678");
        QTest::newRow("rounded fraction")
            << 0.00012345678901234567 << QByteArray("0.000123456789012346");
        QTest::newRow("huge") << 1e22 << QByteArray("10000000000000000000000");
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << QByteArray("0");
    }
    void plainDecimal() {
        QFETCH(double, value);
        QFETCH(QByteArray, text);
        QCOMPARE(plain(value), text);
        // Holds the reference to the same literal texts, since plainDecimalAsTheLongWay is worth
        // no more than the reference is.
        QCOMPARE(plain_decimal_long_way(value), text);
    }

    // Over values near every edge, the plain decimal text and the settled value are those of
    // the long way: every value rounded to 15 significant digits.
    void plainDecimalAsTheLongWay() {
        for (const double v : tricky_values()) {
            QCOMPARE(plain(v), plain_decimal_long_way(v));
            const double settled = settle_decimal(v);
            const double long_way = settle_decimal_long_way(v);
            // Bits are compared because QCOMPARE lets doubles differ slightly and == takes -0.0
            // for 0.0. The message gives 17 digits, enough to identify the failing value.
            QVERIFY2(std::bit_cast<quint64>(settled) == std::bit_cast<quint64>(long_way),
                     qPrintable(QString::number(v, 'g', 17)));
        }
    }

    // A whole number settles as itself; a negative zero as zero.
    void settleDecimal_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("settled");
        QTest::newRow("whole") << 1440125.0 << 1440125.0;
        QTest::newRow("huge whole") << 1e300 << 1e300;
        QTest::newRow("negative zero") << -0.0 << 0.0;
        // Magnitude 6 leaves 8 decimals, and at that length the value rounds to 1440125.00000000.
        QTest::newRow("17 digits") << 1440124.9999999998 << 1440125.0;
        QTest::newRow("fraction") << 0.1 + 0.2 << 0.3;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0.0;
    }
    void settleDecimal() {
        QFETCH(double, value);
        QFETCH(double, settled);
        QCOMPARE(std::bit_cast<quint64>(settle_decimal(value)), std::bit_cast<quint64>(settled));
    }

    // Cells are read and written with "." under a decimal-comma locale too.
    void decimalCommaLocale() {
        // German writes a decimal comma, so a routine that used the default locale would misread
        // "12.5" or return "12,500".
        QLocale::setDefault(QLocale(QLocale::German));
        QString o = QStringLiteral("12.5");
        QCOMPARE(check_offset(o), QStringLiteral("12.500"));
        QCOMPARE(o, QStringLiteral("12.5"));
        QString s = QStringLiteral("6.25");
        QCOMPARE(check_step(s), QStringLiteral("6.250"));
    }
};

QTEST_GUILESS_MAIN(TestFreqFormat)
#include "tst_freq_format.moc"
