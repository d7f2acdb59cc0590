// The converter's conversions and what its two inputs accept.
#include "tools/converter/number_convert.h"

#include <QTest>

using namespace qurel::tools;

// Checks text-to-text number conversion and the separate rules for what may be typed. Converters
// report failure as an empty text, so callers need no error flag, but an empty input looks the
// same as a bad one. The input checks are looser than the converters in one direction and tighter
// in the other, so neither can stand in for the other.
class TstNumberConvert : public QObject {
    Q_OBJECT
private slots:
    void to_hex_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("255") << "255"
                             << "FF";
        QTest::newRow("leading zeros") << "0000255"
                                       << "FF";
        QTest::newRow("zero") << "0"
                              << "0";
        // Seven digits is the longest text the decimal input check accepts, so 9999999 is the
        // largest value a user can type.
        QTest::newRow("largest input") << "9999999"
                                       << "98967F";
        QTest::newRow("empty") << ""
                               << "";
        // The converter itself reaches further than the input: 4294967295 is 2^32 - 1 and gives
        // FFFFFFFF, while one more gives an empty text instead of a wrapped value.
        QTest::newRow("32 bits") << "4294967295"
                                 << "FFFFFFFF";
        QTest::newRow("beyond 32 bits") << "4294967296"
                                        << "";
        QTest::newRow("no number") << "12a"
                                   << "";
    }
    void to_hex() {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(decimal_to_hex(text), hex);
    }

    void to_decimal_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("FFFF") << "FFFF"
                              << "65535";
        QTest::newRow("mixed case") << "fffF"
                                    << "65535";
        // Zeros in front do not change the value: 00FF is 15 * 16 + 15 = 255.
        QTest::newRow("leading zeros") << "00FF"
                                       << "255";
        QTest::newRow("SRCH") << "SRCH"
                              << "";
        QTest::newRow("blank inside") << "1 2"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void to_decimal() {
        QFETCH(QString, text);
        QFETCH(QString, decimal);
        QCOMPARE(hex_to_decimal(text), decimal);
    }

    void inputs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<bool>("hex");
        QTest::newRow("digits") << "1234" << true << true;
        QTest::newRow("seven digits") << "1234567" << true << false;
        QTest::newRow("eight digits") << "12345678" << false << false;
        QTest::newRow("hex letters") << "fA" << false << true;
        // A blank passes the hex check but not the decimal one, although hex_to_decimal gives an
        // empty text for the same "1 2".
        QTest::newRow("blank") << "1 2" << false << true;
        QTest::newRow("SRCH") << "SRCH" << false << false;
        QTest::newRow("sign") << "-1" << false << false;
    }
    void inputs() {
        QFETCH(QString, text);
        QFETCH(bool, decimal);
        QFETCH(bool, hex);
        QCOMPARE(decimal_input_ok(text), decimal);
        QCOMPARE(hex_input_ok(text), hex);
    }
};

QTEST_GUILESS_MAIN(TstNumberConvert)
#include "tst_number_convert.moc"
