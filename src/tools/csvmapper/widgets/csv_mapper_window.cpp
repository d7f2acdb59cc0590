/*
 * Shows the mapper grid in a table view and turns menu commands, buttons and mouse actions into
 * calls on the mapper's data. Grid and view each keep a selection; view_to_grid and grid_to_view
 * copy it across, and a shared flag stops one from setting off the other. Commands go through run,
 * which stores the text of the open cell editor, acts, and then updates widths, selection and
 * status. A double-click is judged by the selection that stood before its first press, which the
 * event filter saves.
 */
#include "tools/csvmapper/widgets/csv_mapper_window.h"

#include "core/widgets/window_place.h"
#include "core/widgets/window_settled.h"
#include "grid/widgets/grid_table_model.h"
#include "tools/csvmapper/cell_tools.h"
#include "tools/csvmapper/clipboard_import.h"
#include "tools/csvmapper/csv_output.h"
#include "tools/csvmapper/file_load.h"
#include "tools/csvmapper/mapper_clipboard.h"
#include "tools/csvmapper/mapper_geometry.h"
#include "tools/csvmapper/row_tools.h"
#include "tools/csvmapper/widgets/mapper_panels.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

namespace qurel::tools {

const QString kCsvMapperCaption = QStringLiteral("CSV Mapper: Import And Modify CSV Files .104");

namespace {

constexpr int kStatusPanels = 6;
constexpr int kPanelHeight = 2235; // twips, the bottom panel
constexpr double kTwipsPerInch = 1440.0;

// At 96 dots per inch a pixel is 1440 / 96 = 15 twips.
double twips_per_pixel(const QWidget* w) { return kTwipsPerInch / w->logicalDpiX(); }

// Room beside a column caption for the header's margins and frame.
constexpr int kCaptionPadding = 16;

} // namespace

CsvMapperWindow::CsvMapperWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frm_csvimport"));
    setWindowTitle(kCsvMapperCaption);
    setFont(QFont(QStringLiteral("Arial")));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    add_column_ = new QPushButton(QStringLiteral("Add Column"));
    auto* top = new QHBoxLayout;
    top->addWidget(add_column_);
    top->addStretch();
    layout->addLayout(top);

    model_ = new GridTableModel(&mapper_.trunkgrid, this);
    view_ = new QTableView;
    view_->setObjectName(QStringLiteral("trunkgrid"));
    view_->setModel(model_);
    // Column 0 of the grid already carries the row numbers.
    view_->verticalHeader()->hide();
    // The grid knows one anchor and one opposite corner, so the view may offer only a single
    // rectangular block.
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->viewport()->installEventFilter(this);
    view_->viewport()->setMouseTracking(true);
    layout->addWidget(view_, 1);

    panels_ = new MapperPanels(mapper_);
    panels_->setFixedHeight(int(kPanelHeight / twips_per_pixel(this)));
    layout->addWidget(panels_);
    setCentralWidget(central);

    // As a child of the viewport the editor shares the coordinates that visualRect gives in
    // place_editor.
    editor_ = new QLineEdit(view_->viewport());
    editor_->setObjectName(QStringLiteral("Text7"));
    editor_->hide();
    connect(editor_, &QLineEdit::returnPressed, this, &CsvMapperWindow::commit_editor);
    for (QScrollBar* bar : {view_->horizontalScrollBar(), view_->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &CsvMapperWindow::place_editor);

    // Moving to another cell stores the typed text. commit_editor writes to the cell remembered in
    // edit_row_ and edit_col_, so it does not matter that the current cell has already changed.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { commit_editor(); });
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CsvMapperWindow::view_to_grid);
    // setCurrentIndex updates the selection before the current cell, so at selectionChanged
    // view_to_grid can still see the old cell; this second connection runs it again with the new
    // one.
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CsvMapperWindow::view_to_grid);
    connect(model_, &QAbstractItemModel::modelReset, this, &CsvMapperWindow::apply_widths);
    connect(model_, &GridTableModel::cursor_moved, this, &CsvMapperWindow::grid_to_view);
    connect(add_column_, &QPushButton::clicked, this,
            [this] { run([this] { add_column(mapper_); }); });
    connect(panels_->apply_button(), &QPushButton::clicked, this,
            [this] { run([this] { apply_cleanup(mapper_); }); });

    build_menus();
    build_status_bar();
    apply_widths();
    grid_to_view();
    restore_geometry();
    // what its close would store once it shows is its start: the close stores what changed
    hold_once_settled(*this, geometry_writes_);
}

