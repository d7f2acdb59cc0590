/*
 * Offers the values of a column as buttons or as a list and writes the chosen one into the
 * selected cells of the current grid. show_values keeps the values, which both kinds of control
 * later pass to set_bar_write as the allowed list.
 */
#include "mainwin/set_bar.h"

#include "core/services.h"
#include "grid/cell_change.h"
#include "grid/cell_commit.h"
#include "grid/engine_state.h"
#include "grid/grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QRadioButton>

namespace qurel::mainwin {

bool set_bar_write(const QString& value, const QStringList& allowed) {
    Grid* grid = engine_state().cur_grid;
    if (!grid) return false;
    if (!allowed.isEmpty()) {
        if (!allowed.contains(value)) {
            beep();
            return false;
        }
        bool written = false;
        // The selection is clamped to row and column 1, so a selection that takes in row 0 or
        // column 0 leaves those cells alone.
        for (int r = std::max(grid->sel_top(), 1); r <= grid->sel_bottom(); ++r)
            for (int c = std::max(grid->sel_left(), 1); c <= grid->sel_right(); ++c)
                written |= write_changed_cell(*grid, r, c, value);
        return written;
    }
    // The repeat style is on just for this commit, and Single must be set again afterwards, or
    // later writes would fill the whole selection too.
    grid->set_fill_style(Grid::FillStyle::Repeat);
    const bool written = g_commit_cell(grid, value);
    grid->set_fill_style(Grid::FillStyle::Single);
    return written;
}

SetBar::SetBar(QWidget* parent) : QWidget(parent), list_(new QComboBox(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    for (auto& o : options_) {
        o = new QRadioButton(this);
        o->installEventFilter(this);
        o->hide();
        row->addWidget(o);
    }
    row->addWidget(list_);
    row->addStretch();
    list_->hide();
    connect(list_, &QComboBox::activated, this, [this] {
        // The focus goes back to the grid before the value is written.
        if (focus_grid) focus_grid();
        set_bar_write(list_->currentText(), values_);
    });
}

void SetBar::show_values(const QStringList& values) {
    values_ = values;
    // Nine values still fit the buttons; with ten, the buttons hide and the list takes over.
    const bool as_options = values.size() <= kOptions;
    for (int i = 0; i < kOptions; ++i) {
        options_[size_t(i)]->setVisible(as_options && i < values.size());
        if (as_options && i < values.size()) options_[size_t(i)]->setText(values[i]);
    }
    list_->clear();
    list_->setVisible(!as_options);
    if (!as_options) list_->addItems(values);
}

bool SetBar::eventFilter(QObject* watched, QEvent* event) {
    // The value goes in as the button goes down, also for the option already chosen.
    if (event->type() == QEvent::MouseButtonPress)
        if (auto* o = qobject_cast<QRadioButton*>(watched)) set_bar_write(o->text(), values_);
    // The press is passed on, so the radio button still shows itself as chosen.
    return QWidget::eventFilter(watched, event);
}

} // namespace qurel::mainwin
