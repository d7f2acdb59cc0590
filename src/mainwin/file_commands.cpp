// The main window's document commands: New, Open, Save, Save As and the file reading by
// kind. The document is cleared only once a chosen file has been read and found sound; a
// save question whose save did not happen stops the command.
#include "mainwin/main_window.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "document/validation_result.h"
#include "grid/grid_presentation.h"
#include "image/gre100_bin.h"
#include "image/gre100_decode.h"
#include "image/gre100_layout.h"
#include "image/upload_build100.h"
#include "mainwin/file_kind.h"

#include <QFileInfo>
#include <QLabel>

namespace qurel::mainwin {

namespace {

// First an entry that shows every file the commands read, so a data file is not hidden
// behind the image filter.
const QString kFileFilter =
    QStringLiteral("JIX100/404 Binary and RS Data Files|*.bin;*.rsf|JIX100/404 Binary "
                   "Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*");
const QString kClearData =
    QStringLiteral("This will clear your data.\rIf not saved, data is lost!\rSave data?");
const QString kClearTable =
    QStringLiteral("This will clear your table.\rIf not saved, data is lost!\rSave data?");

bool has_image_files() { return state().modelnumber == 100; }

} // namespace

QString MainWindow::ask_file(bool save) {
    FileRequest r;
    r.save = save;
    r.title = save ? tr("Save File") : tr("Open File");
    r.filter = kFileFilter;
    r.default_ext = QStringLiteral("rsf");
    r.init_dir = state().option(2);
    r.file_name = state().file_title;
    return services().files->choose_file(r).path;
}

bool MainWindow::save_question(const QString& text) {
    if (!state().data_modified) return true;
    const Prompter::Answer answer = prompter().ask(
        text, QStringLiteral("Warning"), Prompter::Buttons::YesNoCancel, Prompter::Icon::Critical);
    if (answer == Prompter::Answer::Cancel) {
        new_cancelled_ = true;
        return false;
    }
    // A Yes whose save did not happen (cancelled, failed) keeps the document.
    return answer == Prompter::Answer::No || mnu_save_as();
}

void MainWindow::name_document(const QString& path) {
    state().current_file = path;
    state().file_title = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    update_status();
    update_caption();
}

void MainWindow::show_document(const QString& path) {
    apply_bnames();
    naar_eerste_tab();
    view_ververs();
    name_document(path);
}

void MainWindow::clear_document() {
    if (state().modelnumber == 100) decode_default_image100(gre100_image(), doc_);
    doc_.reset();
    for (int b = 0; b < doc_.bank_grid_count(); ++b) // find marks and refusals go too
        for (Grid* g : {doc_.convgrid(b), doc_.trunkgrid(b)})
            if (g) g_stripe_rows(g, 0);
    set_data_modified(0);
}

bool MainWindow::save_to(const QString& chosen) {
    QString path = chosen; // the writer may complete a bare extension into a name
    bool written = false;
    switch (file_kind(path)) {
    case FileKind::DataFile:
        written = save_file(doc_, path);
        break;
    case FileKind::Image:
        if (!has_image_files()) {
            not_available(tr("Saving a scanner image of this model"));
            return false;
        }
        if (!last_validation().fit_for_radio()) { // the image goes to the radio as it stands
            prompter().message(refused_cells_message(last_validation()), state().edition_name);
            return false;
        }
        prepare_upload100(kBuildImage100, doc_, gre100_image());
        written = save_bin100(path, gre100_image());
        break;
    case FileKind::Unknown:
        prompter().message(unknown_kind_text(path), state().edition_name);
        return false;
    }
    if (written) {
        set_data_modified(0);
        name_document(path); // the user goes on where they were
        if (QLabel* p = label5()) p->setText(tr("Done"));
    }
    return written;
}

bool MainWindow::mnu_save() {
    valideer();
    QString path = state().current_file;
    if (path.isEmpty()) path = ask_file(true);
    return !path.isEmpty() && save_to(path);
}

bool MainWindow::mnu_save_as() {
    valideer();
    const QString path = ask_file(true);
    return !path.isEmpty() && save_to(path); // cancelled or failed: the old name stays
}

bool MainWindow::confirm_discard() {
    const bool go_on = save_question(kClearData);
    clear_new_cancelled();
    return go_on;
}

void MainWindow::mnu_new() {
    if (!save_question(kClearData)) return;
    clear_document();
    show_document(QString());
}

void MainWindow::mnu_open() {
    if (!save_question(kClearTable)) return;
    const QString path = ask_file(false);
    if (!path.isEmpty()) laad_file(path);
}

bool MainWindow::laad_file(const QString& path) {
    if (path.isEmpty()) return false;
    switch (file_kind(path)) {
    case FileKind::DataFile: {
        QString last_status;
        const RsfRead read = open_file(
            doc_, path,
            [this, &last_status](const QString& text) {
                last_status = text;
                if (QLabel* p = status_panel(1)) p->setText(text);
            },
            [this] { clear_document(); });
        if (read.outcome == RsfRead::Outcome::Failed) return false;
        if (read.outcome == RsfRead::Outcome::Partial) {
            // What was kept is shown, but it is not that file: saving asks for a name.
            show_document(QString());
            if (QLabel* p = status_panel(1)) p->setText(last_status); // the page switch cleared it
            set_data_modified(1);
            return false;
        }
        break;
    }
    case FileKind::Image: {
        if (!has_image_files()) {
            not_available(tr("Opening a scanner image of this model"));
            return false;
        }
        Gre100Image read_image;
        const BinRead read = read_bin100(path, read_image);
        report_bin_read(read);
        if (!read.loaded()) return false;
        clear_document();
        gre100_image() = read_image;
        decode_image100(gre100_image(), doc_);
        break;
    }
    case FileKind::Unknown:
        prompter().message(unknown_kind_text(path), state().edition_name);
        return false;
    }
    set_data_modified(0);
    show_document(path);
    return true;
}

} // namespace qurel::mainwin
