/*
 * Routes the focus, key, mouse and wheel events of the attached grid views and the cell editors to
 * the grid engine through one event filter. Each view is paired with a Grid, and the pair is
 * looked up again per event because the view's model may have switched grids. Opening an editor
 * records its cell in target_, and typing, list picks and commits write there even if the cursor
 * has moved. hide_editboxes commits a visible text box, so a cancel must close the box first.
 * closing_ marks hides made by this code, whose focus loss must not count as the user leaving.
 */
#include "mainwin/grid_edit_front.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/cell_commit.h"
#include "grid/cell_cursor.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_copy.h"
#include "grid/grid_edit_support.h"
#include "grid/grid_presentation.h"
#include "core/key_codes.h"
#include "grid/quick_keys.h"
#include "grid/row_commands.h"
#include "mainwin/cell_caption_tables.h"
#include "mainwin/cell_steps.h"
#include "mainwin/grid_view.h"
#include "grid/widgets/grid_table_model.h"
#include "mainwin/wheel_steps.h"
#include "model/column_help.h"
#include "model/widgets/combo_editor_keys.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTableView>
#include <QWheelEvent>

namespace qurel::mainwin {

namespace {

constexpr int kWheelNotch = 120; // eighths of a degree per wheel step
constexpr int kModelMultiPriority = 396;
constexpr int kModelAllowsQuotes = 245;
constexpr int kModelModeColumn = 101;
constexpr int kModelTrunkHelp = 160;

// The character code of a key event for the key filters; 0 for keys without one.
int char_code(const QKeyEvent* e) {
    // These keys are told by key code, not by text, so Shift+Tab gives the same code as Tab and
    // the keypad Enter the same as Return.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Enter;
    case Qt::Key_Backspace:
        return vk::Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Escape:
        return vk::Escape;
    default:
        break;
    }
    const QString t = e->text();
    // Text of two or more UTF-16 units, such as a surrogate pair, also gives 0 and is handled like
    // a key without a character.
    return t.size() == 1 ? int(t.at(0).unicode()) : 0;
}

bool is_tab(const QKeyEvent* e) { return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab; }
// Shift+Tab usually arrives as Key_Backtab, but a plain Key_Tab with Shift held counts as backward
// too.
bool is_back(const QKeyEvent* e) {
    return e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
}
bool is_chord(const QKeyEvent* e) {
    return e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}
bool is_enter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// A focus loss that is no way out of the editor: a menu or list popup, another window.
bool passing_focus_loss(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
}

// On model 160 the Talkgroup help depends on the page's cmb_type: 1, 2 and 3 ask for "TalkgroupM",
// "TalkgroupE" and "TalkgroupL". Other types, and a page outside trunk_panels, keep the plain
// caption.
QString header_help(const QString& caption, Document& doc) {
    if (state().modelnumber != kModelTrunkHelp || caption != QLatin1String("Talkgroup"))
        return caption;
    const int page = state().current_page;
    if (page < 0 || page >= int(doc.trunk_panels.size())) return caption;
    static const char* kSuffix[] = {"", "M", "E", "L"};
    const int type = doc.trunk_panels[size_t(page)].cmb_type;
    return type >= 1 && type <= 3 ? caption + QLatin1String(kSuffix[type]) : caption;
}

} // namespace

