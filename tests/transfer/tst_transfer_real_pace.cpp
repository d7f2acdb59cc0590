// One upload and one download at the radio's real pace, the radio reading and sending at the
// line's 480 bytes a second (labelled slow: about half a minute).
#include "transfer/widgets/transfer_window.h"
#include "transfer_fixture.h"

namespace {
constexpr double kFrameGapMs = 1000 * kFrameWait;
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
        // The frames keep their pace: never closer than the wait between them.
        const auto times = sink.arrival_times();
        for (int f = 1; f < 116; ++f) {
            const auto gap =
                times[size_t(5 + f * kFrameSize100)] - times[size_t(5 + (f - 1) * kFrameSize100)];
            const double gap_ms = std::chrono::duration<double, std::milli>(gap).count();
            QVERIFY2(gap_ms > kFrameGapMs * 0.9, qPrintable(QString("frame %1").arg(f + 1)));
        }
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
