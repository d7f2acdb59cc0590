// The transfer window and the Scanner menu end to end against the simulated radio, at a
// hundredth of the radio's waits: every variant both ways, each misbehaviour of the radio,
// the refusals before anything is sent, Stop, closing, and the window's settings.
#include "core/widgets/window_settled.h"
#include "core/settings/writes.h"
#include "core/program_state.h"
#include "support/fake_link.h"
#include "transfer/serial_link.h"
#include "transfer/transfer_log.h"
#include "transfer/upload_session.h"
#include "transfer/widgets/scanner_menu.h"
#include "transfer_fixture.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace qurel::core;
using namespace qurel::transfer;

namespace {

using M = SimRadio::Misbehaviour;

// Runs that are interrupted midway go at a tenth of the radio's pace (10 ms a frame), so the
// interruption lands midway even on a busy machine.
constexpr double kInterruptScale = 0.1;

// Every channel cell of the bank grids, to see whether a document changed.
QStringList channel_cells(const Document& doc) {
    QStringList out;
    for (int b = 0; b < kBanks100; ++b)
        if (const Grid* g = doc.convgrid(b))
            for (int r = 1; r < g->rows(); ++r)
                out << g->text(r, 1);
    return out;
}

// Runs the upload command with the window driven by drive; returns the sink's bytes once they
// stopped coming.
// The bytes the sink has received once the upload through the Scanner menu has ended and
// `expected` bytes have come (the radio's thread reads them at its own pace); without an
// expected count, once no more come.
QByteArray upload_through_menu(FakeScannerHost& host, SimRadio& sink,
                               std::function<void(TransferWindow*)> drive = {},
                               qsizetype expected = 0) {
    when_shown<TransferWindow>([&](TransferWindow* w) {
        if (drive)
            drive(w);
        else
            start_on(w, sink);
    });
    scanner_upload(host, nullptr);
    if (expected > 0) {
        [[maybe_unused]] const bool all =
            QTest::qWaitFor([&] { return sink.received().size() >= expected; }, 60000);
        return sink.received();
    }
    QByteArray seen;
    do {
        seen = sink.received();
        QTest::qWait(30);
    } while (seen != sink.received());
    return seen;
}

// The PSR-100 factory image.
Gre100Image default_image() {
    Gre100Image image;
    default_image_for(image, 0);
    return image;
}

// A shown upload window for the image on the fake link's port.
std::unique_ptr<TransferWindow> fake_port_upload(const Gre100Image& image) {
    auto w = std::make_unique<TransferWindow>(TransferWindow::Mode::Upload);
    w->set_upload_source({&image, 0, 0});
    w->port_box()->set_device(kFakePort);
    w->show();
    return w;
}

// Waits for the end of a run in a window that stays open after a failure, then closes it.
void close_when_told(TransferWindow* w, FakePrompter& prompter) {
    QTRY_VERIFY_WITH_TIMEOUT(!prompter.shown.isEmpty() || !w->isVisible(), kScaledTimeoutMs);
    if (w->isVisible()) w->reject();
}

} // namespace

class TestTransferWindow : public QObject {
    Q_OBJECT
private slots:
    void upload_every_variant_data() {
        QTest::addColumn<int>("variant");
        for (int v = 0; v < kVariantCount100; ++v)
            QTest::addRow("%s", variant100(v)->caption) << v;
    }
    void upload_every_variant() {
        QFETCH(int, variant);
        TransferCase c{qint16(variant)};
        FakeScannerHost host;
        built_image(*host.doc);
        SimRadio sink({});
        QVERIFY(sink.ok());
        const Variant100& v = *variant100(variant);
        const QByteArray bytes = upload_through_menu(
            host, sink, {}, v.start_command.size() + qsizetype(v.upload_records) * kFrameSize100);
        QCOMPARE(c.fakes.prompter->texts(), QStringList{kUploadComplete});
        QCOMPARE(host.calls,
                 (QStringList{"apply_bnames", "valideer", "view_ververs", "view_ververs"}));
        const SeenUpload seen = parse_upload(bytes, kGre100RecordSize, false);
        QCOMPARE(seen.command.toHex(), variant100(variant)->start_command.toHex());
        QCOMPARE(int(seen.records.size()), variant100(variant)->upload_records);
        QVERIFY(seen.bad_frames.isEmpty());
        QCOMPARE(seen.trailing, 0);
        for (int r = 1; r <= int(seen.records.size()); ++r)
            QVERIFY2(seen.records[size_t(r - 1)] == gre100_image().record(r),
                     qPrintable(QString("record %1").arg(r)));
    }

