// The bottom panel of the CSV mapper window: the line filters of File > Open and the cell
// clean-up of the selected cells, each tab writing its settings into the mapper.
#pragma once

#include "core/namespaces.h"

#include <QTabWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace qurel::tools {

struct CsvMapper;

class MapperPanels : public QTabWidget {
    Q_OBJECT
public:
    MapperPanels(CsvMapper& mapper, QWidget* parent = nullptr);

    // The "Apply" button of the "Filters:" tab.
    QPushButton* apply_button() const { return apply_; }

private:
    QWidget* filter_tab();
    QWidget* cleanup_tab();
    QCheckBox* filter_box(const QString& caption, bool* setting);

    CsvMapper& mapper_;
    QPushButton* apply_ = nullptr;
};

} // namespace qurel::tools
