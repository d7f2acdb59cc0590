/*
 * Carries out the scanner menu's commands for the current model number. A download opens the
 * transfer window only for model 100 and applies the result to the host's document. An upload
 * first has the host apply its names and validate, then builds the memory image from the document,
 * so the order of those calls matters. Models 100 and 300 go on to the transfer window; the others
 * end in a message, in built tables or in nothing.
 */
#include "transfer/widgets/scanner_menu.h"

#include "core/program_state.h"
#include "core/services.h"
#include "grid/engine_state.h"
#include "image/uni_lines.h"
#include "image/gre300_layout.h"
#include "image/gre97_layout.h"
#include "image/upload_build100.h"
#include "image/upload_build300.h"
#include "image/upload_build96.h"
#include "image/gre96_image.h"
#include "transfer/download_apply.h"
#include "transfer/scanner_host.h"
#include "transfer/widgets/priority_dialog.h"
#include "transfer/widgets/transfer_window.h"

#include <algorithm>
#include <array>
#include <memory>

namespace qurel::transfer {

namespace {

constexpr qint16 kModel100 = 100;
constexpr qint16 kModel96 = 96;
constexpr qint16 kModel300 = 300;
constexpr qint16 kModel400 = 400;

// Models whose transfer windows this program does not have: the menu does nothing for them.
constexpr std::array<qint16, 17> kForeignDownload{
    75, 96, 101, 125, 135, 137, 160, 200, 370, 1005, 1006, 1020, 1030, 1500, 2300, 5001, 8200};
// This list differs from the one above because scanner_upload() handles 96, 135, 137 and 160 in
// branches of their own. Model 1001 is only here, so its upload is silent while its download gives
// the "not available" message.
constexpr std::array<qint16, 14> kForeignUpload{75,   101,  125,  200,  370,  1001, 1005,
                                                1006, 1020, 1030, 1500, 2300, 5001, 8200};

template <size_t N> bool listed(const std::array<qint16, N>& models, qint16 model) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

QString family_not_yet(const char* family, const char* what,
                       const char* outcome = "Nothing was changed.") {
    return QStringLiteral("Sorry not available yet: the %1 of the %2 family is not part of this "
                          "version. %3")
        .arg(QString::fromLatin1(what), QString::fromLatin1(family), QString::fromLatin1(outcome));
}

// Builds both images of the family, tells what could not be stored and opens the window.
void upload300(ScannerHost& host, QWidget* parent, int refused) {
    auto image300 = std::make_unique<Gre300Image>();
    // Both images are built whatever the sub-model, since plan_upload300() takes either one
    // depending on the radio choice.
    auto image97 = std::make_unique<Gre97Image>();
    const QStringList problems = prepare_upload300(host.document(), *image300, image97.get());
    if (!problems.isEmpty()) prompter().message(problems.join(QLatin1Char('\n')));
    TransferWindow window(TransferWindow::Mode::Upload, parent);
    UploadSource source;
    source.built_for = state().sub_model;
    source.refused_cells = refused;
    // The source holds plain pointers. The images belong to this function and are declared before
    // the window, so they outlive it.
    source.image300 = image300.get();
    source.image97 = image97.get();
    window.set_upload_source(source);
    window.exec();
}

// Builds the image; the family's sending window is not part of this version, which the user
// is told together with what could not be stored.
void upload96(ScannerHost& host) {
    DtsImage image;
    QStringList lines = prepare_upload96(host.document(), image);
    lines << family_not_yet("PRO-96", "upload window",
                            "The memory image was built; nothing was sent.");
    prompter().message(lines.join(QLatin1Char('\n')));
}

} // namespace

void scanner_download(ScannerHost& host, QWidget* parent) {
    const qint16 model = state().modelnumber;
    // Model 400 shares this message for a download only; in scanner_upload() it has no branch and
    // is in no list, so it gets the "BETA version" text.
    if (model == kModel300 || model == kModel400)
        return prompter().message(family_not_yet("PSR-300", "download"));
    if (model != kModel100) {
        if (!listed(kForeignDownload, model))
            prompter().message(QStringLiteral("Sorry not available yet."));
        return;
    }
    // Asked before the window opens, so a user who declines keeps the document and no transfer
    // begins.
    if (!host.confirm_discard()) return;
    host.view_ververs();
    TransferWindow window(TransferWindow::Mode::Download, parent);
    window.exec();
    // A window closed without a complete result leaves the document alone, but the refresh below
    // runs either way.
    if (window.downloaded()) apply_download(*window.downloaded(), window.radio_id(), host);
    host.apply_bnames();
    engine_state().auto_redraw = kTrue;
    host.show_downloaded();
}

void scanner_upload(ScannerHost& host, QWidget* parent) {
    host.apply_bnames();
    // The count of refused cells goes along to the transfer window for models 100 and 300; the
    // other branches do not use it.
    const int refused = host.valideer();
    host.view_ververs();
    const qint16 model = state().modelnumber;
    if (model == kModel100) {
        prepare_upload100(kBuildImage100, host.document(), gre100_image());
        TransferWindow window(TransferWindow::Mode::Upload, parent);
        // gre100_image() lives outside this function, so this image, unlike the PSR-300 ones, is
        // still there after the window closes.
        window.set_upload_source({&gre100_image(), state().sub_model, refused});
        window.exec();
    } else if (model == kModel300) {
        upload300(host, parent, refused);
    } else if (model == kModel96) {
        upload96(host);
    } else if (model == 135 || model == 137 || model == 160) {
        build_uni_chanlines(host.document()); // their sending window is not part of this program
        // Model 160 needs the ID lines as well as the channel lines; 135 and 137 stop at the
        // channel lines.
        if (model == 160) build_uni_idlines(host.document());
    } else if (!listed(kForeignUpload, model)) {
        prompter().message(QStringLiteral("BETA version, Not enabled yet. ") +
                           QString::number(model));
    }
    host.view_ververs();
}

void scanner_upload_backup() {}

void scanner_misc(const QString& caption, QWidget* parent) {
    // The entry is recognised by its exact caption, so renaming it in the menu means changing this
    // text too. Any other caption does nothing.
    if (caption == QStringLiteral("Priority Settings")) show_priority_dialog(parent);
}

} // namespace qurel::transfer