    void download_every_variant_data() { upload_every_variant_data(); }
    // At a tenth of the radio's pace: the simulated radio answers from a thread of its own,
    // which a loaded machine may hold back for longer than the shortest pauses last.
    void download_every_variant() {
        QFETCH(int, variant);
        TransferCase c{qint16(variant), 0.1};
        FakeScannerHost radio_side;
        const Gre100Image held = built_image(*radio_side.doc);
        SimRadio source(source_options(held, variant));

        const qint16 other = qint16((variant + 3) % kVariantCount100);
        start_model100(other); // the program starts on another radio
        FakeScannerHost host;
        when_shown<TransferWindow>([&](TransferWindow* w) {
            w->variant_button(variant)->click();
            start_on(w, source);
            close_on_message(w, *c.fakes.prompter); // a failed download stays open
        });
        scanner_download(host, nullptr);

        QVERIFY2(c.fakes.prompter->shown.isEmpty(),
                 qPrintable(c.fakes.prompter->texts().join("|")));
        QCOMPARE(state().sub_model, qint16(variant));
        QCOMPARE(state().num_chan, channels_for_sub_model(qint16(variant)));
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(host.calls, (QStringList{"confirm_discard", "view_ververs", "sub_model_changed",
                                          "apply_bnames", "show_downloaded"}));
        QCOMPARE(host.doc->convgrid(0)->rows(), state().num_chan + 1);
        QCOMPARE(host.doc->convgrid(0)->text(1, 1), QString("146.5200"));
        QCOMPARE(host.doc->convgrid(9)->text(2, 1), QString("121.5000"));
        for (int r = 1; r <= variant100(variant)->frames_max; ++r)
            QCOMPARE(gre100_image().record(r), radio_records(held, variant)[size_t(r - 1)]);
        QCOMPARE(c.fakes.beeper->count, variant100(variant)->ws1025 ? 2 : 1);
    }

