// The mask reads every way a text can hold a secret and never gives up: the cases the fault
// report's forms do not show one by one.
#include "webservice/secret_mask.h"

#include <QTest>

using namespace qurel::webservice;

// Each row gives a text, the secrets to look for and the exact text expected after masking, where
// every find turns into three asterisks whatever its length.
class TestSecretMask : public QObject {
    Q_OBJECT
private slots:
    void masked_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("secrets");
        QTest::addColumn<QString>("shown");
        // The secret fits at positions 0 and 1 of "aaaa". The finds overlap, so they merge into
        // one mask and no letter is left over.
        QTest::newRow("overlapping finds masked as one")
            << "aaaa b" << QStringList{"aaa"} << "*** b";
        QTest::newRow("several secrets in one text")
            << "xabcdx" << QStringList{"abc", "bcd"} << "x***x";
        // %25 decodes to %, so "a%2541" matches the secret. "aA" does not, because the secret
        // itself is never decoded.
        QTest::newRow("a % of the secret, as written or encoded")
            << "a%41 a%2541 aA" << QStringList{"a%41"} << "*** *** aA";
        QTest::newRow("a + of the secret is no blank")
            << "p+q p%2Bq p&#43;q p q" << QStringList{"p+q"} << "*** *** *** p q";
        QTest::newRow("markup before or after stays")
            << "<b>pw</b><!--c-->" << QStringList{"pw"} << "<b>***</b><!--c-->";
        QTest::newRow("markup inside is masked with it")
            << "p<i a='>'>w p<!--x-->w p<?x?>w" << QStringList{"pw"} << "*** *** ***";
        QTest::newRow("a lone < is no markup") << "p<w p<x>w" << QStringList{"pw"} << "p<w ***";
        QTest::newRow("blanks alone mask only themselves")
            << "a  b c" << QStringList{"  "} << "a***b c";
        QTest::newRow("blanks at the ends of a secret")
            << "x pw y" << QStringList{" pw "} << "x *** y";
        // The character takes two units in a QString and four bytes when percent-encoded, and must
        // match as one in each form.
        QTest::newRow("beyond 16 bits") << "x\U0001F600y x&#x1F600;y x%F0%9F%98%80y"
                                        << QStringList{"x\U0001F600y"} << "*** *** ***";
        // Decoding repeats: "&#38;amp;lt;" becomes "&amp;lt;", then "&lt;", then "<".
        QTest::newRow("an & escaped as a character reference, then as amp;")
            << "a&#38;amp;lt;b a&#x26;lt;b a&#X0026;amp;lt;b a&#0038;#x26;lt;b"
            << QStringList{"a<b"} << "*** *** *** ***";
        QTest::newRow("& as a reference inside a chain of amp;")
            << "a&amp;#38;amp;lt;b a&amp;amp;#x026;gt;b" << QStringList{"a<b", "a>b"} << "*** ***";
        // &#37; is a percent sign, so no "&lt;" can form after it.
        QTest::newRow("a reference to another character does not chain")
            << "a&#37;lt;b a&#38;b" << QStringList{"a<b"} << "a&#37;lt;b a&#38;b";
        QTest::newRow("invisible format characters inside")
            << "p\u00ADw p\u200Bw p\u2060w p\uFEFFw p\u202Ew p\U000E0001w" << QStringList{"pw"}
            << "*** *** *** *** *** ***";
        QTest::newRow("format characters in the secret")
            << "pw p\u200Bw" << QStringList{"p\u200Dw"} << "*** ***";
        // Format characters are dropped even where nothing is masked, so the result can be shorter
        // than the text.
        QTest::newRow("format characters elsewhere may go")
            << "\uFEFFx\u200By" << QStringList{"pw"} << "xy";
        QTest::newRow("a secret of format characters only")
            << "a\u200Bb" << QStringList{"\u200B"} << "ab";
        QTest::newRow("escaped fifty times")
            << "a&" + QStringLiteral("amp;").repeated(50) + "lt;b" << QStringList{"a<b"} << "***";
        // A run of blanks matches a single blank in the secret, however long it is.
        QTest::newRow("100,000 blanks between the words")
            << "a" + QString(100000, u' ') + "b." << QStringList{"a b"} << "***.";
        // Every "a" could start a match, but just the last one is followed by "b", so 99,999 of
        // them stay.
        QTest::newRow("100,000 starts that fail")
            << QString(100000, u'a') + "b" << QStringList{"ab"} << QString(99999, u'a') + "***";
        // No tag is ever closed, so nothing here counts as markup and the text stays as it is.
        QTest::newRow("100,000 unclosed tags inside")
            << "p" + QStringLiteral("<x").repeated(100000) + "w" << QStringList{"pw"}
            << "p" + QStringLiteral("<x").repeated(100000) + "w";
        QTest::newRow("nothing to mask") << "text" << QStringList{"", "other"} << "text";
    }
    void masked() {
        QFETCH(QString, text);
        QFETCH(QStringList, secrets);
        QFETCH(QString, shown);
        QCOMPARE(mask_secrets(text, secrets), shown);
    }
};

QTEST_GUILESS_MAIN(TestSecretMask)
#include "tst_secret_mask.moc"
