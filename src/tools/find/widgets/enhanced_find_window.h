// The Enhanced Find window: runs the search that find_mode names shortly after it shows,
// lists the hits with check boxes, and deletes, unlocks, selects or copies them.
#pragma once

#include "tools/find/hit_list.h"

#include <QWidget>

class Document;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// Delay between showing the window and starting its search.
inline constexpr int kSearchDelayMs = 200;

class EnhancedFindWindow : public QWidget {
    Q_OBJECT
public:
    EnhancedFindWindow(Document& doc, qint16 mode, QWidget* parent = nullptr);

    QTreeWidget* list_view() const { return view_; }
    QPushButton* button(const QString& caption) const;
    const HitList& hits() const { return hits_; }
    // Runs the search now (the timer's work); the second call does nothing.
    void run_search();

private:
    void delete_selected();
    void unlock_selected();
    void select_dups();
    void copy_to_clipboard();
    void report(const struct HitActionResult& result);
    void show_hits();
    void item_changed(QTreeWidgetItem* item, int column);
    void use_lockout_layout();

    Document& doc_;
    qint16 mode_;
    HitList hits_;
    bool searched_ = false;
    bool filling_ = false;
    QTreeWidget* view_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTimer* timer_ = nullptr;
    QList<QPushButton*> buttons_;
};

// Opens the window for the mode (the one open before it is closed first). The window is
// modeless, on top, and deletes itself when closed.
EnhancedFindWindow* reopen_enhanced_find_window(Document& doc, qint16 mode);