    // Each misbehaviour of the radio ends in its message; the document, the radio choice and
    // the modified flag stay as they were.
    void download_misbehaviour_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("misbehaviour");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("scale");
        QTest::newRow("silence") << 0 << int(M::Silence) << "The scanner did not answer."
                                 << kTestScale;
        QTest::newRow("garbage") << 1 << int(M::Garbage) << "no record was found" << kTestScale;
        QTest::newRow("short") << 4 << int(M::Short) << "incomplete: 55 of 110 records"
                               << kTestScale;
        QTest::newRow("long") << 2 << int(M::Long) << "more than this radio model holds"
                              << kTestScale;
        QTest::newRow("bad check")
            << 6 << int(M::BadCheck) << "the check of record 3 failed" << kTestScale;
        // Slower: the hang-up must come before the line has been quiet for a poll.
        QTest::newRow("hang-up") << 5 << int(M::HangUp) << "lost after 1000 bytes" << 0.1;
    }
    void download_misbehaviour() {
        QFETCH(int, variant);
        QFETCH(int, misbehaviour);
        QFETCH(QString, message);
        QFETCH(double, scale);
        TransferCase c{qint16(variant), scale};
        FakeScannerHost radio_side;
        SimRadio::Options o = source_options(built_image(*radio_side.doc), variant);
        o.misbehaviour = M(misbehaviour);
        o.bad_frame = 3;
        o.hang_up_after = 1000;
        SimRadio source(o);

        start_model100(0);
        FakeScannerHost host;
        host.doc->convgrid(0)->set_text(1, 1, "155.0000");
        state().data_modified = 0;
        const QStringList before = channel_cells(*host.doc);
        gre100_image() = Gre100Image();
        when_shown<TransferWindow>([&](TransferWindow* w) {
            w->variant_button(variant)->click();
            start_on(w, source);
            close_when_told(w, *c.fakes.prompter);
        });
        scanner_download(host, nullptr);
        QCOMPARE(c.fakes.prompter->shown.size(), 1);
        const QString shown = c.fakes.prompter->shown[0].text;
        QVERIFY2(shown.contains(message) && shown.endsWith("Nothing was changed."),
                 qPrintable(shown));
        QCOMPARE(channel_cells(*host.doc), before);
        QCOMPARE(state().sub_model, qint16(0));
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(gre100_image(), Gre100Image());
    }

    // More than a frame past the count ends the download at once, while the radio may still be
    // sending: the counts are lower bounds. A few are counted once the line is quiet.
    void download_long_counts_data() {
        QTest::addColumn<int>("extra");
        QTest::addColumn<QString>("message");
        QTest::newRow("judged at once")
            << 36 << "at least 116 records and 36 further bytes, 116 records expected.";
        QTest::newRow("judged on a quiet line")
            << 20 << "116 records and 20 further bytes, 116 records expected.";
    }
    void download_long_counts() {
        QFETCH(int, extra);
        QFETCH(QString, message);
        TransferCase c;
        const FakeLinkHere fake;
        FakeScannerHost radio_side;
        const QByteArray sent =
            SimRadio::source_stream(source_options(built_image(*radio_side.doc), 0)) +
            QByteArray(extra, 'x');
        TransferWindow w(TransferWindow::Mode::Download);
        w.port_box()->set_device(kFakePort);
        FakeLink& link = *FakeLink::last;
        w.show();
        w.start();
        QTRY_COMPARE_WITH_TIMEOUT(link.sent, variant100(0)->wake, kScaledTimeoutMs);
        link.incoming = sent;
        emit link.received();
        QTRY_VERIFY_WITH_TIMEOUT(!c.fakes.prompter->shown.isEmpty(), kScaledTimeoutMs);
        const QString shown = c.fakes.prompter->texts().join('|');
        QVERIFY2(shown.contains(message) && shown.endsWith("Nothing was changed."),
                 qPrintable(shown));
        QVERIFY(!w.downloaded());
        // The window shows the whole first sentence, and its whole Start caption.
        auto* status = w.findChild<QLabel*>("status");
        QVERIFY(status->text().contains(message));
        QVERIFY2(status->heightForWidth(status->width()) <= status->height(),
                 qPrintable(status->text()));
        QVERIFY(w.start_button()->sizeHint().width() <= w.start_button()->width());
        QVERIFY(w.grab().save(build_file(u"transfer-window-long.png")));
    }

    // A failed download shows its end in the window, with the progress back at the start.
    void download_failure_shows_in_window() {
        TransferCase c(4);
        FakeScannerHost radio_side;
        SimRadio::Options o = source_options(built_image(*radio_side.doc), 4);
        o.misbehaviour = M::Short;
        SimRadio source(o);
        TransferWindow w(TransferWindow::Mode::Download);
        w.show();
        start_on(&w, source);
        QTRY_VERIFY_WITH_TIMEOUT(!c.fakes.prompter->shown.isEmpty(), kScaledTimeoutMs);
        QCOMPARE(w.status_text(),
                 QString("The download is incomplete: 55 of 110 records arrived (1936 bytes)."));
        QCOMPARE(w.progress_bar()->value(), 0);
        QVERIFY(w.isVisible() && w.start_button()->isEnabled());
        QVERIFY(w.grab().save(build_file(u"transfer-window-failed.png")));
    }

    // A WS1010 radio read as a WS1025 is told to be another model, whether it answers once the
    // WS1025 wake-up is through or at once to its first byte; nothing is changed.
    void download_of_another_model_data() {
        QTest::addColumn<bool>("at_first_byte");
        QTest::newRow("answers after the wake-up") << false;
        QTest::newRow("answers the first wake-up byte") << true;
    }
    void download_of_another_model() {
        QFETCH(bool, at_first_byte);
        TransferCase c(1);
        // Its answer to the first byte reaches the program before the second byte is sent.
        const LinkMakerHere links(at_first_byte ? &EarlyAnswerLink::make : nullptr);
        FakeScannerHost radio_side;
        SimRadio::Options o = source_options(built_image(*radio_side.doc), 1);
        if (!at_first_byte) o.wake = variant100(4)->wake;
        SimRadio source(o);
        TransferWindow w(TransferWindow::Mode::Download);
        w.variant_button(4)->click();
        w.show();
        start_on(&w, source);
        QTRY_VERIFY_WITH_TIMEOUT(!c.fakes.prompter->shown.isEmpty(), kScaledTimeoutMs);
        const QString shown = c.fakes.prompter->texts().join('|');
        QVERIFY2(shown.contains("does not fit the radio model chosen") &&
                     shown.endsWith("Nothing was changed."),
                 qPrintable(shown));
        QVERIFY(!w.downloaded());
        if (at_first_byte) QVERIFY(EarlyAnswerLink::last && EarlyAnswerLink::last->answered_early);
    }

    // The progress follows the bytes that have left, and "complete" waits for the last one.
    void upload_waits_for_the_line() {
        TransferCase c;
        const FakeLinkHere fake;
        const Gre100Image image = default_image();
        {
            const auto window = fake_port_upload(image);
            TransferWindow& w = *window;
            w.start();
            FakeLink& link = *FakeLink::last;
            QCOMPARE(link.opened_baud, kBaud4800);
            const qsizetype all = 5 + 116 * kFrameSize100;
            QTRY_COMPARE_WITH_TIMEOUT(link.sent.size(), all, kScaledTimeoutMs);
            QCOMPARE(w.progress_bar()->value(), 0);
            link.hand(5 + 10 * kFrameSize100 + 3);
            QCOMPARE(w.progress_bar()->value(), 10);
            QCOMPARE(w.progress_bar()->maximum(), 116);
            link.hand(all);
            link.pending = 1; // one byte still in the port
            QTest::qWait(100);
            QVERIFY(c.fakes.prompter->shown.isEmpty());
            QVERIFY(w.isVisible());
            link.hand(1);
            QTRY_COMPARE(c.fakes.prompter->texts(), QStringList{kUploadComplete});
            QVERIFY(!w.isVisible());
        }
    }

    // A window that stalls after handing a frame to the port never sends that frame together
    // with the next: every gap at the line keeps the frame wait.
    void upload_gaps_survive_stalls() {
        TransferCase c(0, kInterruptScale);
        const FakeLinkHere fake;
        const Gre100Image image = default_image();
        const auto window = fake_port_upload(image);
        FakeLink& link = *FakeLink::last;
        stall_behind_frames(link);
        window->start();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kScaledTimeoutMs);
        QCOMPARE(c.fakes.prompter->texts(), QStringList{kUploadComplete});
        QCOMPARE(link.sent.size(), 5 + 116 * kFrameSize100);
        const double gap = shortest_line_gap_ms(link, 5, kFrameSize100, 116);
        QVERIFY2(gap >= TransferTiming{kInterruptScale}.ms(kFrameWait),
                 qPrintable(QString::number(gap)));
    }

    // The same for the two wake-up bytes of a WS1025 download.
    void wake_gap_survives_stall() {
        TransferCase c(4, kInterruptScale);
        const FakeLinkHere fake;
        TransferWindow w(TransferWindow::Mode::Download);
        w.port_box()->set_device(kFakePort);
        FakeLink& link = *FakeLink::last;
        stall_behind_frames(link);
        link.stall_writes = {1};
        w.show();
        w.start();
        QTRY_COMPARE_WITH_TIMEOUT(link.handed.size(), size_t(2), kScaledTimeoutMs);
        QCOMPARE(link.sent.toHex(), QByteArray("eca6"));
        const double gap = shortest_line_gap_ms(link, 0, 1, 2);
        QVERIFY2(gap >= TransferTiming{kInterruptScale}.ms(kFrameWait),
                 qPrintable(QString::number(gap)));
        w.reject();
    }

    // The port hands what was written to the system at flush(), not when the loop next runs.
    void port_flush_sends_at_once() {
        SimRadio sink({});
        PortLink link;
        QVERIFY(link.open(sink.device(), kBaud4800).ok());
        const QByteArray frame(kFrameSize100, 'U');
        QVERIFY(link.write(frame));
        link.flush();
        // No event loop runs from here on: only the flush can have sent the bytes.
        constexpr int kTries = 300;
        for (int i = 0; i < kTries && sink.received() != frame; ++i)
            QThread::msleep(10);
        QCOMPARE(sink.received(), frame);
    }

    // Stop ends a download that is waiting for the radio; nothing is changed.
    void download_stop() {
        TransferCase c;
        SimRadio::Options o;
        o.role = SimRadio::Role::DownloadSource;
        o.misbehaviour = M::Silence;
        SimRadio source(o);
        TransferWindow w(TransferWindow::Mode::Download);
        w.show();
        start_on(&w, source);
        QTRY_VERIFY_WITH_TIMEOUT(source.received() == QByteArray(1, char(0xEC)), kScaledTimeoutMs);
        w.stop();
        QTRY_COMPARE_WITH_TIMEOUT(c.fakes.prompter->texts(),
                                  QStringList{"Download stopped. Nothing was changed."},
                                  kScaledTimeoutMs);
        QVERIFY(!w.downloaded());
        QVERIFY(w.isVisible() && w.start_button()->isEnabled());
    }

    // A Stop clicked once the last byte has arrived, before the quiet line lets the download be
    // judged, still wins: nothing is taken from the radio's complete stream.
    void download_stop_after_the_last_byte() {
        TransferCase c;
        const FakeLinkHere fake;
        FakeScannerHost radio_side;
        TransferWindow w(TransferWindow::Mode::Download);
        w.port_box()->set_device(kFakePort);
        FakeLink& link = *FakeLink::last;
        w.show();
        w.start();
        QTRY_COMPARE_WITH_TIMEOUT(link.sent, variant100(0)->wake, kScaledTimeoutMs);
        link.incoming = SimRadio::source_stream(source_options(built_image(*radio_side.doc), 0));
        emit link.received();
        QTest::mouseClick(w.findChild<QPushButton*>("Command6"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(c.fakes.prompter->texts(),
                                  QStringList{"Download stopped. Nothing was changed."},
                                  kScaledTimeoutMs);
        QVERIFY(!w.downloaded());
    }

    void upload_hang_up() {
        TransferCase c;
        FakeScannerHost host;
        built_image(*host.doc);
        SimRadio::Options o;
        o.misbehaviour = M::HangUp;
        o.hang_up_after = 5 + 10 * kFrameSize100;
        SimRadio sink(o);
        upload_through_menu(host, sink);
        QCOMPARE(c.fakes.prompter->shown.size(), 1);
        QVERIFY2(c.fakes.prompter->shown[0].text.contains("The connection to the scanner was "
                                                          "lost after record"),
                 qPrintable(c.fakes.prompter->shown[0].text));
    }

    // Stop ends the upload after the frame on its way; a Stop before Start does not count.
    void upload_stop() {
        TransferCase c(0, kInterruptScale);
        FakeScannerHost host;
        built_image(*host.doc);
        SimRadio sink({});
        const QByteArray bytes = upload_through_menu(host, sink, [&](TransferWindow* w) {
            w->stop();
            start_on(w, sink);
            QTRY_VERIFY_WITH_TIMEOUT(sink.received().size() >= 5 + 20 * kFrameSize100,
                                     kScaledTimeoutMs);
            w->start(); // a second start while one runs
            w->stop();
        });
        const QStringList texts = c.fakes.prompter->texts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QString("A transfer is running already: wait for it to end, or "
                                   "click Stop."));
        const SeenUpload seen = parse_upload(bytes, kGre100RecordSize, false);
        QVERIFY(seen.records.size() >= 20 && seen.records.size() < 116);
        QCOMPARE(seen.trailing, 0);
        QCOMPARE(texts[1], QString("Upload stopped after record %1 of 116. The scanner's memory "
                                   "is incomplete: upload again before using it.")
                               .arg(seen.records.size()));
    }

    // Nothing is sent when the upload is refused before its start command.
    void upload_refusals_data() {
        QTest::addColumn<int>("refused_cells");
        QTest::addColumn<int>("choose");
        QTest::addColumn<bool>("damage");
        QTest::addColumn<bool>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("no port") << 0 << 0 << false << false << "Please select USB port";
        QTest::newRow("validation") << 3 << 0 << false << true
                                    << "The upload was not started: the validation refused 3 "
                                       "cells. Correct them and upload again.";
        QTest::newRow("other radio chosen")
            << 0 << 4 << false << true
            << "The memory image was built for the \"GRE PSR100/PSR200 - 200 channels\"";
        QTest::newRow("damaged record") << 0 << 0 << true << true
                                        << "The memory image is damaged: record 7, 116 is not "
                                           "32 bytes long. Nothing was sent.";
    }
    void upload_refusals() {
        QFETCH(int, refused_cells);
        QFETCH(int, choose);
        QFETCH(bool, damage);
        QFETCH(bool, port);
        QFETCH(QString, message);
        TransferCase c;
        SimRadio sink({});
        TransferWindow w(TransferWindow::Mode::Upload);
        Gre100Image image;
        default_image_for(image, 0);
        if (damage) {
            image.set_record(7, QByteArray(31, 'x'));
            image.set_record(116, QByteArray());
        }
        w.set_upload_source({&image, 0, refused_cells});
        w.variant_button(choose)->click();
        if (port) w.port_box()->set_device(sink.device());
        w.start();
        QCOMPARE(c.fakes.prompter->shown.size(), 1);
        QVERIFY2(c.fakes.prompter->shown[0].text.startsWith(message),
                 qPrintable(c.fakes.prompter->shown[0].text));
        QTest::qWait(50);
        QVERIFY(sink.received().isEmpty());
        QVERIFY(w.start_button()->isEnabled());
    }

    // An open failure says why and leaves the window open for another try.
    void open_failures_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no device") << 0 << "There is no serial device /dev/qurel-none.";
        QTest::newRow("busy") << 1 << "is in use by another program.";
        QTest::newRow("not serial") << 2 << "is not a serial port.";
    }
    void open_failures() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        TransferCase c;
        SimRadio radio({});
        PortLink holder;
        QString device = "/dev/qurel-none";
        if (kind == 1) {
            device = radio.device();
            QVERIFY(holder.open(device, kBaud4800).ok());
        } else if (kind == 2) {
            device = c.dir.filePath("plain-file");
            QFile f(device);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        for (auto mode : {TransferWindow::Mode::Upload, TransferWindow::Mode::Download}) {
            c.fakes.prompter->shown.clear();
            TransferWindow w(mode);
            Gre100Image image;
            default_image_for(image, 0);
            w.set_upload_source({&image, 0, 0});
            w.port_box()->set_device(device);
            w.show();
            w.start();
            QCOMPARE(c.fakes.prompter->shown.size(), 1);
            const QString shown = c.fakes.prompter->shown[0].text;
            QVERIFY2(shown.startsWith("Communication error, check USB port selection\n") &&
                         shown.contains(message),
                     qPrintable(shown));
            QVERIFY(w.isVisible());
            QVERIFY(w.start_button()->isEnabled());
        }
    }

    // Closing the window mid-upload stops the sending at once; nothing runs afterwards.
    void close_during_upload() {
        TransferCase c(0, kInterruptScale);
        FakeScannerHost host;
        built_image(*host.doc);
        SimRadio sink({});
        upload_through_menu(host, sink, [&](TransferWindow* w) {
            start_on(w, sink);
            QTRY_VERIFY_WITH_TIMEOUT(sink.received().size() > 5 + 10 * kFrameSize100,
                                     kScaledTimeoutMs);
            w->reject();
        });
        const int got = int(sink.received().size());
        QTest::qWait(200);
        QCOMPARE(int(sink.received().size()), got);
        QVERIFY(got < 5 + 116 * kFrameSize100);
        QVERIFY(c.fakes.prompter->shown.isEmpty());
    }

    // The "debug" box, shown by a double-click on an arrow, writes the log; unticked, nothing.
    void debug_log() {
        TransferCase c;
        const QString path = c.dir.filePath("debug.txt");
        set_debug_log_path(path);
        const struct Restore {
            ~Restore() { set_debug_log_path(QString()); }
        } restore;
        FakeScannerHost radio_side;
        const Gre100Image held = built_image(*radio_side.doc);
        QString device;
        for (bool debug : {false, true}) {
            SimRadio source(source_options(held, 0));
            device = source.device();
            TransferWindow w(TransferWindow::Mode::Download);
            w.show();
            QVERIFY(!w.debug_box()->isVisible());
            if (debug) {
                QTest::mouseDClick(w.arrow(1), Qt::LeftButton);
                QVERIFY(w.debug_box()->isVisible());
                QTest::mouseClick(w.debug_box(), Qt::LeftButton);
            }
            start_on(&w, source);
            QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kScaledTimeoutMs);
            QCOMPARE(QFile::exists(path), debug);
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.mid(0, 5), (QList<QByteArray>{"Start download\r", "radio id:0\r",
                                                     "com:" + device.toLatin1() + "\r",
                                                     "cominit #1 ok\r", "cominit #2 ok\r"}));
        QCOMPARE(lines.at(lines.size() - 2), QByteArray("cominit #6 ok\r"));
    }

    // With "debug" ticked a download leaves what it received in its debug files: a line a
    // byte ("65 / 1 / 85"), and for a WS1025 also the bytes as one line.
    void download_debug_files_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("debug");
        QTest::newRow("WS1025 US 300") << 4 << true;
        QTest::newRow("WS1010 UK") << 5 << true;
        QTest::newRow("debug unticked") << 4 << false;
    }
    void download_debug_files() {
        QFETCH(int, variant);
        QFETCH(bool, debug);
        TransferCase c{qint16(variant)};
        const DebugFilesHere here(c.dir);
        FakeScannerHost radio_side;
        const SimRadio::Options o = source_options(built_image(*radio_side.doc), variant);
        SimRadio source(o);
        TransferWindow w(TransferWindow::Mode::Download);
        w.show();
        if (debug) tick_debug(w);
        start_on(&w, source);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kScaledTimeoutMs);
        QVERIFY(w.downloaded());
        QVERIFY(c.fakes.prompter->shown.isEmpty());
        const bool ws1025 = variant100(variant)->ws1025;
        const QString lines_file =
            ws1025 ? here.data + "/ws1025us.txt" : here.app + "/ws1010uk.txt";
        QCOMPARE(QFile::exists(here.data + "/ws1025us.txt"), debug && ws1025);
        QCOMPARE(QFile::exists(here.data + "/ws1025us_raw.txt"), debug && ws1025);
        QCOMPARE(QFile::exists(here.app + "/ws1010uk.txt"), debug && !ws1025);
        if (!debug) return;
        const QByteArray stream = SimRadio::source_stream(o);
        const QList<QByteArray> lines = file_bytes(lines_file).split('\n');
        QCOMPARE(lines.size(), stream.size() + 1);
        QCOMPARE(lines.front(), QByteArray("1 / 0 / 17\r"));
        QCOMPARE(lines[64], "65 / 1 / " + QByteArray::number(quint8(stream[64])) + "\r");
        QCOMPARE(lines[lines.size() - 2], QByteArray::number(stream.size()) + " / " +
                                              QByteArray::number((stream.size() - 1) / 64) + " / " +
                                              QByteArray::number(quint8(stream.back())) + "\r");
        if (ws1025) QCOMPARE(file_bytes(here.data + "/ws1025us_raw.txt"), stream + "\r\n");
    }

    // A cable pulled mid-download leaves what had arrived in the debug lists, as every other
    // failed download does.
    void download_debug_files_after_pulled_cable_data() {
        QTest::addColumn<int>("variant");
        QTest::newRow("WS1025 US 300") << 4;
        QTest::newRow("WS1010 UK") << 5;
    }
    void download_debug_files_after_pulled_cable() {
        QFETCH(int, variant);
        constexpr int kArrived = 1000;
        TransferCase c{qint16(variant)};
        const DebugFilesHere here(c.dir);
        FakeScannerHost radio_side;
        SimRadio::Options o = source_options(built_image(*radio_side.doc), variant);
        o.misbehaviour = M::Stall;
        o.hang_up_after = kArrived;
        SimRadio source(o);
        TransferWindow w(TransferWindow::Mode::Download);
        w.show();
        tick_debug(w);
        // The cable comes out as soon as the program holds what the radio sent, before any
        // poll can find the line quiet.
        QObject::connect(w.progress_bar(), &QProgressBar::valueChanged, w.progress_bar(),
                         [&source](int value) {
                             if (value == kArrived) source.pull_cable();
                         });
        start_on(&w, source);
        QTRY_VERIFY_WITH_TIMEOUT(!c.fakes.prompter->shown.isEmpty(), kScaledTimeoutMs);
        QCOMPARE(c.fakes.prompter->texts(),
                 QStringList{"The connection to the scanner was lost after 1000 bytes. Nothing "
                             "was changed."});
        const QByteArray arrived = SimRadio::source_stream(o).first(kArrived);
        if (variant100(variant)->ws1025) {
            QCOMPARE(file_bytes(here.data + "/ws1025us.txt"), byte_lines(arrived));
            QCOMPARE(file_bytes(here.data + "/ws1025us_raw.txt"), arrived + "\r\n");
        } else {
            QCOMPARE(file_bytes(here.app + "/ws1010uk.txt"), byte_lines(arrived));
        }
    }

    // The window keeps its port and radio choice in the "com" settings.
    void com_settings() {
        TransferCase c(2);
        {
            TransferWindow w(TransferWindow::Mode::Download);
            w.show();
            QTRY_VERIFY(is_settled(w)); // as its user sees it
            QVERIFY(w.variant_button(2)->isChecked());
            QCOMPARE(w.port_box()->device(), QString()); // "select" without a stored port
            w.port_box()->set_device("/dev/ttyQ9");
            w.variant_button(4)->click();
            w.reject();
        }
        QCOMPARE(read_setting("usbport2", "x", "com"), QString("/dev/ttyQ9"));
        QCOMPARE(read_setting("model", "x", "com"), QString("4"));
        TransferWindow again(TransferWindow::Mode::Upload);
        QCOMPARE(again.port_box()->device(), QString("/dev/ttyQ9"));
        QCOMPARE(again.radio_id(), 2); // the radio follows sub_model
        settings_change([&] { write_setting("usbport2", "", "com"); });
        settings_change([&] { write_setting("usbport", "-5", "com"); });
        TransferWindow clamped(TransferWindow::Mode::Upload);
        QCOMPARE(clamped.port_box()->currentIndex(), std::min(1, clamped.port_box()->count() - 1));
    }

    void menu_commands() {
        TransferCase c;
        FakeScannerHost host;
        host.discard = false; // New's question cancelled: no window
        scanner_download(host, nullptr);
        QCOMPARE(host.calls, QStringList{"confirm_discard"});
        QVERIFY(c.fakes.prompter->shown.isEmpty());

        const struct {
            qint16 model;
            bool upload;
            const char* text;
        } cases[] = {
            {300, false, "Sorry not available yet: the download of the PSR-300 family"},
            {400, false, "Sorry not available yet: the download of the PSR-300 family"},
            {96, true, "Sorry not available yet: the upload window of the PRO-96 family"},
            {400, true, "BETA version, Not enabled yet. 400"},
            {162, true, "BETA version, Not enabled yet. 162"},
            {999, false, "Sorry not available yet."},
        };
        for (const auto& k : cases) {
            c.fakes.prompter->shown.clear();
            state().modelnumber = k.model;
            if (k.upload)
                scanner_upload(host, nullptr);
            else
                scanner_download(host, nullptr);
            QCOMPARE(c.fakes.prompter->shown.size(), 1);
            QVERIFY2(c.fakes.prompter->shown[0].text.startsWith(k.text),
                     qPrintable(c.fakes.prompter->shown[0].text));
        }
        c.fakes.prompter->shown.clear();
        for (qint16 quiet : {qint16(200), qint16(135), qint16(75)}) {
            state().modelnumber = quiet;
            scanner_upload(host, nullptr);
            scanner_download(host, nullptr);
        }
        scanner_upload_backup();
        scanner_misc("Manage SD Card", nullptr);
        QVERIFY(c.fakes.prompter->shown.isEmpty());
    }

    // A picture of the window while an upload runs, for the eye.
    void screenshot_during_upload() {
        TransferCase c(0, 0.2);
        FakeScannerHost host;
        built_image(*host.doc);
        SimRadio sink({});
        upload_through_menu(host, sink, [&](TransferWindow* w) {
            start_on(w, sink);
            QTRY_VERIFY_WITH_TIMEOUT(w->progress_bar()->value() >= 40, kScaledTimeoutMs);
            QVERIFY(w->grab().save(build_file(u"transfer-window.png")));
            QVERIFY(!w->start_button()->isEnabled());
            QVERIFY(w->status_text().startsWith("Sending record"));
            w->reject();
        });
    }
};

QTEST_MAIN(TestTransferWindow)
#include "tst_transfer_window.moc"
