/*
 * Keeps the program's one PrinterService and opens print jobs on its printer. open_job() works out
 * whether the output goes to a file, asks for the file name where that is needed, and wraps the
 * printer in a PainterPrinter.
 */
#include "tools/printing/widgets/printer_service.h"

#include "core/services.h"
#include "tools/printing/painter_printer.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace qurel::tools {

namespace {

// A static inside the function is built on first use, so callers do not depend on the start-up
// order of other files.
std::shared_ptr<PrinterService>& installed() {
    static std::shared_ptr<PrinterService> service;
    return service;
}

// Where no printer is installed, or the printer prints to a file without a name, the user
// names the PDF file.
bool choose_pdf_file(QPrinter& printer, const QString& folder) {
    FileRequest request;
    request.init_dir = folder;
    request.save = true;
    request.title = QStringLiteral("Print to PDF file");
    request.filter = QStringLiteral("PDF files (*.pdf)|*.pdf");
    request.default_ext = QStringLiteral("pdf");
    request.file_name = printer.outputFileName();
    const FileChoice choice = services().files->choose_file(request);
    // Tested before the printer is touched, so giving up leaves its format and file name
    // unchanged.
    if (choice.path.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(choice.path);
    return true;
}

} // namespace

std::unique_ptr<LinePrinter> PrinterService::open_job() {
    QPrinter& p = printer();
    const bool to_file =
        p.outputFormat() == QPrinter::PdfFormat || QPrinterInfo::availablePrinterNames().isEmpty();
    // After the first answer the printer has both PDF format and a name, so the flag is what makes
    // later file jobs ask again. A PDF printer named elsewhere never sets it and prints without a
    // question.
    if (to_file && (p.outputFileName().isEmpty() || pdf_stand_in_)) {
        if (!choose_pdf_file(p, pdf_folder_)) return nullptr;
        pdf_stand_in_ = true;
    }
    return std::make_unique<PainterPrinter>(p);
}

void QtPrinterService::setup(QWidget* parent) {
    QPrintDialog dialog(&printer_, parent);
    dialog.exec();
}

PrinterService& printer_service() {
    if (!installed()) installed() = std::make_shared<QtPrinterService>();
    return *installed();
}

// Dropping the last owner destroys the old service, so a reference from printer_service() must not
// be kept across this call.
void set_printer_service(std::shared_ptr<PrinterService> service) {
    installed() = std::move(service);
}

} // namespace qurel::tools
