// The preset search ranges read from "SRC.TXT" in the program folder.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

inline constexpr int kSrcTableRecords = 200;

// "SRC.TXT" in the program folder.
QString default_src_table_path();

// Reads up to 200 records of start frequency, end frequency and name into src_table
// records 1 to 200 (fields 0 to 2), the frequencies as four digits, point, four decimals.
// The file is Windows-1252 text of comma- or line-separated fields: quotes around a field
// are removed, blanks around an unquoted field dropped, blank lines skipped. Records beyond
// the end of the file keep their content. A missing or unreadable file, or one larger than
// kMaxReadBytes, leaves src_table as it is and gives false; nothing is shown.
bool load_src_table(const QString& path = default_src_table_path());

} // namespace qurel::model
