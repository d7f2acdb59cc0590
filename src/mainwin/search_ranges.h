// SearchRangePanel: ten start and end boxes with their preset lists and the "Clear" button
// of the search-range page.
#pragma once

#include "core/namespaces.h"

#include <QWidget>
#include <array>

class QComboBox;
class QPushButton;

namespace qurel::mainwin {

class FilteredEdit;

class SearchRangePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRanges = 10;
    explicit SearchRangePanel(QWidget* parent = nullptr);

    FilteredEdit* start(int i) const { return start_[size_t(i)]; }
    FilteredEdit* end(int i) const { return end_[size_t(i)]; }
    QComboBox* preset(int i) const { return preset_[size_t(i)]; }
    QPushButton* clear_button() const { return clear_; }

private:
    std::array<FilteredEdit*, kRanges> start_{};
    std::array<FilteredEdit*, kRanges> end_{};
    std::array<QComboBox*, kRanges> preset_{};
    QPushButton* clear_;
};

} // namespace qurel::mainwin