GridEditFront::GridEditFront(QWidget* window, Document& doc)
    : QObject(window), window_(window), doc_(doc), editors_(window) {
    // The four editor widgets share eventFilter with the grid views; the filter tells them apart
    // by the watched pointer.
    for (QWidget* w :
         {static_cast<QWidget*>(editors_.txt_conv), static_cast<QWidget*>(editors_.cmb_conv),
          static_cast<QWidget*>(editors_.ctc), static_cast<QWidget*>(editors_.edit_text)})
        w->installEventFilter(this);
    QLineEdit* box = editors_.txt_conv;
    // textEdited comes from the user's typing and not from setText, so filling the box from code
    // neither writes the cell nor marks the data modified.
    connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!target_.grid) return;
        target_.grid->set_text(target_.row, target_.col, text); // the cell follows the typing
        set_data_modified(1);
    });
    // textChanged fires for setText as well, so the character count and the mirror in edit_text
    // also follow changes made by code.
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
        show_status(1, QStringLiteral("#:") + QString::number(text.size()));
        editors_.edit_text->setText(text);
    });
    connect(editors_.edit_text, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString count = QStringLiteral("#:") + QString::number(text.size());
        show_status(1, count);
        editors_.edit_text->setToolTip(count);
    });
    // activated reports a user's choice, even of the entry already current, and stays silent while
    // code fills the list or sets its index.
    connect(editors_.cmb_conv, &QComboBox::activated, this,
            [this] { list_pick(editors_.cmb_conv); });
    connect(editors_.ctc, &QComboBox::activated, this, [this] { list_pick(editors_.ctc); });
    connect(editors_.opt_group, &QButtonGroup::idClicked, this,
            [this](int k) { option_value(editors_.opt_setbar[k]->text()); });
    connect(editors_.cmb_setbar, &QComboBox::activated, this, [this] {
        // The keyboard goes back to the grid before the value is written; option_value then works
        // on cur_grid, not on target_.
        QTableView* v = view_of(engine_state().cur_grid);
        if (v && v->isVisible()) v->setFocus();
        option_value(editors_.cmb_setbar->currentText());
    });
}

void GridEditFront::set_popup_menu(QMenu* menu) { popup_ = menu; }

GridEditFront::~GridEditFront() {
    for (const Attached& a : views_)
        if (a.grid) forget_grid(a.grid);
}

void GridEditFront::attach(QTableView* view, Grid* grid, GridKind kind, int index, CellMap map) {
    if (!view || !grid) return;
    // Dropping an earlier entry first lets a view be attached again without a second entry or
    // doubled connections.
    detach(view);
    views_.append({view, grid, kind, index, map, 0});
    // The view's own editing and Tab movement are switched off because eventFilter does both.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // This binds to the selection model the view has now, so the view needs its model before
    // attach. The handlers look the entry up by view when they run, since a pointer into views_
    // would not survive changes to the list.
    if (QItemSelectionModel* sel = view->selectionModel())
        connect(sel, &QItemSelectionModel::currentChanged, this,
                [this, view](const QModelIndex& now) {
                    if (Attached* a = attached(view)) current_changed(*a, now);
                });
    // A header section counts model columns; adding col_offset gives the grid column, so with an
    // offset of 1 section 0 sorts column 1.
    connect(view->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this, view](int section) {
                if (Attached* a = attached(view))
                    sort_by_column(a->grid, section + a->map.col_offset);
            });
    if (view->hasFocus()) grid_gotfocus(views_.last()); // the focus came before the front
}

void GridEditFront::detach(QTableView* view) {
    for (qsizetype i = 0; i < views_.size(); ++i)
        if (views_[i].view == view) {
            forget_grid(views_[i].grid);
            // A null argument matches an entry whose view has been destroyed, because its QPointer
            // has become null; such an entry is removed without touching a widget.
            if (view) {
                view->removeEventFilter(this);
                view->viewport()->removeEventFilter(this);
                disconnect(view->horizontalHeader(), nullptr, this, nullptr);
                if (view->selectionModel())
                    disconnect(view->selectionModel(), nullptr, this, nullptr);
            }
            views_.removeAt(i);
            return;
        }
}

// Re-pairs an entry with the grid its GridTableModel shows now. The bank index is found by
// searching both sets of bank grids; a grid in neither set keeps the former index, and a view with
// another type of model stays as it was attached.
void GridEditFront::follow_model(Attached& a) {
    const auto* m = a.view ? qobject_cast<const GridTableModel*>(a.view->model()) : nullptr;
    if (!m || !m->grid() || m->grid() == a.grid) return;
    a.grid = m->grid();
    for (int i = 0; i < doc_.bank_grid_count(); ++i)
        if (doc_.convgrid(i) == a.grid || doc_.trunkgrid(i) == a.grid) a.index = i;
}

