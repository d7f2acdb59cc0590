/*
 * Runs one radio transfer from a dialog and keeps the port and radio chosen in it. A start click
 * passes the checks for its mode, disables the start button and hands the device to the upload or
 * download session; both sessions work over the one link the window owns. Their signals come back
 * through watch() to the progress bar, the status line and on_finished(), which decides whether
 * the window closes or lets the user try again. An upload needs set_upload_source() first, since
 * without an image it is refused. Closing by whatever route goes through done(), which stores the
 * settings and aborts the sessions.
 */
#include "transfer/widgets/transfer_window.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/widgets/window_settled.h"
#include "transfer/download_session.h"
#include "transfer/port_choice.h"
#include "transfer/radio_variants.h"
#include "transfer/serial_link.h"
#include "transfer/transfer_log.h"
#include "transfer/upload_plans300.h"
#include "transfer/upload_session.h"
#include "transfer/widgets/port_box.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::transfer {

namespace {

// The window's design is laid out in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height) {
    // The divisions are whole-number ones, so a remainder is dropped: 4740 by 4425 twips gives 316
    // by 295 pixels, and a row of 255 twips gives 17.
    constexpr int kTwipsPerPixel = 15;
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

constexpr double kBandShare = 0.3;      // the colour band covers the top 30 %
const QColor kBandTop(217, 255, 255);   // pale cyan at the top edge
const QColor kStartDownload(0, 192, 0); // green
const QColor kStartUpload(0, 224, 224); // cyan
constexpr int kVariantRowTwips = 255;
constexpr double kWarningFontShare = 0.85; // the cable warning fits its panel
constexpr int kStatusLines = 3;            // the longest first sentence of a message fits

// The first sentence of a message, for the status line.
QString first_sentence(const QString& message) {
    // Only the first line counts, and the cut keeps the full stop: "Stopped. Try again." becomes
    // "Stopped.". The blank after the stop is part of the search, so a point inside a number or a
    // device name does not end the sentence; without a match the whole line is returned.
    const QString line = message.section(u'\n', 0, 0);
    const qsizetype end = line.indexOf(QStringLiteral(". "));
    return end < 0 ? line : line.left(end + 1);
}

// A caption wider than its button goes on two lines, as on the platform the window was drawn
// for.
void fit_caption(QPushButton* b) {
    // This compares against the button's present width, so the geometry has to be set before the
    // call. Each blank becomes a line break, so a caption of three words would take three lines.
    if (b->sizeHint().width() > b->width()) b->setText(b->text().replace(u' ', u'\n'));
}

void tint(QPushButton* b, const QColor& c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
    b->setAutoFillBackground(true);
}

} // namespace

const QString TransferWindow::kInstallHint = QStringLiteral(
    "No driver needs installing: Linux has the drivers of the usual USB serial cables (FTDI, "
    "Prolific, Silicon Labs) built in.\n\n"
    "Plug in the cable; its port appears in the list (or type its device, for example "
    "/dev/ttyUSB0). If the port cannot be opened, add your user to the 'dialout' group "
    "(sudo usermod -aG dialout $USER) and log out and in again.");

