// Loading the document's search settings and lock-out lists into the search range editor's
// state, and storing that state back.
#pragma once

#include "core/namespaces.h"
#include "tools/searcheditor/editor_state.h"

namespace qurel::model {
struct SearchTables;
} // namespace qurel::model

namespace qurel::tools {

// The state the window opens with: flag cells "On" where the model's meaning of the flag
// digit says so (other cells empty), modes and boxes from the low byte of each word, lists
// 0 to 6 without their empty entries and sorted, and the Custom range texts unchanged.
SearchEditorState vul_marine(const SearchTables& tables, qint16 model);

// Stores the state into the tables and tells whether anything changed. Flag digits are
// rewritten for every listed channel; each word keeps its bits that no box carries and takes
// the boxes' bits; lists 0 to 6 are written from entry 0 without gaps (list 7 keeps its
// entries); a range text is checked or cleaned only when it differs from the stored one.
bool bewaar_data(const SearchEditorState& state, SearchTables& tables, qint16 model);

} // namespace qurel::tools
