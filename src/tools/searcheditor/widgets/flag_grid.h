// FlagGrid: one service channel table of the search range editor; a double-click on a flag
// cell, or Space on the current one, toggles it.
#pragma once

#include "core/namespaces.h"
#include "tools/searcheditor/editor_state.h"

#include <QTableWidget>

namespace qurel::tools {

class FlagGrid : public QTableWidget {
    Q_OBJECT
public:
    FlagGrid(ServiceTable table, qint16 model, QWidget* parent);

    std::vector<FlagRow> flags() const;
    void set_flags(const std::vector<FlagRow>& rows);
    // Toggles the flag cell at (data row from 1, column); other columns are left alone.
    void toggle(int row, int col);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace qurel::tools
