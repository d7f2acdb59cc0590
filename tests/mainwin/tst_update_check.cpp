// The update check: reading status pages, and whole checks against a page served on
// 127.0.0.1 (answered, unanswered, missing).
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "mainwin/update_check.h"
#include "support/settings_advice.h"
#include "support/fakes.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::mainwin;

namespace {

// False when the file can't be opened or when fewer bytes were taken than given. WriteOnly empties
// a file that is already there, and the QFile closes as it goes out of scope, so the caller may
// read the path straight after.
bool write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Serves one fixed page for every request, or keeps every connection open without a word.
class PageServer : public QTcpServer {
public:
    // Read when a request arrives, not when the server is built, so a test can set it at any time
    // before its check starts.
    QByteArray page;
    bool silent = false;
    // Counts accepted connections, the silent ones included. An answered connection is closed
    // after its page, so one fetch adds one.
    int requests = 0;

    // Listens on the loopback address with no port given, so the system picks a free one.
    // serverPort() is known once the constructor returns, and url() must not be used for a setting
    // before that.
    PageServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting connections, so the queue is
            // emptied until it gives null.
            while (QTcpSocket* s = nextPendingConnection()) {
                ++requests;
                if (silent) continue; // left open until the server goes
                // The socket is also the context object, so the lambda is disconnected when the
                // socket goes and can't be called with a dead pointer.
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The answer waits for the blank line that ends the request's headers. A chunk
                    // without it is read and dropped, which loses nothing, as the page doesn't
                    // depend on the request.
                    if (!s->readAll().contains("\r\n\r\n")) return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                             QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" +
                             page);
                    // Bytes still waiting are sent before the socket closes, so the client gets
                    // the whole page and then the close that the header announced.
                    s->disconnectFromHost();
                });
            }
        });
    }
    // Ends without a slash, whereas the address in pages_by_model() ends with one. Between them
    // the tests cover both forms a user may write.
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
};

