#include "mainwin/grid_view.h"

#include "grid/grid.h"
#include "grid/widgets/grid_table_model.h"
#include "grid/widgets/view_selection.h"
#include "mainwin/window_geometry.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

namespace qurel::mainwin {

namespace {

// Tells the resizes the user makes of a header's sections (a border dragged, or double-clicked
// to fit its texts) from those the program makes: a resize is the user's when it comes while
// the header handles the user's mouse. It watches the header the view made itself.
class UsersMouse final : public QObject {
public:
    explicit UsersMouse(QHeaderView* header) : QObject(header), viewport_(header->viewport()) {
        viewport_->installEventFilter(this);
    }
    bool on() const { return on_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (on_ || watched != viewport_) return false;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        // handed on here, so that the header handles it while the mark is on
        const QScopedValueRollback mouse(on_, true);
        QCoreApplication::sendEvent(viewport_, event);
        return true;
    }

private:
    QWidget* viewport_;
    bool on_ = false;
};

} // namespace

GridView::GridView(QWidget* parent) : QTableView(parent) {
    // A width the user gives a column is the grid's as it is given, so that whatever shows or
    // stores the grid's widths later (another bank, a refresh, the exit) keeps it.
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(true);
    const auto* users = new UsersMouse(header);
    connect(header, &QHeaderView::sectionResized, this, [this, users](int col, int, int width) {
        if (users->on() && model_ && width > 0) model_->take_col_width(col, px_to_twips(width));
    });
    verticalHeader()->hide(); // column 0 holds the row labels
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
}

void GridView::set_grid_model(GridTableModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    setModel(model);
    if (!model) return;
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::follow_reset);
    connect(model, &GridTableModel::cursor_moved, this, &GridView::follow_cursor);
    apply_sections();
}

// A reset empties the view's selection; the grid's is drawn again, where the view stands.
void GridView::follow_reset() {
    apply_sections();
    if (model_ && model_->grid()) show_grid_selection(*this, *model_->grid(), {}, false);
}

void GridView::apply_sections() {
    if (!model_) return;
    // Only what differs is touched: each change makes the view lay itself out again.
    const int rows = model_->rowCount(), cols = model_->columnCount();
    for (int c = 0; c < cols; ++c) {
        const bool hidden =
            model_->headerData(c, Qt::Horizontal, GridTableModel::kHiddenRole).toBool();
        if (isColumnHidden(c) != hidden) setColumnHidden(c, hidden);
        const int width =
            twips_to_px(model_->headerData(c, Qt::Horizontal, GridTableModel::kTwipsRole).toInt());
        if (!hidden && columnWidth(c) != width) setColumnWidth(c, width);
    }
    for (int r = 0; r < rows; ++r) {
        const bool hidden =
            model_->headerData(r, Qt::Vertical, GridTableModel::kHiddenRole).toBool();
        if (isRowHidden(r) != hidden) setRowHidden(r, hidden);
    }
}

// A click, a Shift+click or a Shift+key sets the view's current cell first, then its
// selection: the grid gets the cell, then the block. A drag step selects first.
void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!model_ || !model_->grid()) return;
    if (state() == DragSelectingState)
        pass_view_selection(*this, *model_->grid());
    else
        pass_view_current(*this, *model_->grid());
}

void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (!model_ || !model_->grid()) return;
    pass_view_selection(*this, *model_->grid());
    // A block chosen at a header, or around the current cell, starts at its top left: the
    // view's current cell moves to the corner the grid keeps.
    show_grid_selection(*this, *model_->grid(), {}, false);
}

void GridView::follow_cursor() {
    if (model_ && model_->grid()) show_grid_selection(*this, *model_->grid());
}

} // namespace qurel::mainwin
