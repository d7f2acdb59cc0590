// The Enhanced Find window: runs the search that find_mode names shortly after it shows,
// lists the hits with check boxes, and deletes, unlocks, selects or copies them.
#pragma once

#include "core/namespaces.h"
#include "grid/busy_pointer.h"
#include "tools/find/hit_list.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class TreeDupSearch;
struct TreeSearchRequest;

// Delay between showing the window and starting its search.
inline constexpr int kSearchDelayMs = 200;
// Records a tree-record search works through between two turns of the event loop.
inline constexpr int kTreeSliceRecords = 2000;

class EnhancedFindWindow : public QWidget {
    Q_OBJECT
public:
    EnhancedFindWindow(Document& doc, qint16 mode, QWidget* parent = nullptr);
    ~EnhancedFindWindow() override;

    QTreeWidget* list_view() const { return view_; }
    QPushButton* button(const QString& caption) const;
    const HitList& hits() const { return hits_; }
    // Runs the search now (the timer's work); the second call does nothing. A tree-record
    // search goes on in slices from the event loop until it ends, "Done" is pressed or the
    // window closes.
    void run_search();
    bool tree_search_running() const { return tree_search_ != nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void delete_selected();
    void unlock_selected();
    void select_dups();
    void copy_to_clipboard();
    void report(const struct HitActionResult& result);
    void show_hits();
    void show_new_hits();
    void start_tree_search(const TreeSearchRequest& request);
    void tree_search_slice();
    void stop_tree_search();
    void item_changed(QTreeWidgetItem* item, int column);
    void use_lockout_layout();

    Document& doc_;
    qint16 mode_;
    HitList hits_;
    bool searched_ = false;
    bool find_abort_ = false;
    std::unique_ptr<TreeDupSearch> tree_search_;
    std::optional<BusyPointer> busy_;
    bool filling_ = false;
    QTreeWidget* view_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
    QList<QPushButton*> buttons_;
};

// Opens the window for the mode (the one open before it is closed first). The window is
// modeless, on top, and deletes itself when closed.
EnhancedFindWindow* reopen_enhanced_find_window(Document& doc, qint16 mode);

} // namespace qurel::tools
