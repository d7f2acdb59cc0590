// File > "Export CSV" (the Export To Csv dialog) and File > "Create HTML".
#pragma once

#include <QDialog>

class Document;
class MainWindow;
class QComboBox;
class QRadioButton;

// The Export To Csv dialog: one bank or all banks of frequencies; OK asks for the file.
class ExportCsvDialog : public QDialog {
    Q_OBJECT
public:
    ExportCsvDialog(const Document& doc, QWidget* parent = nullptr);

    QRadioButton* one_bank() const { return one_bank_; }
    QRadioButton* all_banks() const { return all_banks_; }
    QComboBox* banks() const { return banks_; }

private:
    void export_chosen();

    const Document& doc_;
    QRadioButton* one_bank_ = nullptr;
    QRadioButton* all_banks_ = nullptr;
    QComboBox* banks_ = nullptr;
};

// Asks for the CSV file (".CSV" added to a name without ".csv" or ".CSV") and exports bank b,
// or every bank with b = -1. False when cancelled or not written.
bool export_csv_to_chosen_file(const Document& doc, int bank);

// The commands.
void run_export_csv(MainWindow& window);
void create_html(MainWindow& window);
