// File > "Export CSV" (the Export To Csv dialog) and File > "Create HTML".
#pragma once

#include "core/namespaces.h"

#include <QDialog>

class QComboBox;
class QRadioButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

class MainWindow;

// The Export To Csv dialog: one bank or all banks of frequencies; OK asks for the file.
class ExportCsvDialog : public QDialog {
    Q_OBJECT
public:
    // start_dir: where the file dialog starts.
    ExportCsvDialog(const Document& doc, QWidget* parent = nullptr,
                    const QString& start_dir = QString());

    QRadioButton* one_bank() const { return one_bank_; }
    QRadioButton* all_banks() const { return all_banks_; }
    QComboBox* banks() const { return banks_; }
    // The file OK wrote, or "" when nothing was written.
    QString written() const { return written_; }

private:
    void export_chosen();

    const Document& doc_;
    QString start_dir_;
    QString written_;
    QRadioButton* one_bank_ = nullptr;
    QRadioButton* all_banks_ = nullptr;
    QComboBox* banks_ = nullptr;
};

// Asks for the CSV file, starting in start_dir with a name made of the bank's name (or of the
// document's for all banks), and exports bank b, or every bank with b = -1 (".CSV" is added
// to a name without ".csv" or ".CSV"). The file written, or "" when cancelled or not written.
QString export_csv_to_chosen_file(const Document& doc, int bank,
                                  const QString& start_dir = QString());

// Where the export dialogs start: the folder of option 2 when option 1 is "1", else the
// open document's folder, else the data folder.
QString export_folder(const MainWindow& window);

// Says in the status bar that a file was written and where.
void tell_written(MainWindow& window, const QString& what, const QString& path);

// The commands.
void run_export_csv(MainWindow& window);
void create_html(MainWindow& window);

} // namespace qurel::mainwin
