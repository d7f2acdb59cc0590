// SearchEditorWindow, the search range editor "Search Range Editor (for US models only):":
// the service channel tables, the searches' modes, options and groups, the Custom range and
// seven lock-out lists of models 100, 300 and 96. "Ok" stores them into the document.
#pragma once

#include "core/namespaces.h"
#include "tools/searcheditor/editor_look.h"
#include "tools/searcheditor/editor_state.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class FilterBox;
class FlagGrid;
class LockoutBlock;

extern const QString kSearchEditorCaption;

class SearchEditorWindow : public QDialog {
    Q_OBJECT
public:
    explicit SearchEditorWindow(Document& doc, QWidget* parent = nullptr);

    // What the controls hold now.
    SearchEditorState editor_state() const;

    QTabWidget* tabs() const { return tabs_; }
    FlagGrid* grid(ServiceTable t) const { return grids_[size_t(t)]; }
    QLabel* hint(ServiceTable t) const { return hints_[size_t(t)]; }
    LockoutBlock* lockout(int list) const { return lockouts_[size_t(list)]; }
    QComboBox* mode_box(int search) const { return modes_[size_t(search)]; }
    QCheckBox* option_box(int index) const { return options_[size_t(index)]; }
    // Group boxes (Check3) and "ATT" boxes (Check4) by index; nullptr where the window has none.
    QCheckBox* group_box(int index) const { return groups_[size_t(index)]; }
    QCheckBox* att_box(int index) const { return att_[size_t(index)]; }
    QGroupBox* settings_frame(int k) const { return frames_[size_t(k)]; }
    QGroupBox* sr4_groups_frame() const { return sr4_groups_; }
    QGroupBox* stalker_fire_frame() const { return stalker_fire_; }
    FilterBox* range_box(int k) const { return range_[size_t(k)]; }
    QLabel* note() const { return note_; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kFrames = 6;
    void build();
    void build_search_frame(int k);
    void build_stalker_frame();
    void add_group_boxes(QWidget* frame, const std::vector<int>& boxes, bool with_att);
    void apply_look(const EditorLook& look);
    void show_state(const SearchEditorState& st);
    void store();

    Document& doc_;
    qint16 model_;
    SearchEditorState loaded_; // what the window opened with
    QTabWidget* tabs_ = nullptr;
    std::array<FlagGrid*, kServiceTables> grids_{};
    std::array<QLabel*, kServiceTables> hints_{};
    std::array<QGroupBox*, kFrames> frames_{};
    std::array<LockoutBlock*, kEditorLockoutLists> lockouts_{};
    std::array<QComboBox*, kOptionSearches> modes_{};
    std::array<QLabel*, kOptionSearches> mode_labels_{};
    std::array<QCheckBox*, kOptionBoxes> options_{};
    std::array<QCheckBox*, kGroupBoxes> groups_{};
    std::array<QCheckBox*, kAttBoxes> att_{};
    std::array<FilterBox*, 3> range_{};
    std::array<QLabel*, 3> range_labels_{};
    QGroupBox* sr4_groups_ = nullptr;
    QGroupBox* stalker_fire_ = nullptr;
    QLabel* note_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace qurel::tools