// The order matters: build_controls() creates the widgets that the signal connections and
// load_settings() use, and it returns the extra height the fixed size has to include. The sessions
// come after the link because they are built on it.
TransferWindow::TransferWindow(Mode mode, QWidget* parent, TransferTiming timing)
    : QDialog(parent), mode_(mode), timing_(timing), link_(make_link()) {
    setWindowTitle(mode == Mode::Download ? QStringLiteral("Download from Scanner")
                                          : QStringLiteral("Upload to Scanner"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A white window lets the colour band of paintEvent(), which fades to white at its lower edge,
    // end without a visible border.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFixedSize(twips(0, 0, 4740, 4425).size() + QSize(0, build_controls()));
    upload_ = new UploadSession(*link_, timing_, this);
    download_ = new DownloadSession(*link_, timing_, this);
    watch(upload_);
    watch(download_);
    for (TransferSession* session :
         {static_cast<TransferSession*>(upload_), static_cast<TransferSession*>(download_)})
        connect(debug_, &QCheckBox::toggled, session, &TransferSession::set_debug);
    load_settings();
    hold_once_settled(*this, com_writes_);
}

TransferWindow::~TransferWindow() {
    // The sessions go first (they are children): nothing runs on the link afterwards.
    delete upload_;
    // Left to the base class, the sessions would be destroyed only after the members, when link_
    // is already gone.
    delete download_;
}

int TransferWindow::build_controls() {
    port_box_ = new PortBox(true, this);
    port_box_->setObjectName(QStringLiteral("Combo1"));
    port_box_->setGeometry(twips(300, 180, 1635, 315));

    stop_button_ = new QPushButton(QStringLiteral("Stop"), this);
    stop_button_->setObjectName(QStringLiteral("Command6"));
    stop_button_->setGeometry(twips(2100, 180, 735, 315));
    connect(stop_button_, &QPushButton::clicked, this, &TransferWindow::stop);

    const bool down = mode_ == Mode::Download;
    start_button_ = new QPushButton(
        down ? QStringLiteral("Start Download") : QStringLiteral("Start Upload"), this);
    start_button_->setObjectName(down ? QStringLiteral("Command1") : QStringLiteral("Command3"));
    start_button_->setGeometry(twips(3060, 180, 1335, 615));
    fit_caption(start_button_);
    tint(start_button_, down ? kStartDownload : kStartUpload);
    connect(start_button_, &QPushButton::clicked, this, &TransferWindow::start);

    auto* install = new QPushButton(QStringLiteral("Install USB driver"), this);
    install->setObjectName(QStringLiteral("Command7"));
    install->setGeometry(twips(300, 540, 1575, 315));
    tint(install, QColor(255, 255, 192));
    connect(install, &QPushButton::clicked, this, [this] { tell(kInstallHint); });

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setGeometry(twips(120, 960, 4455, 315));
    progress_->setTextVisible(false);

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QRect status_at = twips(120, 1290, 4455, 150);
    // The designed height is 150 / 15 = 10 pixels, and the label is stretched to three text lines.
    // With a line spacing of 15 it becomes 45 high, so grown is 35 and everything placed through
    // below() moves down by 35. Controls above the status line keep their designed places.
    status_->setGeometry(status_at.adjusted(
        0, 0, 0, status_->fontMetrics().lineSpacing() * kStatusLines - status_at.height()));
    // What lies below the status line moves down by what it grew.
    const int grown = status_->height() - status_at.height();
    auto below = [grown](QRect r) { return r.translated(0, grown); };

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(below(twips(0, 1440, 4740, 30)));

    auto* choose = new QLabel(QStringLiteral("Please Select Your Scanner Model:"), this);
    choose->setGeometry(below(twips(300, 1500, 4200, 255)));

    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kVariantCount100; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(variant100(i)->caption), this);
        b->setObjectName(QStringLiteral("Option2_%1").arg(i));
        b->setGeometry(below(twips(300, 1800 + i * kVariantRowTwips, 4300, kVariantRowTwips)));
        group->addButton(b, i);
        // The button's group id is also its index here and the value of radio_id_.
        // set_upload_source() dereferences every slot of the array, so kVariantCount100 has to
        // match the array's size.
        variants_[size_t(i)] = b;
    }
    // idClicked reports user clicks, not setChecked(), so code that checks a button itself must
    // also set radio_id_, as load_settings() does.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { radio_id_ = id; });

    auto* group300 = new QButtonGroup(this);
    for (int i = 0; i < kVariantCount300; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(variant300(i)->caption), this);
        b->setObjectName(QStringLiteral("Option1_%1").arg(i));
        // These buttons lie on the same rows as the first group and start hidden;
        // set_upload_source() shows one group and hides the other, so the two never overlap on
        // screen.
        b->setGeometry(below(twips(300, 1800 + i * kVariantRowTwips, 4300, kVariantRowTwips)));
        b->hide();
        group300->addButton(b, i);
        variants300_[size_t(i)] = b;
    }
    // No click is reported for this, so the checked button and radio300_ agree only because that
    // member starts at 0.
    variants300_[0]->setChecked(true);
    connect(group300, &QButtonGroup::idClicked, this, [this](int id) { radio300_ = id; });

    turbo_ = new QCheckBox(QStringLiteral("Turboload"), this);
    turbo_->setObjectName(QStringLiteral("Check1"));
    turbo_->setGeometry(twips(2100, 555, 900, 255));
    // The tick is read only in start_upload300(), so being on while hidden has no effect on other
    // transfers.
    turbo_->setChecked(true);
    turbo_->hide();

    debug_ = new QCheckBox(QStringLiteral("debug"), this);
    debug_->setObjectName(QStringLiteral("Check2"));
    debug_->setGeometry(below(twips(3000, 1500, 1200, 255)));
    debug_->hide();
    // The first arrow stands beside the radio prompt and moves down with it; the second stands
    // beside the port box, above the status line, and stays put.
    const std::array<QRect, 2> arrow_at{below(twips(60, 1560, 225, 255)), twips(60, 240, 225, 255)};
    for (size_t i = 0; i < arrows_.size(); ++i) {
        arrows_[i] = new QLabel(QStringLiteral("\u25B8"), this);
        arrows_[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        arrows_[i]->setGeometry(arrow_at[i]);
        arrows_[i]->installEventFilter(this);
    }

    auto* warning = new QLabel(QStringLiteral("IMPORTANT: if you use the radioshack 20-047 "
                                              "cable then do not use the mono-stereo "
                                              "conversion cable!"),
                               this);
    warning->setWordWrap(true);
    QFont small = warning->font();
    small.setPointSizeF(small.pointSizeF() * kWarningFontShare);
    warning->setFont(small);
    warning->setObjectName(QStringLiteral("Picture3"));
    warning->setGeometry(below(twips(60, 3720, 4515, 615)));
    warning->setFrameShape(QFrame::Box);
    return grown;
}

