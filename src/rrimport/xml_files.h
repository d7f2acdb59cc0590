// The import window's File menu commands for XML files: load a file into memory, save the
// loaded text again (byte for byte), and the view mark.
#pragma once

#include "core/namespaces.h"

#include <QByteArray>

namespace qurel::rrimport {

// The text of the last file loaded, kept for the rest of the run.
QByteArray& rr_loaded_xml();

// Asks for a file and loads it; a cancelled dialog ends quietly, a failure (or a file holding
// a document type declaration) shows a message and keeps the text loaded before.
void load_xml_file();
// Asks for a file name (the dialog asks before replacing a file) and writes the loaded text
// atomically; a failure shows a message and leaves the old file.
void save_xml_file();

} // namespace qurel::rrimport
