// File > "Export CSV" and File > "Create HTML".
#include "mainwin/export_commands.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/text_clean.h"
#include "document/csv_export.h"
#include "document/document.h"
#include "document/html_export.h"
#include "mainwin/main_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::mainwin {

// Builds the form only; no file is asked for or written before OK. doc_ is a reference, so the
// document must outlive the dialog.
ExportCsvDialog::ExportCsvDialog(const Document& doc, QWidget* parent, const QString& start_dir)
    : QDialog(parent), doc_(doc), start_dir_(start_dir) {
    setWindowTitle(tr("Export To Csv:"));
    // This model has no trunked systems: only frequencies are exported.
    auto* data = new QGroupBox(tr("Data:"), this);
    auto* data_layout = new QGridLayout(data);
    auto* freqs = new QRadioButton(tr("Frequencies"), data);
    freqs->setChecked(true);
    data_layout->addWidget(freqs, 0, 0);
    // The single choice is already checked and the whole group greyed; export_chosen() does not
    // read it.
    data->setEnabled(false);

    one_bank_ = new QRadioButton(tr("Bank:"), this);
    all_banks_ = new QRadioButton(tr("All Banks"), this);
    one_bank_->setChecked(true);
    // Items go in by bank order, so the list's index is the bank number that export_chosen()
    // passes on: "Bank 3" is index 2. The name is put in by the last arg(), so a "%1" inside it
    // stays as typed.
    banks_ = new QComboBox(this);
    // Numbered from 1 as the tabs, the tree and Print number the banks.
    for (int b = 0; b < state().num_banks; ++b)
        banks_->addItem(QStringLiteral("Bank %1: %2").arg(b + 1).arg(doc.bank_names[size_t(b)]));
    banks_->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    // OK goes through export_chosen(), which closes the dialog itself once the file dialog has
    // been answered.
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportCsvDialog::export_chosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(data, 0, 0, 1, 2);
    layout->addWidget(one_bank_, 1, 0);
    layout->addWidget(banks_, 1, 1);
    layout->addWidget(all_banks_, 2, 0);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

// Closes the dialog even when the file dialog was cancelled or the export failed; written_ is then
// empty, and run_export_csv() goes by that rather than by the answer of exec().
void ExportCsvDialog::export_chosen() {
    written_ = export_csv_to_chosen_file(
        doc_, all_banks_->isChecked() ? -1 : banks_->currentIndex(), start_dir_);
    accept();
}

QString export_csv_to_chosen_file(const Document& doc, int bank, const QString& start_dir) {
    FileRequest r;
    r.save = true;
    r.filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    r.default_ext = QStringLiteral("csv");
    r.init_dir = start_dir;
    // For all banks, a document opened as "air.north.rsf" gives the base "air.north", since
    // completeBaseName() drops just the last suffix; with no document name it is "All Banks". A
    // bank number out of range gets the same names.
    const QString document = QFileInfo(state().current_file).completeBaseName();
    const QString base = bank >= 0 && bank < int(doc.bank_names.size())
                             ? doc.bank_names[size_t(bank)]
                             : (document.isEmpty() ? QStringLiteral("All Banks") : document);
    r.file_name = clean_filename(base) + QStringLiteral("_frequencies.csv");
    QString name = services().files->choose_file(r).path;
    // The bare pattern handed back as a name counts as no choice, like a cancel.
    if (name.isEmpty() || name == QLatin1String("*.csv")) return QString();
    if (!name.contains(QLatin1String(".CSV")) && !name.contains(QLatin1String(".csv")))
        name += QLatin1String(".CSV");
    return export_banks_csv(doc, name, CsvKind::Frequencies, bank) ? name : QString();
}

QString export_folder(const MainWindow& window) {
    const ProgramState& s = state();
    // Both options must be set: with "1" but an empty folder, the choice falls through to the
    // document's folder.
    if (s.option(1) == QLatin1String("1") && !s.option(2).isEmpty()) return s.option(2);
    if (!s.current_file.isEmpty()) return QFileInfo(s.current_file).absolutePath();
    return window.folders().data_folder;
}

void tell_written(MainWindow& window, const QString& what, const QString& path) {
    // Without that panel the message is dropped.
    if (QLabel* panel = window.status_panel(5))
        panel->setText(what + QStringLiteral(" written: ") + QDir::toNativeSeparators(path));
}

void run_export_csv(MainWindow& window) {
    ExportCsvDialog dialog(window.doc(), &window, export_folder(window));
    dialog.exec();
    if (!dialog.written().isEmpty())
        tell_written(window, QStringLiteral("CSV file"), dialog.written());
}

void create_html(MainWindow& window) {
    const ProgramState& s = state();
    // A talkgroup bank of 0 or more takes precedence over the frequency bank. The same test picks
    // the ending of the suggested name, and the bank number goes to write_html() as the page.
    const bool talkgroups = s.cur_tg_bank >= 0;
    const int page = talkgroups ? s.cur_tg_bank : s.cur_freq_bank;
    FileRequest r;
    r.save = true;
    r.title = QStringLiteral("Export Current Grid to Web Page:");
    r.default_ext = QStringLiteral("HTML");
    r.filter = QStringLiteral("HTML Files|*.html|All Files|*.*");
    r.init_dir = export_folder(window);
    // The bank's name made safe: a "/" in it must not lead the file into another folder.
    if (page >= 0 && page < int(window.doc().bank_names.size()))
        r.file_name =
            clean_filename(window.doc().bank_names[size_t(page)]) +
            (talkgroups ? QStringLiteral("_talkgroups.html") : QStringLiteral("_frequencies.html"));
    const QString name = services().files->choose_file(r).path;
    // The status bar is told only after a write that succeeded; a cancel ends the command here.
    if (!name.isEmpty() && write_html(window.doc(), name, page))
        tell_written(window, QStringLiteral("Web page"), name);
}

} // namespace qurel::mainwin