void TransferWindow::load_settings() {
    const ComSettings stored = read_com_settings();
    port_box_->restore(stored);
    const qint16 sub = state().sub_model;
    // The radio comes from the program state, not from the stored "com" settings, which supply the
    // port. A value outside the table, such as -1, falls back to 0, so radio_id_ can index
    // variants_ and variant100() without further checks.
    radio_id_ = (sub >= 0 && sub < kVariantCount100) ? sub : 0;
    variants_[size_t(radio_id_)]->setChecked(true);
}

ComSettings TransferWindow::com_settings() const {
    ComSettings s = port_box_->current();
    // The port box does not know the radio, so the model is filled in here before the settings are
    // written.
    s.model = radio_id_;
    return s;
}

QRadioButton* TransferWindow::variant_button(int index) const {
    return (index >= 0 && index < kVariantCount100) ? variants_[size_t(index)] : nullptr;
}

QRadioButton* TransferWindow::variant300_button(int index) const {
    return (index >= 0 && index < kVariantCount300) ? variants300_[size_t(index)] : nullptr;
}

void TransferWindow::set_upload_source(const UploadSource& source) {
    // The struct is copied but its image pointers are not owned: the images must outlive any
    // upload started from this window. A non-null image300 alone selects the family, here and in
    // start_upload(), even if image is set as well.
    source_ = source;
    const bool family300 = source_.image300 != nullptr;
    for (QRadioButton* b : variants_)
        b->setVisible(!family300);
    for (QRadioButton* b : variants300_)
        b->setVisible(family300);
    turbo_->setVisible(family300);
}

QString TransferWindow::status_text() const { return status_->toolTip(); }

void TransferWindow::set_status(const QString& text) {
    // The line holds a message's first sentence; the whole text is its tool tip too.
    status_->setText(text);
    status_->setToolTip(text);
}

void TransferWindow::log(const QString& line) {
    // Showing the debug box is not enough to log; it has to be ticked. The same tick is passed to
    // both sessions by the connections in the constructor.
    if (debug_->isChecked()) add_log(line);
}

bool TransferWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        std::find(arrows_.begin(), arrows_.end(), watched) != arrows_.end()) {
        debug_->show();
        return true; // not a double-click on the window's background as well
    }
    return QDialog::eventFilter(watched, event);
}

void TransferWindow::tell(const QString& text) { prompter().message(text); }

void TransferWindow::watch(TransferSession* session) {
    connect(session, &TransferSession::progress, this, [this](int value, int maximum) {
        // The maximum goes first because QProgressBar ignores a value outside its range: 50 of 200
        // would be lost while the old maximum was still 40.
        progress_->setMaximum(maximum);
        progress_->setValue(value);
    });
    connect(session, &TransferSession::status, this, &TransferWindow::set_status);
    connect(session, &TransferSession::finished, this, &TransferWindow::on_finished);
    connect(session, &TransferSession::log, this, &TransferWindow::log);
}

void TransferWindow::start() {
    // The button is disabled during a run, but start() is public and can be called directly, and
    // both sessions share one link.
    if (upload_->running() || download_->running())
        return tell(QStringLiteral("A transfer is running already: wait for it to end, or "
                                   "click Stop."));
    const QString device = port_box_->device();
    if (mode_ == Mode::Upload)
        start_upload(device);
    else
        start_download(device);
}

