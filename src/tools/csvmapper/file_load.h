// File > Open of the CSV mapper: a text file through the line filters into the mapper grid,
// one row per line taken and one column per field, then the column detection.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::tools {

struct CsvMapper;

// The file types the open dialog offers.
extern const QString kOpenFilter;

// The message shown when a file has more lines than the mapper takes.
extern const QString kTooManyLinesMessage;

struct LoadResult {
    bool loaded = false; // false: cancelled or unreadable, the grid is as it was
    int read = 0;        // lines read from the file
    int taken = 0;       // lines that passed the filters
    int cut = 0;         // lines whose fields past kMaxMapperColumns were left out
    QString status;      // a line for the status bar
};

// Loads the file: the lines that pass the mapper's filters go to rows 1, 2 ... with their
// fields in columns 1, 2 ...; the grid keeps ten spare rows and at least ten columns, its
// columns are then detected. A file that cannot be read, is too large, has a line too long or
// holds no text is reported and changes nothing.
LoadResult load_file(CsvMapper& mapper, const QString& path);

// Asks for the file, then load_file; a cancelled dialog changes nothing.
LoadResult mnu_open(CsvMapper& mapper);

} // namespace qurel::tools
