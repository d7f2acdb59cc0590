// The columns every grid search writes for a row hit: bank number and name, channel number.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

enum class BankScope {
    Current = 0,
    All = 1
};

// Bank indexes a search covers: all banks, or the page on view (current_page); empty
// (first > last) when the page names no bank.
struct BankRange {
    int first;
    int last;
};
BankRange bank_range(const Document& doc, BankScope scope);

// "Bank# / Bankname:": the bank index plus the offset, " / " and the bank's name (no name
// for a bank beyond the name table).
QString hit_bank_text(const Document& doc, int bank, int offset = 0);
// "Channel:": row - 1 + chan_base, or bank * 100 + that with chan_numbering 2.
QString hit_channel_text(int bank, int row);
// The label of a talkgroup row: (row - 1) / tg_group_size, "-", the remainder in two digits.
QString talkgroup_label(int row);

} // namespace qurel::tools
