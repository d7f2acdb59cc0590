/*
 * Keeps texts and colours in two parallel vectors, row after row, with heights and widths in
 * vectors of their own. The cursor and selection corner are clamped after every move or change of
 * shape, and the block routines rely on that because index() checks nothing. Changes end in the
 * notify functions, which tell the observers at once while redraw is on and otherwise gather in
 * pending_ until set_redraw(true) passes them on.
 */
#include "grid/grid.h"

#include "core/lenient_number.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace qurel::grid {

const QString Grid::kNoText;

Grid::Grid(int rows, int cols) { set_size(rows, cols); }

void Grid::set_size(int rows, int cols) {
    rows = std::max(0, rows);
    cols = std::max(0, cols);
    // A new column count shifts the place of every cell after row 0: going from 2 to 3 columns
    // moves cell (1, 0) from index 2 to 3. So the cells are laid out afresh; a change of rows
    // alone just grows or cuts the end.
    if (cols != cols_) {
        std::vector<QString> cells(size_t(rows) * size_t(cols));
        std::vector<QRgb> colors(cells.size(), 0);
        const int keepR = std::min(rows, rows_), keepC = std::min(cols, cols_);
        for (int r = 0; r < keepR; ++r)
            for (int c = 0; c < keepC; ++c) {
                // index() still works with the old cols_ here, which is why rows_ and cols_ are
                // set only after the copy.
                cells[size_t(r) * size_t(cols) + size_t(c)] = std::move(cells_[index(r, c)]);
                colors[size_t(r) * size_t(cols) + size_t(c)] = colors_[index(r, c)];
            }
        cells_ = std::move(cells);
        colors_ = std::move(colors);
        col_widths_.resize(size_t(cols), kDefaultColWidth);
    } else {
        cells_.resize(size_t(rows) * size_t(cols));
        colors_.resize(cells_.size(), 0);
    }
    row_heights_.resize(size_t(rows), kDefaultRowHeight);
    rows_ = rows;
    cols_ = cols;
    // Fixed rows and columns shrink with the grid but do not grow back with it.
    fixed_rows_ = std::min(fixed_rows_, rows_);
    fixed_cols_ = std::min(fixed_cols_, cols_);
    clamp_cursor();
    notify_reset();
}

void Grid::set_rows(int n) { set_size(n, cols_); }
void Grid::set_cols(int n) { set_size(rows_, n); }
void Grid::set_fixed_rows(int n) { fixed_rows_ = std::clamp(n, 0, rows_); }
void Grid::set_fixed_cols(int n) { fixed_cols_ = std::clamp(n, 0, cols_); }

bool Grid::set_text(int r, int c, const QString& t) {
    if (!contains(r, c)) return false;
    cells_[index(r, c)] = t;
    notify_cells(r, c, r, c);
    return true;
}

bool Grid::set_text(int r, int c, QStringView t) {
    if (!contains(r, c)) return false;
    QString& cell = cells_[index(r, c)];
    // Writing in place needs a buffer no other QString shares, or the other text would change too.
    if (!t.isEmpty() && cell.isDetached() && cell.capacity() >= t.size()) {
        // Grown before the copy and cut after it, so that a view of the cell's own text
        // is read whole.
        if (cell.size() < t.size()) cell.resize(t.size());
        std::copy(t.begin(), t.end(), cell.data());
        cell.truncate(t.size());
    } else {
        cell = t.toString();
    }
    notify_cells(r, c, r, c);
    return true;
}

void Grid::clamp_cursor() {
    // The inner max keeps the upper bound at 0 for an empty grid, since std::clamp needs a range
    // that is not reversed. The cursor then stands at 0 although no such cell exists, so the block
    // routines test for an empty grid first.
    auto clampR = [&](int v) { return std::clamp(v, 0, std::max(0, rows_ - 1)); };
    auto clampC = [&](int v) { return std::clamp(v, 0, std::max(0, cols_ - 1)); };
    row_ = clampR(row_);
    row_sel_ = clampR(row_sel_);
    col_ = clampC(col_);
    col_sel_ = clampC(col_sel_);
}

void Grid::set_row(int r) { move_cursor(r, col_, r, col_); }

void Grid::set_col(int c) { move_cursor(row_, c, row_, c); }

void Grid::set_row_sel(int r) { move_cursor(row_, col_, r, col_sel_); }

void Grid::set_col_sel(int c) { move_cursor(row_, col_, row_sel_, c); }

void Grid::select(int r1, int c1, int r2, int c2) {
    // The same clamping as setting row and column first, then the corner.
    move_cursor(r1, c1, r1, c1);
    // Passes on the clamped row_ and col_. Observers can hear of two cursor moves, one for the
    // cell and one for the corner.
    move_cursor(row_, col_, r2, c2);
}