// Keys and focus reach the view, while mouse and wheel events reach its viewport, so both are
// matched. The result points into views_ and holds only until an attach or detach changes the
// list.
GridEditFront::Attached* GridEditFront::attached(const QObject* o) {
    for (Attached& a : views_)
        follow_model(a);
    for (Attached& a : views_)
        if (a.view && (o == a.view || o == a.view->viewport())) return &a;
    return nullptr;
}

GridEditFront::Attached* GridEditFront::attached_grid(const Grid* g) {
    // Without this refresh a view switched to another bank would still be found under its old
    // grid.
    for (Attached& a : views_)
        follow_model(a);
    for (Attached& a : views_)
        if (a.view && a.grid == g) return &a;
    return nullptr;
}

// This const lookup does not refresh the entries, so it answers by the grids recorded when
// attached or attached_grid last ran.
QTableView* GridEditFront::view_of(const Grid* grid) const {
    for (const Attached& a : views_)
        if (a.grid == grid) return a.view;
    return nullptr;
}

// Turns grid coordinates into model coordinates: with a row_offset of 1, grid row 5 is model row
// 4. A view without a model gives an invalid index.
QModelIndex GridEditFront::index_of(const Attached& a, int row, int col) const {
    const QAbstractItemModel* m = a.view ? a.view->model() : nullptr;
    return m ? m->index(row - a.map.row_offset, col - a.map.col_offset) : QModelIndex();
}

QRect GridEditFront::cell_rect(const Attached& a) const {
    return a.view->visualRect(index_of(a, a.grid->row(), a.grid->col()));
}

void GridEditFront::show_cursor(Grid* grid) {
    Attached* a = attached_grid(grid);
    if (!a) return;
    show_grid_selection(*a->view, *grid, a->map);
}

void GridEditFront::show_status(int panel, const QString& text) {
    if (status) status(panel, text);
}

// ---- grid events ------------------------------------------------------------------------------

void GridEditFront::grid_gotfocus(Attached& a) {
    emit edit_menu_wanted();
    engine_state().cur_grid = a.grid;
    ProgramState& s = state();
    // A bank word of -1 means no bank is chosen yet, and the focused view's index fills it; a word
    // already set is left alone.
    if (s.page_code == QLatin1String("FREQ") && s.cur_freq_bank == -1)
        s.cur_freq_bank = qint16(a.index);
    if (s.page_code == QLatin1String("TG") && s.cur_tg_bank == -1) s.cur_tg_bank = qint16(a.index);
    edit_.edit_closed = 0;
}

// Keys go to the grid's cursor: a grid reached by the keyboard shows it as the current cell,
// on screen. (A click sets the cell itself and must not scroll under the mouse.)
void GridEditFront::show_cursor_on_screen(Attached& a) {
    cursor_to_shown_cell(*a.grid);
    show_cursor(a.grid);
    a.view->scrollTo(index_of(a, a.grid->row(), a.grid->col()));
}

void GridEditFront::current_changed(Attached& a, const QModelIndex& now) {
    if (!now.isValid()) return;
    hide_editboxes(); // the cursor leaves a cell
    const int r = now.row() + a.map.row_offset;
    const int c = now.column() + a.map.col_offset;
    // A grid view keeps the grid's selection in step itself; another view moves the cursor.
    if (!qobject_cast<const GridView*>(a.view.data()) &&
        (a.grid->row() != r || a.grid->col() != c)) {
        a.grid->set_row(r);
        a.grid->set_col(c);
    }
    // The view takes the focus only from an editor or when nothing has it, so a cursor moved by
    // code does not pull the keyboard away from another control.
    QWidget* focus = QApplication::focusWidget();
    if (a.view->isVisible() && (!focus || editors_.owns(focus))) a.view->setFocus();
    // Stopping at column 0 keeps the saved cell copy, the help line and the lists of the last real
    // cell.
    const bool label_column_skipped = a.kind == GridKind::Channel || a.kind == GridKind::Limit;
    if (label_column_skipped && c == 0) return;
    grid_entercell(a);
}

