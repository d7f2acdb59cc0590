// The columns every grid search writes for a row hit: bank number and name, channel number.
#pragma once

#include <QString>

class Document;

// "Bank# / Bankname:": the bank index plus chan_offset, " / " and the bank's name (no name
// for a bank beyond the name table).
QString hit_bank_text(const Document& doc, int bank);
// "Channel:": row - 1 + chan_base, or bank * 100 + that with chan_numbering 2.
QString hit_channel_text(int bank, int row);
