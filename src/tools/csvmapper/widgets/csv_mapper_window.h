// The CSV mapper window: the mapper grid in a table view with its in-cell editor and column
// sort, the menus and pop-up menu, "Add Column", the filter and clean-up panel, and the
// status panels; its position and size are kept in the settings.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "core/widgets/window_place.h"
#include "tools/csvmapper/mapper.h"

#include <QElapsedTimer>
#include <QMainWindow>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace qurel::grid {
class GridTableModel;
} // namespace qurel::grid

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

// The caption of the window.
extern const QString kCsvMapperCaption;

class CsvMapperWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit CsvMapperWindow(QWidget* parent = nullptr);
    ~CsvMapperWindow() override;

    CsvMapper& mapper() { return mapper_; }
    QTableView* view() const { return view_; }
    QLineEdit* editor() const { return editor_; }
    QMenu* popup_menu() const { return popup_; }
    QPushButton* add_column_button() const { return add_column_; }
    QPushButton* apply_button() const;

    // The text of status panel 1 to 6.
    QString status_panel(int panel) const;

    // The view follows the mapper grid again (after a change made from outside).
    void refresh();
    // What of its place was stored: there it opens where it was left, else centred on the main
    // window.
    StoredPlace stored_place() const { return stored_place_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Selection {
        int row = 1, col = 1, row_sel = 1, col_sel = 1;
    };

    void build_menus();
    void build_status_bar();
    void restore_geometry();
    void save_geometry();
    StoredPlace stored_place_;

    // Runs a command on the mapper, then lets the view follow.
    void run(const std::function<void()>& command);
    void apply_widths();
    void view_to_grid();
    void grid_to_view();
    void update_status();

    void open_editor();
    void commit_editor();
    void place_editor();
    void double_clicked(const QPoint& pos);

    CsvMapper mapper_;
    SettingsWrites geometry_writes_{[this] { save_geometry(); }};
    GridTableModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QMenu* popup_ = nullptr;
    QPushButton* add_column_ = nullptr;
    class MapperPanels* panels_ = nullptr;
    QList<QLabel*> panels_text_;

    int edit_row_ = -1, edit_col_ = -1; // the cell the editor writes to
    bool syncing_ = false;
    Selection before_press_; // the selection before the last single press
    QElapsedTimer last_press_;
};

// Opens the CSV mapper for the main window, modeless; a mapper already open is brought to
// the front. The mapper reads and changes nothing of the document: rows reach the bank grids
// by the clipboard.
CsvMapperWindow* show_csv_mapper(QWidget* parent, Document& document);

} // namespace qurel::tools