void GridEditFront::grid_entercell(Attached& a) {
    EngineState& es = engine_state();
    // While grid_busy is 1 the whole entry is skipped, so cursor moves in that time change no
    // saved text or help line and emit no cell_entered.
    if (es.grid_busy == 1) return;
    Grid* g = a.grid;
    const QString text = g->cell_text();
    g->tag = text;
    // The text goes to edit_ together with the modified flag; Escape in the text box later takes
    // cell_copy and modified_on_entry from there.
    edit_.enter_cell(text, state().data_modified);
    es.srvc_lastkey = 0;
    const QString caption = g_get_header(g);
    label10 = QStringLiteral("-");
    if (!caption.isEmpty()) {
        es.auto_redraw = kTrue;
        // The list for a cell can depend on the mode in the same row, which model 101 keeps under
        // "Mode" and the others under "SQ Mode".
        const QString mode_caption = state().modelnumber == kModelModeColumn
                                         ? QStringLiteral("Mode")
                                         : QStringLiteral("SQ Mode");
        const QString mode = g_get_data(g, g->row(), mode_caption);
        editors_.prepare_cell_lists(editors_.cmb_conv, caption, g, mode);
        // the help line tells of the cell the user sees: a grid out of sight (a load sets the
        // FIPS grid's cursor) leaves it to the shown one
        if (a.view->isVisible()) show_status(5, column_help(header_help(caption, doc_)));
        editors_.edit_text->setText(text);
    }
    emit cell_entered(g);
}

bool GridEditFront::grid_key(Attached& a, QKeyEvent* e) {
    Grid* g = a.grid;
    if (cursor_to_shown_cell(*g)) show_cursor_on_screen(a); // no key acts on an unseen cell
    // F2 has two uses: with the mouse over the column header it sorts by the cursor's column,
    // otherwise it acts on the cell like a double-click.
    if (e->key() == Qt::Key_F2) {
        if (a.view->horizontalHeader()->underMouse())
            sort_by_column(g, g->col());
        else
            activate_cell(g);
        return true;
    }
    if (is_tab(e)) {
        const bool moved = is_back(e) ? step_prev_cell(*g) : step_next_cell(*g);
        if (moved) show_cursor(g);
        return moved; // at either end Tab goes on to the next control
    }
    // The engine gets the key-down before grid_keypress gets the character, so a single key press
    // can reach both.
    const KeyPress kp = key_press_from_qt(e->key(), e->modifiers());
    if (kp.key_code != 0) g_grid_keydown(g, kp.key_code, kp.shift);
    // A chord (Ctrl+Z, Alt+1 ...) carries a control code or its plain character, but it is
    // a command, never typing: it opens no editor and writes no typed text.
    if (is_chord(e)) {
        show_cursor(g);
        return false;
    }
    const int ch = char_code(e);
    if (ch != 0) {
        grid_keypress(g, ch);
        // With an editor open the cursor is left alone, because a change of the view's current
        // cell runs current_changed, which hides the editors.
        if (!editors_.any_shown()) show_cursor(g);
        return true; // typed keys never reach the view's own search
    }
    show_cursor(g);
    return false; // cursor keys move the view's cursor
}

bool GridEditFront::grid_wheel(Attached& a, QWheelEvent* e) {
    if (a.kind != GridKind::Channel || !a.view->hasFocus()) return false;
    // Fine wheels send parts of a notch, which add up in wheel_rest. With 60 left over, a turn of
    // 90 makes 150: one step is taken and 30 stays for the next event.
    a.wheel_rest += e->angleDelta().y();
    while (std::abs(a.wheel_rest) >= kWheelNotch) {
        const bool away = a.wheel_rest > 0;
        a.wheel_rest += away ? -kWheelNotch : kWheelNotch;
        const int top = a.view->rowAt(0) + a.map.row_offset;
        const int next = away ? scroll_down_top(top) : scroll_up_top(top, a.grid->rows());
        // At the end of the range the notch is spent without scrolling; it has already been taken
        // off wheel_rest, so the loop still ends.
        if (next == top) continue;
        // The cursor may stand left of the first mapped column, which would give index_of a
        // negative model column.
        const int col = std::max(a.grid->col(), a.map.col_offset);
        a.view->scrollTo(index_of(a, next, col), QAbstractItemView::PositionAtTop);
    }
    // The event is taken even when no full notch has built up, otherwise the view would add its
    // own scrolling.
    return true;
}

