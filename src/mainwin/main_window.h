// The program's main window: start-up, the per-bank channel grids in a table view, the
// navigation tree and pages, the grid editing front, the menus of the model, the browser
// pane and splitter, the save question at close and the sub-model switch. It shows the
// document; it does not own the data.
#pragma once

#include "core/namespaces.h"
#include "core/work_folders.h"
#include "document/document.h"
#include "document/editor_form.h"
#include "mainwin/grid_edit_front.h"
#include "mainwin/grid_menus.h"
#include "mainwin/menu_host.h"
#include "mainwin/page_surface.h"
#include "mainwin/shell_settings.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QMenu;
class QTabBar;
class QTimer;
class QTreeWidget;

namespace qurel::grid {
class GridTableModel;
} // namespace qurel::grid

namespace qurel::mainwin {

class BankNameBox;
class GridView;
class Navigator;
class SetBar;
class SettingsPage100;
class CommandBar;
class IconToolbar;
class UpdateChecker;

class MainWindow : public QMainWindow,
                   public EditorForm,
                   public PageSurface,
                   public ShellHost,
                   public MenuHost {
    Q_OBJECT
public:
    explicit MainWindow(Document& doc = qurel::document::document(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The ten start-up steps in their order; a step that fails is noted and the next runs.
    // Returns the names of the steps that failed. Shows the window at its end.
    QStringList start_up();

    // The caption: the edition name, then " - " and the document name when one is open;
    // " *" marks unsaved changes.
    void update_caption();

    // EditorForm
    Document& doc() override { return doc_; }
    void hide_editboxes() override;
    void apply_bnames() override;
    void leeg_status() override;
    Grid* get_wobject() override;
    void valideer() override;
    void view_ververs() override;
    void laatzien(const QString& page) override;
    void set_scanner() override;
    void naar_eerste_tab() override;
    void update_status() override;
    void apply_trunks() override;

    // PageSurface (main_window_pages.cpp)
    void set_pane_visible(PagePane pane, bool visible) override;
    void set_bank_part_visible(BankPart part, int bank, bool visible) override;
    void set_limit_grid_visible(bool visible) override;
    void set_editor_strip_visible(int strip, bool visible) override;
    void move_cell_editors(PagePane pane) override;
    void move_align_buttons(int bank) override;

    // ShellHost (main_window_pages.cpp)
    void wijd_opslaan() override;
    void set_edit_menu_enabled(bool enabled) override;
    void set_wheel_timer(bool running) override;
    void focus_window() override;
    void open_rr_import() override;
    void open_rr_search() override;
    void open_search_editor() override;
    void open_search_events() override;
    bool edit_bank_names() override;
    void show_browser_pane(bool shown) override;

    // MenuHost (main_window_menus.cpp)
    void activate_cell(Grid* grid) override;
    ValidationResult run_valideer() override;
    void log_action(const QString& line) override;
    void set_item_index(int index) override;
    void show_find_dialog() override;
    void reopen_enhanced_find() override;
    void show_memory_manager() override;
    void show_easy_fill() override;
    void show_justify() override;

    // File commands (file_commands.cpp). The saves answer whether the document was written;
    // laad_file whether the whole file was read (the document is then that file).
    bool mnu_save();
    bool mnu_save_as();
    void mnu_new();
    void mnu_open();
    bool laad_file(const QString& path);
    // Set when the user cancels a save question of New or Open; callers clear it.
    bool new_cancelled() const { return new_cancelled_; }
    void clear_new_cancelled() { new_cancelled_ = false; }

    // File > New's save question without the clearing: false when the user cancelled or a
    // Yes did not save.
    bool confirm_discard();
    // The sub-model's check mark and the grid views follow state().sub_model.
    void follow_sub_model();

    // Setup > Scanner Model: asks first; Cancel, or a Yes whose save did not happen,
    // changes nothing.
    void mnu_setup_mod(int index);

    // The shutdown up to closing: false when the window must stay open.
    bool query_unload();
    // What the shutdown stores: the window's place and panes, and channel grid 0's widths.
    ShutdownValues shutdown_values() const;
    QList<int> channel_col_widths() const;

    // Shows bank i's channel grid (the column widths of the grid left go to the others).
    void show_bank(int bank);
    int shown_bank() const;

    // Geometry and panes (twips).
    void setup_windows();
    void uitlijn();
    void hide_browser();
    int browser_pos() const { return browser_pos_; }
    void setup_samegrid();
    // View > "Configuration": the settings page with its lists and the FIPS grid.
    void show_settings_page();

    QAction* action(const QString& key) const { return actions_.value(key); }
    // Tells the user that a window of a later release is not available yet.
    void not_available(const QString& what);
    UpdateChecker* update_checker() const { return update_checker_; }
    CommandBar* command_bar() const { return command_bar_; }
    IconToolbar* icon_toolbar() const { return icon_toolbar_; }
    // The progress label right of the command buttons.
    QLabel* label5() const;
    QAction* scanner_model_action(int index) const;
    const WorkFolders& folders() const { return folders_; }
    GridView* channel_view() const { return channel_view_; }
    QTabBar* bank_tabs() const { return bank_tabs_; }
    QSplitter* splitter() const { return splitter_; }
    QLabel* status_panel(int n) const;
    Navigator& nav() const { return *nav_; }
    GridEditFront& front() { return front_; }
    GridMenus& grid_menus() { return menus_; }
    QTreeWidget* tree() const { return tree_; }
    GridView* limit_view() const { return limit_view_; }
    SettingsPage100* settings_page() const { return settings_page_; }
    BankNameBox* bank_name_box() const { return name_box_; }
    SetBar* set_bar() const { return set_bar_; }
    QMenu* popup_menu() const { return popup_; }
    // The actions log ("cut FREQ" ...), newest last.
    const QStringList& action_log() const { return action_log_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_widgets();
    void build_menus();
    QWidget* build_channel_page();
    void build_navigation();
    void build_grid_menus();
    // The front follows a view whose model was given a grid.
    void attach_views();
    void adopt_menu(const QString& title, const QStringList& keys_gone);
    void apply_menu_configuration();
    void connect_commands();
    bool save_to(const QString& path);
    void on_splitter_moved(int pos);
    QString ask_file(bool save);
    bool save_question(const QString& text);
    void clear_document();
    void show_document(const QString& path);
    // The document's file name in the caption and the status bar, the page left as it is.
    void name_document(const QString& path);
    // The first window (no size stored): its frame inside the free area, or maximised.
    void place_first_window(const QRect& area, const QRect& wanted);

    Document& doc_;
    WorkFolders folders_;
    // What the shutdown stores, held at the end of start-up: the shutdown writes what changed.
    SettingsWrites shutdown_writes_{
        [this] { put_shutdown_settings(shutdown_values(), channel_col_widths()); }};
    GridTableModel* channel_model_ = nullptr;
    GridTableModel* fips_model_ = nullptr;
    GridView* channel_view_ = nullptr;
    GridView* fips_view_ = nullptr;
    GridTableModel* limit_model_ = nullptr;
    GridView* limit_view_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QWidget* channel_page_ = nullptr;
    QWidget* limit_page_ = nullptr;
    QWidget* later_page_ = nullptr;
    BankNameBox* name_box_ = nullptr;
    SetBar* set_bar_ = nullptr;
    SettingsPage100* settings_page_ = nullptr;
    QMenu* popup_ = nullptr;
    QHash<QString, QMenu*> menus_by_title_;
    std::unique_ptr<Navigator> nav_;
    GridEditFront front_;
    GridMenus menus_;
    QStringList action_log_;
    QTabBar* bank_tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* browser_ = nullptr;
    QHash<QString, QAction*> actions_;
    QActionGroup* scanner_models_ = nullptr;
    QTimer* timer_rr_ = nullptr;   // Timer1
    QTimer* timer_load_ = nullptr; // Timer5
    UpdateChecker* update_checker_ = nullptr;
    CommandBar* command_bar_ = nullptr;
    IconToolbar* icon_toolbar_ = nullptr;
    int browser_pos_ = 3200;
    bool closing_ = false;
    bool new_cancelled_ = false;
};

} // namespace qurel::mainwin
