// The PSR-300 family's uploads end to end against the simulated radio at a thousandth of the
// radio's waits: the PSR-300 frames through the Scanner menu, the PRO-97/PRO-2055 choice with
// its scrambled frames at 19200 baud, and its refusal while the scrambling table is not known.
#include "core/program_state.h"
#include "image/gre300_fixture.h"
#include "image/gre97_layout.h"
#include "image/pro97_scramble.h"
#include "image/upload_build300.h"
#include "support/fake_link.h"
#include "transfer/upload_plans300.h"
#include "transfer/widgets/scanner_menu.h"
#include "transfer_fixture.h"

#include <QCheckBox>

using namespace qurel::core;
using namespace qurel::image;
using namespace qurel::transfer;

namespace {

// A test table: entry j is 5j + 7 (these are not the radio's values).
ScrambleTable test_table() {
    ScrambleTable t{};
    for (int j = 0; j < kScrambleEntries; ++j)
        t[size_t(j)] = quint8(5 * j + 7);
    return t;
}

// A thousandth of the radio's waits: the frame waits round to nothing.
constexpr double kFastScale = 0.001;

// Model 300 with scaled timing and its settings in a temporary folder.
struct Case300 {
    TransferCase c{0, kFastScale};
    FakeScannerHost host;
    Gre300Image image300;
    Gre97Image image97;

    Case300() {
        start_model300();
        host.doc = new_document300();
        host.doc->convgrid(0)->set_text(1, 1, "146.5200");
        host.doc->convgrid(9)->set_text(2, 1, "460.1250");
        prepare_upload300(*host.doc, image300, &image97);
    }
    UploadSource source() const {
        UploadSource s;
        s.image300 = &image300;
        s.image97 = &image97;
        return s;
    }
};

// Every byte the sink gets until they stop coming.
QByteArray settled(const SimRadio& sink) {
    QByteArray seen;
    do {
        seen = sink.received();
        QTest::qWait(50);
    } while (seen != sink.received());
    return seen;
}

// A shown upload window for the choice variant on the fake link's port (the PRO-97 table
// stored).
std::unique_ptr<TransferWindow> fake_port_upload(const Case300& k, int variant) {
    store_scramble_table97(test_table());
    auto w = std::make_unique<TransferWindow>(TransferWindow::Mode::Upload);
    w->set_upload_source(k.source());
    w->variant300_button(variant)->click();
    w->port_box()->set_device(kFakePort);
    w->show();
    return w;
}

// Uploads through a window with the PSR-300 family choice variant, until it closes or tells.
void upload300(Case300& k, int variant, const SimRadio& sink) {
    TransferWindow w(TransferWindow::Mode::Upload);
    w.set_upload_source(k.source());
    w.variant300_button(variant)->click();
    w.show();
    start_on(&w, sink);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible() || !k.c.fakes.prompter->shown.isEmpty(),
                             kScaledTimeoutMs);
}

} // namespace

class TestTransferFamily300 : public QObject {
    Q_OBJECT
private slots:
    // The Scanner menu builds the image and the window sends the start command and 813 frames.
    void psr300_upload_through_menu() {
        Case300 k;
        state().modelnumber = 300;
        SimRadio sink({});
        QVERIFY(sink.ok());
        when_shown<TransferWindow>([&](TransferWindow* w) {
            QVERIFY(w->turbo_box()->isVisibleTo(w));
            QVERIFY(!w->variant_button(0)->isVisibleTo(w));
            w->variant300_button(4)->click();
            start_on(w, sink);
        });
        scanner_upload(k.host, nullptr);
        const SeenUpload seen = parse_upload(settled(sink), kGre300RecordSize, true);
        QCOMPARE(k.c.fakes.prompter->texts(), QStringList{kUploadComplete});
        QCOMPARE(seen.command.toHex(), variant300(4)->start_command.toHex());
        QCOMPARE(int(seen.records.size()), kRecords300);
        QVERIFY(seen.bad_frames.isEmpty());
        QCOMPARE(seen.trailing, 0);
        for (int r = 1; r <= kRecords300; ++r)
            QVERIFY2(seen.records[size_t(r - 1)] == k.image300.record(r),
                     qPrintable(QString("record %1").arg(r)));
    }

    // The PRO-97/PRO-2055 choice sends the scrambled frames that the radio side descrambles
    // into the built image, never the PSR-300 frames.
    void pro97_upload() {
        Case300 k;
        store_scramble_table97(test_table());
        SimRadio sink({});
        QVERIFY(sink.ok());
        upload300(k, kVariantPro97, sink);
        QCOMPARE(k.c.fakes.prompter->texts(), QStringList{kUploadComplete97});
        const QByteArray bytes = settled(sink);
        QCOMPARE(bytes.left(5).toHex(), QByteArray("552903cdab"));
        QCOMPARE(bytes.size(), 5 + kGre97Records * kPro97FrameSize);
        for (int r = 1; r <= kGre97Records; ++r) {
            const auto record = descramble_frame97(
                bytes.mid(5 + (r - 1) * kPro97FrameSize, kPro97FrameSize), test_table());
            QVERIFY2(record && *record == k.image97.record(r),
                     qPrintable(QString("record %1").arg(r)));
        }
    }

