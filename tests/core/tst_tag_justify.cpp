/*
 * Checks the routines that centre, right-align and alternate the case of a tag, with one table row
 * per case. The width is not an argument: the test writes it to the shared alpha_len before it
 * calls a routine. The routines return the new text and also rewrite the variable passed in, so
 * both are compared. init() resets the shared state before each row, so a width set by one row
 * does not reach the next.
 */
#include "core/program_state.h"
#include "core/tag_justify.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;

class TestTagJustify : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_state_for_model100(); }

    void justify_data() {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString blanks6(6, u' ');
        // Half the spare room goes in front and none is added behind: (16 - 3) / 2 = 6.5 gives 6
        // blanks. An empty text gets 16 / 2 = 8.
        QTest::newRow("centre ABC") << "center" << 16 << "ABC" << blanks6 + "ABC";
        QTest::newRow("centre trims first") << "center" << 16 << "  ABC   " << blanks6 + "ABC";
        QTest::newRow("centre 15 characters") << "center" << 16 << "ABCDEFGHIJKLMNO"
                                              << "ABCDEFGHIJKLMNO";
        QTest::newRow("centre cuts to width") << "center" << 16 << "ABCDEFGHIJKLMNOPQRST"
                                              << "ABCDEFGHIJKLMNOP";
        QTest::newRow("centre narrow display")
            << "center" << 12 << "ABC" << QString(4, u' ') + "ABC";
        QTest::newRow("centre empty") << "center" << 16 << "" << QString(8, u' ');
        QTest::newRow("right ABC") << "right" << 16 << "ABC" << QString(13, u' ') + "ABC";
        QTest::newRow("right cuts to width") << "right" << 16 << "ABCDEFGHIJKLMNOPQRST"
                                             << "ABCDEFGHIJKLMNOP";
        // The cut to 4 characters leaves "AB" and two blanks; these are trimmed and "AB" is padded
        // on the left back to 4.
        QTest::newRow("right cut then trimmed") << "right" << 4 << "AB  CD"
                                                << "  AB";
        QTest::newRow("right empty") << "right" << 16 << "" << QString(16, u' ');
    }
    void justify() {
        QFETCH(QString, routine);
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        state().alpha_len = qint16(width);
        const QString result = routine == "center" ? center_text(text) : right_text(text);
        QCOMPARE(result, expected);
        QCOMPARE(text, expected);
    }

    void mixedCase_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A blank takes a turn too: it is the seventh character here, so "d" as the eighth stays
        // lower and "e" as the ninth turns upper.
        QTest::newRow("blank counts") << "police dept"
                                      << "PoLiCe dEpT";
        QTest::newRow("upper input") << "ABC"
                                     << "AbC";
        QTest::newRow("empty") << ""
                               << "";
    }
    void mixedCase() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(mixed_case(text), expected);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(TestTagJustify)
#include "tst_tag_justify.moc"
