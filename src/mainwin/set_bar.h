// SetBar: the editor strip's set bar, nine option buttons or a list holding the values of
// the current column; choosing one writes it into every selected cell of the focus grid
// through the cell commit rules.
#pragma once

#include "core/namespaces.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QRadioButton;

namespace qurel::mainwin {

class SetBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOptions = 9;
    explicit SetBar(QWidget* parent = nullptr);

    // Up to nine values as option buttons, more in the list.
    void show_values(const QStringList& values);

    QRadioButton* option(int i) const { return options_[size_t(i)]; }
    QComboBox* list() const { return list_; }

    // The focus grid takes the focus back after a choice from the list.
    std::function<void()> focus_grid;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QRadioButton*, kOptions> options_{};
    QComboBox* list_;
    QStringList values_;
};

// Writes a value into every selected data cell of the focus grid (cur_grid), validated: a
// value of the column's list (`allowed`) as it stands, a value refused by the list not at
// all, and with no list through the cell commit rules. Nothing without a focus grid.
// A write that changed a cell marks the document. Returns whether a cell was written.
bool set_bar_write(const QString& value, const QStringList& allowed = {});

} // namespace qurel::mainwin
