// Save As CSV of the CSV mapper: the whole grid as a comma-separated file behind a fixed
// first line.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>
#include <QString>

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::tools {

struct CsvMapper;

// The first line of every saved mapper file.
extern const QString kMapperCsvFirstLine;

// The save dialog's file types.
extern const QString kSaveFilter;

// A cell as a CSV field: in double quotes, inner quotes doubled, when it holds a comma, a
// quote or a line end; otherwise exactly as it stands.
QString csv_cell(const QString& cell);

// The file's text: the first line, then for each row from 1 every cell of columns 0 to the
// last followed by ","; every line ends with CR LF.
QString mapper_csv_text(const Grid& grid);

// The text as Windows-1252 bytes when every character fits, else as UTF-8 with a byte-order
// mark.
QByteArray mapper_csv_bytes(const QString& text);

// The chosen name with ".csv" added when the file name itself has no suffix.
QString csv_save_name(const QString& chosen);

// Writes the grid to the file through a safe write; false and the reason in *error when it
// fails, the old file staying as it was.
bool save_mapper_csv(const Grid& grid, const QString& path, QString* error = nullptr);

// Asks for a name and saves; a failure is reported. False when cancelled or failed.
bool mnu_csv(CsvMapper& mapper);

} // namespace qurel::tools