void Grid::move_cursor(int r, int c, int r_sel, int c_sel) {
    const int before[4] = {row_, col_, row_sel_, col_sel_};
    row_ = r;
    col_ = c;
    row_sel_ = r_sel;
    col_sel_ = c_sel;
    clamp_cursor();
    // Compares after clamping, so a move beyond the edge that ends where it began tells nobody.
    if (before[0] != row_ || before[1] != col_ || before[2] != row_sel_ || before[3] != col_sel_)
        notify_cursor();
}

void Grid::set_cell_text(const QString& t) {
    if (rows_ == 0 || cols_ == 0) return;
    if (fill_style_ == FillStyle::Single) {
        set_text(row_, col_, t);
        return;
    }
    for (int r = sel_top(); r <= sel_bottom(); ++r)
        for (int c = sel_left(); c <= sel_right(); ++c)
            cells_[index(r, c)] = t;
    notify_cells(sel_top(), sel_left(), sel_bottom(), sel_right());
}

QString Grid::clip() const {
    QString out;
    if (rows_ == 0 || cols_ == 0) return out;
    for (int r = sel_top(); r <= sel_bottom(); ++r) {
        if (r > sel_top()) out += u'\r';
        for (int c = sel_left(); c <= sel_right(); ++c) {
            if (c > sel_left()) out += u'\t';
            out += cells_[index(r, c)];
        }
    }
    return out;
}

void Grid::set_clip(const QString& t) {
    if (rows_ == 0 || cols_ == 0) return;
    QString norm = t;
    // CR LF must be joined before single LFs are turned, or "a\r\nb" would become "a\r\rb" and
    // gain an empty row.
    norm.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    const QStringList lines = norm.split(u'\r');
    int r = sel_top();
    for (const QString& line : lines) {
        if (r > sel_bottom()) break;
        int c = sel_left();
        // An empty line still yields one empty cell, so a text ending in CR also blanks the first
        // cell of the next selected row. Cells for which the text has no value keep their own.
        for (const QString& cell : line.split(u'\t')) {
            if (c > sel_right()) break;
            cells_[index(r, c++)] = cell;
        }
        ++r;
    }
    notify_cells(sel_top(), sel_left(), sel_bottom(), sel_right());
}

int Grid::row_height(int r) const { return (r >= 0 && r < rows_) ? row_heights_[size_t(r)] : 0; }

void Grid::set_row_height(int r, int h) {
    if (r >= 0 && r < rows_) {
        row_heights_[size_t(r)] = std::max(0, h);
        notify_reset();
    }
}

int Grid::col_width(int c) const { return (c >= 0 && c < cols_) ? col_widths_[size_t(c)] : 0; }

void Grid::set_col_width(int c, int w) {
    if (c >= 0 && c < cols_) {
        col_widths_[size_t(c)] = std::max(0, w);
        notify_reset();
    }
}

QRgb Grid::cell_back_color(int r, int c) const {
    if (!contains(r, c)) return kWhite;
    const QRgb v = colors_[index(r, c)];
    return v ? (v & 0xFFFFFF) : kWhite;
}

void Grid::set_cell_back_color(QRgb color) {
    if (rows_ == 0 || cols_ == 0) return;
    // Black, 0x000000, is thus stored as 0xFF000000 and stays apart from 0, which reads back as
    // white.
    const QRgb stored = 0xFF000000 | color; // the alpha bit tells "set" from "not set"
    if (fill_style_ == FillStyle::Single) {
        colors_[index(row_, col_)] = stored;
        notify_cells(row_, col_, row_, col_);
        return;
    }
    for (int r = sel_top(); r <= sel_bottom(); ++r)
        for (int c = sel_left(); c <= sel_right(); ++c)
            colors_[index(r, c)] = stored;
    notify_cells(sel_top(), sel_left(), sel_bottom(), sel_right());
}

void Grid::clear() {
    std::fill(cells_.begin(), cells_.end(), QString());
    std::fill(colors_.begin(), colors_.end(), 0);
    notify_reset();
}

