// Cleaning of the texts the web service gives before an import writes them, the system name
// of a trunk import and the alpha tag of an imported frequency.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QString>

namespace qurel::rrimport {

// "&amp;" -> "&", "&quot;" -> "'", "," -> ";", '"' -> "'", then the characters of the upper
// half of Windows-1252 (the 128 to 159 block included) and the codes 1 to 9 and 11 to 31 go.
// A line feed and code 0 stay.
QString filter_sp(const QString& text);

// filter_sp, then the line feed and code 0 go too: what the builders write into a cell or a
// bank name.
QString import_text(const QString& text);

// The system name from the bank-name choice, each step written back into the box: the
// agency name without blanks, commas as ";", cut to alpha_len; or the custom name cleaned and
// cut; empty with "Don't change".
QString create_systekst(ImportInput& in);

// The alpha tag of a frequency row: the description (without blanks when longer than
// alpha_len and remove_spaces is on) or the short tag, cleaned, then cut to alpha_len and
// upper-cased as chosen.
QString import_tag(const ImportListRow& row, const ImportInput& in);

} // namespace qurel::rrimport
