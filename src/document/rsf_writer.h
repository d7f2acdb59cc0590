// Writing the RS data file (".rsf"): the whole document as comma-separated lines.
#pragma once

#include "core/namespaces.h"
#include "document/rsf_format.h"

namespace qurel::document {

class Document;

// Writes the document to the file. A name of exactly four characters beginning with "."
// becomes "radioshack" followed by it (the caller's text holds the new name); an empty
// name writes nothing. Before the name is looked at, each bank grid loses a trailing
// "lastsort" column. The file is replaced only when the whole new file has been written;
// then data_modified is cleared, the status shows "Finished saving." and the answer is
// true. A failure is shown to the user, leaves the old file and data_modified as they
// were, and answers false.
bool save_file(Document& doc, QString& file_name, const StatusFn& status = {});

// The file's text exactly as save_file writes it (every line ended by CR LF).
QString rsf_text(Document& doc, const StatusFn& status = {});

} // namespace qurel::document
