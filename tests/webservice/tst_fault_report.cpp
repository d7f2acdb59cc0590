// What a SOAP fault leaves behind: the fault box, the status line and the fault log, with the
// secrets masked in every form the answer can carry them and every text bounded.
#include "client_fixture.h"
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
    }
    void secretsAreMaskedInEveryForm() {
        QFETCH(QString, echoed);
        ClientFixture f;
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
        ClientFixture f;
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
        ClientFixture f;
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
