// The way into the search range editor and the search events dialog from the main window.
#pragma once

#include "core/namespaces.h"

class QString;
class QWidget;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

enum class SearchEntry {
    SetupMenu, // Setup > "Search Ranges" or "Search Range(s)"
    TreeNode   // a navigation-tree node whose key begins with "SEDIT"
};

// Shows the window of the current model modally: the search range editor on models 100, 300
// and 96, the search events dialog on 137 and 160 (with "SRC.TXT" of the program folder).
// From the Setup menu on model 96 with band_split set it only says that the option is not
// supported. Other models: nothing. Refreshes nothing afterwards.
void open_search_ranges(QWidget* parent, Document& doc, SearchEntry from);

// The same with the preset file given (tests).
void open_search_ranges(QWidget* parent, Document& doc, SearchEntry from, const QString& src_path);

} // namespace qurel::tools
