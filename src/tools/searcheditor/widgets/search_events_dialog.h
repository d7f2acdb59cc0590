// SearchEventsDialog, "Search Events:": ten search ranges of models 137 and 160 with their
// preset lists from "SRC.TXT"; "Ok" stores them into the search limits.
#pragma once

#include "core/namespaces.h"
#include "tools/searcheditor/search_events.h"

#include <QDialog>
#include <array>
#include <vector>

class QComboBox;
class QPushButton;

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

class FilterBox;

extern const QString kSearchEventsCaption;

class SearchEventsDialog : public QDialog {
    Q_OBJECT
public:
    // Reads "SRC.TXT" from src_path into the preset lists first.
    explicit SearchEventsDialog(Document& doc, const QString& src_path, QWidget* parent = nullptr);

    FilterBox* start_box(int row) const { return start_[size_t(row)]; }
    FilterBox* end_box(int row) const { return end_[size_t(row)]; }
    FilterBox* tag_box(int row) const { return tag_[size_t(row)]; }
    QComboBox* preset_list(int row) const { return preset_[size_t(row)]; }
    QPushButton* ok_button() const { return ok_; }
    QPushButton* cancel_button() const { return cancel_; }
    QPushButton* clear_button() const { return clear_; }

private:
    void build();
    EventRows rows() const;
    void show_rows(const EventRows& rows);
    void choose_preset(int row, int entry);
    void store();

    Document& doc_;
    std::vector<int> records_; // the src_table record of each preset entry
    std::array<FilterBox*, kEventRows> start_{};
    std::array<FilterBox*, kEventRows> end_{};
    std::array<FilterBox*, kEventRows> tag_{};
    std::array<QComboBox*, kEventRows> preset_{};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* clear_ = nullptr;
};

} // namespace qurel::tools
