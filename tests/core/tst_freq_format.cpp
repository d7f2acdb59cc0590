#include "core/freq_format.h"
#include "core/program_state.h"
#include "support/program_reset.h"

#include <QLocale>
#include <QtTest>

using namespace qurel::core;

class TestFreqFormat : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state(); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void formatFreq_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("padded");
        QTest::newRow("empty") << "" << 8 << 5 << "0000.0000"
                               << "0000.0000";
        QTest::newRow("cut, not rounded") << "146.52549" << 8 << 5 << "0146.5254"
                                          << "0146.52549";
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
        QTest::newRow("12.50") << m << "12.50"
                               << "12.500"
                               << "12.5"
                               << "12.500"
                               << "12.50";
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
        QTest::newRow("0.5") << m << "0.5"
                             << "2.500"
                             << ".5"
                             << "0.500"
                             << "0.5";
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
        QTest::newRow("1.23456") << m << "1.23456"
                                 << "2.500"
                                 << "1.23456"
                                 << "1.234"
                                 << "1.23456";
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
        state().modelnumber = model;
        QString s = cell;
        QCOMPARE(check_step(s), step);
        QCOMPARE(s, stepCell);
        QString o = cell;
        QCOMPARE(check_offset(o), offset);
        QCOMPARE(o, offsetCell);
    }

    // Cells are read and written with "." under a decimal-comma locale too.
    void decimalCommaLocale() {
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
