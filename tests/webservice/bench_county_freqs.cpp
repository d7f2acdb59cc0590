// Reading a county answer of 2,000 frequencies from the stand-in, against the same call
// answered with an empty list (the network time); the difference is the reading.
#include "answer_fixtures.h"
#include "client_fixture.h"
#include "webservice/rr_freqs.h"
#include "webservice/soap_envelope.h"

#include <QXmlStreamReader>

using namespace qurel::webservice;

using namespace fixtures;

class BenchCountyFreqs : public QObject {
    Q_OBJECT
    StandInReply big_answer() {
        // fid runs from 0 to 1999 and each entry has two tags, so the answer holds 4,000 tag items
        // besides the 2,000 frequencies.
        QList<QByteArray> items;
        for (int i = 0; i < 2000; ++i)
            items << frequency(QByteArray::number(i).constData(), "154.4300", two_tags());
        return StandInReply::list(items);
    }
private slots:
    void emptyAnswer() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.set_default("getSubcatFreqs", StandInReply::list({}));
        QBENCHMARK { getSubcatFreqs(1); }
    }
    void twoThousandFrequencies() {
        CallingFixture f;
        QVERIFY(f.connect());
        // A default is not used up, so each round of the benchmark gets the big answer; a scripted
        // one would serve the first round and leave empty lists for the rest.
        f.standin.set_default("getSubcatFreqs", big_answer());
        QBENCHMARK { getSubcatFreqs(1); }
        QCOMPARE(rr_freq_lists().rr_subcat_freqs.count, qint16(2000));
    }
    // The answer's parsing alone, without the network.
    void parseTwoThousandFrequencies() {
        const QByteArray body = big_answer().envelope("getSubcatFreqs");
        QBENCHMARK {
            const SoapAnswer a = read_answer(body);
            QVERIFY(a.readable());
        }
    }
    // A yardstick for read_answer(): the same XML passed token by token with nothing kept. The
    // text is decoded before the loop, so decoding is not counted.
    void rawReader() {
        const QByteArray body = big_answer().envelope("getSubcatFreqs");
        const QString text = QString::fromUtf8(body);
        QBENCHMARK {
            QXmlStreamReader r(text);
            r.setNamespaceProcessing(false);
            while (!r.atEnd())
                r.readNext();
        }
    }
};

QTEST_GUILESS_MAIN(BenchCountyFreqs)
#include "bench_county_freqs.moc"
