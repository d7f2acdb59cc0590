// A fault of 4 MiB: encoding its text for the log, and the whole call that shows and logs it
// (the issue measured 11.4 s for that call).
#include "client_fixture.h"
#include "webservice/rr_lookups.h"
#include "webservice/ws_files.h"

using namespace qurel::webservice;

class BenchFaultLog : public QObject {
    Q_OBJECT
    const QString big_text =
        QStringLiteral("fault text \u00e9\u20ac\u4e2d\n").repeated(4 << 20 >> 4);

private slots:
    void encodeFourMiB() {
        QByteArray bytes;
        QBENCHMARK { bytes = log_bytes(big_text); }
        QCOMPARE(bytes.size(), big_text.size());
    }
    void callWithAFourMiBFault() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.set_default("getTag", StandInReply::fault("SOAP-ENV:Server", big_text));
        QBENCHMARK { QVERIFY(!getTag(0)); }
    }
};

QTEST_GUILESS_MAIN(BenchFaultLog)
#include "bench_fault_log.moc"
