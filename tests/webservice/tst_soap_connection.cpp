/*
 * Checks how the connection is set up and how calls are kept in order around it. INITSOAP fetches
 * the service description, saves a copy and parses it into ws(), where later calls look up their
 * operations; a failed set-up must leave no operations there. The other tests cover the HTTP
 * exchange's outcomes, the rule that a call needs an ExchangeChain, the busy flag, and the
 * counting of failures for each window. Expected failures are read from the fake prompter's texts,
 * from last_error or from a chain.
 */
#include "client_fixture.h"
#include "standin_description.h"
#include "webservice/client_report.h"
#include "webservice/http_exchange.h"
#include "webservice/http_status_error.h"
#include "webservice/rr_geography.h"

#include <QFile>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTimer>

namespace {

// Follows the specific message when the fetch itself failed. A 404, an empty body or an unusable
// description is reported with one message only, since the server was plainly reached.
const QString kFirewall = QStringLiteral("Error, can't load WSDL site, check firewall settings");

// A loopback port with nothing listening on it.
quint16 closed_port() {
    // Listening without a port number lets the system pick a free one. It must be read before
    // close(), after which the server reports 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

class TestSoapConnection : public QObject {
    Q_OBJECT
private slots:
    // The location number decides the name under which the copy is kept; the address fetched is
    // the same for both rows.
    void setUpFetchesAndKeepsTheDescription_data() {
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("file");
        QTest::newRow("service") << 0 << QStringLiteral("RR_Soap.wsdl");
        QTest::newRow("local") << 1 << QStringLiteral("Local.wsdl");
    }
    void setUpFetchesAndKeepsTheDescription() {
        QFETCH(int, location);
        QFETCH(QString, file);
        CallingFixture f;
        ws().soap_location = qint16(location);
        QVERIFY(INITSOAP());
        QVERIFY(f.fakes.prompter->shown.isEmpty());
        const QList<StandInRequest> log = f.standin.requests();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log[0].http_method, QByteArray("GET"));
        // The v=13 belongs to the address of the description and is not the API version that calls
        // send, which is 15 below.
        QCOMPARE(log[0].target, QByteArray("/soap2/?wsdl&v=13"));
        QFile copy(f.dir.filePath(file));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        // The kept file is the description byte for byte with one CR LF added.
        QCOMPARE(copy.readAll(), standin_description() + "\r\n");
        QCOMPARE(ws().wsdl_file, f.dir.filePath(file));
        QCOMPARE(ws().wsdl.port_operation_count, qint16(29));
        QCOMPARE(ws().api_version, QStringLiteral("15"));
        QCOMPARE(ws().app_key_text.size(), 8);
    }

    // Each row gives the set-up's case, the messages in the order they appear, and the result. A
    // message ending in an asterisk is compared only up to it, because the rest of the text comes
    // from Qt or the XML reader. Two rows, the right password and the compressed answer, must
    // succeed without a message.
    void failedSetUps_data() {
        QTest::addColumn<int>("setup");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("result");
        // The switch in failedSetUps uses these values as bare numbers from 0 to 13, so a new case
        // belongs at the end or its cases must be renumbered as well.
        enum {
            Refused,
            NotFound,
            Empty,
            TimeOut,
            ChallengeWrong,
            ChallengeRight,
            Truncated,
            Malformed,
            Missing,
            PlainHttp,
            ControlInAction,
            Compressed,
            DecompressionStopped,
            DocumentType
        };
        QTest::newRow("refused port")
            << int(Refused) << QStringList{"Error, Can not connect to server.", kFirewall} << false;
        QTest::newRow("404 with a page")
            << int(NotFound) << QStringList{"Error, can't load WSDL site: the server answered 404."}
            << false;
        QTest::newRow("empty body")
            << int(Empty)
            << QStringList{"Error, can't load WSDL site: the server sent an empty answer."}
            << false;
        QTest::newRow("time-out") << int(TimeOut)
                                  << QStringList{"Unexpected HTTP TimeOut", kFirewall} << false;
        QTest::newRow("401, wrong password")
            << int(ChallengeWrong)
            << QStringList{"Error, the server refused the user name or password.", kFirewall}
            << false;
        // The same challenge as in the row before, but with the fixture's own password, so it
        // shows that a 401 is answered with the log-in and not taken as a failure at once.
        QTest::newRow("401, right password") << int(ChallengeRight) << QStringList{} << true;
        QTest::newRow("truncated")
            << int(Truncated) << QStringList{"HTTP connect error: *", kFirewall} << false;
        QTest::newRow("malformed XML")
            << int(Malformed) << QStringList{"Error, the web service description cannot be read: *"}
            << false;
        QTest::newRow("a method missing")
            << int(Missing)
            << QStringList{"Error, the web service description lacks the method getTrsVoice."}
            << false;
        QTest::newRow("plain http elsewhere")
            << int(PlainHttp)
            << QStringList{"The web service address http://example.invalid/soap2/?wsdl&v=13 is "
                           "refused: it must start with https:// (plain http only for a local "
                           "server).",
                           kFirewall}
            << false;
        QTest::newRow("line break in a soapAction")
            << int(ControlInAction)
            << QStringList{"ParseWSDL: 5 - control characters in the soapAction of getTag"}
            << false;
        QTest::newRow("compressed") << int(Compressed) << QStringList{} << true;
        // Qt stops a compressed answer that expands without bound; the part decoded so far is
        // a complete description followed by blanks, and must not be taken. It is no connect
        // error: the answer came and could not be unpacked.
        QTest::newRow("decompression stopped")
            << int(DecompressionStopped)
            << QStringList{"Error, the server's answer could not be unpacked.", kFirewall} << false;
        QTest::newRow("document type declaration")
            << int(DocumentType)
            << QStringList{"Error, the web service description cannot be read: it holds a "
                           "document type declaration (<!DOCTYPE), which the web service never "
                           "sends"}
            << false;
    }
    void failedSetUps() {
        QFETCH(int, setup);
        QFETCH(QStringList, messages);
        QFETCH(bool, result);
        CallingFixture f;
        DescriptionOptions missing;
        missing.omit << QStringLiteral("getTrsVoice");
        QByteArray malformed = standin_description();
        // Cutting the last 30 bytes removes the end of the document, so the exchange succeeds and
        // only the XML reader fails.
        malformed.chop(30);
        switch (setup) {
        case 0:
            // Plain http is allowed for a local address, so this case gets past the address check
            // and fails on the connection.
            ws().soap_endpoint = QStringLiteral("http://127.0.0.1:%1/soap2/").arg(closed_port());
            break;
        case 1:
            f.standin.script_description(StandInReply::http(404, "<html>Not Found</html>"));
            break;
        case 2:
            f.standin.script_description(StandInReply::http(200, ""));
            break;
        case 3:
            ws().get_timeout_ms = 300;
            f.standin.script_description(StandInReply::silent());
            break;
        case 4:
            ws().rr_password = QStringLiteral("wrong");
            f.standin.script_description(StandInReply::challenge());
            break;
        case 5:
            f.standin.script_description(StandInReply::challenge());
            break;
        case 6:
            // Only the first 500 bytes arrive before the connection ends, so this must be reported
            // as a failed exchange, not as malformed XML.
            f.standin.script_description(StandInReply::truncated(standin_description().left(500)));
            break;
        case 7:
            f.standin.set_description(malformed);
            break;
        case 8:
            f.standin.set_description(standin_description(missing));
            break;
        case 9:
            // Names under .invalid are reserved and never resolve, so no real host could be
            // reached even if the address check let this one through.
            ws().soap_endpoint = QStringLiteral("http://example.invalid/soap2/");
            break;
        case 10:
            // The line break is written as character references, so it appears only once the XML
            // reader has decoded the attribute. The check must look at the decoded value;
            // otherwise the break would end the SOAPAction header and start another one.
            f.standin.set_description(
                standin_description().replace("#getTag\"", "#getTag&#13;&#10;X-Injected: 1\""));
            break;
        case 11:
            f.standin.script_description(StandInReply::compressed(standin_description()));
            break;
        case 12:
            // 64 << 20 is 67,108,864 blanks, which compress to a small fraction of that size. The
            // high ratio is what makes Qt stop unpacking.
            f.standin.script_description(
                StandInReply::compressed(standin_description() + QByteArray(64 << 20, ' ')));
            break;
        case 13:
            // The declaration stands ahead of the root element and is valid XML, so the refusal
            // has to come from the rule against declarations and not from a syntax error.
            f.standin.set_description(standin_description().replace(
                "<definitions ", "<!DOCTYPE definitions [<!ATTLIST definitions a CDATA "
                                 "#IMPLIED>]><definitions "));
            break;
        }
        QCOMPARE(INITSOAP(), result);
        const QStringList shown = f.fakes.prompter->texts();
        // The sizes must agree before the loop indexes both lists by the same i.
        QCOMPARE(shown.size(), messages.size());
        for (qsizetype i = 0; i < messages.size(); ++i) {
            if (messages[i].endsWith(u'*'))
                QVERIFY2(shown[i].startsWith(messages[i].chopped(1)), qPrintable(shown[i]));
            else
                QCOMPARE(shown[i], messages[i]);
        }
        if (!result) { // no description is left to call methods with
            QCOMPARE(ws().wsdl.port_operation_count, qint16(0));
            // A lookup by number must fail as well, so that no name from an earlier description
            // can be used for a call.
            QVERIFY(!find_soap_operation(7));
        }
        if (setup == 9) QVERIFY(f.standin.requests().isEmpty());
    }

    // Pins the full text that failedSetUps compares only up to its asterisk. The number is Qt's
    // error code, 2 for a connection closed by the remote side, and the words after the dash are
    // Qt's description.
    void connectErrorNamesNumberAndDescription() {
        CallingFixture f;
        f.standin.script_description(StandInReply::truncated(standin_description().left(500)));
        QVERIFY(!INITSOAP());
        QCOMPARE(f.fakes.prompter->texts(),
                 (QStringList{QStringLiteral("HTTP connect error: %1 - Connection closed Check "
                                             "your firewall!")
                                  .arg(int(QNetworkReply::RemoteHostClosedError)),
                              kFirewall}));
    }

    // The exchange tells an answer with an error status from a failed exchange by the error Qt
    // derives from the status, which the program copies: every status the service may send
    // must carry exactly the copied error, and arrive as an answer (401, a refused log-in,
    // aside), so that a Qt whose table differs is caught here.
    void everyStatusCarriesTheCopiedError() {
        CallingFixture f;
        const QUrl address(f.standin.endpoint() + QStringLiteral("?wsdl"));
        // Differences are collected over all 400 statuses and reported together, so one run shows
        // the whole extent of a changed table.
        QStringList mismatches;
        for (int status = 200; status <= 599; ++status) {
            // The body is empty on purpose: the exchange still counts as answered, and it is the
            // set-up that rejects an empty description.
            f.standin.script_description(StandInReply::http(status, QByteArray()));
            const HttpResult r = http_get(address, QString(), QString(), 5000);
            const auto expected =
                status == 401 ? HttpResult::Outcome::AuthRefused : HttpResult::Outcome::Answered;
            if (r.status != status || r.outcome != expected ||
                r.error_number != int(http_status_error(status)))
                mismatches << QStringLiteral("%1: status %2, outcome %3, error %4 (table: %5)")
                                  .arg(status)
                                  .arg(r.status)
                                  .arg(int(r.outcome))
                                  .arg(r.error_number)
                                  .arg(int(http_status_error(status)));
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(u'\n')));
    }

