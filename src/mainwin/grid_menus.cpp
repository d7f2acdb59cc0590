/*
 * Carries out clicks in the grid menus. edit_click, options_click and popup_click pack the click
 * into a Run and hand its caption to dispatch, which looks it up in a static table of captions and
 * actions; the remaining handlers choose by item index or by a few fixed captions. Actions reach a
 * grid through Run::grid, or through the host's document with the bank and page numbers held in
 * state(). Choices meant for a dialog are written to tool_modes() before the host is asked to show
 * it, and that order has to stay.
 */
#include "mainwin/grid_menus.h"

#include "core/program_state.h"
#include "core/services.h"
#include "core/tool_modes.h"
#include "document/document.h"
#include "grid/busy_pointer.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_clipboard.h"
#include "grid/grid_copy.h"
#include "grid/grid_fill.h"
#include "grid/grid_presentation.h"
#include "grid/lockout_tools.h"
#include "grid/row_commands.h"
#include "grid/text_tools.h"
#include "mainwin/menu_host.h"
#include "model/model_state.h"

#include <functional>
#include <vector>

namespace qurel::mainwin {

// Lives on the stack of the handler that took the click and holds references, so an action must
// not keep it beyond its own call.
struct GridMenus::Run {
    GridMenus& menus;
    MenuHost& host;
    // The host's get_wobject() at the time of the click, but null in duplicates_click, whose
    // single step works through the host alone.
    Grid* grid;
    int index;
    bool refresh_names = true; // Edit: apply the bank names afterwards
};

namespace {

using Action = std::function<void(GridMenus::Run&)>;

// Several captions may share one action. They are compared whole and with case, so a caption
// changed in the menu's layout has to be changed here too; "Shift Up" and "Shift Up   CTRL-U" are
// separate entries for that reason.
struct Command {
    std::vector<const char*> captions;
    Action action;
};

// Runs the first command naming the caption; false when none does.
bool dispatch(const std::vector<Command>& table, const QString& caption, GridMenus::Run& run) {
    // The tables are searched from the top and the first match ends the search, so a caption
    // repeated further down would not be reached.
    for (const Command& c : table)
        for (const char* name : c.captions)
            if (caption == QLatin1String(name)) {
                c.action(run);
                // True means that the caption is known, not that anything was done: an entry with
                // an empty action also ends here and so keeps the caller's message away.
                return true;
            }
    return false;
}

// Wraps a plain grid function as an action. The grid is read from the Run at each click, which
// lets one static table serve whatever grid is current.
Action on_grid(void (*fn)(Grid*)) {
    return [fn](GridMenus::Run& r) { fn(r.grid); };
}

// g_select_rows comes first because fn works on the selection it finds: the cut, copy and paste
// functions of the cell commands thereby serve the line commands as well.
Action whole_rows(void (*fn)(Grid*)) {
    return [fn](GridMenus::Run& r) {
        g_select_rows(r.grid);
        fn(r.grid);
    };
}

// A paste that left rows or cells out says how many.
void paste_zero(Grid* grid) {
    const PasteReport report = g_paste_clipboard(grid, 0);
    if (report.complete()) return;
    // Each count above zero adds one line: 2 rows left out, 0 cells left out and 1 cell refused
    // give a message of two lines, parted by a carriage return.
    QStringList lines;
    if (report.rows_left_out > 0)
        lines << QStringLiteral("%1 copied row(s) did not fit into the grid and were left out.")
                     .arg(report.rows_left_out);
    if (report.cells_left_out > 0)
        lines << QStringLiteral("%1 copied cell(s) lay past the last column pasted and were left "
                                "out.")
                     .arg(report.cells_left_out);
    if (report.cells_refused > 0)
        lines << QStringLiteral("%1 cell(s) kept their text: the column does not take what was "
                                "pasted there.")
                     .arg(report.cells_refused);
    prompter().message(lines.join(u'\r'));
}

// Striping comes after the insertion, so that it works on the rows in their new places.
void insert_and_stripe(GridMenus::Run& r) {
    g_insert_lines(r.grid);
    g_stripe_rows(r.grid, 0);
}

// Bank numbers start at 0, so a negative number means that no such page is on view; testing for
// non-zero instead would lose the first bank.
bool channel_page() { return state().cur_freq_bank >= 0; }
bool talkgroup_page() { return state().cur_tg_bank >= 0; }

// The paste's result is dropped here, so the log line is written even when nothing was pasted.
void log_paste(GridMenus::Run& r) {
    r.menus.paste_frequencies_now();
    r.host.log_action(QStringLiteral("freq pasted ") + state().page_code);
}

// The mode is stored in paste_caption before the paste reads it, and it stays there for later
// pastes, also when this click pastes nothing because no channel page is on view. Only the pointer
// is captured, so mode must outlive the static table, as a constant does.
Action paste_in_mode(const char* mode) {
    return [mode](GridMenus::Run& r) {
        r.menus.paste_caption = QString::fromLatin1(mode);
        if (channel_page()) log_paste(r);
    };
}

// "Fill Series" works only in the listed columns of the grid given.
void fill_series_in(Grid* grid, const std::vector<const char*>& allowed) {
    // The allowed names pass through resolve_caption before the comparison, so that an entry such
    // as kAlphaCaptionRef can stand in the list beside plain captions. Without a match the grid is
    // left as it is and the user gets the message.
    const QString caption = g_get_header(grid);
    for (const char* a : allowed)
        if (caption == resolve_caption(a)) {
            g_fill_series(grid);
            return;
        }
    prompter().message(QStringLiteral("Fill series only works in Alpha Tag Columns"));
}

// Takes the grids from the document by bank number and not from Run::grid, unlike the Edit menu's
// entry with the same captions.
void copy_to_tag(GridMenus::Run& r) {
    Document& doc = r.host.doc();
    if (channel_page()) g_copy_alpha(doc.convgrid(state().cur_freq_bank));
    if (talkgroup_page()) g_copy_alpha(doc.trunkgrid(state().cur_tg_bank));
}

void clear_current_grid(GridMenus::Run& r) {
    const auto answer = prompter().ask(
        QStringLiteral("All data in current grid will be lost, Continue?"),
        QStringLiteral("Data Loss Warning"), Prompter::Buttons::YesNo, Prompter::Icon::Critical);
    if (answer == Prompter::Answer::No) {
        // Nothing has changed after a No, so edit_click is told to leave out apply_bnames.
        // popup_click does not read this flag.
        r.refresh_names = false;
        return;
    }
    g_clear_grid(r.grid);
}

Action show_find() {
    return [](GridMenus::Run& r) { r.host.show_find_dialog(); };
}

// The mode is stored first, so that it is in place when the host opens the dialog again. Both the
// lockout entry of Options and duplicates_click come through here.
void reopen_find(GridMenus::Run& r, qint16 mode) {
    tool_modes().find_mode = mode;
    r.host.reopen_enhanced_find();
}

// The table is built at the first call and kept until the program ends, so its actions may hold
// nothing that belongs to a single click; all of that comes in through the Run.
const std::vector<Command>& edit_commands() {
    static const std::vector<Command> table = {
        {{"Find", "Replace"}, show_find()},
        {{"Cut"},
         [](GridMenus::Run& r) {
             // The log line is written before the cut. The pop-up's "Cut" does the same work
             // without logging.
             r.host.log_action(QStringLiteral("cut ") + state().page_code);
             g_cut_selection(r.grid);
         }},
        {{"Copy"}, on_grid(g_copy_selection)},
        {{"Paste"}, on_grid(paste_zero)},
        {{"Paste Multi Banks"}, paste_in_mode(kPasteMulti)},
        {{"Paste Frequencies"}, paste_in_mode(kPasteSingle)},
        {{"Delete"}, on_grid(g_delete_cells)},
        {{"Cut Line"}, whole_rows(g_cut_selection)},
        {{"Copy Line"}, whole_rows(g_copy_selection)},
        {{"Paste Line"}, whole_rows(paste_zero)},
        {{"Select All"}, on_grid(g_select_all)},
        {{"Shift Up", "Shift Up   CTRL-U"}, on_grid(g_shift_up)},
        {{"Shift Down", "Shift Down   CTRL-D"}, on_grid(g_shift_down)},
        {{"Copy Frequency to Alpha Tag", "Copy Talkgroup to Alpha Tag",
          "Copy ID/Freq to Alpha Tag"},
         on_grid(g_copy_alpha)},
        {{"Clear Current Grid"}, clear_current_grid},
    };
    return table;
}

// Captions that only head a submenu have empty actions: they must be listed all the same, or
// options_click would report them as not linked.
const std::vector<Command>& options_commands() {
    static const std::vector<Command> table = {
        {{"Unlock All Channels"}, on_grid(g_unlock_all)},
        {{"Clear Selected Line(s)"}, on_grid(g_clear_lines)},
        {{"Insert Empty Line"}, insert_and_stripe},
        {{"Remove Line"}, [](GridMenus::Run& r) { g_remove_line(r.grid, &r.host.doc().tempgrid); }},
        {{"Remove Empty Line(s)"},
         [](GridMenus::Run& r) {
             // The local object lasts until the action returns and so spans the whole of the work.
             BusyPointer busy;
             g_r_elines(r.grid, &r.host.doc().tempgrid, 0, 0);
         }},
        {{"Find LockOut Channels", "Review LockOut Channels"},
         [](GridMenus::Run& r) { reopen_find(r, 8); }},
        {{"Clear LockOut", "Clear LockOut Channels"},
         [](GridMenus::Run& r) {
             BusyPointer busy;
             g_clear_lockout_rows(r.grid);
         }},
        {{"Fill Down"}, on_grid(g_fill_down)},
        {{"Fill Series"},
         [](GridMenus::Run&) {
             // Works on the engine's cur_grid, while the pop-up's "Fill Series" takes Run::grid
             // and accepts two more columns.
             fill_series_in(engine_state().cur_grid,
                            {kAlphaCaptionRef, "Bank Channel", "Talkgroup", "Car#"});
         }},
        {{"Find Duplicates", "Remove Duplicates", "Justify Alpha Tags", "Alpha Tags"},
         [](GridMenus::Run&) {}},
        {{"Cleanup Grid"}, on_grid(g_cleanup_grid)},
        {{"Easy Fill Channels"}, [](GridMenus::Run& r) { r.host.show_easy_fill(); }},
        {{"Check Bank/Channels"}, [](GridMenus::Run&) {}}, // the check has no effect here
    };
    return table;
}

Action convert_selection(int mode) {
    return [mode](GridMenus::Run& r) { g_convert_selection(r.grid, mode); };
}

// The EDACS talkgroup conversions of the pop-up act on the current page's talkgroup grid.
Action edacs_conversion(void (*fn)(Grid*)) {
    // Does nothing unless the model has trunking, the page has a panel and that panel is of the
    // EDACS type. With three panels, pages 0 to 2 pass the range test and page 3 stops there,
    // before it can be used as an index.
    return [fn](GridMenus::Run& r) {
        Document& doc = r.host.doc();
        const int page = state().current_page;
        constexpr int kEdacsType = 2;
        if (state().trunk_capable == 0 || page < 0 || page >= int(doc.trunk_panels.size())) return;
        if (doc.trunk_panels[size_t(page)].cmb_type == kEdacsType) fn(doc.trunkgrid(page));
    };
}

// Shares many captions with the Edit table, but not always the action, so a change to one table
// does not carry over to the other.
const std::vector<Command>& popup_commands() {
    static const std::vector<Command> table = {
        {{"Convert Decimal"}, edacs_conversion(g_convert_decimal)},
        {{"Convert AFS"}, edacs_conversion(g_convert_afs)},
        {{"Move To", "Copy To"}, [](GridMenus::Run&) {}},
        {{"Edit  (F2)"},
         [](GridMenus::Run& r) {
             if (channel_page() || talkgroup_page()) r.host.activate_cell(r.grid);
         }},
        {{"Lower Case"}, convert_selection(ConvertLower)},
        {{"Upper Case"}, convert_selection(ConvertUpper)},
        {{"Special Case (Sample Text)", "Proper Case"}, convert_selection(ConvertProper)},
        {{"Mixed Case"}, convert_selection(ConvertMixed)},
        {{"Remove Double Space(s)"}, convert_selection(ConvertBlankRuns)},
        {{"Insert Line"}, insert_and_stripe},
        {{"Fill Down"}, on_grid(g_fill_down)},
        {{"Fill Series"},
         [](GridMenus::Run& r) {
             fill_series_in(r.grid, {kAlphaCaptionRef, "Bank Channel", "Talkgroup", "Car#", "NXDN",
                                     "DMR Color"});
         }},
        {{"Cut"}, on_grid(g_cut_selection)},
        {{"Copy"}, on_grid(g_copy_selection)},
        {{"Paste"}, on_grid(paste_zero)},
        {{"Paste Frequencies"},
         [](GridMenus::Run& r) {
             // Leaves paste_caption as it is: the paste runs in the mode last chosen in the Edit
             // menu, or with the design caption when none was.
             if (channel_page()) log_paste(r);
         }},
        {{"Delete"}, on_grid(g_delete_cells)},
        {{"Cut Line"}, whole_rows(g_cut_selection)},
        {{"Copy Line"}, whole_rows(g_copy_selection)},
        {{"Paste Line"}, whole_rows(paste_zero)},
        {{"Select All"}, on_grid(g_select_all)},
        {{"Find", "Replace"}, show_find()},
        {{"Shift Up"}, on_grid(g_shift_up)},
        {{"Shift Down"}, on_grid(g_shift_down)},
        {{"Copy Frequency to Alpha Tag", "Copy Talkgroup to Alpha Tag",
          "Copy ID/Freq to Alpha Tag"},
         copy_to_tag},
        {{"Clear Current Grid"}, clear_current_grid},
        {{"Split Comments"},
         [](GridMenus::Run& r) { g_split_comments(r.grid, QStringLiteral(",")); }},
    };
    return table;
}

// find_mode of the duplicate submenus by item index: channel page, talkgroup page, and
// the ICOM-style models; 0 for the separator.
struct DuplicateMode {
    // A zero in channels marks a row without a command; duplicates_click tests that field alone.
    qint16 channels, talkgroups, special;
};
// The rows follow the order of the submenu's items. Index 1 gives mode 5 on a channel page, 6 on a
// talkgroup page and 16 on a special model.
constexpr DuplicateMode kDuplicateModes[] = {
    {1, 2, 15}, {5, 6, 16}, {0, 0, 0}, {3, 3, 17}, {7, 7, 18}};

bool special_find_model() {
    for (qint16 m : {1005, 1006, 1020, 1030, 1500})
        if (state().modelnumber == m) return true;
    return false;
}

constexpr int kAlignCenter = 0; // item index of "Center"; "Left" trims

// Any index other than 0 trims, so a further item in that submenu would act as "Left" until it is
// given a case here.
int align_mode(int index) { return index == kAlignCenter ? AlignCenter : AlignTrim; }

} // namespace

// Off a channel page the paste runs with a null grid. The menu actions test the page before they
// call this, so that case comes from other callers.
FreqPasteResult GridMenus::paste_frequencies_now() {
    Grid* grid = channel_page() ? host_.doc().convgrid(state().cur_freq_bank) : nullptr;
    FreqPasteResult result = paste_frequencies(grid, paste_caption);
    pasted_count = int(result.entries.size());
    return result;
}

void GridMenus::edit_click(int index, const QString& caption) {
    host_.set_item_index(index);
    // Handled ahead of the table, as it needs no grid and does its own refreshing. The validation
    // and the mode come before the manager is shown, and the trunks and bank names are applied
    // once that call has returned.
    if (caption == QLatin1String("Copy/Move/Swap Banks")) {
        host_.run_valideer();
        tool_modes().bankedit_mode = QStringLiteral("Memory Manager1");
        host_.show_memory_manager();
        host_.apply_trunks();
        host_.apply_bnames();
        host_.leeg_status();
        return;
    }
    Run run{*this, host_, host_.get_wobject(), index};
    if (!dispatch(edit_commands(), caption, run))
        prompter().message(QStringLiteral("not defined") + QString::number(index));
    // Also runs after plain commands such as "Copy" and after an unknown caption; only a refused
    // "Clear Current Grid" leaves it out.
    if (run.refresh_names) host_.apply_bnames();
}

void GridMenus::options_click(int index, const QString& caption) {
    host_.set_item_index(index);
    Run run{*this, host_, host_.get_wobject(), index};
    if (!dispatch(options_commands(), caption, run))
        prompter().message(QStringLiteral("menu item not linked ") + caption);
}

void GridMenus::duplicates_click(int index) {
    if (index < 0 || index >= int(std::size(kDuplicateModes))) return;
    const DuplicateMode& m = kDuplicateModes[index];
    if (m.channels == 0) return;
    Run run{*this, host_, nullptr, index};
    // A special model decides first, whatever page is on view; only the other models are told
    // apart by page.
    reopen_find(run, special_find_model() ? m.special
                     : talkgroup_page()   ? m.talkgroups
                                          : m.channels);
}

// Only the third item acts. It stores justify_mode 0, where "Advanced >" in alpha_tags_click
// stores 1 for the same dialog.
void GridMenus::justify_click(int index) {
    constexpr int kAdvanced = 2;
    if (index != kAdvanced) return;
    tool_modes().justify_mode = 0;
    host_.show_justify();
}

void GridMenus::align_current_click(int index) {
    g_align_text(host_.get_wobject(), model_state().alpha_caption, align_mode(index));
}

void GridMenus::align_all_click(int index) {
    Document& doc = host_.doc();
    const int last_bank = doc.bank_grid_count() - 1;
    for (int b = 0; b < last_bank; ++b) {
        if (channel_page())
            g_align_text(doc.convgrid(b), model_state().alpha_caption, align_mode(index));
        if (talkgroup_page())
            g_align_text(doc.trunkgrid(b), model_state().alpha_caption, align_mode(index));
    }
}

void GridMenus::alpha_tags_click(const QString& caption) {
    if (caption == QLatin1String("Advanced >")) {
        tool_modes().justify_mode = 1;
        host_.show_justify();
        return;
    }
    // Any other caption gives -1 and returns before a grid is touched.
    const int mode = caption == QLatin1String("All Upper Case")   ? ConvertUpper
                     : caption == QLatin1String("All Lower Case") ? ConvertLower
                                                                  : -1;
    if (mode < 0) return;
    Document& doc = host_.doc();
    for (int b = 0; b < doc.bank_grid_count(); ++b) {
        // Both kinds of grid are converted, whatever page is on view. A bank may lack either one,
        // and trunkgrid is asked only for models with trunking.
        if (Grid* g = doc.convgrid(b)) {
            g_convert_alpha(g, mode);
            g->set_redraw(true);
        }
        if (Grid* t = state().trunk_capable ? doc.trunkgrid(b) : nullptr) {
            g_convert_alpha(t, mode);
            t->set_redraw(true);
        }
    }
}

// Unlike edit_click, this neither reports the index to the host nor applies the bank names
// afterwards.
void GridMenus::popup_click(int index, const QString& caption) {
    Run run{*this, host_, host_.get_wobject(), index};
    if (!dispatch(popup_commands(), caption, run))
        prompter().message(QStringLiteral("not defined") + QString::number(index));
}

} // namespace qurel::mainwin