CsvMapperWindow::~CsvMapperWindow() {
    // The mapper goes before the base class takes down the view: the model lets go first.
    model_->set_grid(nullptr);
}

QPushButton* CsvMapperWindow::apply_button() const { return panels_->apply_button(); }

void CsvMapperWindow::build_menus() {
    Grid& grid = mapper_.trunkgrid;
    auto command = [this](QMenu* menu, const QString& caption, std::function<void()> f,
                          const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(caption);
        a->setShortcut(keys);
        connect(a, &QAction::triggered, this, [this, f] { run(f); });
        return a;
    };
    // build_status_bar runs after build_menus, so the label is looked up when a command reports,
    // not here.
    auto status = [this](const QString& text) { panels_text_.value(0)->setText(text); };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    command(file, QStringLiteral("New"), [this] { file_new(mapper_); });
    command(file, QStringLiteral("New From Clipboard"),
            [this, status] { status(clipboard_import(mapper_).status); });
    file->addSeparator();
    command(file, QStringLiteral("Open"), [this, status] {
        const LoadResult r = mnu_open(mapper_);
        if (r.loaded) status(r.status);
    });
    command(file, QStringLiteral("Save &As CSV"), [this] { mnu_csv(mapper_); });
    // Exit does without run, because closeEvent stores the open editor's text itself.
    connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    popup_ = new QMenu(QStringLiteral("Popup"), this);
    // grid refers to the mapper's member, not to a local object, so these lambdas can use it after
    // build_menus has returned.
    const auto cut = [&grid] { cut_cells(grid); };
    const auto copy = [&grid] { copy_cells(grid); };
    const auto paste = [&grid] { paste_cells(grid); };
    const auto del = [&grid] { delete_selection(grid); };
    const auto fill = [this] { Fill_down(mapper_); };
    for (QMenu* menu : {edit, popup_}) {
        // Only the Edit menu's actions get shortcuts. The same key on two actions of one window
        // would be ambiguous, and Qt would trigger neither.
        const bool main = menu == edit;
        command(menu, main ? QStringLiteral("Cu&t") : QStringLiteral("Cut"), cut,
                main ? QKeySequence(Qt::CTRL | Qt::Key_X) : QKeySequence());
        command(menu, main ? QStringLiteral("&Copy") : QStringLiteral("Copy"), copy,
                main ? QKeySequence(Qt::CTRL | Qt::Key_C) : QKeySequence());
        command(menu, main ? QStringLiteral("&Paste") : QStringLiteral("Paste"), paste,
                main ? QKeySequence(Qt::CTRL | Qt::Key_V) : QKeySequence());
        menu->addSeparator();
        if (main) {
            command(
                menu, QStringLiteral("Select All"), [&grid] { select_all(grid); },
                QKeySequence(Qt::CTRL | Qt::Key_A));
            menu->addSeparator();
        }
        command(menu, QStringLiteral("Delete"), del,
                main ? QKeySequence(Qt::Key_Delete) : QKeySequence());
        menu->addSeparator();
        if (main) {
            command(menu, QStringLiteral("Remove Selected Line(s)"),
                    [this, &grid] { remove_selected_lines(mapper_, grid.row(), grid.row_sel()); });
            menu->addSeparator();
        }
        command(menu, QStringLiteral("Fill Down"), fill,
                main ? QKeySequence(Qt::CTRL | Qt::Key_D) : QKeySequence());
    }
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    command(options, QStringLiteral("Remove Empty Lines"), [this] { remove_empty_lines(mapper_); });
}

void CsvMapperWindow::build_status_bar() {
    for (int i = 0; i < kStatusPanels; ++i) {
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
        statusBar()->addWidget(label, i == 0 ? 1 : 0);
        panels_text_ << label;
    }
    update_status();
}

QString CsvMapperWindow::status_panel(int panel) const {
    const QLabel* label = panels_text_.value(panel - 1);
    return label ? label->text() : QString();
}

void CsvMapperWindow::refresh() {
    apply_widths();
    grid_to_view();
}

void CsvMapperWindow::run(const std::function<void()>& command) {
    // The typed text goes in first so that the command works on it, and so that it reaches its
    // cell before rows can move.
    commit_editor();
    command();
    refresh();
}

