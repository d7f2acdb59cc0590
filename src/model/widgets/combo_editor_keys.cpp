/*
 * Ends or extends an edit made in a list box over a grid cell. combo_keydown settles the cell's
 * text and the modified flag before it closes the editors. combo_typeahead rewrites the line edit
 * for one key and keeps nothing between calls except the edit's own text, caret and selection, so
 * a typed character replaces the tail the previous key proposed.
 */
#include "model/widgets/combo_editor_keys.h"

#include "core/modified_flag.h"
#include "core/editor_host.h"
#include "core/program_state.h"
#include "model/widgets/cell_edit_state.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace qurel::model {

namespace {

void close_editors(const EditedGrid& grid, EditorHost* host, CellEditState& edit) {
    if (host) host->hide_editboxes();
    edit.edit_closed = 1;
    if (grid.take_focus) grid.take_focus();
}

// Where typing goes in: the start of the selection, or the caret when nothing is selected.
int caret_of(const QLineEdit* edit) {
    return edit->hasSelectedText() ? int(edit->selectionStart()) : edit->cursorPosition();
}

// Puts the caret at pos with the next length characters selected.
void select_from(QLineEdit* edit, int pos, int length) {
    // The selection runs backwards from pos + length, which leaves the cursor at pos, where the
    // next character has to go in.
    edit->setSelection(pos + length, -length);
}

// The first item that begins with text, ignoring letter case: items 1, 2 ... and item 0 last.
int find_item(const QComboBox* combo, const QString& text) {
    const int n = combo->count();
    // With three items k % n gives 1, 2, 0. An empty list skips the loop, so nothing is divided by
    // zero.
    for (int k = 1; k <= n; ++k) {
        const int i = k % n;
        if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) return i;
    }
    return -1;
}

} // namespace

void combo_keydown(QComboBox* combo, int key, const EditedGrid& grid, EditorHost* host,
                   CellEditState& edit) {
    if (key == vk::Tab || key == vk::Enter) {
        if (combo && grid.write_cell) {
            grid.write_cell(combo->currentText());
            set_data_modified(1);
        }
        close_editors(grid, host, edit);
    } else if (key == vk::Escape) {
        if (grid.write_cell) grid.write_cell(edit.cell_copy);
        set_data_modified(edit.modified_on_entry);
        close_editors(grid, host, edit);
    }
}

int combo_typeahead(QComboBox* combo, int ch, bool) {
    QLineEdit* edit = combo ? combo->lineEdit() : nullptr;
    if (!edit) return 0;
    QString saved;
    int saved_caret = 0;
    if (ch == vk::Backspace) {
        const int caret = caret_of(edit);
        if (caret == 0) return 0;
        // While a proposed tail is selected the caret counts as the tail's start, so the last
        // typed character goes together with the tail.
        edit->setText(edit->text().left(caret - 1));
        edit->setCursorPosition(caret - 1);
    } else {
        saved = edit->text();
        saved_caret = caret_of(edit);
        const int length = edit->hasSelectedText() ? int(edit->selectedText().size()) : 0;
        QString typed = saved;
        typed.replace(saved_caret, length, QString(QChar(ch)).toUpper());
        edit->setText(typed);
        edit->setCursorPosition(saved_caret + 1);
    }
    const QString text = edit->text();
    const int found = find_item(combo, text);
    if (found >= 0) {
        const int caret = edit->cursorPosition();
        const QString item = combo->itemText(found);
        // With "1" typed and the item "100.0" the tail is 4 long: "00.0" goes in at caret 1 and is
        // selected.
        const int tail = std::max(0, int(item.size() - text.size()));
        QString completed = text;
        completed.insert(caret, item.right(tail));
        edit->setText(completed);
        select_from(edit, caret, tail);
    } else {
        edit->setText(saved);
        select_from(edit, saved_caret, int(saved.size()) - saved_caret);
    }
    return 0;
}

} // namespace qurel::model
