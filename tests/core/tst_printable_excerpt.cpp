/*
 * Checks row by row that printable_excerpt() drops the characters that cannot be shown, keeps the
 * others in order, and marks a text cut at kExcerptChars with three dots.
 */
#include "core/printable_excerpt.h"

#include <QTest>

using namespace qurel::core;

class TestPrintableExcerpt : public QObject {
    Q_OBJECT
private slots:
    void excerpt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QStringLiteral("[C-BANK],0,Caf\u00e9 \u20ac")
                               << QStringLiteral("[C-BANK],0,Caf\u00e9 \u20ac");
        // QStringLiteral takes its length from the literal, so the U+0000 does not end the text
        // early.
        QTest::newRow("controls") << QStringLiteral("a\u0000\u0001\t\r\n\u001b\u007f\u0081b")
                                  << QStringLiteral("ab");
        QTest::newRow("undecodable mark") << QStringLiteral("a\ufffdb") << QStringLiteral("ab");
        QTest::newRow("line and paragraph separators")
            << QStringLiteral("a\u2028b\u2029c\u0085d") << QStringLiteral("abcd");
        QTest::newRow("format and surrogates")
            << QStringLiteral("a\u202e\u200bb") + QChar(0xD800) + "c" << QStringLiteral("abc");
        QTest::newRow("exactly the limit")
            << QString(kExcerptChars, u'x') << QString(kExcerptChars, u'x');
        // The dots come on top of the limit. The y brings them, as a character that would be kept;
        // the control character alone would not, as the last row shows.
        QTest::newRow("cut after the limit")
            << QString(kExcerptChars, u'x') + "\u0001y" << QString(kExcerptChars, u'x') + "...";
        QTest::newRow("dropped characters do not count")
            << QString(kExcerptChars, u'x') + "\u0001\ufffd" << QString(kExcerptChars, u'x');
    }
    void excerpt() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(printable_excerpt(text), shown);
    }
};

QTEST_GUILESS_MAIN(TestPrintableExcerpt)
#include "tst_printable_excerpt.moc"
