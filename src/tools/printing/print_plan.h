// The print action of the print dialog: what each choice prints, as calls on a report sink,
// and the texts of the dialog's lists.
#pragma once

#include "core/namespaces.h"
#include "tools/printing/report_sink.h"

#include <QStringList>
#include <vector>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

// The choices, numbered as the dialog's option buttons.
enum class PrintChoice {
    all_banks = 0,
    bank = 1,
    sticker = 2,
    search_ranges = 3,
    current_bank = 4
};

struct PrintRequest {
    PrintChoice choice = PrintChoice::bank;
    int bank = 0;         // the bank list's choice
    int sticker_size = 6; // points
    bool frequencies = true;
    bool talkgroups = false;
};

struct RowRange {
    int first = 0;
    int last = 0;
};

// The bank report's calls for a bank of num_chan channels: (0, 0) up to 50 channels, halves
// for 90 and 100, else calls of at most 50 rows.
std::vector<RowRange> channel_ranges(int num_chan);
// The talkgroup report's calls of a model (none for models without talkgroup pages).
std::vector<RowRange> talkgroup_ranges(int model);

// "1:Bank 1" ...: the bank list of the dialog.
QStringList bank_entries(const Document& doc);
// The sticker sizes offered, as texts and in points.
QStringList sticker_entries();
int sticker_size(int entry);

// The text of a failure's message box.
QString failure_text(const PrintFailure& failure);

// Runs the print: the banks or report chosen, ending the document where the reports leave
// it open. The first failure aborts the job and is shown once; the result is then false
// (the dialog stays open), else true.
bool run_print(const PrintRequest& request, ReportSink& sink);

} // namespace qurel::tools