void CsvMapperWindow::apply_widths() {
    const double per_pixel = twips_per_pixel(this);
    const Grid& grid = mapper_.trunkgrid;
    const QFontMetrics caption_font = view_->horizontalHeader()->fontMetrics();
    // A column is never narrower than its caption, so a chosen column kind reads in full.
    for (int c = 0; c < grid.cols(); ++c)
        view_->setColumnWidth(
            c, std::max(int(grid.col_width(c) / per_pixel),
                        caption_font.horizontalAdvance(grid.text(0, c)) + kCaptionPadding));
}

void CsvMapperWindow::view_to_grid() {
    if (syncing_) return;
    const QModelIndex current = view_->selectionModel()->currentIndex();
    if (!current.isValid()) return;
    int top = current.row(), left = current.column(), bottom = top, right = left;
    for (const QItemSelectionRange& range : view_->selectionModel()->selection())
        if (range.contains(current)) {
            top = range.top();
            left = range.left();
            bottom = range.bottom();
            right = range.right();
        }
    // The current cell is taken as the corner that moves, so the anchor is the opposite corner of
    // its block. A drag from row 5 up to row 2 ends with the current cell at the top, which makes
    // row 5 the anchor; a drag down from 2 to 5 gives row 2. For a single cell both corners
    // coincide.
    const int anchor_row = current.row() == top ? bottom : top;
    const int anchor_col = current.column() == left ? right : left;
    // A cursor move reported during this select would come back through grid_to_view; the flag
    // makes that call return at once.
    syncing_ = true;
    mapper_.trunkgrid.select(GridTableModel::grid_row(anchor_row), anchor_col,
                             GridTableModel::grid_row(current.row()), current.column());
    syncing_ = false;
    update_status();
}

void CsvMapperWindow::grid_to_view() {
    if (syncing_) return;
    const Grid& grid = mapper_.trunkgrid;
    const QModelIndex anchor = model_->index(GridTableModel::model_row(grid.row()), grid.col());
    const QModelIndex corner =
        model_->index(GridTableModel::model_row(grid.row_sel()), grid.col_sel());
    syncing_ = true;
    if (anchor.isValid() && corner.isValid()) {
        QItemSelectionModel* sel = view_->selectionModel();
        // The moving corner becomes the current cell, which is how view_to_grid reads it back;
        // NoUpdate leaves the selecting to the next call.
        sel->setCurrentIndex(corner, QItemSelectionModel::NoUpdate);
        sel->select(QItemSelection(anchor, corner), QItemSelectionModel::ClearAndSelect);
    }
    syncing_ = false;
    update_status();
}

void CsvMapperWindow::update_status() {
    const QStringList texts = statbar(mapper_.trunkgrid);
    // The texts start at panel 2, so a command's message in panel 1 outlasts the refresh that
    // follows it.
    for (int i = 0; i < texts.size() && i + 1 < panels_text_.size(); ++i)
        panels_text_[i + 1]->setText(texts[i]);
}

void CsvMapperWindow::place_editor() {
    // Scrolling calls this also while no cell is being edited, which a negative row marks.
    if (edit_row_ < 0) return;
    const QModelIndex at = model_->index(GridTableModel::model_row(edit_row_), edit_col_);
    editor_->setGeometry(view_->visualRect(at));
}

void CsvMapperWindow::open_editor() {
    const Grid& grid = mapper_.trunkgrid;
    if (grid.row() < 1 || grid.row() != grid.row_sel()) return;
    // The cell is remembered apart from the cursor, which may have moved on by the time the text
    // is stored.
    edit_row_ = grid.row();
    edit_col_ = grid.col();
    editor_->setText(grid.text(edit_row_, edit_col_));
    place_editor();
    editor_->show();
    editor_->setFocus();
}

void CsvMapperWindow::commit_editor() {
    if (!editor_->isVisible()) return;
    // Hidden before the write, so that a further call set off by the steps below stops at the
    // visibility test. The cell numbers are reset only after the write has used them.
    editor_->hide();
    mapper_.trunkgrid.set_text(edit_row_, edit_col_, editor_->text());
    edit_row_ = edit_col_ = -1;
    view_->setFocus();
}

