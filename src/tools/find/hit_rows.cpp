#include "tools/find/hit_rows.h"

#include "core/program_state.h"
#include "document/document.h"

namespace {
constexpr int kBankTimesRows = 100; // chan_numbering 2: bank * 100 + channel
constexpr qint16 kBankTimesHundred = 2;
} // namespace

QString hit_bank_text(const Document& doc, int bank) {
    QString out = QString::number(bank + state().chan_offset) + QStringLiteral(" / ");
    if (bank >= 0 && bank < kBankTableEntries) out += doc.bank_names[size_t(bank)];
    return out;
}

QString hit_channel_text(int bank, int row) {
    int channel = row - 1 + state().chan_base;
    if (state().chan_numbering == kBankTimesHundred) channel += bank * kBankTimesRows;
    return QString::number(channel);
}