// The default "x" tells a key that isn't there from one that holds an empty text: a row that
// expects "" fails if the key was never written.
QString stored(const char* key) {
    return read_setting(QString::fromLatin1(key), QStringLiteral("x"),
                        QStringLiteral("tempstrings"));
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // Qt runs this before each test function and again before each data row, so a changed model or
    // edition name never reaches the next row.
    void init() {
        state() = ProgramState{};
        state().modelnumber = 100;
        set_settings_file(dir_.filePath("settings.ini"));
    }
    // The empty path lets go of the settings file, the same step that stands for closing the
    // program in the advice test.
    void cleanup() { set_settings_file(QString()); }

    // Verdicts travel through the table as ints, so verdict() casts the result of
    // read_status_page() before it compares.
    void verdict_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("verdict");
        const int cur = int(UpdateVerdict::Current), nv = int(UpdateVerdict::NewVersion),
                  none = int(UpdateVerdict::NoRelease);
        QTest::newRow("own line") << "LATESTVERSION=2.01.001\r\n" << 100 << cur;
        QTest::newRow("newer") << "x\nLATESTVERSION=2.02.001\n" << 100 << nv;
        QTest::newRow("older is not new") << "LATESTVERSION=1.99.001" << 100 << cur;
        QTest::newRow("newer by build") << "LATESTVERSION=2.01.0010" << 100 << nv;
        // The parts must be compared as numbers. As text "10" sorts before "2", and this page
        // would pass for an older version.
        QTest::newRow("major outweighs") << "LATESTVERSION=10.0.0" << 100 << nv;
        QTest::newRow("lower case") << "latestversion=2.02.001" << 100 << none;
        QTest::newRow("error page") << "<html>404 Not Found</html>" << 100 << none;
        QTest::newRow("empty") << "" << 100 << none;
        // A key whose value is no number counts as no release at all. Reading "soon" as version 0
        // would give Current and tell the user something the page doesn't say.
        QTest::newRow("key without number") << "LATESTVERSION=soon" << 100 << none;
        QTest::newRow("other model") << "LATESTVERSION=1.22.003" << 300 << cur;
        // Twenty digits don't fit in 64 bits. The number must still count as large: a conversion
        // that falls back to 0 on overflow would turn this row into Current.
        QTest::newRow("huge number") << "LATESTVERSION=99999999999999999999.1" << 100 << nv;
    }
    void verdict() {
        QFETCH(QString, page);
        QFETCH(int, model);
        QFETCH(int, verdict);
        QCOMPARE(int(read_status_page(page, qint16(model), false)), verdict);
    }

    // The status address is the host setting, then "status/", then a page name chosen by model.
    // The second argument picks the "rs" page for model 100. An empty result means that there is
    // nothing to fetch.
    void pages_by_model() {
        settings_change([] {
            write_setting(kUpdateHostKey, QStringLiteral("https://updates.test/pages/"),
                          kUpdateSection);
        });
        QCOMPARE(UpdateChecker::status_url(100, false),
                 QStringLiteral("https://updates.test/pages/status/jix404.html"));
        QCOMPARE(UpdateChecker::status_url(100, true),
                 QStringLiteral("https://updates.test/pages/status/jix404rs.html"));
        // Having no status page is a normal answer: model 75 has none with the flag set and model
        // 12 none without it. Model 12 still gets a download page name below, "general".
        QCOMPARE(UpdateChecker::status_url(75, true), QString());
        QCOMPARE(UpdateChecker::status_url(12, false), QString());
        QCOMPARE(download_page_name(160, false), QStringLiteral("radioshack"));
        QCOMPARE(download_page_name(1020, false), QStringLiteral("handhelds"));
        QCOMPARE(download_page_name(12, false), QStringLiteral("general"));
        // Only web addresses are used.
        settings_change(
            [&] { write_setting(kUpdateHostKey, QStringLiteral("file:///etc"), kUpdateSection); });
        QCOMPARE(UpdateChecker::status_url(100, false), QString());
    }

    // Each row gives the page and the answer to the question, then all that the user may notice:
    // message texts, beeps and opened pages, and last the two stored values.
    void check_against_server_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<int>("answer"); // scripted answer to a question
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("opened");
        QTest::addColumn<QString>("waarde1");
        QTest::addColumn<QString>("waarde3");
        const QString latest = QStringLiteral("You are running the latest release.");
        const QString fresh = QStringLiteral(
            "A new version is now available!\rClick OK to open the download page.\r");
        const int ok = int(Prompter::Answer::Ok), cancel = int(Prompter::Answer::Cancel);
        QTest::newRow("current, asked") << QByteArray("LATESTVERSION=2.01.001") << true << ok
                                        << QStringList{latest} << 1 << 0 << "0"
                                        << "";
        // An automatic check that finds nothing new only beeps. The message of the row above is
        // for a check that was asked for.
        QTest::newRow("current, automatic")
            << QByteArray("LATESTVERSION=2.01.001") << false << ok << QStringList{} << 1 << 0 << "0"
            << "";
        // A new version is announced even when the check was automatic, and without a beep. Only
        // OK leads to the download page; the next row gives Cancel and opens nothing.
        QTest::newRow("new, OK") << QByteArray("LATESTVERSION=2.02.001") << false << ok
                                 << QStringList{fresh} << 0 << 1 << "0"
                                 << "";
        QTest::newRow("new, Cancel") << QByteArray("LATESTVERSION=2.02.001") << true << cancel
                                     << QStringList{fresh} << 0 << 0 << "0"
                                     << "";
        // This page has no LATESTVERSION, so no message and no beep follow. The links end up as
        // "1" in both stored values, where the other rows leave "0" and an empty text.
        QTest::newRow("web links recorded, not followed")
            << QByteArray("TESTWEBLINK=2\nTESTWEBLINK4=1\n") << true << ok << QStringList{} << 0
            << 0 << "1"
            << "1";
    }
    void check_against_server() {
        QFETCH(QByteArray, page);
        QFETCH(bool, manual);
        QFETCH(int, answer);
        FakeServices fakes;
        // Queued before the check starts, because the question comes up while done.wait() runs the
        // event loop and nobody is there to answer it.
        fakes.prompter->answers.enqueue(Prompter::Answer(answer));
        PageServer server;
        server.page = page;
        // Every row has its own server and so its own port. The address can only be written once
        // that server listens, and must be there before request().
        settings_change([&] { write_setting(kUpdateHostKey, server.url(), kUpdateSection); });

        UpdateChecker checker;
        QSignalSpy done(&checker, &UpdateChecker::finished);
        checker.request(manual);
        // wait() sees only signals that come after it is called. The check therefore has to finish
        // from the event loop: a finished() sent from inside request() would let this line time
        // out.
        QVERIFY(done.wait(wait_bound_ms()));
        QTEST(fakes.prompter->texts(), "shown");
        QTEST(fakes.beeper->count, "beeps");
        QTEST(int(fakes.opener->opened.size()), "opened");
        QTEST(stored("waarde1"), "waarde1");
        QTEST(stored("waarde3"), "waarde3");
        // The download page goes to the opener, which is a fake here, and is not fetched by the
        // checker. Fetched web links would raise this count too.
        QCOMPARE(server.requests, 1); // only the status page
        if (!fakes.opener->opened.isEmpty())
            QCOMPARE(fakes.opener->opened.first(), server.url() + "/download/jix404.html");
    }

    // Without an address the check says what to write into the settings file; written there
    // as a user writes it with a text editor while the program is closed (the line changed
    // where the file has one, else the lines added, with the server's address in place of the
    // example), the next start's check asks that server.
    void the_advice_without_an_address_works_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("says"); // how the message begins
        QTest::newRow("the file has no such line")
            << QByteArray("[General]\nother=valuex\n") << "No update address is set";
        // The first rows differ in where the line or the section stands. Were this line read, the
        // check would turn to its address and not say that none is set.
        QTest::newRow("the line above [Software], where the program does not read it")
            << QByteArray("Qurel\\JIX404\\update\\statushost=https://elsewhere.example.orgx\n"
                          "[Software]\nQurel\\JIX404\\k=1x\n")
            << "No update address is set";
        QTest::newRow("the line under [software] beside [Software], where it is not read")
            << QByteArray("[Software]\nQurel\\JIX404\\k=1x\n[software]\n"
                          "Qurel\\JIX404\\update\\statushost=https://elsewhere.example.orgx\n")
            << "No update address is set";
        QTest::newRow("the file's only section spelled [software]")
            << QByteArray("[software]\nQurel\\JIX404\\k=1x\n") << "No update address is set";
        QTest::newRow("[SOFTWARE] beside [Software], where the first is read")
            << QByteArray("[Software]\nQurel\\JIX404\\k=1x\n[SOFTWARE]\nQurel\\JIX404\\j=1x\n")
            << "No update address is set";
        QTest::newRow("the file has the line, with an address of another kind")
            << QByteArray("[General]\nother=valuex\n[Software]\n"
                          "Qurel\\JIX404\\update\\statushost=ftp://updates.example.orgx\n")
            << "The update address in the settings file cannot be used: "
               "\"ftp://updates.example.org\" is no http or https address";
        // a line copied whole from a page, the sentence after it too
        QTest::newRow("the file has the line, with the sentence after it")
            << QByteArray("[Software]\nQurel\\JIX404\\update\\statushost="
                          "https://updates.example.orgx. Write your\n")
            << "The update address in the settings file cannot be used: "
               "\"https://updates.example.orgx. Write you\" is no http or https address";
    }
    void the_advice_without_an_address_works() {
        QFETCH(QByteArray, file);
        QFETCH(QString, says);
        // The keys in the rows contain JIX404 and init() has just reset the state, so the name is
        // set before the file is read.
        state().edition_name = QStringLiteral("JIX404");
        FakeServices fakes;
        PageServer server;
        server.page = "LATESTVERSION=2.01.001";
        // Written as plain bytes, past the settings code, so the section spellings and misplaced
        // lines stay exactly as the row has them.
        QVERIFY(write_bytes(settings_file(), file));
        // init() set this same path before the row's bytes were written. Setting it again makes
        // the program take up the new contents.
        set_settings_file(settings_file()); // read as the program starts
        UpdateChecker checker;
        QSignalSpy done(&checker, &UpdateChecker::finished);
        // Unlike request(true), which no_address_fetches_nothing() expects to stay silent, this
        // call puts its advice before the user.
        checker.request_by_user();
        QVERIFY(done.wait(wait_bound_ms()));
        QCOMPARE(fakes.prompter->texts().size(), 1);
        const QString advice = fakes.prompter->texts().value(0);
        QVERIFY2(advice.startsWith(says), qPrintable(advice));
        QVERIFY2(advice.contains(settings_file()), qPrintable(advice));
        // Kept in a variable because the path is needed after the settings file has been let go.
        const QString path = settings_file();
        set_settings_file(QString()); // the program closed
        QString why;
        // Carries out the message literally on the closed file, with the server's address where
        // the message has the example. On failure the reason is left in why.
        QVERIFY2(follow_settings_advice(advice, QLatin1String(kExampleUpdateHost), server.url(),
                                        path, why),
                 qPrintable(why));
        set_settings_file(path); // and started again

        fakes.prompter->shown.clear();
        checker.request_by_user();
        // The spy still holds the signal of the first check; wait() asks for a further one.
        QVERIFY(done.wait(wait_bound_ms()));
        // The first check had no usable address and sent nothing, so this single request comes
        // from the check after the restart and shows that the advice worked.
        QCOMPARE(server.requests, 1);
    }

    // A server that never answers: the window's event loop keeps running and the check gives
    // up quietly after its time-out.
    void silent_server_gives_up_quietly() {
        FakeServices fakes;
        PageServer server;
        server.silent = true;
        settings_change([&] { write_setting(kUpdateHostKey, server.url(), kUpdateSection); });
        UpdateChecker checker;
        // Shortened before the request, so that the test ends well within the bound of
        // done.wait().
        checker.set_timeout_ms(300);
        QSignalSpy done(&checker, &UpdateChecker::finished);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        checker.request(true);
        QVERIFY(done.wait(wait_bound_ms()));
        // A time-out gives the same verdict as a page without a version, so the user sees neither
        // a message nor a beep, even though the check was asked for.
        QCOMPARE(done.first().first().value<UpdateVerdict>(), UpdateVerdict::NoRelease);
        // 300 ms at one tick per 20 ms gives about 15 ticks. More than 10 leaves room for a slow
        // machine, while a check that blocked the loop would stay far below.
        QVERIFY(ticks > 10); // the loop ran while the check waited
        QVERIFY(fakes.prompter->shown.isEmpty());
        QCOMPARE(fakes.beeper->count, 0);
    }

    void no_address_fetches_nothing() {
        FakeServices fakes;
        UpdateChecker checker;
        QSignalSpy done(&checker, &UpdateChecker::finished);
        // The signal must come even when the check has nothing to tell, since a caller that waits
        // for it would otherwise hang.
        checker.request(true);
        QVERIFY(done.wait(wait_bound_ms()));
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    void cancel_stops_a_pending_check() {
        PageServer server;
        settings_change([&] { write_setting(kUpdateHostKey, server.url(), kUpdateSection); });
        UpdateChecker checker;
        QSignalSpy done(&checker, &UpdateChecker::finished);
        checker.request(false);
        // Called before the event loop has run again, so the check is still waiting for its start.
        checker.cancel();
        QVERIFY(!checker.busy());
        // Waits 200 ms beyond the start delay. A start that was left pending would have reached
        // the server by then.
        QTest::qWait(UpdateChecker::kStartDelayMs + 200);
        // Cancelling sends no finished(), so code that cancels must not wait for that signal.
        QCOMPARE(done.count(), 0);
        QCOMPARE(server.requests, 0);
    }
};

QTEST_MAIN(TestUpdateCheck)
#include "tst_update_check.moc"
