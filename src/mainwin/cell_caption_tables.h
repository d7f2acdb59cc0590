// The caption tables of in-cell editing: what a double-click or F2 does in a column, which
// editor a column gets, the text box's length per column, and which typed characters a
// column takes before and while its editor is open.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::mainwin {

// What a double-click or F2 on a data cell does (by model group and caption).
enum class CellAction {
    None,           // nothing
    Editor,         // the column's editor opens; the label shows the text box's length first
    ListEditor,     // the column's editor opens
    SimpleToggle,   // "" -> "On" -> "Off" -> "On"
    ExtendedToggle, // as SimpleToggle, also reading "ON" and "OFF"
    PolarityCycle,  // "" -> "Normal" -> "Reverse" -> "Normal"
    YesCycle,       // "" -> "Yes" -> ""
};
CellAction cell_action(qint16 model, const QString& caption);

// The cell text after one toggle or cycle step; an unlisted text stays as it is.
QString step_flag_value(CellAction action, const QString& text);

// The editor a column gets when it is opened.
enum class EditorKind {
    TextBox,   // the text editor box over the cell
    ValueList, // the value list over the cell
    ToneList,  // the tone list (only "PL/DPL" on the models that have it)
    Nothing,   // "PL/DPL" on other models: no editor, no message
    Undefined, // a caption in no list: "not defined:" and the caption
};
EditorKind editor_kind(qint16 model, const QString& caption);

// The text box's maximum typed length for a caption; 0 for a caption not in the table.
int textbox_max_length(const QString& caption);

// The grid's own key filter before an editor is open: whether the caption takes typed values
// at all, and whether it accepts the character code.
bool takes_typed_values(const QString& caption);
bool grid_key_accepted(qint16 model, const QString& caption, int ch);

// The text editor box's per-column character filter (every caption has an answer).
bool column_key_accepted(qint16 model, const QString& caption, int ch);

} // namespace qurel::mainwin
