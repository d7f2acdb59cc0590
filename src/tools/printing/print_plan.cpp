/*
 * Turns a print request into an ordered series of report sink calls, and builds the texts of the
 * lists. run_print picks the reports through print_choice; bank choices go on to print_banks,
 * which has each bank's rows split into ranges, one sink call per range. A PrintResult is empty on
 * success, and the first one holding a failure stops the chain. Bank count, model and current bank
 * come from the shared program state.
 */
#include "tools/printing/print_plan.h"

#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"

#include <algorithm>
#include <array>

namespace qurel::tools {

namespace {

constexpr int kMostRows = 50;
constexpr std::array<int, 3> kStickerSizes{6, 12, 24};

// Runs the calls until one fails.
template <typename Call> PrintResult each_range(const std::vector<RowRange>& ranges, Call call) {
    // An empty list, as for a model without talkgroup pages, makes no call and succeeds.
    for (const RowRange& r : ranges)
        if (PrintResult failed = call(r)) return failed;
    return std::nullopt;
}

PrintResult print_bank_block(const PrintRequest& request, ReportSink& sink, int bank) {
    const ProgramState& s = state();
    if (request.frequencies) {
        if (PrintResult failed = each_range(channel_ranges(s.num_chan), [&](RowRange r) {
                return sink.print_bank(bank, r.first, r.last);
            }))
            return failed;
    }
    if (request.talkgroups && s.trunk_capable)
        return each_range(talkgroup_ranges(s.modelnumber),
                          [&](RowRange r) { return sink.print_bank_type(bank, r.first, r.last); });
    return std::nullopt;
}

PrintResult print_banks(const PrintRequest& request, ReportSink& sink, int from, int to) {
    for (int b = from; b <= to; ++b)
        if (PrintResult failed = print_bank_block(request, sink, b)) return failed;
    // One end after the last bank keeps all the banks in a single document; a failed bank returns
    // before it.
    return sink.end_doc();
}

PrintResult print_choice(const PrintRequest& request, ReportSink& sink) {
    const ProgramState& s = state();
    switch (request.choice) {
    case PrintChoice::all_banks:
        return print_banks(request, sink, 0, s.num_banks - 1);
    case PrintChoice::bank:
        return print_banks(request, sink, request.bank, request.bank);
    case PrintChoice::current_bank:
        return print_banks(request, sink, s.current_page, s.current_page);
    case PrintChoice::sticker:
        return sink.print_bank_names(request.sticker_size);
    case PrintChoice::search_ranges: {
        const bool short_list = s.modelnumber == 75 || s.modelnumber == 125 || s.modelnumber == 370;
        return sink.print_search_banks(1, short_list ? 10 : 40);
    }
    }
    return std::nullopt;
}

} // namespace

std::vector<RowRange> channel_ranges(int num_chan) {
    if (num_chan <= kMostRows) return {{0, 0}};
    // The general split below would give 50 and 40 rows.
    if (num_chan == 90) return {{1, 45}, {46, 90}};
    std::vector<RowRange> out;
    // For 120 channels this gives 1-50, 51-100 and 101-120, the min() cutting the last range
    // short.
    for (int first = 1; first <= num_chan; first += kMostRows)
        out.push_back({first, std::min(first + kMostRows - 1, num_chan)});
    return out;
}

std::vector<RowRange> talkgroup_ranges(int model) {
    if (model == 96 || model == 300) return {{1, 30}, {31, 60}, {61, 90}, {91, 120}, {121, 150}};
    if (model == 160) return {{1, 50}, {51, 100}};
    return {};
}

QStringList bank_entries(const Document& doc) {
    const ProgramState& s = state();
    QStringList out;
    // Capped by kBankTableEntries as well as num_banks, since k indexes bank_names; the number
    // shown is k plus bank_offset.
    for (int k = 0; k < s.num_banks && k < kBankTableEntries; ++k)
        out << QString::number(k + s.bank_offset) + u':' + doc.bank_names[size_t(k)];
    return out;
}

QStringList sticker_entries() {
    QStringList out;
    for (int size : kStickerSizes)
        out << QStringLiteral("%1 pt").arg(size);
    return out;
}

int sticker_size(int entry) {
    // An entry of -1 or past the end gives the first size, 6.
    return entry >= 0 && entry < int(kStickerSizes.size()) ? kStickerSizes[size_t(entry)]
                                                           : kStickerSizes[0];
}

QString failure_text(const PrintFailure& f) {
    // The arg() call with three texts fills the places in one pass, so a % sequence inside the
    // description is not taken for a place.
    return QStringLiteral("Problem in printerroutine %1 Err = %2 Error: %3")
        .arg(f.routine, QString::number(f.number), f.description);
}

bool run_print(const PrintRequest& request, ReportSink& sink) {
    const PrintResult failed = print_choice(request, sink);
    if (!failed) return true;
    sink.abort();
    prompter().message(failure_text(*failed));
    return false;
}

} // namespace qurel::tools