void Grid::sort(SortMode mode) {
    int top = sel_top(), bottom = sel_bottom();
    // A selection of one row widens to all rows below the fixed ones, but the key columns remain
    // the selected ones.
    if (top == bottom) {
        top = fixed_rows_;
        bottom = rows_ - 1;
    }
    top = std::max(top, fixed_rows_);
    if (bottom <= top || cols_ == 0) return;
    const int left = sel_left(), right = sel_right();
    const bool numeric = mode == SortNumericAscending || mode == SortNumericDescending;
    const bool descending = mode == SortNumericDescending || mode == SortTextDescending ||
                            mode == SortTextDescendingCase;
    const Qt::CaseSensitivity cs = (mode == SortTextAscendingCase || mode == SortTextDescendingCase)
                                       ? Qt::CaseSensitive
                                       : Qt::CaseInsensitive;
    // Orders two rows by the first selected column in which they differ. Descending turns the test
    // round instead of reversing the result, so that rows with equal keys keep their order in both
    // directions.
    auto compare = [&](int a, int b) {
        for (int c = left; c <= right; ++c) {
            const QString& x = cells_[index(a, c)];
            const QString& y = cells_[index(b, c)];
            int d;
            if (numeric) {
                const double nx = leading_number(x), ny = leading_number(y);
                d = nx < ny ? -1 : nx > ny ? 1 : 0;
            } else {
                d = x.compare(y, cs);
            }
            if (d) return descending ? d > 0 : d < 0;
        }
        return false;
    };
    // Sorts row numbers, not rows, because the comparison reads cells_ and the texts must stay in
    // place until the order is final. With top 1, an order of 3, 1, 2 means that old row 3 becomes
    // row 1.
    std::vector<int> order(size_t(bottom - top + 1));
    std::iota(order.begin(), order.end(), top);
    std::stable_sort(order.begin(), order.end(), compare);

    std::vector<QString> cells(order.size() * size_t(cols_));
    std::vector<QRgb> colors(cells.size());
    std::vector<int> heights(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        for (int c = 0; c < cols_; ++c) {
            // Each row number occurs once in the order, so no text is moved out twice. Whole rows
            // travel, with colours and heights, so a hidden row stays hidden at its new place.
            cells[i * size_t(cols_) + size_t(c)] = std::move(cells_[index(order[i], c)]);
            colors[i * size_t(cols_) + size_t(c)] = colors_[index(order[i], c)];
        }
        heights[i] = row_heights_[size_t(order[i])];
    }
    std::move(cells.begin(), cells.end(), cells_.begin() + ptrdiff_t(index(top, 0)));
    std::copy(colors.begin(), colors.end(), colors_.begin() + ptrdiff_t(index(top, 0)));
    std::copy(heights.begin(), heights.end(), row_heights_.begin() + top);
    notify_reset();
}

void Grid::copy_from(const Grid& o) {
    // The assignment below replaces every member, cursor, fill style and tag included. What
    // belongs to this grid's own listeners is set aside first and put back, so a redraw-off
    // stretch under way goes on undisturbed.
    std::vector<GridObserver*> keep = std::move(observers_);
    const bool keep_redraw = redraw_;
    const Pending keep_pending = pending_;
    *this = o;
    observers_ = std::move(keep);
    redraw_ = keep_redraw;
    pending_ = keep_pending;
    notify_reset();
}

void Grid::copy_row_from(int r, const Grid& o, int other_r) {
    // contains() with column 0 also refuses a grid without columns, so the range told below is
    // never empty. Colours and height of row r stay.
    if (!contains(r, 0) || !o.contains(other_r, 0) || o.cols_ != cols_) return;
    std::copy_n(o.cells_.begin() + ptrdiff_t(o.index(other_r, 0)), cols_,
                cells_.begin() + ptrdiff_t(index(r, 0)));
    notify_cells(r, 0, r, cols_ - 1);
}

void Grid::add_observer(GridObserver* o) {
    if (o && std::find(observers_.begin(), observers_.end(), o) == observers_.end())
        observers_.push_back(o);
}

void Grid::remove_observer(GridObserver* o) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Grid::set_redraw(bool on) {
    redraw_ = on;
    if (!on) return;
    // Emptied before anyone is told, so that a change made by an observer gathers afresh and
    // nothing is told twice. Redraw is a plain flag, not a count: the first switch to on ends the
    // stretch, even inside an outer RedrawOff.
    const Pending p = std::exchange(pending_, Pending{});
    // A reset covers the cell range as well, so only one of the two is told.
    if (p.reset)
        notify_reset();
    else if (p.cells)
        notify_cells(p.top, p.left, p.bottom, p.right);
    if (p.cursor) notify_cursor();
}

void Grid::notify_cells(int top, int left, int bottom, int right) {
    if (observers_.empty()) return;
    if (redraw_) {
        tell_cells(top, left, bottom, right);
        return;
    }
    Pending& p = pending_;
    // The first change sets the range and later ones stretch it to one enclosing block: cells (1,
    // 2) and (4, 1) become rows 1 to 4, columns 1 to 2, including cells that did not change.
    if (!p.cells) {
        p = Pending{p.reset, p.cursor, true, top, left, bottom, right};
    } else {
        p.top = std::min(p.top, top);
        p.left = std::min(p.left, left);
        p.bottom = std::max(p.bottom, bottom);
        p.right = std::max(p.right, right);
    }
}

void Grid::tell_cells(int top, int left, int bottom, int right) {
    // Walks a copy of the list, because an observer may add or remove observers while it is told,
    // which would upset a loop over observers_ itself.
    for (GridObserver* o : std::vector<GridObserver*>(observers_))
        o->grid_cells_changed(top, left, bottom, right);
}

void Grid::notify_reset() {
    if (observers_.empty()) return;
    if (!redraw_) {
        pending_.reset = true;
        return;
    }
    for (GridObserver* o : std::vector<GridObserver*>(observers_))
        o->grid_reset();
}

void Grid::notify_cursor() {
    if (observers_.empty()) return;
    if (!redraw_) {
        pending_.cursor = true;
        return;
    }
    for (GridObserver* o : std::vector<GridObserver*>(observers_))
        o->grid_cursor_changed();
}

} // namespace qurel::grid
