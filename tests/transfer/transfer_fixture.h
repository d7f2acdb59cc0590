// Shared set-up of the transfer tests: model 100 with a variant, settings in a temporary
// folder, fake services, a fake main window, built images and driving the modal windows.
#pragma once

#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "image/gre100_defaults.h"
#include "image/image_fixture.h"
#include "image/upload_build100.h"
#include "support/early_answer_link.h"
#include "support/fake_link.h"
#include "support/fakes.h"
#include "support/sim_radio.h"
#include "transfer/debug_files.h"
#include "transfer/radio_variants.h"
#include "transfer/scanner_host.h"
#include "transfer/transfer_log.h"
#include "transfer/transfer_timing.h"
#include "transfer/upload_session.h"
#include "transfer/widgets/port_box.h"
#include "transfer/widgets/transfer_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <limits>

using namespace qurel::core;
using namespace qurel::image;
using namespace qurel::transfer;

// Scaled runs: a hundredth of the radio's waits.
inline constexpr double kTestScale = 0.01;
// Longest a scaled transfer may take in a test.
inline constexpr int kScaledTimeoutMs = 10000;

// The main window as the Scanner menu sees it, recording the calls.
class FakeScannerHost final : public ScannerHost {
public:
    std::unique_ptr<Document> doc = new_document();
    bool discard = true;
    int refused = 0;
    QStringList calls;

    Document& document() override { return *doc; }
    bool confirm_discard() override {
        calls << "confirm_discard";
        return discard;
    }
    void apply_bnames() override { calls << "apply_bnames"; }
    int valideer() override {
        calls << "valideer";
        return refused;
    }
    void view_ververs() override { calls << "view_ververs"; }
    void sub_model_changed() override { calls << "sub_model_changed"; }
    void show_downloaded() override { calls << "show_downloaded"; }
};

// Per-test set-up: model 100 at a variant, scaled timing, settings in a temporary folder.
struct TransferCase {
    QTemporaryDir dir;
    FakeServices fakes;

    explicit TransferCase(qint16 sub_model = 0, double scale = kTestScale) {
        start_model100(sub_model);
        set_settings_file(dir.filePath("settings.ini"));
        set_debug_folders({dir.filePath("data"), dir.filePath("app")});
        default_transfer_timing().scale = scale;
    }
    ~TransferCase() {
        set_settings_file(QString());
        set_debug_folders({});
    }
};

// A document with a channel in the first and the last bank, as the upload builds it.
inline Gre100Image built_image(Document& doc) {
    doc.convgrid(0)->set_text(1, 1, "146.5200");
    doc.convgrid(9)->set_text(2, 1, "121.5000");
    Gre100Image image;
    prepare_upload100(kBuildImage100, doc, image);
    return image;
}

// The records a radio of the variant sends when it holds the image.
inline std::vector<QByteArray> radio_records(const Gre100Image& image, int variant) {
    std::vector<QByteArray> out;
    for (int r = 1; r <= variant100(variant)->frames_max; ++r)
        out.push_back(image.record(r).isEmpty() ? QByteArray(kGre100RecordSize, '\0')
                                                : image.record(r));
    return out;
}

// A download source for the variant holding the image.
inline SimRadio::Options source_options(const Gre100Image& image, int variant) {
    SimRadio::Options o;
    o.role = SimRadio::Role::DownloadSource;
    o.wake = variant100(variant)->wake;
    o.lead_in = variant100(variant)->lead_in;
    o.records = radio_records(image, variant);
    return o;
}

// Runs fn on the modal window of type W as soon as one is shown (the caller then runs the
// command that shows it).
template <typename W> void when_shown(std::function<void(W*)> fn) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, fn] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            fn(w);
        }
    });
    timer->start();
}

// Closes the window once it has told something (a failed download leaves it open for another
// try), so that the test fails on the message rather than waiting for the window.
inline void close_on_message(QDialog* w, const FakePrompter& prompter) {
    auto* timer = new QTimer(w);
    QObject::connect(timer, &QTimer::timeout, w, [w, &prompter] {
        if (!prompter.shown.isEmpty()) w->reject();
    });
    timer->start(5);
}

// Chooses the simulated radio's port in a window and starts the transfer.
inline void start_on(TransferWindow* w, const SimRadio& radio) {
    w->port_box()->set_device(radio.device());
    w->start();
}

// The radio's line speed: 10 bits a byte at 4800 baud.
inline constexpr double kLineBytesPerSecond = 480;

// A sink that reads at the line's speed, as the radio does.
inline SimRadio::Options line_speed_sink() {
    SimRadio::Options o;
    o.read_rate = kLineBytesPerSecond;
    return o;
}

// One transfer run through a window, measured from the start click to the window's closing.
struct WindowRun {
    qint64 ms = 0;
    QStringList messages;
    std::optional<Gre100Image> downloaded;
};