void GridEditFront::sort_by_column(Grid* grid, int col) {
    if (!grid || col < 0 || col >= grid->cols()) return;
    // An open text box must commit before the rows move, since target_ names its cell by row
    // number and would then point at another record.
    hide_editboxes();
    set_data_modified(1);
    BusyPointer busy;
    const ProgramState& s = state();
    // Row 0 holds the captions, and the caption decides between a text sort (1) and the other kind
    // (0).
    g_sort_column(grid, col, col, g_is_text_col(grid->text(0, col)) ? 1 : 0);
    g_r_elines(grid, &doc_.tempgrid, 0);
    // The first channel number depends on the numbering mode. With page 2, num_chan 50 and
    // chan_base 1, mode 1 starts at 1, mode 2 at 201, and other modes at 101.
    int first = s.current_page * s.num_chan + s.chan_base;
    if (s.chan_numbering == 1) first = s.chan_base;
    if (s.chan_numbering == 2) first = s.current_page * 100 + s.chan_base;
    g_first_gol(grid, first, 0);
}

// ---- double-click, F2 and typing ---------------------------------------------------------

void GridEditFront::begin_edit(Grid* grid) {
    edit_.enter_cell(grid->cell_text(), state().data_modified);
}

void GridEditFront::activate_cell(Grid* grid) {
    if (!grid) return;
    const QString caption = g_get_header(grid);
    const CellAction action = cell_action(state().modelnumber, caption);
    // This has to come before set_data_modified(1): it records the flag as it was, which Escape
    // puts back.
    if (action == CellAction::Editor || action == CellAction::ListEditor) begin_edit(grid);
    set_data_modified(1);
    switch (action) {
    case CellAction::None:
        return;
    case CellAction::Editor:
        label10 = QString::number(editors_.txt_conv->text().size());
        open_cell_editor(grid);
        return;
    case CellAction::ListEditor:
        open_cell_editor(grid);
        return;
    default:
        break;
    }
    // The column is cleared before the toggle below writes its value, so the new Priority setting
    // is not wiped with the rest. Model 396 skips the clearing and can keep several.
    if (action == CellAction::ExtendedToggle && caption == QLatin1String("Priority") &&
        grid->cell_text() != QLatin1String("On") && state().modelnumber != kModelMultiPriority)
        g_clear_column(grid);
    // The cell is read again here because the clearing above may have changed it.
    grid->set_text(grid->row(), grid->col(), step_flag_value(action, grid->cell_text()));
}

bool GridEditFront::grid_keypress(Grid* grid, int ch) {
    const QString caption = g_get_header(grid);
    if (ch == vk::Enter) {
        incr_celld(grid);
        return true;
    }
    // From here on false means the key was not swallowed, though the cell may have been written
    // and an editor opened; grid_key ignores the result.
    if (!takes_typed_values(caption)) return false;
    // A character the column refuses is swallowed before the cell copy, the cell or an editor is
    // touched.
    if (!grid_key_accepted(state().modelnumber, caption, ch)) return true;
    if (ch == vk::Tab || ch == vk::Escape) return false;
    const QString text = grid->cell_text();
    if (ch == vk::Backspace && text.isEmpty()) return false;
    begin_edit(grid);
    // A typed character replaces the old text while Backspace shortens it: on "462.5", typing 4
    // gives "4" and Backspace gives "462.".
    const QString typed = ch == vk::Backspace ? text.left(text.size() - 1) : QString(QChar(ch));
    if (ch != vk::Backspace) {
        editors_.txt_conv->setText(typed);
        editors_.ctc->setEditText(typed);
    }
    // The cell is written directly, because the setText above emits no textEdited and so would not
    // carry the text into it.
    if (write_cell(*grid, grid->row(), grid->col(), typed)) mark_modified();
    open_cell_editor(grid);
    return false;
}

