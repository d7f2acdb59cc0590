// The text upload lines of the PRO-135/137/160 family: one line per channel and one per
// talkgroup slot, built from the bank grids.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

inline constexpr int kUniChanLines = 1001; // entries 0 to 1000
inline constexpr int kUniIdLines = 2001;   // entries 0 to 2000

// One line per channel c = bank x num_chan + row - 1 of banks 0 to num_banks - 1:
// "C" and the number, ";F" and the frequency, then the fields of the columns bank 0's grid
// has (Car#, Mode, tone, Delay, LockOut, Primary, Priority, alpha tag). Channels past entry 1000
// give no line. Texts taken from the grid never carry ";" (it becomes "_") or control codes, so
// every field stays one field.
QStringList build_uni_chanlines(const Document& doc);

// One line per talkgroup slot n of model 160's trunked banks: "I" and the sub-bank, ";R" and
// the place, then for a slot with an ID ";E" and the ID and the LockOut, Priority and alpha
// tag fields. IDs of banks of trunk type 3 are cleaned and lose their "-".
QStringList build_uni_idlines(const Document& doc);

// Empty routines of file-held model families: they take nothing and do nothing.
void justify_tmpfile();
void convert_tmpfile();
void delete_tmp_entry();

} // namespace qurel::image