// Uploads the image built for variant (the current sub_model) to the radio.
inline void run_upload(WindowRun& run, const Gre100Image& image, int variant, const SimRadio& radio,
                       int timeout_ms, FakePrompter& prompter) {
    TransferWindow w(TransferWindow::Mode::Upload);
    w.set_upload_source({&image, qint16(variant), 0});
    w.show();
    QElapsedTimer clock;
    clock.start();
    start_on(&w, radio);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), timeout_ms);
    run.ms = clock.elapsed();
    run.messages = prompter.texts();
}

// Downloads the radio's memory choosing variant in the window.
inline void run_download(WindowRun& run, int variant, const SimRadio& radio, int timeout_ms,
                         FakePrompter& prompter) {
    TransferWindow w(TransferWindow::Mode::Download);
    w.variant_button(variant)->click();
    w.show();
    QElapsedTimer clock;
    clock.start();
    start_on(&w, radio);
    QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible() || !prompter.shown.isEmpty(), timeout_ms);
    run.ms = clock.elapsed();
    run.messages = prompter.texts();
    run.downloaded = w.downloaded();
}

// An upload of a built PSR-100 image at the radio's real pace, to a sink reading at the line's
// speed.
inline constexpr int kRealPaceTimeoutMs = 40000;
struct RealPaceUpload {
    TransferCase c{0, 1.0};
    FakeScannerHost host;
    const Gre100Image image = built_image(*host.doc);
    SimRadio sink{line_speed_sink()};
    WindowRun run;

    void go() { run_upload(run, image, 0, sink, kRealPaceTimeoutMs, *c.fakes.prompter); }
};

// A download of a PSR-100 radio holding a built image, sending at the line's speed.
inline SimRadio::Options line_speed_source(const Gre100Image& held) {
    SimRadio::Options o = source_options(held, 0);
    o.send_rate = kLineBytesPerSecond;
    return o;
}
struct RealPaceDownload {
    TransferCase c{0, 1.0};
    FakeScannerHost radio_side;
    const Gre100Image held = built_image(*radio_side.doc);
    SimRadio source{line_speed_source(held)};
    WindowRun run;

    void go() { run_download(run, 0, source, kRealPaceTimeoutMs, *c.fakes.prompter); }
};

// Windows made while the value lives talk through the maker's links (nullptr: real ports).
struct LinkMakerHere {
    explicit LinkMakerHere(LinkMaker maker) { set_link_maker(maker); }
    ~LinkMakerHere() { set_link_maker(nullptr); }
    LinkMakerHere(const LinkMakerHere&) = delete;
    LinkMakerHere& operator=(const LinkMakerHere&) = delete;
};
// Windows made while the value lives talk through a FakeLink (FakeLink::last).
struct FakeLinkHere : LinkMakerHere {
    FakeLinkHere() : LinkMakerHere(&FakeLink::make) {}
};
inline const QString kFakePort = QStringLiteral("/dev/ttyQ0");

// The shortest time in milliseconds between consecutive frames reaching the line of a link that
// hands by the event loop; a frame is there once its last byte is. The frames start at first.
inline double shortest_line_gap_ms(const FakeLink& link, qint64 first, int frame_size, int frames) {
    const auto arrival = [&](int frame) {
        const qint64 end = first + qint64(frame + 1) * frame_size;
        for (const FakeLink::Handed& h : link.handed)
            if (h.total >= end) return h.at;
        return std::chrono::steady_clock::time_point::max();
    };
    double shortest = std::numeric_limits<double>::max();
    for (int f = 1; f < frames; ++f)
        shortest = std::min(
            shortest,
            std::chrono::duration<double, std::milli>(arrival(f) - arrival(f - 1)).count());
    return shortest;
}

// A link that hands by the event loop, its loop held up for 150 ms behind frames 30 and 60
// (a start command is write 1).
inline void stall_behind_frames(FakeLink& link) {
    constexpr int kStallMs = 150;
    link.line_by_loop = true;
    link.stall_writes = {31, 61};
    link.stall_ms = kStallMs;
}

// The debug files of a case (in the folders it set), with the debug log beside them for as
// long as the value lives.
struct DebugFilesHere {
    QString data, app;
    explicit DebugFilesHere(const QTemporaryDir& dir)
        : data(debug_folders().data), app(debug_folders().app) {
        set_debug_log_path(dir.filePath("debug.txt"));
    }
    ~DebugFilesHere() { set_debug_log_path(QString()); }
};

// Ticks the window's "debug" box as a user does: a double-click on an arrow shows it.
inline void tick_debug(TransferWindow& w) {
    QTest::mouseDClick(w.arrow(0), Qt::LeftButton);
    QTest::mouseClick(w.debug_box(), Qt::LeftButton);
    QVERIFY(w.debug_box()->isChecked());
}

// The whole content of a file; "(none)" when it cannot be read.
inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}
