// GridView: a QTableView over a GridTableModel that hides the grid's hidden rows and
// columns, sizes the columns from the grid's twips and keeps the view's selection and the
// grid's cursor and selection in step both ways.
#pragma once

#include "core/namespaces.h"

#include <QTableView>

namespace qurel::grid {
class GridTableModel;
} // namespace qurel::grid

namespace qurel::mainwin {

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void set_grid_model(GridTableModel* model);
    GridTableModel* grid_model() const { return model_; }

    // Hidden sections and widths again from the grid. A width the user gives a column (its
    // header's border dragged) is the grid's as it is given.
    void apply_sections();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void follow_cursor();
    void follow_reset();

    GridTableModel* model_ = nullptr;
};

} // namespace qurel::mainwin