    // Without a table nothing is sent and the user is told why.
    void pro97_refused_without_table() {
        Case300 k;
        SimRadio sink({});
        QVERIFY(sink.ok());
        TransferWindow w(TransferWindow::Mode::Upload);
        w.set_upload_source(k.source());
        w.variant300_button(kVariantPro97)->click();
        w.show();
        start_on(&w, sink);
        QCOMPARE(k.c.fakes.prompter->texts(), QStringList{pro97_refusal_text()});
        QVERIFY(w.isVisible());
        QTest::qWait(100);
        QVERIFY(sink.received().isEmpty());
    }

    // The line speed and pacing of each choice, and "complete" only once the port is empty.
    void speeds_and_drain_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("frames");
        QTest::addRow("GRE 300/400") << 0 << kBaud4800 << kRecords300;
        QTest::addRow("PRO-97/PRO-2055") << kVariantPro97 << kPro97Baud << kGre97Records;
    }
    void speeds_and_drain() {
        QFETCH(int, variant);
        QFETCH(int, baud);
        QFETCH(int, frames);
        Case300 k;
        const FakeLinkHere fake;
        const auto window = fake_port_upload(k, variant);
        TransferWindow& w = *window;
        w.start();
        FakeLink& link = *FakeLink::last;
        QCOMPARE(link.opened_baud, baud);
        const qsizetype all = 5 + qsizetype(frames) * kFrameSize300;
        QTRY_COMPARE_WITH_TIMEOUT(link.sent.size(), all, kScaledTimeoutMs);
        link.hand(all - 1);
        QTest::qWait(100);
        QVERIFY(k.c.fakes.prompter->shown.isEmpty());
        QVERIFY(w.isVisible());
        link.hand(1);
        QTRY_COMPARE(k.c.fakes.prompter->shown.size(), 1);
        QVERIFY(!w.isVisible());
    }

    // Stalls of the window after a frame was handed to the port keep every gap at the line
    // (the run is stopped past the second stall).
    void gaps_survive_stalls_data() { speeds_and_drain_data(); }
    void gaps_survive_stalls() {
        QFETCH(int, variant);
        Case300 k;
        constexpr double kGapScale = 0.04; // waits of 1 and 2 ms
        default_transfer_timing().scale = kGapScale;
        const FakeLinkHere fake;
        const auto window = fake_port_upload(k, variant);
        TransferWindow& w = *window;
        FakeLink& link = *FakeLink::last;
        stall_behind_frames(link);
        w.start();
        constexpr int kPastStalls = 65;
        QTRY_VERIFY_WITH_TIMEOUT(link.sent.size() >= 5 + kPastStalls * kFrameSize300,
                                 kScaledTimeoutMs);
        w.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kScaledTimeoutMs);
        QVERIFY(k.c.fakes.prompter->texts().value(0).startsWith("Upload stopped after record"));
        const double wait = plan_upload300(k.image300, &k.image97, variant, true).plan->frame_wait;
        const int frames = int((link.sent.size() - 5) / kFrameSize300);
        const double gap = shortest_line_gap_ms(link, 5, kFrameSize300, frames);
        QVERIFY2(gap >= TransferTiming{kGapScale}.ms(wait), qPrintable(QString::number(gap)));
    }

    // Each PSR-300 and PRO-97 upload empties its frame log; while "debug" is ticked the log
    // gets every frame sent, each followed by CR LF.
    void frame_logs_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("file");
        QTest::addRow("GRE 300/400") << 0 << true << "gre300send.txt";
        QTest::addRow("GRE 300/400, debug unticked") << 0 << false << "gre300send.txt";
        QTest::addRow("PRO-97/PRO-2055") << kVariantPro97 << true << "gre97send.txt";
    }
    void frame_logs() {
        QFETCH(int, variant);
        QFETCH(bool, debug);
        QFETCH(QString, file);
        Case300 k;
        store_scramble_table97(test_table());
        const DebugFilesHere here(k.c.dir);
        const QString path = here.app + "/" + file;
        QVERIFY(QDir().mkpath(here.app));
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("an older upload\r\n") > 0);
        older.close();
        SimRadio sink({});
        TransferWindow w(TransferWindow::Mode::Upload);
        w.set_upload_source(k.source());
        w.variant300_button(variant)->click();
        w.show();
        if (debug) tick_debug(w);
        start_on(&w, sink);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kScaledTimeoutMs);
        QCOMPARE(k.c.fakes.prompter->shown.size(), 1);
        const QByteArray sent = settled(sink);
        QByteArray frames;
        for (qsizetype at = 5; debug && at < sent.size(); at += kFrameSize300)
            frames += sent.mid(at, kFrameSize300) + "\r\n";
        QVERIFY(!debug || frames.size() > 700 * (kFrameSize300 + 2));
        QVERIFY(file_bytes(path) == frames);
    }

    // The waits of each upload follow "Turboload".
    void turboload_waits() {
        Case300 k;
        store_scramble_table97(test_table());
        const auto wait = [&](int variant, bool turbo) {
            return plan_upload300(k.image300, &k.image97, variant, turbo).plan->frame_wait;
        };
        QCOMPARE(wait(0, true), 0.03);
        QCOMPARE(wait(0, false), 0.1);
        QCOMPARE(wait(kVariantPro97, true), 0.05);
        QCOMPARE(wait(kVariantPro97, false), 0.2);
        QVERIFY(!plan_upload300(k.image300, nullptr, kVariantPro97, true).plan);
    }
};

QTEST_MAIN(TestTransferFamily300)
#include "tst_transfer_family300.moc"
