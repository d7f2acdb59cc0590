/*
 * Works out the bank, channel and talkgroup texts of a hit, and the span of banks a search walks,
 * from the document and the program state.
 */
#include "tools/find/hit_rows.h"

#include "core/program_state.h"
#include "document/document.h"

namespace qurel::tools {

namespace {
constexpr int kBankTimesRows = 100; // chan_numbering 2: bank * 100 + channel
constexpr qint16 kBankTimesHundred = 2;
} // namespace

QString hit_bank_text(const Document& doc, int bank, int offset) {
    QString out = QString::number(bank + offset) + QStringLiteral(" / ");
    if (bank >= 0 && bank < kBankTableEntries) out += doc.bank_names[size_t(bank)];
    return out;
}

BankRange bank_range(const Document& doc, BankScope scope) {
    const int last_bank = doc.bank_grid_count() - 1;
    if (scope == BankScope::All) return {0, last_bank};
    const int page = state().current_page;
    // The range 0 to -1 makes a first-to-last loop run zero times.
    if (page < 0 || page > last_bank) return {0, -1};
    return {page, page};
}

QString hit_channel_text(int bank, int row) {
    int channel = row - 1 + state().chan_base;
    // With chan_base 0 and numbering 2, row 6 of bank 3 gives 5 + 300 = 305.
    if (state().chan_numbering == kBankTimesHundred) channel += bank * kBankTimesRows;
    return QString::number(channel);
}

QString talkgroup_label(int row) {
    const int size = state().tg_group_size;
    // Guards the divisions below. With size 20, row 45 gives 44 / 20 = 2, remainder 4, so "2-04".
    if (size <= 0) return {};
    return QStringLiteral("%1-%2")
        .arg((row - 1) / size)
        .arg((row - 1) % size, 2, 10, QLatin1Char('0'));
}

} // namespace qurel::tools
