// What a SOAP fault or an unreadable answer leaves behind: the fault box, the status line and
// the fault log, with the secrets masked in every form the answer can carry them and every text
// bounded.
#include "client_fixture.h"
#include "standin_description.h"
#include "webservice/fault_text.h"
#include "webservice/rr_lookups.h"
#include "webservice/ws_files.h"

#include <QFile>
#include <QStringEncoder>
#include <QUrl>

using namespace qurel::webservice;

namespace {

// A password full of what XML and addresses escape, with runs of blanks.
const QString kAwkwardPassword = QStringLiteral("pw&<Secret>  \"9'  &amp; x");

const QString kFaultCode = QStringLiteral("SOAP-ENV:Server");

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fault answer whose fault string is "echo:" + inner + ":end" as written, in the encoding
// named, with or without a byte-order mark and a declaration of the encoding.
QByteArray answer_with(const QString& inner, const char* encoding = "UTF-8", bool declared = false,
                       bool bom = false) {
    QString text = QString::fromUtf8(
        StandInReply::fault(kFaultCode, QStringLiteral("echo:@@:end")).envelope("getTag"));
    text.replace(QStringLiteral("@@"), inner);
    text = text.mid(text.indexOf(u'>') + 1); // the stand-in's declaration goes
    if (declared)
        text.prepend(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding)));
    QStringEncoder encoder(encoding, bom ? QStringConverter::Flag::WriteBom
                                         : QStringConverter::Flag::Default);
    return encoder(text);
}

// The fault log as text, with any NUL a wrongly read answer left taken out.
QString log_text(const ClientFixture& f) {
    return QString::fromLatin1(read_all(f.dir.filePath("faultlog.txt"))).remove(QChar(0));
}

// Sends getTag and takes the scripted fault.
void fail_with(ClientFixture& f, const QString& fault_string) {
    f.standin.script("getTag", StandInReply::fault(kFaultCode, fault_string));
    QVERIFY(!getTag(0));
}

} // namespace

class TestFaultReport : public QObject {
    Q_OBJECT
private slots:
    void init() { reset_rr_lookups(); }

