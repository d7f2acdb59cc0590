// GridEditFront: the editing front end of the main window's grid views. One set of
// handlers serves the five grid kinds: focus, cell entry, key routing to the grid engine and
// the in-cell editors, double-click and F2, the right-button menu, and mouse-wheel steps.
// The main window attaches each of its grid views and forwards its editor-host methods.
#pragma once

#include "core/namespaces.h"
#include "core/editor_host.h"
#include "grid/widgets/view_selection.h"
#include "mainwin/cell_editors.h"
#include "model/widgets/cell_edit_state.h"

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QKeyEvent;
class QTableView;
class QWheelEvent;

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

enum class GridKind {
    Channel,
    Talkgroup,
    Limit,
    Fips,
    List
};

class GridEditFront : public QObject, public EditorHost {
    Q_OBJECT
public:
    GridEditFront(QWidget* window, Document& doc);
    ~GridEditFront() override;

    // Attaches a view that shows the grid (the main window's table model over it). The view
    // gets no edit triggers of its own; its keys, clicks, wheel and focus come here. When the
    // view's GridTableModel is switched to another grid (another bank), the front follows it.
    void attach(QTableView* view, Grid* grid, GridKind kind, int index, CellMap map = {});
    void detach(QTableView* view);

    // Editor-host methods the main window forwards.
    void hide_editboxes() override;
    Grid* get_wobject();

    // The double-click and F2 action on the grid's current cell (also the pop-up's "Edit").
    void activate_cell(Grid* grid);
    // The key filter of a grid with no editor open: true when the key was swallowed.
    bool grid_keypress(Grid* grid, int ch);
    // Opens the editor the current column's caption calls for.
    void open_cell_editor(Grid* grid);

    // Page words of the search-limit and list pages (the channel and talkgroup words are in
    // the program state); the page switch sets them.
    qint16 cur_lim_bank = -1;
    qint16 cur_tv_bank = -1;

    CellEditors& editors() { return editors_; }
    CellEditState& edit_state() { return edit_; }
    // Label10 (1): "-" on cell entry, the text box's length when F2 opens an editor.
    QString label10;
    // The grid pop-up menu, opened by the right button (the main window builds it).
    void set_popup_menu(QMenu* menu);
    QTableView* view_of(const Grid* grid) const;

    // Status-bar panels 1 (edit counts, progress) and 5 (the column's help).
    std::function<void(int panel, const QString& text)> status;

signals:
    void edit_menu_wanted(); // a grid received the focus
    void cell_entered(Grid* grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Attached {
        QPointer<QTableView> view;
        Grid* grid = nullptr;
        GridKind kind = GridKind::Channel;
        int index = 0;
        CellMap map;
        int wheel_rest = 0; // wheel turn not yet used, in eighths of a degree
    };
    // The cell an open editor edits.
    struct Target {
        Grid* grid = nullptr;
        int row = 0;
        int col = 0;
    };

    void follow_model(Attached& a);
    Attached* attached(const QObject* o);
    Attached* attached_grid(const Grid* g);
    QModelIndex index_of(const Attached& a, int row, int col) const;
    QRect cell_rect(const Attached& a) const;
    void show_cursor(Grid* grid);

    void grid_gotfocus(Attached& a);
    void show_cursor_on_screen(Attached& a);
    void grid_entercell(Attached& a);
    void current_changed(Attached& a, const QModelIndex& now);
    bool grid_key(Attached& a, QKeyEvent* e);
    bool grid_wheel(Attached& a, QWheelEvent* e);
    void sort_by_column(Grid* grid, int col);

    void begin_edit(Grid* grid);
    void commit_text_box();
    void close_text_box(bool commit);
    void back_to_grid(Grid* grid);
    bool text_box_key(QKeyEvent* e);
    bool list_key(QComboBox* combo, QKeyEvent* e);
    void list_pick(QComboBox* combo);
    void write_target(const QString& text);
    void option_value(const QString& text);
    bool edit_text_key(QKeyEvent* e);
    void show_status(int panel, const QString& text);

    QWidget* window_;
    Document& doc_;
    CellEditors editors_;
    CellEditState edit_;
    QList<Attached> views_;
    Target target_;
    QPointer<QMenu> popup_;
    bool closing_ = false;
};

} // namespace qurel::mainwin
