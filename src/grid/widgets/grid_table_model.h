// GridTableModel: a Grid as a Qt table model. Model row i is grid row i + 1 (grid row 0 is
// the caption row, shown as the horizontal header); column 0 holds the row labels, shown
// centred. Hidden rows and columns, widths and cell colours come through roles; editing
// writes plain text into the grid.
#pragma once

#include "core/namespaces.h"
#include "grid/grid.h"

#include <QAbstractTableModel>

namespace qurel::grid {

class GridTableModel : public QAbstractTableModel, private GridObserver {
    Q_OBJECT
public:
    // Header role: true when the grid row or column is hidden (size 0).
    static constexpr int kHiddenRole = Qt::UserRole + 1;
    // Header role: the row height or column width in twips.
    static constexpr int kTwipsRole = Qt::UserRole + 2;

    explicit GridTableModel(Grid* grid = nullptr, QObject* parent = nullptr);
    ~GridTableModel() override;

    // Follows another grid (or none); the model resets.
    void set_grid(Grid* grid);
    Grid* grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // A column width the view's user set (a header border dragged): the grid's at once. The
    // view shows it already, so the model is not reset for it.
    void take_col_width(int col, int twips);

    // Grid row of a model row and back.
    static int grid_row(int model_row) { return model_row + 1; }
    static int model_row(int grid_row) { return grid_row - 1; }

signals:
    // The grid's cursor or selection corner moved (grid coordinates).
    void cursor_moved(int row, int col, int row_sel, int col_sel);

private:
    void grid_cells_changed(int top, int left, int bottom, int right) override;
    void grid_reset() override;
    void grid_cursor_changed() override;

    Grid* grid_ = nullptr;
    bool taking_width_ = false; // the grid's reset is the view's own width
};

} // namespace qurel::grid