    void secretsAreMaskedInEveryForm_data() {
        QTest::addColumn<QString>("echoed"); // the password as the fault string carries it
        QTest::newRow("as typed") << kAwkwardPassword;
        QTest::newRow("XML-escaped") << kAwkwardPassword.toHtmlEscaped();
        QTest::newRow("percent-encoded")
            << QString::fromLatin1(QUrl::toPercentEncoding(kAwkwardPassword));
        QTest::newRow("blanks folded") << kAwkwardPassword.simplified();
        QTest::newRow("numeric references")
            << QStringLiteral("pw&#38;&#x3C;Secret&#62;  &#34;9&#39;&#32;&#x20;&#38;amp; x");
        QTest::newRow("references in capitals, with zeros")
            << QStringLiteral("&#X0070;&#x57;&AMP;&LT;&#0083;ecret&#X003e;  &QUOT;9&APOS; "
                              "&#X0026;amp; x");
        QTest::newRow("XML-escaped twice") << kAwkwardPassword.toHtmlEscaped().toHtmlEscaped();
        QTest::newRow("XML-escaped twice, the second & as a decimal reference")
            << kAwkwardPassword.toHtmlEscaped().replace(u'&', QStringLiteral("&#38;"));
        QTest::newRow("XML-escaped thrice, the & as hexadecimal references")
            << kAwkwardPassword.toHtmlEscaped().replace(u'&', QStringLiteral("&#X0026;amp;"));
        QTest::newRow("invisible characters inside")
            << QStringLiteral("p\u200Bw&<Se\u00ADcret>  \"9'\u2060  &amp;\uFEFF x");
        QTest::newRow("percent-encoded twice") << QString::fromLatin1(
            QUrl::toPercentEncoding(QUrl::toPercentEncoding(kAwkwardPassword)));
        QTest::newRow("in capitals") << kAwkwardPassword.toUpper();
        QTest::newRow("no-break blanks") << QString(kAwkwardPassword).replace(u' ', QChar(0x00a0));
        QTest::newRow("other Unicode blanks")
            << QStringLiteral("pw&<Secret>\u3000\u2009\"9'\u202f&amp;\u2028x");
        QTest::newRow("Unicode blanks as references and percent-encoded")
            << QStringLiteral("pw&<Secret>&#160;\"9'%E2%80%AF&#x3000;&amp; x");
        const QString blanks = QString(30000, u' ');
        QTest::newRow("30,000 blanks") << QStringLiteral("pw&<Secret>") + blanks +
                                              QStringLiteral("\"9'") + blanks +
                                              QStringLiteral("&amp;") + blanks + u'x';
        QTest::newRow("30,000 no-break blanks") << QStringLiteral("pw&<Secret>") +
                                                       QString(30000, QChar(0x00a0)) +
                                                       QStringLiteral("\"9' &amp; x");
        QTest::newRow("30,000 blanks as references")
            << QStringLiteral("pw&<Secret>") + QStringLiteral("&#32;").repeated(30000) +
                   QStringLiteral("\"9' &amp; x");
        QTest::newRow("30,000 blanks as +") << QStringLiteral("pw&<Secret>") +
                                                   QString(30000, u'+') +
                                                   QStringLiteral("\"9' &amp; x");
        QTest::newRow("wrapped inside a word")
            << QStringLiteral("pw&<Sec\r\nret>  \"9'\n  &amp;\r\n x");
        // The log-in as the description request sends it when the server asks (Basic).
        const QByteArray login = (QLatin1String(kTestUser) + u':' + kAwkwardPassword).toUtf8();
        QTest::newRow("Basic log-in") << QString::fromLatin1(login.toBase64());
        const QString wrapped = QString::fromLatin1(login.toBase64());
        QTest::newRow("Basic log-in, wrapped")
            << wrapped.left(20) + QStringLiteral("\r\n") + wrapped.mid(20);
    }
    void secretsAreMaskedInEveryForm() {
        QFETCH(QString, echoed);
        CallingFixture f;
        f.standin.set_credentials(QLatin1String(kTestUser), kAwkwardPassword);
        ws().rr_password = kAwkwardPassword;
        QVERIFY(f.connect());
        fail_with(f, QStringLiteral("echo:") + echoed + QStringLiteral(":end"));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"FaultCode:   " + kFaultCode + "\r\nFaultString: echo:***:end"});
        QCOMPARE(ws().last_error, QStringLiteral("echo:***:end"));
        const QByteArray log = read_all(f.dir.filePath("faultlog.txt"));
        QVERIFY2(log.contains("echo:***:end"), log.constData());
        QVERIFY2(!log.contains("Secret"), log.constData());
        QVERIFY2(!log.toLower().contains("secret"), log.constData());
    }

    // A fault answer as the server wrote it: in any encoding, the password split by markup the
    // reader takes out. The box shows the reader's text, the log the answer as written: both
    // keep the password out of sight.
    void faultAnswersAreMaskedAsWritten_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("password");
        const QString pw = kAwkwardPassword;
        const auto escaped = [](const QString& part) { return part.toHtmlEscaped(); };
        const QString split_by =
            escaped(QStringLiteral("pw&<Se")) + QStringLiteral("%1") + escaped(pw.mid(6));
        QTest::newRow("split by an element") << answer_with(split_by.arg("<b/>")) << pw;
        QTest::newRow("split by a comment")
            << answer_with(split_by.arg("<!-- a <comment> -->")) << pw;
        QTest::newRow("split by a processing instruction")
            << answer_with(split_by.arg("<?pi x?>")) << pw;
        QTest::newRow("in two CDATA sections")
            << answer_with(QStringLiteral("<![CDATA[pw&<Se]]><![CDATA[") + pw.mid(6) + "]]>") << pw;
        QTest::newRow("split by an element and a line break")
            << answer_with(split_by.arg("\r\n<b a='>'\n/>")) << pw;
        // The password with characters that 8-bit encodings write differently.
        const QString wide = pw + QStringLiteral(" \u00e4\u20ac");
        QTest::newRow("UTF-16LE with a mark")
            << answer_with(escaped(wide), "UTF-16LE", false, true) << wide;
        QTest::newRow("UTF-16BE with a mark")
            << answer_with(escaped(wide), "UTF-16BE", false, true) << wide;
        QTest::newRow("UTF-16LE declared, without a mark")
            << answer_with(escaped(wide), "UTF-16LE", true) << wide;
        QTest::newRow("windows-1252 declared")
            << answer_with(escaped(wide), "windows-1252", true) << wide;
    }
    void faultAnswersAreMaskedAsWritten() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, password);
        CallingFixture f;
        f.standin.set_credentials(QString(), QString());
        ws().rr_password = password;
        QVERIFY(f.connect());
        f.standin.script("getTag", StandInReply::http(500, answer));
        QVERIFY(!getTag(0));
        QCOMPARE(f.fakes.prompter->texts(),
                 QStringList{"FaultCode:   " + kFaultCode + "\r\nFaultString: echo:***:end"});
        QCOMPARE(ws().last_error, QStringLiteral("echo:***:end"));
        const QString log = log_text(f);
        QVERIFY2(log.contains(QStringLiteral("***")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("ecret"), Qt::CaseInsensitive), qPrintable(log));
    }

    // The XML reader's own messages and the name of an unexpected answer quote the answer: a
    // secret they quote is masked in the status text and the box.
    void readerMessagesAreMasked_data() {
        QTest::addColumn<bool>("description"); // the text is the service description
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("shown"); // a part of the status text or box; "" for none
        const QByteArray body = StandInReply::answer("").envelope("getTag");
        QTest::newRow("encoding named after the password")
            << false << "<?xml version=\"1.0\" encoding=\"pw&amp;&lt;Secret&gt;9\"?>" + body
            << "cannot be read: *** is an invalid encoding name.";
        QTest::newRow("encoding named after the key")
            << false << QByteArray("<?xml version=\"1.0\" encoding=\"AppK3y77q\"?><x/>")
            << QString();
        QTest::newRow("attribute named after the key twice")
            << false
            << StandInReply::answer("", "AppK3y77q=\"1\" AppK3y77q=\"2\"").envelope("getTag")
            << "cannot be read: Attribute '***' redefined.";
        QTest::newRow("entity named after the key")
            << false << StandInReply::answer("&AppK3y77q;").envelope("getTag")
            << "cannot be read: Entity '***' not declared.";
        QTest::newRow("answer named after the key")
            << false << StandInReply::answer_named("AppK3y77q", "").envelope("getTag")
            << "Unexpected Return:*** - getTag";
        QTest::newRow("description encoding named after the password")
            << true << QByteArray("<?xml version=\"1.0\" encoding=\"pw&amp;&lt;Secret&gt;9\"?><x/>")
            << "description cannot be read: *** is an invalid encoding name.";
    }
    void readerMessagesAreMasked() {
        QFETCH(bool, description);
        QFETCH(QByteArray, answer);
        QFETCH(QString, shown);
        CallingFixture f;
        const QString password = QStringLiteral("pw&<Secret>9");
        f.standin.set_credentials(QLatin1String(kTestUser), password);
        ws().rr_password = password;
        if (description) {
            f.standin.set_description(answer);
            QVERIFY(!INITSOAP());
        } else {
            QVERIFY(f.connect());
            ws().app_key_text = QStringLiteral("AppK3y77q");
            f.standin.script("getTag", StandInReply::http(200, answer));
            QVERIFY(!getTag(0));
        }
        const QString texts = f.fakes.prompter->texts().join(u'\n') + u'\n' + ws().last_error;
        if (!shown.isEmpty()) QVERIFY2(texts.contains(shown), qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("secret"), Qt::CaseInsensitive), qPrintable(texts));
        QVERIFY2(!texts.contains(QStringLiteral("AppK3y77q")), qPrintable(texts));
    }

    // The copy of the description on disk is a file the client writes from an answer: a
    // secret the description echoes (here the password and the Basic log-in in a comment) is
    // masked there; the description is read unchanged, in whatever encoding it comes, and its
    // copy is written in UTF-8 and says so, so that it reads back as what was received.
    void descriptionCopyIsMasked_data() {
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("UTF-8") << QByteArray("UTF-8");
        QTest::newRow("UTF-16LE with a mark") << QByteArray("UTF-16LE");
        QTest::newRow("UTF-16BE with a mark") << QByteArray("UTF-16BE");
        QTest::newRow("UTF-16 with a mark") << QByteArray("UTF-16");
        QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1");
    }
    void descriptionCopyIsMasked() {
        QFETCH(QByteArray, encoding);
        CallingFixture f;
        f.standin.set_credentials(QLatin1String(kTestUser), kAwkwardPassword);
        ws().rr_password = kAwkwardPassword;
        const QByteArray login =
            (QLatin1String(kTestUser) + u':' + kAwkwardPassword).toUtf8().toBase64();
        QByteArray description = standin_description(); // declared UTF-8
        description.insert(description.indexOf("?>") + 2,
                           "<!-- " + kAwkwardPassword.toHtmlEscaped().toUtf8() + ' ' + login +
                               " caf\xc3\xa9 -->");
        QByteArray sent = description;
        sent.replace("encoding=\"UTF-8\"", "encoding=\"" + encoding + '"');
        QStringEncoder encoder(encoding.constData(), encoding.startsWith("UTF-16")
                                                         ? QStringConverter::Flag::WriteBom
                                                         : QStringConverter::Flag::Default);
        f.standin.set_description(encoder(QString::fromUtf8(sent)));
        QVERIFY(INITSOAP());
        const QByteArray copy = read_all(f.dir.filePath("Local.wsdl"));
        QCOMPARE(copy, description.replace(kAwkwardPassword.toHtmlEscaped().toUtf8(), "***")
                               .replace(login, "***") +
                           "\r\n");
        QVERIFY(ws().wsdl.port_operation_count > 0);
    }

    void faultBoxText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString line = QStringLiteral("a line\r\n");
        QTest::newRow("short") << QStringLiteral("one\r\ntwo") << QStringLiteral("one\r\ntwo");
        QTest::newRow("as many lines as shown") << line.repeated(kFaultBoxLines - 1) + "last"
                                                << line.repeated(kFaultBoxLines - 1) + "last";
        QTest::newRow("one line more")
            << line.repeated(kFaultBoxLines) + "last"
            << line.repeated(kFaultBoxLines - 1) + QStringLiteral("a line\u2026");
        QTest::newRow("one long line")
            << QString(kFaultBoxChars + 1, u'x') << QString(kFaultBoxChars, u'x') + u'\u2026';
        QTest::newRow("never half a character")
            << QString(kFaultBoxChars - 1, u'x') + QStringLiteral("\U0001F600")
            << QString(kFaultBoxChars - 1, u'x') + u'\u2026';
    }
    void faultBoxText() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(fault_box_text(text), shown);
    }

    // A fault of a few MB shows its first lines and logs its first 64 KB with a length note.
    void largeFaultIsBounded() {
        CallingFixture f;
        QVERIFY(f.connect());
        const QString text = QStringLiteral("line of a long fault\n").repeated(200000);
        fail_with(f, text);
        const QString shown = f.fakes.prompter->texts().value(0);
        QVERIFY(shown.startsWith("FaultCode:   " + kFaultCode + "\r\nFaultString: line of"));
        QVERIFY(shown.endsWith(u'\u2026'));
        QCOMPARE(shown.count(u'\n'), kFaultBoxLines);
        QCOMPARE(ws().last_error,
                 text.left(text.indexOf(u'\n', 0) + 1).repeated(kFaultBoxLines - 1) +
                     QStringLiteral("line of a long fault\u2026"));
        const QList<QByteArray> lines = read_all(f.dir.filePath("faultlog.txt")).split('\n');
        QCOMPARE(lines.size(), 8); // one record of seven lines
        const QByteArray kept = lines[6];
        QVERIFY(kept.size() < kFaultLogChars + 100);
        QVERIFY(kept.startsWith("<?xml") || kept.startsWith("<SOAP-ENV"));
        const QRegularExpressionMatch note =
            QRegularExpression(
                QStringLiteral("\x85 \\(cut; the fault text holds (\\d+) characters\\)\r$"))
                .match(QString::fromLatin1(kept));
        QVERIFY2(note.hasMatch(), kept.right(80).constData());
        QVERIFY(note.captured(1).toLongLong() > text.size());
    }

    void faultLogRollsOver() {
        CallingFixture f;
        QVERIFY(f.connect());
        const QString path = f.dir.filePath("faultlog.txt");
        const QByteArray old_records(kMaxLogBytes - 100, 'x');
        QVERIFY(append_to_file(path, old_records));
        fail_with(f, QStringLiteral("first"));
        QCOMPARE(read_all(rolled_log_path(path)), old_records);
        QCOMPARE(rolled_log_path(path), f.dir.filePath("faultlog.old.txt"));
        QCOMPARE(read_all(path).count('\n'), 7);
        fail_with(f, QStringLiteral("second")); // appended while the log is small
        QCOMPARE(read_all(path).count('\n'), 14);
        QCOMPARE(read_all(rolled_log_path(path)), old_records);
    }

    // The log is encoded in one pass; every character gives what the code page's own encoder
    // gives it, "?" where the code page lacks it.
    void logBytesFollowTheCodePage() {
        QString all;
        for (int u = 0; u < 0x10000; ++u)
            all += QChar(char16_t(u));
        all += QStringLiteral("\U0001F600");
        QByteArray expected;
        for (const QChar c : all) {
            QStringEncoder one("windows-1252");
            const QByteArray b = one(QStringView(&c, 1));
            expected += (one.hasError() || b.isEmpty()) ? QByteArray("?") : b;
        }
        QCOMPARE(log_bytes(all), expected);
        QCOMPARE(log_bytes(QStringLiteral("\u20ac \u2026 \u00e9 \u4e2d")),
                 QByteArray("\x80 \x85 \xe9 ?"));
    }
};

QTEST_GUILESS_MAIN(TestFaultReport)
#include "tst_fault_report.moc"
