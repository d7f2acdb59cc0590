// Wall time of an upload and a download at the radio's real pace against the simulated radio,
// beside the floor the radio's line and waits allow (run by hand: about half a minute).
#include "transfer_fixture.h"

namespace {

// Upload: the settle and command waits, then the larger of the frame waits and the line time.
double upload_floor(int records) {
    return kSettleWait + kCommandWait +
           std::max(records * kFrameWait, records * kFrameSize100 / kLineBytesPerSecond);
}

// Download: the settle wait, then the larger of the stream's line time and the waits after
// the wake-up.
double download_floor(int lead_in, int frames) {
    return kSettleWait +
           std::max((lead_in + frames * kFrameSize100) / kLineBytesPerSecond, 2 * kCommandWait);
}

void report(const char* what, qint64 ms, double floor_s) {
    qInfo("%s: %.2f s, floor %.2f s, %+.1f %%", what, ms / 1000.0, floor_s,
          100.0 * (ms / 1000.0 - floor_s) / floor_s);
}

} // namespace

class BenchTransfer : public QObject {
    Q_OBJECT
private slots:
    void upload() {
        RealPaceUpload up;
        QBENCHMARK_ONCE { up.go(); }
        QCOMPARE(up.run.messages, QStringList{kUploadComplete});
        report("upload PSR-100", up.run.ms, upload_floor(116));
    }

    void download() {
        RealPaceDownload down;
        QBENCHMARK_ONCE { down.go(); }
        QVERIFY(down.run.downloaded);
        report("download PSR-100", down.run.ms, download_floor(2, 116));
    }
};

QTEST_MAIN(BenchTransfer)
#include "bench_transfer.moc"
