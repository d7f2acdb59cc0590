// Exporting channel and talkgroup grids as comma-separated text.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {

class Document;

// The CSV text of a grid: with header, the line "Bank,Channel" and the caption of every
// exported column; then one line per data row, empty rows included: the bank number (bank
// + chan_offset), the row index from 0 and the cells. Columns 1 to Cols - skip are
// exported, hidden ones too. Captions and cells are written unchanged, each in double
// quotes with any double quote inside doubled; every line ends with CR LF.
QString csv_text(const Grid& grid, int skip, int bank, bool header);

// Writes csv_text of the grid to the file: append 1 adds the lines (without header) to
// what the file holds, any other value starts the file with the header. The name "*.csv"
// (no name chosen) writes nothing. A failure is shown to the user and answers false.
bool g_export_csv(const Grid* grid, const QString& file_name, int skip, int append, int bank);

// What the Export To Csv dialog exports.
enum class CsvKind {
    Frequencies = 0,
    Talkgroups = 1
};

// The dialog's export: bank b (0 to num_banks - 1) or, with bank -1, every bank in one file,
// each row with its own bank number. A kind without grids on this model writes nothing and
// answers false.
bool export_banks_csv(const Document& doc, const QString& file_name, CsvKind kind, int bank);

} // namespace qurel::document
