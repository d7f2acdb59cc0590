// The element tree's bounds: attributes are counted in tags only, never in comments, CDATA,
// processing instructions, quoted values or text.
#include "webservice/xml_tree.h"

#include <QtTest>

using namespace qurel::webservice;

class TestXmlTree : public QObject {
    Q_OBJECT
private slots:
    void attributesAreCountedInTagsOnly_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("parsed");
        const QString many = QStringLiteral("a=b ").repeated(kMaxXmlAttributes + 1);
        QString at_limit, over_limit;
        for (qsizetype i = 0; i <= kMaxXmlAttributes; ++i)
            (i < kMaxXmlAttributes ? at_limit : over_limit) += QStringLiteral(" a%1='='").arg(i);
        over_limit = at_limit + over_limit;
        QTest::newRow("as many as allowed") << "<r" + at_limit + "/>" << true;
        QTest::newRow("one more") << "<r" + over_limit + "/>" << false;
        QTest::newRow("in text") << "<r>" + many + "</r>" << true;
        QTest::newRow("in a comment") << "<r><!-- <x " + many + "> --></r>" << true;
        QTest::newRow("in CDATA") << "<r><![CDATA[<x " + many + ">]]></r>" << true;
        QTest::newRow("in a processing instruction") << "<?p <x " + many + "> ?><r/>" << true;
        QTest::newRow("in a quoted value") << "<r v=\">" + many + ">\" w='" + many + "'/>" << true;
    }
    void attributesAreCountedInTagsOnly() {
        QFETCH(QString, text);
        QFETCH(bool, parsed);
        const XmlParseResult from_text = parse_xml(text);
        QCOMPARE(from_text.root != nullptr, parsed);
        if (!parsed)
            QCOMPARE(
                from_text.error,
                QStringLiteral("more than %1 attributes on one element").arg(kMaxXmlAttributes));
        QCOMPARE(parse_xml(text.toUtf8()).root != nullptr, parsed);
    }
};

QTEST_GUILESS_MAIN(TestXmlTree)
#include "tst_xml_tree.moc"