void GridEditFront::open_cell_editor(Grid* grid) {
    Attached* a = attached_grid(grid);
    // Column 0 gets no editor, and neither does a grid without an attached view, since the editor
    // is laid over that view's viewport.
    if (!a || grid->col() == 0) return;
    const QString caption = g_get_header(grid);
    const qint16 model = state().modelnumber;
    // Set before an editor appears, because typing, list picks and the commit all write through
    // target_. It is not cleared on closing; the next opening overwrites it.
    target_ = {grid, grid->row(), grid->col()};
    QWidget* viewport = a->view->viewport();
    switch (editor_kind(model, caption)) {
    case EditorKind::TextBox:
        show_status(1, QStringLiteral("# ") + QString::number(editors_.txt_conv->text().size()));
        editors_.show_cell_textbox(grid, viewport, cell_rect(*a));
        return;
    case EditorKind::ValueList: {
        QString mode;
        if (caption == QLatin1String("SQ Code")) {
            engine_state().auto_redraw = kTrue;
            mode = g_get_data(grid, grid->row(), QStringLiteral("SQ Mode"));
        }
        // Read after the SQ Mode lookup, so on model 101 the "Mode" cell decides the list even for
        // an SQ Code column.
        if (model == kModelModeColumn) mode = g_get_data(grid, grid->row(), QStringLiteral("Mode"));
        editors_.prepare_cell_lists(editors_.cmb_conv, caption, nullptr, mode);
        editors_.show_cell_combo(grid, viewport, cell_rect(*a));
        return;
    }
    case EditorKind::ToneList: {
        bool no_search = false;
        // Model 396 gets the "All" list. Models 300 and 96 go by the row's Mode cell, where
        // anything but "DCS" means the CTCSS list, and the other models go by the caption.
        if (model == 396) {
            editors_.fill_tone_list(QStringLiteral("All"), no_search);
        } else if (model == 300 || model == 96) {
            const bool dcs =
                g_get_data(grid, grid->row(), QStringLiteral("Mode")) == QLatin1String("DCS");
            editors_.prepare_cell_lists(editors_.ctc,
                                        dcs ? QStringLiteral("DCS") : QStringLiteral("CTCSS"),
                                        nullptr, QString());
        } else {
            editors_.prepare_cell_lists(editors_.ctc, caption, nullptr, QString());
        }
        editors_.show_tone_combo(grid, viewport, cell_rect(*a));
        return;
    }
    case EditorKind::Nothing:
        return;
    case EditorKind::Undefined:
        prompter().message(QStringLiteral("not defined:") + caption);
        return;
    }
}

// ---- closing the editors -----------------------------------------------------------------

void GridEditFront::commit_text_box() {
    Grid* g = target_.grid;
    if (!g) return;
    // g_commit_cell is given no row or column, so the cursor is first put back on the edited cell;
    // otherwise the text could land in the cell just entered.
    if (g->row() != target_.row || g->col() != target_.col) {
        g->set_row(target_.row);
        g->set_col(target_.col);
    }
    // Single keeps the commit to one cell whatever is selected; the style found here is restored
    // afterwards.
    const Grid::FillStyle style = g->fill_style();
    g->set_fill_style(Grid::FillStyle::Single);
    g_commit_cell(g, editors_.txt_conv->text(), 0);
    g->set_fill_style(style);
}

void GridEditFront::close_text_box(bool commit) {
    // A hidden box is left alone, so repeated closing does not commit twice and a cancelled edit
    // stays cancelled.
    if (!editors_.txt_conv->isVisible()) return;
    if (commit) commit_text_box();
    // Hiding a focused box sends a FocusOut. Without the flag the filter could call
    // close_text_box(true) and commit an edit that was meant to be dropped.
    closing_ = true;
    editors_.txt_conv->hide();
    closing_ = false;
}

