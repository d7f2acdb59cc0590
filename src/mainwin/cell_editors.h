// The in-cell editors of the main window's grids and the option bar under them: the text
// editor box, the value list and the tone list laid over a cell, and the option bar's value
// buttons, value list and free-text box; with the routines that fill and place them.
#pragma once

#include "core/namespaces.h"
#include "mainwin/window_geometry.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace qurel::grid {
class Grid;
} // namespace qurel::grid

namespace qurel::mainwin {

// Layout of the option bar's value buttons and text box, in twips.
inline constexpr int kOptionButtons = 9;   // opt_setbar 0..8; at most 8 are used
inline constexpr int kMaxOptionValues = 8; // more values get the drop-down pane
inline constexpr int kOptionFirstLeft = 760;
inline constexpr int kOptionWidth = 1140;
inline constexpr int kOptionWidthGps = 1300;
inline constexpr int kEditTextWidth = 1935;
inline constexpr int kEditTextWidthWide = 6200;
inline constexpr int kEditTextLength = 20;
inline constexpr int kEditTextLengthWide = 64;
inline constexpr int kValueListMinWidth = 1000; // the value list is at least this wide

// The items of the tone list for a kind ("CTCSS", "DCS", "NAC", "All" ...); no_search is
// set when the list carries no "Search" entry.
QStringList tone_list_items(const QString& kind, bool& no_search);

// The field key of a caption for the value lists, by model and the row's mode text.
QString field_key_for(const QString& caption, const QString& mode);

class CellEditors {
public:
    explicit CellEditors(QWidget* window);

    QLineEdit* txt_conv = nullptr;   // the text editor box
    QComboBox* cmb_conv = nullptr;   // the value list
    QComboBox* ctc = nullptr;        // the tone list (takes typing)
    QWidget* option_bar = nullptr;   // panes 1 to 3 below; the window places it
    QWidget* panes[3] = {};          // editpic 1 (buttons), 2 (list), 3 (free text)
    QList<QRadioButton*> opt_setbar; // the value buttons
    QButtonGroup* opt_group = nullptr;
    QComboBox* cmb_setbar = nullptr;
    QLineEdit* edit_text = nullptr;

    // Fills the list with the caption's values and lays out the option bar for them; the
    // current value (the grid's current cell when a grid is given) selects its button.
    void prepare_cell_lists(QComboBox* combo, const QString& caption, Grid* grid,
                            const QString& mode);
    // Lays the value list over the cell (at least kValueListMinWidth wide) and loads the
    // cell's value; "Trunk System" selects the item of the row's "tindex".
    void show_cell_combo(Grid* grid, QWidget* viewport, const QRect& cell);
    // Fills the tone list with one kind.
    void fill_tone_list(const QString& kind, bool& no_search);
    // Lays the tone list over the cell with the cell's text, caret at the end.
    void show_tone_combo(Grid* grid, QWidget* viewport, const QRect& cell);
    // Lays the text box over the cell with the cell's text and the caption's maximum
    // length; false for a caption not in the length table (nothing shown).
    bool show_cell_textbox(Grid* grid, QWidget* viewport, const QRect& cell);

    // Hides the three in-cell editors and clears the lists' selection.
    void hide_all();
    bool any_shown() const;
    bool owns(const QWidget* w) const;
};

} // namespace qurel::mainwin
