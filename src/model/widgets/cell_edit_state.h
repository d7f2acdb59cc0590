// CellEditState: what the main window's in-cell editing keeps about the cell being edited.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::model {

struct CellEditState {
    // 1 once an editor was closed by Tab, Enter or Esc; cleared when a grid cell is
    // clicked. While it is 1 the spin buttons beside the editor do nothing.
    qint16 edit_closed = 0;
    // The cell's text and the document's data_modified when the cell was entered; Esc
    // puts both back.
    QString cell_copy;
    qint16 modified_on_entry = 0;

    void enter_cell(const QString& text, qint16 data_modified) {
        cell_copy = text;
        modified_on_entry = data_modified;
    }
};

} // namespace qurel::model