void TransferWindow::start_upload(const QString& device) {
    if (device.isEmpty()) return tell(QStringLiteral("Please select USB port"));
    if (!source_.image && !source_.image300)
        return tell(QStringLiteral("There is no memory image to send."));
    if (source_.refused_cells > 0)
        return tell(QStringLiteral("The upload was not started: the validation refused %1 "
                                   "cells. Correct them and upload again.")
                        .arg(source_.refused_cells));
    // The comparison with built_for below applies to the other family only; here the radio chosen
    // in the window goes into the plan.
    if (source_.image300) return start_upload300(device);
    // The image is tied to one radio: built for 2 with 4 chosen, nothing is sent and the message
    // names radio 2.
    if (radio_id_ != source_.built_for) {
        const Variant100* built = variant100(source_.built_for);
        return tell(QStringLiteral("The memory image was built for the \"%1\". Choose that "
                                   "radio here, or choose your radio in the Setup menu and "
                                   "upload again.")
                        .arg(built ? QString::fromLatin1(built->caption) : QString()));
    }
    run_plan(device, plan_upload100(*source_.image, radio_id_));
}

void TransferWindow::start_upload300(const QString& device) {
    run_plan(device,
             plan_upload300(*source_.image300, source_.image97, radio300_, turbo_->isChecked()));
}

void TransferWindow::run_plan(const QString& device, PlanOrRefusal plan) {
    // A refused plan leaves the start button enabled, so the user can change the choice and click
    // again.
    if (!plan.plan) return tell(plan.refusal);
    // Both assignments must come before start(), which may report its end before it returns.
    // on_finished() then sees starting_ still true and enables the button again; disabling it
    // afterwards would leave it dead.
    start_button_->setEnabled(false);
    starting_ = true;
    upload_->start(device, std::move(*plan.plan));
    starting_ = false;
}

void TransferWindow::start_download(const QString& device) {
    if (device.isEmpty()) return tell(QStringLiteral("Please select USB/com port"));
    start_button_->setEnabled(false);
    starting_ = true;
    download_->start(device, radio_id_);
    starting_ = false;
}

void TransferWindow::stop() {
    upload_->request_stop();
    download_->request_stop();
}

void TransferWindow::on_finished(bool ok, const QString& message) {
    // The message box below can let other events run, and the window may be closed or deleted
    // meanwhile. The guard is tested before closed_, because reading a member of a deleted window
    // would be invalid.
    const QPointer<TransferWindow> alive(this);
    const bool opened = !starting_;
    if (!message.isEmpty()) log(message);
    if (mode_ == Mode::Download && ok) {
        // The image is copied out before accept(), whose done() aborts the session; the caller
        // reads it through downloaded() afterwards. A message that comes with success goes only to
        // the log.
        downloaded_ = download_->image();
        if (variant100(radio_id_)->ws1025) beep();
        accept();
        return;
    }
    if (!ok) { // the window shows the end, not the last step, behind the message
        progress_->setValue(0);
        set_status(first_sentence(message));
    }
    if (!message.isEmpty()) tell(message);
    if (!alive || closed_) return;
    start_button_->setEnabled(true);
    // An upload that reached the radio ends the window, as a complete one does.
    if (mode_ == Mode::Upload && opened) accept();
}

void TransferWindow::done(int result) {
    if (!closed_) {
        // Set before the aborts, so that a finished signal raised by them cannot enable the button
        // or accept the dialog again. It also keeps a second call from writing the settings twice.
        closed_ = true;
        com_writes_.write();
        upload_->abort();
        download_->abort();
    }
    QDialog::done(result);
}

void TransferWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    const int band = int(height() * kBandShare);
    // The gradient runs upwards: position 0 is the band's lower edge and position 1 the window's
    // top.
    QLinearGradient g(0, band, 0, 0);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, kBandTop);
    painter.fillRect(0, 0, width(), band, g);
}

void TransferWindow::mouseDoubleClickEvent(QMouseEvent*) {
    const QStringList ports = system_ports();
    tell(QStringLiteral("Serial ports found: %1\n\n")
             .arg(ports.isEmpty() ? QStringLiteral("none") : ports.join(QStringLiteral(", "))) +
         kInstallHint);
}

} // namespace qurel::transfer
