/*
 * Shows the software options in a modal dialog and writes them into the program options when the
 * user presses Ok. The constructor takes the layout for the current model, builds the controls
 * from it and loads the stored values. Until Ok, the choosers and the Default and Clear buttons
 * change only the two path boxes. store then gathers the controls through chosen, passes them to
 * store_soft_values and closes the dialog; Cancel leaves the options untouched.
 */
#include "tools/options/widgets/software_options_dialog.h"

#include "controls/tool_window_look.h"
#include "controls/twips_rect.h"
#include "core/file_dialog.h"
#include "core/program_state.h"
#include "core/services.h"
#include "model/widgets/fill_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qurel::tools {

const QString kSoftwareOptionsCaption = QStringLiteral("Software Setup:");

namespace {

// These are twips, like the layout heights; build adds them up before it converts anything to
// pixels.
constexpr int kFrameTop = 180;
constexpr int kButtonGap = 60;
constexpr int kButtonHeight = 495;

// A path box: one line with a border on light cyan; its tooltip is its whole text.
QLabel* path_box(QWidget* parent, const QRect& rect) {
    auto* box = new QLabel(parent);
    box->setGeometry(rect);
    box->setFrameShape(QFrame::Box);
    // Without this the label would not paint its own background, and the cyan set below would not
    // show.
    box->setAutoFillBackground(true);
    QPalette cyan = box->palette();
    cyan.setColor(QPalette::Window, QColor(128, 255, 255));
    box->setPalette(cyan);
    return box;
}

// Text and tooltip must change together: the box may cut a long path, and choose_folder takes its
// starting folder from the tooltip.
void set_path(QLabel* box, const QString& path) {
    box->setText(path);
    box->setToolTip(path);
}

} // namespace

// The controls must exist before load fills them, and focus is set last, on a box that each model
// shows.
SoftwareOptionsDialog::SoftwareOptionsDialog(const QString& data_folder, QWidget* parent)
    : QDialog(parent), data_folder_(data_folder) {
    build(soft_layout(state().modelnumber));
    load(load_soft_values(state().options));
    use_folder_->setFocus();
}

