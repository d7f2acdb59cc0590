// One upload and one download at the radio's real pace, the radio reading and sending at the
// line's 480 bytes a second (labelled slow: about half a minute).
#include "transfer/widgets/transfer_window.h"
#include "transfer_fixture.h"

namespace {
constexpr int kRealTimeoutMs = 40000;
constexpr double kFrameGapMs = 1000 * kFrameWait;
} // namespace

class TestTransferRealPace : public QObject {
    Q_OBJECT
  private slots:
    void upload() {
        TransferCase c(0, 1.0);
        FakeScannerHost host;
        const Gre100Image image = built_image(*host.doc);
        SimRadio::Options o;
        o.read_rate = kLineBytesPerSecond;
        SimRadio sink(o);
        WindowRun run;
        run_upload(run, image, 0, sink, kRealTimeoutMs, *c.fakes.prompter);
        QCOMPARE(run.messages, QStringList{kUploadComplete});
        // "Complete" came after every byte had left: the radio has them all by now.
        const QByteArray bytes = sink.received();
        const SeenUpload seen = parse_upload(bytes, kGre100RecordSize, false);
        QCOMPARE(int(seen.records.size()), 116);
        QVERIFY(seen.bad_frames.isEmpty());
        for (int r = 1; r <= 116; ++r)
            QCOMPARE(seen.records[size_t(r - 1)], image.record(r));
        // The frames keep their pace: never closer than the wait between them.
        const auto times = sink.arrival_times();
        for (int f = 1; f < 116; ++f) {
            const auto gap = times[size_t(5 + f * kFrameSize100)] -
                             times[size_t(5 + (f - 1) * kFrameSize100)];
            const double gap_ms = std::chrono::duration<double, std::milli>(gap).count();
            QVERIFY2(gap_ms > kFrameGapMs * 0.9,
                     qPrintable(QString("frame %1").arg(f + 1)));
        }
    }

    void download() {
        TransferCase c(0, 1.0);
        FakeScannerHost radio_side;
        const Gre100Image held = built_image(*radio_side.doc);
        SimRadio::Options o = source_options(held, 0);
        o.send_rate = kLineBytesPerSecond;
        SimRadio source(o);
        WindowRun run;
        run_download(run, 0, source, kRealTimeoutMs, *c.fakes.prompter);
        QVERIFY2(run.messages.isEmpty(), qPrintable(run.messages.join('|')));
        QVERIFY(run.downloaded);
        for (int r = 1; r <= 116; ++r)
            QCOMPARE(run.downloaded->record(r), held.record(r));
    }
};

QTEST_MAIN(TestTransferRealPace)
#include "tst_transfer_real_pace.moc"
