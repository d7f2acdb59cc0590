// Grid: the caption-headed table of texts behind every grid of the program, with the
// cursor, selection, fill style, block clip text, sizes and colours the grid routines use.
#pragma once

#include "core/namespaces.h"

#include <QColor>
#include <QString>
#include <vector>

namespace qurel::grid {

// Told about changes, so that a view can follow the grid; the grid never owns it. While the
// grid's redraw is off, changes are gathered and told once when it comes back on: one
// changed range, or one reset when the shape or sizes changed.
class GridObserver {
public:
    virtual ~GridObserver() = default;
    virtual void grid_cells_changed(int top, int left, int bottom, int right) = 0;
    virtual void grid_reset() = 0;        // rows, columns, sizes or many cells changed
    virtual void grid_cursor_changed() {} // cursor or selection corner moved
};

class Grid {
public:
    enum class FillStyle {
        Single,
        Repeat
    };
    // Sort modes of sort(): numeric (leading number) or text, ascending or descending.
    enum SortMode {
        SortNumericAscending = 3,
        SortNumericDescending = 4,
        SortTextAscending = 5,     // letter case ignored
        SortTextDescending = 6,    // letter case ignored
        SortTextAscendingCase = 7, // letter case counts
        SortTextDescendingCase = 8,
    };
    static constexpr int kDefaultRowHeight = 240; // twips
    static constexpr int kDefaultColWidth = 960;  // twips
    static constexpr QRgb kWhite = 0xFFFFFF;

    explicit Grid(int rows = 2, int cols = 2);

    // Shape. Growing adds empty cells; shrinking drops the cells beyond.
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    void set_rows(int n);
    void set_cols(int n);
    void set_size(int rows, int cols);
    int fixed_rows() const { return fixed_rows_; }
    int fixed_cols() const { return fixed_cols_; }
    void set_fixed_rows(int n);
    void set_fixed_cols(int n);

    // Cells ("" outside the grid; writes outside are refused and return false).
    const QString& text(int r, int c) const {
        return contains(r, c) ? cells_[index(r, c)] : kNoText;
    }
    bool set_text(int r, int c, const QString& t);
    // The same for a text read from a longer one: a cell that alone holds its text, and has
    // room there, takes the new text in place; any other gets a text of its own.
    bool set_text(int r, int c, QStringView t);
    bool contains(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }

    // Cursor (anchor) and far corner of the selection. Setting the row or column reduces the
    // selection to the cursor cell; select a block by setting row and col first, then the
    // selection corner. Values are clamped into the grid.
    int row() const { return row_; }
    int col() const { return col_; }
    int row_sel() const { return row_sel_; }
    int col_sel() const { return col_sel_; }
    void set_row(int r);
    void set_col(int c);
    void set_row_sel(int r);
    void set_col_sel(int c);
    void select(int r1, int c1, int r2, int c2); // cursor (r1, c1), corner (r2, c2)
    int sel_top() const { return std::min(row_, row_sel_); }
    int sel_bottom() const { return std::max(row_, row_sel_); }
    int sel_left() const { return std::min(col_, col_sel_); }
    int sel_right() const { return std::max(col_, col_sel_); }

    // The cursor cell's text; with fill style Repeat, writing sets every selected cell.
    FillStyle fill_style() const { return fill_style_; }
    void set_fill_style(FillStyle f) { fill_style_ = f; }
    const QString& cell_text() const { return text(row_, col_); }
    void set_cell_text(const QString& t);

    // The selection as a block of text: TAB between cells, CR between rows. Setting it
    // fills the selection from its top-left cell; rows end at CR, CR LF or LF, and what
    // lies beyond the selection is dropped.
    QString clip() const;
    void set_clip(const QString& t);

    // Row heights and column widths in twips; 0 hides.
    int row_height(int r) const;
    void set_row_height(int r, int h);
    int col_width(int c) const;
    void set_col_width(int c, int w);
    bool row_hidden(int r) const { return row_height(r) == 0; }
    bool col_hidden(int c) const { return col_width(c) == 0; }

    // Cell background (white unless set); setting colours the cursor cell, or every selected
    // cell with fill style Repeat.
    QRgb cell_back_color(int r, int c) const;
    void set_cell_back_color(QRgb color);
    QRgb back_color_fixed() const { return back_color_fixed_; }
    void set_back_color_fixed(QRgb c) { back_color_fixed_ = c; }

    // Every cell's text (captions and labels too) and colour cleared; shape and sizes stay.
    void clear();

    // Sorts the selected rows (every non-fixed row when one row is selected) by the
    // selected columns, left to right; rows with equal keys keep their order.
    void sort(SortMode mode);

    // Drawing: while off, observers hear nothing; switching it on tells them once what
    // changed meanwhile. RedrawOff switches it off for one pass.
    bool redraw() const { return redraw_; }
    void set_redraw(bool on);

    // Flags and extras that the grid routines and views use.
    bool visible = true;
    int highlight = 1; // 0 never, 1 always
    QString tag;       // spare text; the cell editor keeps the entered cell's text here

    // Observers (the main view, find and tool windows); each is told once per change.
    // An observer removes itself before it goes.
    void add_observer(GridObserver* o);
    void remove_observer(GridObserver* o);

    // Copies texts, sizes and colours of another grid; the observers stay.
    void copy_from(const Grid& other);
    // Copies the texts of row other_r of another grid as wide into row r; observers hear of
    // the row as one change. Nothing happens outside either grid or between grids of
    // different widths.
    void copy_row_from(int r, const Grid& other, int other_r);

private:
    static const QString kNoText; // the text of a cell outside the grid
    size_t index(int r, int c) const { return size_t(r) * size_t(cols_) + size_t(c); }
    void clamp_cursor();
    void move_cursor(int r, int c, int r_sel, int c_sel);
    void notify_cells(int top, int left, int bottom, int right); // now, or once redraw is on
    void tell_cells(int top, int left, int bottom, int right);
    void notify_reset();
    void notify_cursor();

    // What a redraw-off stretch gathered.
    struct Pending {
        bool reset = false;
        bool cursor = false;
        bool cells = false;
        int top = 0, left = 0, bottom = 0, right = 0;
    };

    int rows_ = 0;
    int cols_ = 0;
    int fixed_rows_ = 1;
    int fixed_cols_ = 1;
    std::vector<QString> cells_;
    std::vector<QRgb> colors_; // 0: not set (white)
    std::vector<int> row_heights_;
    std::vector<int> col_widths_;
    int row_ = 1, col_ = 1, row_sel_ = 1, col_sel_ = 1;
    FillStyle fill_style_ = FillStyle::Single;
    QRgb back_color_fixed_ = 0xC0C0C0;
    bool redraw_ = true;
    Pending pending_;
    std::vector<GridObserver*> observers_;
};

// Switches a grid's drawing off for one pass and on again however the pass ends, so that
// observers hear of the pass once.
class RedrawOff {
public:
    explicit RedrawOff(Grid& grid) : grid_(grid) { grid_.set_redraw(false); }
    ~RedrawOff() { grid_.set_redraw(true); }
    RedrawOff(const RedrawOff&) = delete;
    RedrawOff& operator=(const RedrawOff&) = delete;

private:
    Grid& grid_;
};

} // namespace qurel::grid
