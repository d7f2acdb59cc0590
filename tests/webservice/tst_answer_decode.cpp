// Answers and descriptions are read as their byte-order mark or XML declaration says, so that
// what is masked and logged is the text the XML reader saw.
#include "webservice/answer_decode.h"

#include <QStringEncoder>
#include <QtTest>

using namespace qurel::webservice;

namespace {

const QString kText = QStringLiteral("<r>p\u00e4ss \u20ac \u4e2d \U0001F600</r>");

QByteArray encoded(const QString& text, QStringConverter::Encoding e, bool bom) {
    QStringEncoder encoder(e, bom ? QStringConverter::Flag::WriteBom
                                  : QStringConverter::Flag::Default);
    return encoder(text);
}

QString declared(const char* encoding) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding));
}

} // namespace

class TestAnswerDecode : public QObject {
    Q_OBJECT
private slots:
    void decodedAsMarkOrDeclarationSays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        using E = QStringConverter::Encoding;
        const QString latin = QStringLiteral("<r>p\u00e4ss \u00e9</r>");
        QTest::newRow("UTF-8, nothing said") << kText.toUtf8() << kText;
        QTest::newRow("UTF-8 mark") << encoded(kText, E::Utf8, true) << kText;
        QTest::newRow("UTF-16LE mark") << encoded(kText, E::Utf16LE, true) << kText;
        QTest::newRow("UTF-16BE mark") << encoded(kText, E::Utf16BE, true) << kText;
        QTest::newRow("UTF-32LE mark") << encoded(kText, E::Utf32LE, true) << kText;
        const QString decl16 = declared("UTF-16") + kText;
        QTest::newRow("UTF-16LE without a mark") << encoded(decl16, E::Utf16LE, false) << decl16;
        QTest::newRow("UTF-16BE without a mark") << encoded(decl16, E::Utf16BE, false) << decl16;
        const QString decl_latin = declared("ISO-8859-1") + latin;
        QTest::newRow("ISO-8859-1 declared") << decl_latin.toLatin1() << decl_latin;
        const QString single = QStringLiteral("<?xml version='1.0' encoding = 'windows-1252' ?>");
        QTest::newRow("windows-1252 declared, single quotes")
            << single.toLatin1() + "<r>\x80</r>" << single + QStringLiteral("<r>\u20ac</r>");
        QTest::newRow("the mark beats the declaration")
            << encoded(declared("ISO-8859-1") + kText, E::Utf8, true)
            << declared("ISO-8859-1") + kText;
        const QString unknown = declared("x-no-such-encoding") + kText;
        QTest::newRow("unknown encoding: UTF-8") << unknown.toUtf8() << unknown;
        const QString bad_name = declared("pw&amp;&lt;Secret&gt;9") + kText;
        QTest::newRow("invalid name: UTF-8") << bad_name.toUtf8() << bad_name;
        // A 16-bit encoding cannot have written its own declaration in 8-bit ASCII.
        QTest::newRow("UTF-16 declared in 8 bits: UTF-8") << decl16.toUtf8() << decl16;
        const QString late = QStringLiteral(" ") + decl_latin;
        QTest::newRow("declaration not at the start: UTF-8")
            << late.toLatin1()
            << QStringLiteral(" ") + declared("ISO-8859-1") +
                   QStringLiteral("<r>p\ufffdss \ufffd</r>");
        QTest::newRow("bytes that are not UTF-8") << QByteArray("<r>a\xff\xfe"
                                                                "b</r>")
                                                  << QStringLiteral("<r>a\ufffd\ufffdb</r>");
        // A character cut off at the end is undecodable too, whatever bytes the encoding's
        // characters take; no byte of the text's own is taken for the missing rest.
        QTest::newRow("UTF-8 cut off") << QByteArray("tf3:\xE8") << QStringLiteral("tf3:\ufffd");
        QTest::newRow("UTF-16LE, odd last byte")
            << encoded(QStringLiteral("<r/>"), E::Utf16LE, true) + '\x41'
            << QStringLiteral("<r/>\ufffd");
        const auto cut_off = [](const char* encoding, const QByteArray& tail, const QString& text) {
            const QString head = declared(encoding) + QStringLiteral("<r>");
            QTest::addRow("%s declared, %s", encoding,
                          text.endsWith(u'\ufffd') ? "cut off" : "whole")
                << head.toLatin1() + tail << head + text;
        };
        cut_off("Shift_JIS", "\x82", QStringLiteral("\ufffd"));
        cut_off("GB18030", "\x81\x30\x81", QStringLiteral("\ufffd"));
        cut_off("EUC-JP", "\x8F\xA1", QStringLiteral("\ufffd"));
        cut_off("SCSU", "\x01", QStringLiteral("\ufffd")); // a tag that wants one more byte
        cut_off("GB18030", "\x81\x30\x81\x30", QStringLiteral("\u0080"));
        // An undecodable byte within the text keeps the decoder's own substitute, and brings
        // no replacement character at the end.
        QTest::newRow("Shift_JIS declared, undecodable inside")
            << declared("Shift_JIS").toLatin1() + "<r>\x82</r>"
            << declared("Shift_JIS") + QStringLiteral("<r>\u001a</r>");
        QTest::newRow("nothing") << QByteArray() << QString();
    }
    void decodedAsMarkOrDeclarationSays() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decode_answer(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestAnswerDecode)
#include "tst_answer_decode.moc"