void CsvMapperWindow::double_clicked(const QPoint& pos) {
    const QModelIndex at = view_->indexAt(pos);
    if (!at.isValid()) return;
    const int row = GridTableModel::grid_row(at.row());
    const Grid& g = mapper_.trunkgrid;
    // The first press normally leaves exactly this cell selected. When it did not, or the last
    // press is too old, before_press_ belongs to an earlier click and the present selection
    // replaces it.
    const bool pressed_here = g.row() == row && g.row_sel() == row && g.col() == at.column() &&
                              g.col_sel() == at.column();
    if (!pressed_here || !last_press_.isValid() ||
        last_press_.elapsed() > QApplication::doubleClickInterval())
        before_press_ = {g.row(), g.col(), g.row_sel(), g.col_sel()};
    if (!pressed_here) // a double-click without its first press: it clicks the cell too
        view_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);

    const Selection& s = before_press_;
    // A double-click inside a block of one column sorts the block; elsewhere it goes to the
    // editor. With rows 3 to 8 of column 2 selected, the first press on row 5 shrinks the
    // selection to that cell, but before_press_ still holds rows 3 to 8, so row 5 passes. min and
    // max allow for a block selected upwards.
    const bool in_column_block = s.row != s.row_sel && s.col == s.col_sel && at.column() == s.col &&
                                 row >= std::min(s.row, s.row_sel) &&
                                 row <= std::max(s.row, s.row_sel);
    if (!in_column_block) {
        open_editor();
        return;
    }
    run([this, s] {
        // sort_col takes its rows from the grid's selection, which the press reduced to one cell,
        // so the block is selected again first.
        mapper_.trunkgrid.select(s.row, s.col, s.row_sel, s.col_sel);
        sort_col(mapper_, s.col, mapper_.sort_toggle == 0 ? kSortAscending : kSortDescending);
        mapper_.sort_toggle = 1 - mapper_.sort_toggle;
    });
}

bool CsvMapperWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_->viewport()) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton) {
            popup_->popup(e->globalPosition().toPoint());
            return true; // the selection stays for the pop-up's command
        }
        // The second press of a double-click keeps what the first one saw.
        if (!last_press_.isValid() || last_press_.elapsed() > QApplication::doubleClickInterval()) {
            const Grid& g = mapper_.trunkgrid;
            before_press_ = {g.row(), g.col(), g.row_sel(), g.col_sel()};
        }
        // Restarted at each press other than a right click, so a series of quick presses keeps the
        // selection from before the first.
        last_press_.start();
        // The view still handles the press and changes the selection, which is why it was saved
        // above.
        return false;
    }
    case QEvent::MouseButtonDblClick: {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) double_clicked(e->position().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        update_status();
        return false;
    default:
        return false;
    }
}

void CsvMapperWindow::restore_geometry() {
    const double per_pixel = twips_per_pixel(this);
    const QRect screen_box = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    // The limits are compared in twips: 1920 pixels at 15 twips each give 28800, so a stored left
    // edge must lie below 27800.
    const TwipsGeometry g = read_mapper_geometry(int(screen_box.width() * per_pixel),
                                                 int(screen_box.height() * per_pixel));
    auto px = [per_pixel](int twips) { return int(twips / per_pixel); };
    // the window's own rectangle, as it is stored: it reopens where it was left
    stored_place_ = {g.left.has_value(), g.top.has_value()};
    const QRect now = geometry();
    setGeometry(g.left ? px(*g.left) : now.x(), g.top ? px(*g.top) : now.y(),
                g.width ? px(*g.width) : now.width(), g.height ? px(*g.height) : now.height());
}

void CsvMapperWindow::save_geometry() {
    const double per_pixel = twips_per_pixel(this);
    auto tw = [per_pixel](int pixels) { return int(pixels * per_pixel); };
    const QRect g = geometry(); // without the frame, as restore_geometry places it
    write_mapper_geometry(tw(g.x()), tw(g.y()), tw(g.width()), tw(g.height()));
}

void CsvMapperWindow::closeEvent(QCloseEvent* event) {
    commit_editor();
    geometry_writes_.write();
    cleardata(mapper_);
    event->accept();
}

CsvMapperWindow* show_csv_mapper(QWidget* parent, Document&) {
    // Keeps to one window at a time. The QPointer becomes null when WA_DeleteOnClose deletes the
    // window, so the next call builds a new one; while the window is open, a call only brings it
    // to the front and its parent argument has no effect.
    static QPointer<CsvMapperWindow> open;
    if (!open) {
        open = new CsvMapperWindow(parent);
        open->setWindowFlag(Qt::Window);
        open->setAttribute(Qt::WA_DeleteOnClose);
        place_where_left(open, parent, open->stored_place());
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

} // namespace qurel::tools
