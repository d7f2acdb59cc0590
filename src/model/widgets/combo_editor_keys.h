// The keys of the in-cell list editors (codes of core/key_codes.h): Tab, Enter and Esc close
// the edit, and the tone list completes what is typed from its items.
#pragma once

#include "core/namespaces.h"
#include "core/key_codes.h"

#include <QString>
#include <functional>

class QComboBox;

namespace qurel::core {
class EditorHost;
} // namespace qurel::core

namespace qurel::model {

struct CellEditState;

// The grid whose current cell a list editor edits.
struct EditedGrid {
    std::function<void(const QString&)> write_cell; // into the grid's current cell
    std::function<void()> take_focus;
};

// Tab or Enter writes the list's text into the cell and marks the document changed; Esc
// puts the cell's copy back and leaves data_modified as it was when the cell was entered.
// Either closes the editors through the host and gives the grid the focus. Other keys do
// nothing here.
void combo_keydown(QComboBox* combo, int key, const EditedGrid& grid, EditorHost* host,
                   CellEditState& edit);

// Puts a typed character into the list's edit text as an upper-case letter and completes
// the text from the first item that begins with it (the search starts at item 1 and comes
// to item 0 last), highlighting the completed tail; a character that begins no item is
// rejected. Backspace removes the character before the caret and what follows it.
// Returns 0: the caller drops the key so that it is not put in twice. The flag has no effect.
int combo_typeahead(QComboBox* combo, int ch, bool flag = true);

} // namespace qurel::model
