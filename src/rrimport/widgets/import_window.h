// The import window: log-in, the country and state choice, the option tabs laid out for the
// scanner model, the status line, and the "Settings" and "File" menus. One shared window,
// opened by show_rr_import.
#pragma once

#include "core/namespaces.h"
#include "core/program_state.h"
#include "core/settings/writes.h"
#include "core/twips.h"
#include "rrimport/import_browser.h"
#include "rrimport/import_command.h"
#include "rrimport/import_handlers.h"
#include "rrimport/import_input.h"
#include "rrimport/import_layout.h"
#include "rrimport/import_session.h"
#include "rrimport/import_settings.h"
#include "rrimport/widgets/exchange_way_out.h"
#include "webservice/credentials.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <optional>

class QBoxLayout;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QProgressBar;
class QTabWidget;
class QTreeView;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class BankNameFrame;
class ConvPanelView;
class TrunkPanelView;

// Opens the shared import window for the document, modeless, or brings it forward.
QWidget* show_rr_import(QWidget* parent, Document& doc);
// The open import window, or nullptr.
class ImportWindow* rr_import_window();

class ImportWindow : public QWidget {
    Q_OBJECT
public:
    ImportWindow(Document& doc, QWidget* parent = nullptr);
    ~ImportWindow() override;

    ImportSession& session() { return session_; }
    ImportBrowser& browser() { return browser_; }
    const ImportLayout& layout_of_model() const { return layout_; }
    ImportSettings& values() { return settings_; }
    QTabWidget* tabs() const { return tabs_; }
    // What an Import hands the builders: the browser's lists and the window's boxes.
    ImportInput import_input() const;

    // Empties the browser pane.
    void ResetControls();
    // Starts the connection again from the stored account (after a new endpoint).
    void Reload_DBase();
    // The first channel of the chosen list ("List n": 30 n).
    int list_offset = 0;
    // The ticked scan lists as "-1-3-20" ("-1" until a scan-list box changes).
    QString scan_list_text = QStringLiteral("-1");
    // The user's documents folder, for the import command.
    QString documents_folder;

    // Opens the endpoint dialog modally.
    void show_endpoint_dialog();
    // Hands a drag of the window's body to the window manager (tests watch it).
    std::function<void(QWindow&)> start_system_move = [](QWindow& w) { w.startSystemMove(); };
    // The window has loaded and is not closing.
    bool IsLoaded() const { return is_loaded_; }
    // Kept for the families' windows; nothing here reads it.
    qint16 IsGrpLoaded = 0;
    // The quick keys in use ("" or "0": free), read by "Find Free Qkey".
    std::array<QString, kQuickKeys + 1> qkey_table{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build();
    void apply_layout();
    void show_session();
    void collect_settings();
    QRect geometry_twips() const;
    void show_filters();
    void apply_filter(bool service_tags);
    // The two filter pages (filter_pages.cpp), and the buttons below their boxes.
    void build_service_tag_page(QWidget* page);
    void build_talkgroup_filter_page(QWidget* page);
    QHBoxLayout* filter_buttons(QWidget* page, bool service_tags);
    void build_browser_row(QBoxLayout* main);
    QWidget* build_data_page(QWidget* parent);
    QWidget* build_tree_buttons(QWidget* parent, bool upper);
    void add_list_page(QTabWidget* tabs, ImportTab tab);
    void show_browser();
    void prepare_folders();
    QCheckBox* setting_box(QWidget* page, const QString& caption, const QString& name);
    void add_scan_list_page(QWidget* page);
    void add_alert_page(QWidget* page);
    QWidget* build_untagged_frame();
    void show_scan_lists();
    void open_page(const QUrl& url);
    void open_county_page(PageForm form);
    void open_system_page(PageForm form);
    bool caption_event(QObject* watched, QEvent* event);
    void delete_wsdl_file();
    // The Import button: the browser's lists and the window's boxes to the builders.
    void import_clicked();
    void boxes_into(ImportInput& in) const;
    void boxes_from(const ImportInput& in);
    // Fills "Import In Bank:" with entries, current the chosen one (-1: none).
    void fill_bank_list(const QStringList& entries, int current);

    Document& doc_;
    ImportSession session_{this}; // a child, so that its calls count as the window's
    ImportLayout layout_;
    ImportSettings settings_;
    ImportBrowser browser_{session_, settings_};
    SettingsWrites settings_writes_{[this] {
        collect_settings();
        put_import_settings(settings_, state().modelnumber);
    }};
    LoginStart login_start_; // the log-in boxes as the window started
    bool is_loaded_ = false;
    bool closed_ = false;
    // Where the left button went down on the window's body, until it moves the window.
    std::optional<QPoint> drag_from_;

    QTabWidget* tabs_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLineEdit* zip_ = nullptr;
    QPushButton* connect_ = nullptr;
    QLabel* expiry_ = nullptr;
    QComboBox* country_ = nullptr;
    QComboBox* state_ = nullptr;
    QWidget* view_options_ = nullptr;
    QList<QRadioButton*> type_opt_;
    QLabel* status_ = nullptr;
    QLabel* busy_marker_ = nullptr;
    QList<QLabel*> filter_labels_; // the six talkgroup kinds, then the service tags
    BankNameFrame* frame5_ = nullptr;
    QLineEdit* start_box_ = nullptr;
    QPushButton* import_ = nullptr;
    QComboBox* bank_list_ = nullptr;
    QComboBox* quick_keys_ = nullptr;
    QWidget* bank_row_ = nullptr;
    QWidget* quick_key_row_ = nullptr;
    QComboBox* county_ = nullptr;
    QComboBox* system_ = nullptr;
    QLabel* system_caption_ = nullptr;
    QLabel* tick_count_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTreeView* tv1_view_ = nullptr;
    QTreeView* tv2_view_ = nullptr;
    QList<QPushButton*> tv2_buttons_;
    QPushButton* cancel_ = nullptr;
    ExchangeWayOut way_out_;
    TrunkPanelView* panel_ = nullptr;
    ConvPanelView* conv_panel_ = nullptr;
    std::array<QLabel*, 3> county_labels_{};
    std::array<QLabel*, 3> zip_labels_{};
    QList<QLabel*> svc_labels_, type_labels_;
    QLabel* svc_total_ = nullptr;
    QLabel* scan_list_label_ = nullptr;
    QCheckBox* debug_box_ = nullptr;
    QWidget* untagged_frame_ = nullptr;
    std::array<QComboBox*, 2> untagged_lists_{}; // "Conv.:", "Talkgroup"
    QWidget* channel_row_ = nullptr;
    QPushButton* find_free_qkey_ = nullptr;
    std::array<QLabel*, 7> captions_{}; // Label1: user, password, county, system by index
};

} // namespace qurel::rrimport
