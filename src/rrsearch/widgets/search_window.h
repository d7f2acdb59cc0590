// The frequency search window: the frequency, subtone and three state lists, the result list
// with its "View" and copy buttons, the hidden service-tag search, and the status line. One
// shared window, opened by show_rr_search.
#pragma once

#include "core/namespaces.h"
#include "core/settings/writes.h"
#include "rrimport/widgets/exchange_way_out.h"
#include "rrsearch/freq_search.h"
#include "rrsearch/search_session.h"
#include "rrsearch/search_settings.h"

#include <QStandardItemModel>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrsearch {

// Opens the shared search window, modeless, or brings it forward.
QWidget* show_rr_search(QWidget* parent, Document& doc);
// The open search window, or nullptr.
class SearchWindow* rr_search_window();
// Closes the search window when it is open (the program's shutdown).
void close_rr_search();
// The waits of windows opened from now on are multiplied by scale (tests make them short).
void set_rr_search_time_scale(double scale);

class SearchWindow : public QWidget {
    Q_OBJECT
public:
    explicit SearchWindow(Document& doc, QWidget* parent = nullptr);
    ~SearchWindow() override;

    SearchSession& session() { return session_; }
    QStandardItemModel& results() { return results_; }
    QStandardItemModel& tag_results() { return tag_results_; }
    // A column's width in twips (the id columns: 0).
    int column_twips(int column) const;

    // Fills the first state list with the states of the stored country.
    void get_country_data();
    // The frequency search and the service-tag search, as their buttons run them.
    void run_search();
    void run_tag_search();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void build_search_frame();
    void build_results_frame();
    void apply_column_widths();
    void restore_state_texts();
    std::array<StateChoice, 3> state_choices() const;
    int selected_row() const;
    void show_view_buttons();
    void view_clicked(int index);
    void show_session();
    // Runs a handler that calls the web service as one run (SearchRun): Esc, Cancel or a close
    // breaks its calls off, and the status says what they returned.
    template <class F> void calling_service(F&& handler);

    Document& doc_;
    SearchSession session_{this}; // a child, so that its calls count as the window's
    QStandardItemModel results_, tag_results_;
    ColumnWidths widths_{};
    bool applying_widths_ = false;
    // What the close stores, held once the window shows the stored choices and widths.
    SettingsWrites close_writes_{[this] {
        save_state_choices(state_choices());
        save_column_widths(widths_);
    }};
    bool searching_ = false;

    QGroupBox* frame1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QComboBox* subtones_ = nullptr;
    std::array<QComboBox*, 3> states_{};
    QComboBox* county_ = nullptr;
    std::array<QComboBox*, 2> tags_{};
    QTreeView* list2_ = nullptr;
    QTreeView* list1_ = nullptr;
    std::array<QPushButton*, 4> view_buttons_{};
    QLabel* status_ = nullptr;
    QPushButton* cancel_ = nullptr;
    ExchangeWayOut way_out_;
};

} // namespace qurel::rrsearch
