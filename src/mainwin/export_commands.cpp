// File > "Export CSV" and File > "Create HTML".
#include "mainwin/export_commands.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/csv_export.h"
#include "document/document.h"
#include "document/html_export.h"
#include "mainwin/main_window.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

ExportCsvDialog::ExportCsvDialog(const Document& doc, QWidget* parent)
    : QDialog(parent), doc_(doc) {
    setWindowTitle(tr("Export To Csv:"));
    // This model has no trunked systems: only frequencies are exported.
    auto* data = new QGroupBox(tr("Data:"), this);
    auto* data_layout = new QGridLayout(data);
    auto* freqs = new QRadioButton(tr("Frequencies"), data);
    freqs->setChecked(true);
    data_layout->addWidget(freqs, 0, 0);
    data->setEnabled(false);

    one_bank_ = new QRadioButton(tr("Bank:"), this);
    all_banks_ = new QRadioButton(tr("All Banks"), this);
    one_bank_->setChecked(true);
    banks_ = new QComboBox(this);
    for (int b = 0; b < state().num_banks; ++b)
        banks_->addItem(QStringLiteral("Bank %1: %2").arg(b).arg(doc.bank_names[size_t(b)]));
    banks_->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportCsvDialog::export_chosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(data, 0, 0, 1, 2);
    layout->addWidget(one_bank_, 1, 0);
    layout->addWidget(banks_, 1, 1);
    layout->addWidget(all_banks_, 2, 0);
    layout->addWidget(buttons, 3, 0, 1, 2);
}

void ExportCsvDialog::export_chosen() {
    export_csv_to_chosen_file(doc_, all_banks_->isChecked() ? -1 : banks_->currentIndex());
    accept();
}

bool export_csv_to_chosen_file(const Document& doc, int bank) {
    FileRequest r;
    r.save = true;
    r.filter = QStringLiteral("Comma Separated Files (*.csv)|*.csv");
    r.file_name = QStringLiteral("*.csv");
    QString name = services().files->choose_file(r).path;
    if (name.isEmpty() || name == QLatin1String("*.csv")) return false;
    if (!name.contains(QLatin1String(".CSV")) && !name.contains(QLatin1String(".csv")))
        name += QLatin1String(".CSV");
    return export_banks_csv(doc, name, CsvKind::Frequencies, bank);
}

void run_export_csv(MainWindow& window) {
    ExportCsvDialog dialog(window.doc(), &window);
    dialog.exec();
}

void create_html(MainWindow& window) {
    const ProgramState& s = state();
    const bool talkgroups = s.cur_tg_bank >= 0;
    const int page = talkgroups ? s.cur_tg_bank : s.cur_freq_bank;
    FileRequest r;
    r.save = true;
    r.title = QStringLiteral("Export Current Grid to Web Page:");
    r.default_ext = QStringLiteral("HTML");
    r.filter = QStringLiteral("HTML Files|*.html|All Files|*.*");
    if (page >= 0 && page < int(window.doc().bank_names.size()))
        r.file_name =
            window.doc().bank_names[size_t(page)] +
            (talkgroups ? QStringLiteral("_talkgroups.html") : QStringLiteral("_frequencies.html"));
    const QString name = services().files->choose_file(r).path;
    if (!name.isEmpty()) write_html(window.doc(), name, page);
}