    // Every call belongs to the window whose handler starts it, in one of its chains; one
    // started outside every chain (here the description's fetch and a SOAP call) never
    // reaches the service and fails with a message the user sees.
    void aCallOutsideEveryChainIsNotMade() {
        ClientFixture f; // no chain
        QVERIFY(!INITSOAP());
        QVERIFY(f.standin.requests().isEmpty());
        const QString why = QStringLiteral("Error, this web service call belongs to no window "
                                           "and was not made.");
        // value(0) gives an empty string when no message was shown, so that case fails the
        // comparison instead of reading past the list.
        QCOMPARE(f.fakes.prompter->texts().value(0), why);
        {
            QObject window;
            // The chain lasts until the end of this block. Afterwards the description is loaded
            // and only the chain is lacking, so the failure of getCountryInfo can have no other
            // cause.
            const ExchangeChain chain(&window);
            QVERIFY(f.connect());
        }
        QVERIFY(!getCountryInfo(1));
        QVERIFY(f.standin.requests().isEmpty());
        QCOMPARE(ws().last_error, why);
    }

    // A set-up started while a call runs changes nothing of the running call's (its looked-up
    // operation, the description, the account) and sends nothing.
    void secondCallInsideARunningOneIsRefused() {
        CallingFixture f;
        QVERIFY(f.connect());
        // Looks up an operation as a running call would have done. Its values are copied before
        // the refused set-up so that they can be compared afterwards.
        QVERIFY(find_soap_operation(15));
        const SoapOperation running = ws().soap_op;
        const QString description = ws().wsdl_text;
        ws().busy = true; // a call is running
        QVERIFY(!INITSOAP());
        QVERIFY(f.standin.requests().isEmpty());
        QCOMPARE(ws().soap_op.method, running.method);
        QCOMPARE(ws().soap_op.output_message, running.output_message);
        QCOMPARE(ws().wsdl_text, description);
        ws().busy = false;
        // With the flag cleared the same set-up goes through, so the refusal left nothing behind
        // that blocks later calls.
        QVERIFY(INITSOAP());
    }

