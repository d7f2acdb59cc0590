// The program's main window: start-up, the per-bank channel grids in a table view, the
// menus of the model, the browser pane and splitter, the save question at close and the
// sub-model switch. It shows the document; it does not own the data.
#pragma once

#include "core/work_folders.h"
#include "document/document.h"
#include "document/editor_form.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class GridTableModel;
class GridView;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTimer;
class CommandBar;
class UpdateChecker;

class MainWindow : public QMainWindow, public EditorForm {
    Q_OBJECT
public:
    explicit MainWindow(Document& doc = document(), QWidget* parent = nullptr);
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

    // Setup > Scanner Model: asks first; Cancel, or a Yes whose save did not happen,
    // changes nothing.
    void mnu_setup_mod(int index);

    // The shutdown up to closing: false when the window must stay open.
    bool query_unload();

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
    // The progress label right of the command buttons.
    QLabel* label5() const;
    QAction* scanner_model_action(int index) const;
    const WorkFolders& folders() const { return folders_; }
    GridView* channel_view() const { return channel_view_; }
    QTabBar* bank_tabs() const { return bank_tabs_; }
    QSplitter* splitter() const { return splitter_; }
    QLabel* status_panel(int n) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build_widgets();
    void build_menus();
    void apply_menu_configuration();
    void connect_commands();
    void step_settings_lists();
    void wijd_opslaan();
    bool save_to(const QString& path);
    void on_splitter_moved(int pos);
    QString ask_file(bool save);
    bool save_question(const QString& text);
    void clear_document();
    void show_document(const QString& path);

    Document& doc_;
    WorkFolders folders_;
    GridTableModel* channel_model_ = nullptr;
    GridTableModel* fips_model_ = nullptr;
    GridView* channel_view_ = nullptr;
    GridView* fips_view_ = nullptr;
    QTabBar* bank_tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* browser_ = nullptr;
    QList<QComboBox*> settings_lists_;
    QList<QLabel*> status_panels_;
    QHash<QString, QAction*> actions_;
    QActionGroup* scanner_models_ = nullptr;
    QTimer* timer_rr_ = nullptr;     // Timer1
    QTimer* timer_update_ = nullptr; // Timer2
    QTimer* timer_load_ = nullptr;   // Timer5
    UpdateChecker* update_checker_ = nullptr;
    CommandBar* command_bar_ = nullptr;
    int browser_pos_ = 3200;
    bool closing_ = false;
    bool new_cancelled_ = false;
};