// Creates each control for each model and merely hides those the layout leaves out. load and
// chosen can therefore use all the pointers without asking which model is active.
void SoftwareOptionsDialog::build(const SoftLayout& layout) {
    setWindowTitle(kSoftwareOptionsCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    set_tool_window_look(this);

    auto* frame = new QGroupBox(QStringLiteral("Folders:"), this);
    frame->setGeometry(twips(120, kFrameTop, 11415, layout.frame_height));
    auto button = [&](const char* text, const QRect& rect, QWidget* parent) {
        auto* b = new QPushButton(QString::fromLatin1(text), parent);
        b->setGeometry(rect);
        // With autoDefault off, a focused button does not take over the Enter key from Ok, which
        // is made the default below.
        b->setAutoDefault(false);
        return b;
    };
    auto check = [&](const QString& text, const QRect& rect, bool shown) {
        auto* c = new QCheckBox(text, frame);
        c->setGeometry(rect);
        c->setVisible(shown);
        return c;
    };
    use_folder_ =
        check(QStringLiteral("Use this folder for data files:"), twips(120, 360, 2835, 195), true);
    folder_ = path_box(frame, twips(180, 660, 9615, 315));
    choose_folder_ = button("...", twips(9900, 600, 375, 360), frame);
    default_ = button("Default", twips(10320, 600, 975, 345), frame);

    autoload_ =
        check(QStringLiteral("Autoload this file:"), twips(120, 1080, 2835, 195), layout.file_row);
    file_ = path_box(frame, twips(180, 1380, 9615, 315));
    choose_file_ = button("...", twips(9900, 1320, 375, 360), frame);
    clear_ = button("Clear", twips(10320, 1320, 975, 345), frame);
    for (QWidget* w : std::initializer_list<QWidget*>{file_, choose_file_, clear_})
        w->setVisible(layout.file_row);

    ar6000_ =
        check(QStringLiteral("AOR AR6000 model"), twips(4740, 1800, 1815, 315), layout.ar6000);
    // The airband box and the service type label share the same place. That works because
    // soft_layout shows the label only on model 245, which has no airband box.
    airband_ = check(layout.airband_caption, twips(120, 1800, 3675, 195), layout.airband);
    gps_ =
        check(QStringLiteral("Default GPS on"), twips(8040, 1800, 3675, 195), layout.service_gps);
    auto* service_label = new QLabel(QStringLiteral("Default Service Type:"), frame);
    service_label->setGeometry(twips(120, 1800, 1635, 255));
    service_label->setVisible(layout.service_gps);
    service_ = new QComboBox(frame);
    service_->setGeometry(twips(2040, 1740, 2535, 315));
    service_->setVisible(layout.service_gps);
    // A hidden list stays empty and reads as an empty service type, which store_soft_values
    // ignores when service_gps is false.
    if (layout.service_gps) fill_combo(service_, QStringLiteral("Service Type"), 0, 100);

    // The buttons follow the frame's height: for a frame of 1095 the top is 180 + 1095 + 60 =
    // 1335, and the window becomes 1335 + 495 + 120 = 1950 twips high.
    const int button_top = kFrameTop + layout.frame_height + kButtonGap;
    ok_ = button("Ok", twips(180, button_top, 1395, kButtonHeight), this);
    cancel_ = button("Cancel", twips(1620, button_top, 1395, kButtonHeight), this);
    ok_->setDefault(true);
    setFixedSize(twips(0, 0, 11610, button_top + kButtonHeight + 2 * kButtonGap).size());

    connect(choose_folder_, &QPushButton::clicked, this, &SoftwareOptionsDialog::choose_folder);
    // This changes only the folder shown; the tick that puts the folder to use stays as it is.
    connect(default_, &QPushButton::clicked, this, [this] { set_path(folder_, data_folder_); });
    connect(choose_file_, &QPushButton::clicked, this, &SoftwareOptionsDialog::choose_file);
    connect(clear_, &QPushButton::clicked, this, [this] { set_path(file_, QString()); });
    connect(ok_, &QPushButton::clicked, this, &SoftwareOptionsDialog::store);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void SoftwareOptionsDialog::load(const SoftValues& v) {
    use_folder_->setChecked(v.use_folder);
    set_path(folder_, v.folder);
    autoload_->setChecked(v.autoload);
    set_path(file_, v.startup_file);
    ar6000_->setChecked(v.ar6000);
    airband_->setChecked(v.airband);
    gps_->setChecked(v.gps);
    if (!v.service_type.isEmpty()) {
        // A stored type that the list does not contain gives -1, and the list keeps its current
        // entry instead of being emptied.
        const int at = service_->findText(v.service_type, Qt::MatchExactly);
        if (at >= 0) service_->setCurrentIndex(at);
    }
    // No control shows the region, so it is kept here for chosen to hand back unchanged.
    region_ = v.region;
}

// Reads hidden controls too. The result is complete but not filtered; store_soft_values decides by
// model what is written.
SoftValues SoftwareOptionsDialog::chosen() const {
    SoftValues v;
    v.use_folder = use_folder_->checkState() == Qt::Checked;
    v.folder = folder_->text();
    v.autoload = autoload_->checkState() == Qt::Checked;
    v.startup_file = file_->text();
    v.service_type = service_->currentText();
    v.ar6000 = ar6000_->checkState() == Qt::Checked;
    v.airband = airband_->checkState() == Qt::Checked;
    v.gps = gps_->checkState() == Qt::Checked;
    v.region = region_;
    return v;
}

void SoftwareOptionsDialog::choose_folder() {
    // the dialog opens at the folder the box shows
    const QString folder =
        services().files->choose_folder(QStringLiteral("Choose a folder:"), folder_->toolTip());
    // An empty answer leaves the folder in the box as it was.
    if (!folder.isEmpty()) set_path(folder_, folder);
}

void SoftwareOptionsDialog::choose_file() {
    const std::optional<qint16> kind = startup_file_kind(state().modelnumber);
    // A model without a file kind has nothing to offer, so the click does nothing.
    if (!kind) return;
    const QString name = file_dialog(1, *kind, false, QString(), QString());
    if (!name.isEmpty()) set_path(file_, name);
}

void SoftwareOptionsDialog::store() {
    // The options are written before accept ends the dialog, so the code after exec already finds
    // the new values.
    store_soft_values(chosen(), state().modelnumber, state().options);
    accept();
}

void show_software_options(const QString& data_folder, QWidget* parent) {
    SoftwareOptionsDialog dialog(data_folder, parent);
    // The result of exec is not needed: on Ok, store has done the work, and on Cancel there is
    // none.
    dialog.exec();
}

} // namespace qurel::tools
