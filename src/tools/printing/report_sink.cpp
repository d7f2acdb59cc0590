/*
 * Runs the reports on the line printer and turns each bool they return into a PrintResult: empty
 * on success, otherwise the routine's word with the error held by the printer. Every call goes
 * through outcome() except abort(), which has nothing to report.
 */
#include "tools/printing/report_sink.h"

#include "tools/printing/bank_report.h"
#include "tools/printing/search_report.h"
#include "tools/printing/sticker.h"

namespace qurel::tools {

namespace {
QString bank_word(int bank) { return QStringLiteral("bank: %1").arg(bank); }
} // namespace

// Number and description are copied out of p_ here, so the failure still tells its story after
// abort() has dropped the job.
PrintResult PrinterReports::outcome(bool ok, const QString& routine) const {
    if (ok) return std::nullopt;
    return PrintFailure{routine, p_.error().number, p_.error().description};
}

PrintResult PrinterReports::print_bank(int bank, int first_row, int last_row) {
    qint16 use_grid = 0;
    // The qualified name is needed: inside the class a plain print_bank finds the member, not the
    // free function.
    return outcome(qurel::tools::print_bank(p_, host_, bank, first_row, last_row, use_grid),
                   bank_word(bank));
}

PrintResult PrinterReports::print_bank_type(int bank, int first_row, int last_row) {
    return outcome(qurel::tools::print_bank_type(p_, host_, bank, first_row, last_row),
                   bank_word(bank));
}

PrintResult PrinterReports::print_search_banks(int first_row, int last_row) {
    return outcome(qurel::tools::print_search_banks(p_, host_, first_row, last_row),
                   QStringLiteral("bank: "));
}

PrintResult PrinterReports::print_bank_names(int size) {
    return outcome(qurel::tools::print_bank_names(p_, host_, size), QStringLiteral("banknames: "));
}

PrintResult PrinterReports::end_doc() {
    p_.end_doc();
    return outcome(!p_.failed(), QStringLiteral("#1"));
}

void PrinterReports::abort() { p_.abort(); }

} // namespace qurel::tools
