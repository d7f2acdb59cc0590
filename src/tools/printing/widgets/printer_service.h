// The printer service: the one printer the print action prints on, its set-up dialog, and
// the line printer of one print action. Tests install their own (a PDF printer).
#pragma once

#include "core/namespaces.h"
#include "tools/printing/line_printer.h"

#include <QPrinter>
#include <QString>
#include <memory>

class QWidget;

namespace qurel::tools {

class PrinterService {
public:
    virtual ~PrinterService() = default;
    // The printer kept for the print action.
    virtual QPrinter& printer() = 0;
    // "Setup Printer": the platform's printer dialog on that printer.
    virtual void setup(QWidget* parent) = 0;
    // The line printer of one print action, or nullptr when the user gave up choosing where
    // to print. Where no printer is installed, this asks for the PDF file to print to (every
    // time, offering the last one), as it does for a PDF printer without a file name.
    virtual std::unique_ptr<LinePrinter> open_job();
    // Where the question for a PDF file starts (the desktop's choice when empty).
    void set_pdf_folder(const QString& folder) { pdf_folder_ = folder; }

private:
    bool pdf_stand_in_ = false; // the PDF file was asked for here
    QString pdf_folder_;
};

// The service on the desktop's printers.
class QtPrinterService : public PrinterService {
public:
    QPrinter& printer() override { return printer_; }
    void setup(QWidget* parent) override;

private:
    QPrinter printer_{QPrinter::HighResolution};
};

// The service in use (a QtPrinterService unless one was installed); nullptr puts the
// default back.
PrinterService& printer_service();
void set_printer_service(std::shared_ptr<PrinterService> service);

} // namespace qurel::tools
