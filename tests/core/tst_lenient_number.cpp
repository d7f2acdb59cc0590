/*
 * Pins down how texts become numbers and numbers become texts. leading_number takes what it can
 * from the front of a text and falls back to 0, while convert_number wants the whole text to be a
 * number and otherwise returns no value. The remaining tests cover rounding of halves to even,
 * narrowing to 16 and 32 bits, and the two written forms. The tests share no state, so their order
 * does not matter.
 */
#include "core/lenient_number.h"

#include <QTest>

using namespace qurel::core;

class TestLenientNumber : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "146.52" << 146.52;
        QTest::newRow("point first") << ".5" << 0.5;
        QTest::newRow("stops at colon") << "12:30" << 12.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("leading blanks") << "  42x" << 42.0;
        // Blanks are skipped between digits as well as in front, so the three digits join into one
        // number.
        QTest::newRow("blanks inside") << "1 2 3" << 123.0;
        QTest::newRow("sign") << "-7.5kHz" << -7.5;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1.5E3" << 1500.0;
        QTest::newRow("exponent D") << "2D2" << 200.0;
        // An exponent letter without digits is ignored and does not spoil the number before it.
        QTest::newRow("bare exponent") << "3E" << 3.0;
        QTest::newRow("hex") << "&H1F" << 31.0;
        // The prefix is read in either case. Reading goes on over the blank and stops at z, which
        // is no hex digit.
        QTest::newRow("hex lower") << "&hff zz" << 255.0;
        QTest::newRow("octal") << "&O17" << 15.0;
        // A comma is never a decimal sign here; convert_number refuses the same text outright.
        QTest::newRow("comma ends") << "12,5" << 12.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(leading_number(text), expected);
    }

    void convertNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("expected");
        QTest::newRow("plain") << "146.52" << true << 146.52;
        QTest::newRow("blanks around") << "  8.33 " << true << 8.33;
        QTest::newRow("negative") << "-5" << true << -5.0;
        QTest::newRow("point first") << ".25" << true << 0.25;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("hex") << "&H10" << true << 16.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing text") << "12kHz" << false << 0.0;
        // Blanks are allowed around the number but not inside it, where leading_number would join
        // the digits to 12.
        QTest::newRow("blank inside") << "1 2" << false << 0.0;
        QTest::newRow("comma") << "12,5" << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("bare prefix") << "&H" << false << 0.0;
    }
    void convertNumber() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, expected);
        const auto v = convert_number(text);
        QCOMPARE(v.has_value(), ok);
        // The value may be read only when there is one; for a refused text the expected 0 is a
        // filler.
        if (ok) QCOMPARE(*v, expected);
    }

    void rounding_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // A half goes to the even neighbour: 2.5 down to 2, 3.5 up to 4.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.51") << 2.51 << 3.0;
        QTest::newRow("117216") << 146.52 * 100000 / 125 << 117216.0;
    }
    void rounding() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(round_half_even(value), expected);
    }

    void int16Overflow() {
        // The range is checked after rounding: 32767.4 is above the limit but rounds to 32767 and
        // fits.
        QCOMPARE(to_int16(32767.4).value(), qint16(32767));
        QCOMPARE(to_int16(-32768).value(), qint16(-32768));
        QVERIFY(!to_int16(32767.5).has_value()); // rounds to 32768
        QVERIFY(!to_int16(-40000).has_value());
        QCOMPARE(to_int32(2147483647.0).value(), 2147483647);
        QVERIFY(!to_int32(2147483648.0).has_value());
    }

    // The number form keeps a place for the sign, a blank when there is no minus, and drops the
    // zero before the point: 0.6 gives " .6" and -0.5 gives "-.5".
    void numberTexts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("asText");
        QTest::addColumn<QString>("asNumber");
        QTest::newRow("fraction") << 0.6 << "0.6"
                                  << " .6";
        QTest::newRow("whole") << 6250.0 << "6250"
                               << " 6250";
        QTest::newRow("decimals") << 12.5 << "12.5"
                                  << " 12.5";
        QTest::newRow("zero") << 0.0 << "0"
                              << " 0";
        QTest::newRow("negative fraction") << -0.5 << "-0.5"
                                           << "-.5";
        QTest::newRow("fifteen digits") << 1.0 / 3 << "0.333333333333333"
                                        << " .333333333333333";
        // Whatever error the multiplication leaves in the last binary digits must not show in
        // either text.
        QTest::newRow("binary noise") << 146.52 * 1000 << "146520"
                                      << " 146520";
        QTest::newRow("large") << 1e15 << "1000000000000000"
                               << " 1000000000000000";
    }
    void numberTexts() {
        QFETCH(double, value);
        QFETCH(QString, asText);
        QFETCH(QString, asNumber);
        QCOMPARE(written_as_text(value), asText);
        QCOMPARE(written_as_number(value), asNumber);
    }
};

QTEST_GUILESS_MAIN(TestLenientNumber)
#include "tst_lenient_number.moc"
