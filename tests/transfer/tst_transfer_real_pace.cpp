// One upload and one download at the radio's real pace, the radio reading and sending at the
// line's 480 bytes a second (labelled slow: about half a minute).
#include "transfer/widgets/transfer_window.h"
#include "transfer_fixture.h"

using namespace qurel::transfer;

namespace {
constexpr double kFrameGapMs = 1000 * kFrameWait;
constexpr double kPaceSlack = 0.95;
} // namespace

class TestTransferRealPace : public QObject {
    Q_OBJECT
private slots:
    void upload() {
        RealPaceUpload up;
        up.go();
        QCOMPARE(up.run.messages, QStringList{kUploadComplete});
        const SimRadio& sink = up.sink;
        const Gre100Image& image = up.image;
        // "Complete" came after every byte had left: the radio has them all by now.
        const QByteArray bytes = sink.received();
        const SeenUpload seen = parse_upload(bytes, kGre100RecordSize, false);
        QCOMPARE(int(seen.records.size()), 116);
        QVERIFY(seen.bad_frames.isEmpty());
        for (int r = 1; r <= 116; ++r)
            QCOMPARE(seen.records[size_t(r - 1)], image.record(r));
        // The frames keep their pace: a busy machine may hold the simulated radio back for a
        // moment, so the pace is judged from the first frame to the last.
        const auto times = sink.arrival_times();
        const auto span = times[size_t(5 + 115 * kFrameSize100)] - times[5];
        const double span_ms = std::chrono::duration<double, std::milli>(span).count();
        QVERIFY2(span_ms >= 115 * kFrameGapMs * kPaceSlack, qPrintable(QString::number(span_ms)));
    }

    void download() {
        RealPaceDownload down;
        down.go();
        QVERIFY2(down.run.messages.isEmpty(), qPrintable(down.run.messages.join('|')));
        QVERIFY(down.run.downloaded);
        for (int r = 1; r <= 116; ++r)
            QCOMPARE(down.run.downloaded->record(r), down.held.record(r));
    }
};

QTEST_MAIN(TestTransferRealPace)
#include "tst_transfer_real_pace.moc"
