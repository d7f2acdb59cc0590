// ReportSink: the reports as the print action calls them, one print action one document;
// PrinterReports runs them on a line printer over the host's document.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <optional>

namespace qurel::document {
class EditorForm;
} // namespace qurel::document

namespace qurel::tools {

class LinePrinter;

// What stopped a print: the routine's word ("bank: 3", "banknames: ", "#1") and the error.
struct PrintFailure {
    QString routine;
    int number = 0;
    QString description;
};
using PrintResult = std::optional<PrintFailure>; // empty when the call printed

class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual PrintResult print_bank(int bank, int first_row, int last_row) = 0;
    virtual PrintResult print_bank_type(int bank, int first_row, int last_row) = 0;
    // These two end their own document.
    virtual PrintResult print_search_banks(int first_row, int last_row) = 0;
    virtual PrintResult print_bank_names(int size) = 0;
    virtual PrintResult end_doc() = 0;
    // Drops the job after a failure.
    virtual void abort() = 0;
};

class PrinterReports final : public ReportSink {
public:
    PrinterReports(LinePrinter& printer, EditorForm& host) : p_(printer), host_(host) {}

    PrintResult print_bank(int bank, int first_row, int last_row) override;
    PrintResult print_bank_type(int bank, int first_row, int last_row) override;
    PrintResult print_search_banks(int first_row, int last_row) override;
    PrintResult print_bank_names(int size) override;
    PrintResult end_doc() override;
    void abort() override;

private:
    PrintResult outcome(bool ok, const QString& routine) const;

    LinePrinter& p_;
    EditorForm& host_;
};

} // namespace qurel::tools