void GridEditFront::hide_editboxes() {
    close_text_box(true); // whatever the box shows reaches the cell first
    // close_text_box has lowered the flag again, so it is raised anew for the lists, whose focus
    // loss would otherwise lead back into this method.
    closing_ = true;
    editors_.hide_all();
    closing_ = false;
    if (state().cur_freq_bank >= 0)
        if (Grid* g = doc_.convgrid(state().cur_freq_bank)) g->set_redraw(true);
    show_status(1, QString());
}

// The first usable page word wins, in the order frequency, talkgroup, limit, TV, with samegrid as
// the fallback, so the result is not null. A frequency word left set hides the later pages.
Grid* GridEditFront::get_wobject() {
    const ProgramState& s = state();
    if (s.cur_freq_bank >= 0 && doc_.convgrid(s.cur_freq_bank))
        return doc_.convgrid(s.cur_freq_bank);
    if (s.cur_tg_bank >= 0 && doc_.trunkgrid(s.cur_tg_bank)) return doc_.trunkgrid(s.cur_tg_bank);
    if (cur_lim_bank >= 0 && s.lgrid_on) return &doc_.limgrid;
    if (cur_tv_bank >= 0) return &doc_.tvgrid;
    return &doc_.samegrid;
}

void GridEditFront::back_to_grid(Grid* grid) {
    edit_.edit_closed = 1;
    // A null grid matches no entry, so the call then only marks the edit closed.
    Attached* a = attached_grid(grid);
    if (!a) return;
    show_cursor(grid);
    if (a->view->isVisible()) a->view->setFocus(); // a page not shown takes no keys
}

void GridEditFront::write_target(const QString& text) {
    if (target_.grid) target_.grid->set_text(target_.row, target_.col, text);
}

void GridEditFront::list_pick(QComboBox* combo) {
    if (combo->isVisible() && combo->currentIndex() >= 0) write_target(combo->currentText());
    set_data_modified(1);
}

void GridEditFront::option_value(const QString& text) {
    Grid* g = engine_state().cur_grid;
    if (!g) return;
    const QString before = g->cell_text();
    g->set_fill_style(Grid::FillStyle::Repeat);
    g->set_cell_text(text);
    g->set_fill_style(Grid::FillStyle::Single);
    // Only the current cell's text is compared, but Repeat can change other selected rows too, so
    // a selection of several rows counts as modified even when that text stays the same.
    if (before != text || g->sel_top() != g->sel_bottom()) mark_modified();
}

// ---- editor keys -------------------------------------------------------------------------

bool GridEditFront::text_box_key(QKeyEvent* e) {
    Grid* g = target_.grid;
    if (!g) return false;
    if (e->key() == Qt::Key_Escape) {
        // The order matters. Closing without a commit lets hide_editboxes find the box hidden and
        // write nothing, the cell that followed the typing gets its old text back, and the
        // modified flag is restored after those writes.
        close_text_box(false);
        editors_.txt_conv->setText(edit_.cell_copy);
        write_target(edit_.cell_copy);
        hide_editboxes();
        set_data_modified(edit_.modified_on_entry);
        back_to_grid(g);
        return true;
    }
    using Move = void (*)(Grid&);
    // The move is only chosen here and runs after the box is committed and hidden, so the text
    // reaches the edited cell before the cursor leaves it.
    Move move = nullptr;
    if (is_tab(e))
        move = is_back(e) ? [](Grid& x) { step_prev_cell(x); } : [](Grid& x) { step_next_cell(x); };
    else if (e->key() == Qt::Key_Up)
        move = [](Grid& x) { g_cell_up(&x); };
    else if (e->key() == Qt::Key_Down)
        move = [](Grid& x) { incr_celld(&x); };
    else if (is_enter(e))
        move = [](Grid& x) {
            // g_cell_enter takes no argument, so the grid it should work on is set as cur_grid
            // first.
            engine_state().cur_grid = &x;
            g_cell_enter();
        };
    if (move) {
        close_text_box(true);
        hide_editboxes();
        move(*g);
        back_to_grid(g);
        return true;
    }
    const int ch = char_code(e);
    // Backspace, and keys without a character such as Left and Right, go on to the line edit
    // itself.
    if (ch == 0 || ch == vk::Backspace) return false;
    if (!engine_state().cur_grid) return true;
    if (!column_key_accepted(state().modelnumber, g_get_header(g), ch)) return true;
    // These three characters are swallowed even in a column that accepts them, except on model
    // 245.
    const bool quote_like = ch == '%' || ch == '&' || ch == '\'';
    return quote_like && state().modelnumber != kModelAllowsQuotes;
}