    // A failed call counts for its own window's run of calls (the innermost chain and those of
    // the same window around it), never for another window's run it came inside.
    void aFailureCountsForItsOwnWindowsRun() {
        ClientFixture f;
        // The windows are declared before the chains and so outlive them. The search window has no
        // parent and counts as a window of its own.
        QObject import_window, search_window;
        // A child object of the import window, which also deletes it. A chain started for it
        // belongs to the import window's run.
        auto* county_lookup = new QObject(&import_window);
        const ExchangeChain run(&import_window);
        {
            const ExchangeChain other(&search_window);
            // Recording an error is enough to count as a failure; it goes to the innermost chain,
            // here the search window's.
            set_last_error(QStringLiteral("the search failed"));
            QCOMPARE(other.failures(), 1);
            QCOMPARE(chain_last_failure(), QStringLiteral("the search failed"));
        }
        QCOMPARE(run.failures(), 0);
        // With the inner chain gone, the import run is innermost again and must report its own
        // state: no failure and an empty text.
        QCOMPARE(chain_last_failure(), QString());
        {
            const ExchangeChain lookup(county_lookup);
            set_last_error(QStringLiteral("the county failed"));
        }
        // The county chain has ended, but its failure and message stay with the run around it
        // because both belong to the same window.
        QCOMPARE(run.failures(), 1);
        QCOMPARE(run.last_failure(), QStringLiteral("the county failed"));
    }

    // The 20 ms timer can fire only if events are handled during the wait of 200 ms, so ran proves
    // that the wait does not block. The limit of 190 leaves 10 ms for a timer that ends slightly
    // early.
    void waitSecondsLetsEventsRun() {
        double seconds = 0.2;
        bool ran = false;
        QTimer::singleShot(20, this, [&] { ran = true; });
        QElapsedTimer clock;
        clock.start();
        wait_seconds(seconds);
        QVERIFY(clock.elapsed() >= 190);
        QVERIFY(ran);
    }

    // With false the call shows nothing, whatever the text; with true it reports the deletion. The
    // final list has a single entry, so the first call added none.
    void soapLogOnlyDeletes() {
        CallingFixture f;
        soap_log(QStringLiteral("anything"), false);
        QVERIFY(f.fakes.prompter->shown.isEmpty());
        soap_log(QString(), true);
        QCOMPARE(f.fakes.prompter->texts(), QStringList{"Log file deleted."});
    }
};

QTEST_GUILESS_MAIN(TestSoapConnection)
#include "tst_soap_connection.moc"