bool GridEditFront::list_key(QComboBox* combo, QKeyEvent* e) {
    const int ch = char_code(e);
    if (ch == vk::Tab || ch == vk::Enter || ch == vk::Escape) {
        Grid* g = target_.grid;
        const EditedGrid edited{[this](const QString& t) { write_target(t); }, [] {}};
        // If combo_keydown hides the list, the flag keeps the resulting FocusOut from writing the
        // tone text to the cell once more.
        closing_ = true;
        combo_keydown(combo, ch, edited, this, edit_);
        closing_ = false;
        if (ch == vk::Tab && g) is_back(e) ? step_prev_cell(*g) : step_next_cell(*g);
        back_to_grid(g);
        return true;
    }
    // The tone list completes typed characters through combo_typeahead and writes each result to
    // the cell; keys in the other list go on to QComboBox.
    if (combo == editors_.ctc && ch != 0) {
        combo_typeahead(combo, ch);
        if (combo->isVisible()) write_target(combo->currentText());
        return true;
    }
    return false;
}

bool GridEditFront::edit_text_key(QKeyEvent* e) {
    Grid* g = engine_state().cur_grid;
    const int ch = char_code(e);
    if (!g || ch == 0) return false;
    if (!column_key_accepted(state().modelnumber, g_get_header(g), ch)) return true;
    if (ch != vk::Enter) return false;
    // Repeat lets the commit fill the selection, unlike the text box, which commits with Single;
    // Single is set again afterwards.
    g->set_fill_style(Grid::FillStyle::Repeat);
    g_commit_cell(g, editors_.edit_text->text(), 0);
    g->set_fill_style(Grid::FillStyle::Single);
    editors_.edit_text->clear();
    return true;
}

bool GridEditFront::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    auto* key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (watched == editors_.txt_conv) {
        if (key) return text_box_key(key);
        // A popup, another window or a hide made by this class leaves the edit as it is; any other
        // loss of focus commits the text and ends it.
        if (type == QEvent::FocusOut && !closing_ && !passing_focus_loss(event)) {
            close_text_box(true);
            edit_.edit_closed = 1;
        }
        return false;
    }
    if (watched == editors_.cmb_conv || watched == editors_.ctc) {
        auto* combo = static_cast<QComboBox*>(watched);
        if (key) return list_key(combo, key);
        if (type == QEvent::FocusOut && !closing_ && !passing_focus_loss(event) &&
            combo->isVisible()) {
            // The tone list can be typed into, so its text may not have come through activated and
            // is written on leaving; the value list has written its pick already.
            if (combo == editors_.ctc) write_target(combo->currentText());
            edit_.edit_closed = 1;
            hide_editboxes();
        }
        return false;
    }
    if (watched == editors_.edit_text) return key && edit_text_key(key);

    Attached* a = attached(watched);
    if (!a) return false;
    if (watched == a->view) {
        if (type == QEvent::FocusIn) {
            grid_gotfocus(*a);
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
                show_cursor_on_screen(*a);
        }
        if (key) return grid_key(*a, key);
        return false;
    }
    // Only viewport events get this far. Returning true keeps them from the view, so a
    // double-click or right press does not also run the view's own mouse handling.
    switch (type) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
        activate_cell(a->grid);
        return true;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton) return false;
        if (popup_) popup_->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseMove: {
        Grid* g = a->grid;
        // The option bar shows only while the selection stays within one column, since
        // option_value gives the selected cells the same text.
        editors_.option_bar->setVisible(g->sel_left() == g->sel_right());
        return false;
    }
    case QEvent::Wheel:
        return grid_wheel(*a, static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

} // namespace qurel::mainwin
