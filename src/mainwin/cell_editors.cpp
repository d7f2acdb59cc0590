/*
 * Fills, places and hides the three editors that lie over a grid cell, and an option bar that
 * offers a column's values as radio buttons, a combo or a line of text. The lists are filled first
 * and shown afterwards, since the show methods select from, or write over, what the filling left.
 * The editors are single widgets moved from cell to cell, so showing one again replaces its former
 * place and text.
 */
#include "mainwin/cell_editors.h"

#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/services.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "mainwin/cell_caption_tables.h"
#include "model/model_state.h"
#include "model/tone_tables.h"
#include "model/widgets/fill_combo.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace qurel::mainwin {

namespace {

constexpr int kModelNoSearch = 1500;
constexpr int kModelWideTags = 245;
// The highest code listed, FFF in hexadecimal.
constexpr int kNacCodes = 4095;
constexpr int kColorCodes = 15;
constexpr int kRanCodes = 63;
// The last index taken from the DCS list, counted from 1.
constexpr int kListedDcs = 112;

// Modes in no row get "IF_1"; "USB" gives "IF_3".
QString mode_key_101(const QString& mode) {
    static const QList<QPair<QStringList, QString>> table = {
        {{"AM"}, "IF_0"},
        {{"SAL", "SAH"}, "IF_2"},
        {{"USB", "LSB"}, "IF_3"},
        {{"CW"}, "IF_4"},
        {{"DMR", "dPMR", "D-CR", "P-25", "YAES", "ALIN", "DSTR"}, "IF_5"},
    };
    for (const auto& [modes, key] : table)
        if (modes.contains(mode)) return key;
    return QStringLiteral("IF_1");
}

// Any unlisted mode, an empty one included, gets "SQ Code_c".
QString sq_code_key(const QString& mode) {
    static const QList<QPair<QStringList, QString>> table = {
        {{"DMR"}, "SQ Code_dmr"},   {{"DCS", "DTCS", "DCS-R", "DTCS-R"}, "SQ Code_d"},
        {{"P25"}, "SQ Code_n"},     {{"RAN"}, "SQ Code_r"},
        {{"IDAS"}, "SQ Code_a"},    {{"Common ID"}, "SQ Code_i"},
        {{"dPMR"}, "SQ Code_dpmr"}, {{"CSQL"}, "SQ Code_dstar"},
        {{"UC"}, "SQ Code_dcr"},
    };
    for (const auto& [modes, key] : table)
        if (modes.contains(mode)) return key;
    return QStringLiteral("SQ Code_c");
}

// The parent is changed before the geometry is set, because setParent moves the widget to the new
// parent's origin. It also hides the widget, so callers must show it afterwards.
void place_over(QWidget* editor, QWidget* viewport, const QRect& rect) {
    if (editor->parentWidget() != viewport) editor->setParent(viewport);
    editor->setGeometry(rect);
}

} // namespace

// no_search is set from the model whatever the kind is; an unknown kind gives an empty list.
QStringList tone_list_items(const QString& kind, bool& no_search) {
    const qint16 model = state().modelnumber;
    no_search = model == kModelNoSearch;
    const auto& ctcss = ctcss_list(model);
    const auto& dcs = dcs_list(model);
    QStringList items;
    const QString search = QStringLiteral("Search");
    auto tones = [&] {
        // Entry 0 is passed over, and the size test ends the list early for a model with a shorter
        // table.
        for (int i = 1; i <= kStandardTones && i < int(ctcss.size()); ++i)
            items << ctcss[size_t(i)];
    };
    // The plain DCS lists keep empty entries; the "All" list drops them.
    auto codes = [&](bool skip_empty) {
        for (int i = 1; i <= kListedDcs && i < int(dcs.size()); ++i)
            if (!skip_empty || !dcs[size_t(i)].isEmpty()) items << dcs[size_t(i)];
    };
    if (kind == QLatin1String("CTCSS") || kind == QLatin1String("CTCSS-R")) {
        if (!no_search) items << search;
        tones();
    } else if (QStringList{"DCS", "DTCS", "DTCS-R"}.contains(kind)) {
        if (!no_search) items << search;
        codes(false);
    } else if (kind == QLatin1String("NAC") || kind == QLatin1String("P25")) {
        if (!no_search) items << search;
        if (model == kModelNoSearch) items << QStringLiteral("0");
        // Codes are upper-case hexadecimal without padding: 10 becomes "A", 255 "FF".
        for (int n = 1; n <= kNacCodes; ++n)
            items << QString::number(n, 16).toUpper();
    } else if (kind == QLatin1String("All")) {
        items << search;
        tones();
        codes(true);
        // An empty item divides the groups of the combined list.
        items << QString();
        for (int n = 0; n <= kColorCodes; ++n)
            items << QStringLiteral("CC ") + QString::number(n);
        items << QString();
        for (int n = 0; n <= kRanCodes; ++n)
            items << QStringLiteral("RAN ") + QString::number(n);
        items << QStringLiteral("IDAS 0") << QStringLiteral("IDAS 1");
    }
    return items;
}

// A caption is its own key except where the choice also depends on the mode: on model 101 "IF
// Bandwidth" with mode "CW" gives "IF_4".
QString field_key_for(const QString& caption, const QString& mode) {
    const qint16 model = state().modelnumber;
    if (model == 101 && caption == QLatin1String("IF Bandwidth")) return mode_key_101(mode);
    if ((model == 245 || model == 1030) && caption == QLatin1String("SQ Code"))
        return sq_code_key(mode);
    return caption;
}

CellEditors::CellEditors(QWidget* window) {
    txt_conv = new QLineEdit(window);
    cmb_conv = new QComboBox(window);
    ctc = new QComboBox(window);
    ctc->setEditable(true);
    // Text typed into the tone box must not become a new item of its list.
    ctc->setInsertPolicy(QComboBox::NoInsert);
    for (QWidget* w : {static_cast<QWidget*>(txt_conv), static_cast<QWidget*>(cmb_conv),
                       static_cast<QWidget*>(ctc)})
        w->hide();

    option_bar = new QWidget(window);
    auto* bar_layout = new QHBoxLayout(option_bar);
    bar_layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget*& pane : panes) {
        pane = new QWidget(option_bar);
        pane->hide();
        bar_layout->addWidget(pane);
    }
    bar_layout->addStretch();
    opt_group = new QButtonGroup(option_bar);
    for (int k = 0; k < kOptionButtons; ++k) {
        auto* b = new QRadioButton(panes[0]);
        b->hide();
        // The button's id equals its index in opt_setbar.
        opt_group->addButton(b, k);
        opt_setbar << b;
    }
    cmb_setbar = new QComboBox(panes[1]);
    edit_text = new QLineEdit(panes[2]);
}

// Fills the given combo for the column, then mirrors its items in the option bar, showing one of
// three panes by their number.
void CellEditors::prepare_cell_lists(QComboBox* combo, const QString& caption, Grid* grid,
                                     const QString& mode) {
    const QString current = grid ? grid->cell_text() : QString();
    const int w = twips_to_px(caption == QLatin1String("GPS") ? kOptionWidthGps : kOptionWidth);
    fill_combo(combo, field_key_for(caption, mode), 0, 0, QString(), 0);
    if (state().modelnumber == 101 && caption == QLatin1String("NXDN Ran"))
        fill_combo(combo, QStringLiteral("range64"), 0, 0, QString(), 0);

    for (QWidget* pane : panes)
        pane->hide();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // old choice is cleared.
    opt_group->setExclusive(false);
    for (QRadioButton* b : opt_setbar) {
        b->hide();
        b->setChecked(false);
    }
    opt_group->setExclusive(true);
    cmb_setbar->clear();
    // The bar is already cleared here, so an empty caption leaves no pane shown.
    if (caption.isEmpty() || !combo) return;

    const int n = combo->count();
    if (n <= kMaxOptionValues) {
        int k = -1;
        for (int i = 0; i < n; ++i) {
            const QString item = combo->itemText(i);
            if (item.isEmpty()) continue;
            // k counts the non-empty items, so buttons stay adjacent: "", "On", "Off" use buttons
            // 0 and 1. kMaxOptionValues must not exceed kOptionButtons, or this index runs past
            // the list.
            QRadioButton* b = opt_setbar[++k];
            b->setGeometry(twips_to_px(kOptionFirstLeft) + k * w, 0, w, b->sizeHint().height());
            b->setText(item);
            b->show();
            if (!current.isEmpty() && current == item) b->setChecked(true);
        }
    }
    for (int i = 0; i < n; ++i)
        cmb_setbar->addItem(combo->itemText(i));
    // The extra blank item lets the user choose an empty value.
    cmb_setbar->addItem(QString());
    const bool wide =
        state().modelnumber == kModelWideTags && caption == model_state().alpha_caption;
    if (n > kMaxOptionValues)
        panes[1]->show();
    else if (n > 0)
        panes[0]->show();
    else {
        edit_text->setFixedWidth(twips_to_px(wide ? kEditTextWidthWide : kEditTextWidth));
        edit_text->setMaxLength(wide ? kEditTextLengthWide : kEditTextLength);
        panes[2]->show();
    }
    if (n > 0 && n <= kMaxOptionValues)
        panes[0]->setMinimumWidth(twips_to_px(kOptionFirstLeft) + n * w);
}

void CellEditors::show_cell_combo(Grid* grid, QWidget* viewport, const QRect& cell) {
    if (!grid) return;
    QRect r = cell;
    r.setWidth(std::max(cell.width(), twips_to_px(kValueListMinWidth)));
    r.setHeight(cmb_conv->sizeHint().height());
    place_over(cmb_conv, viewport, r);
    cmb_conv->show();
    cmb_conv->raise();
    cmb_conv->setFocus();
    if (g_get_header(grid) == QLatin1String("Trunk System")) {
        // Here the selection follows the number in the row's "tindex" column, matched against the
        // item data, instead of the cell text. A value of 3 picks the first item after item 0
        // whose data is 3; without a match the current item stays, and a missing column or a value
        // not above zero picks item 0.
        const int tcol = g_get_colnum(grid, QStringLiteral("tindex"));
        int pick = 0;
        if (tcol > 0) {
            const double v = leading_number(grid->text(grid->row(), tcol));
            if (v > 0) {
                pick = cmb_conv->currentIndex();
                for (int i = 1; i < cmb_conv->count(); ++i)
                    if (cmb_conv->itemData(i).toDouble() == v) {
                        pick = i;
                        break;
                    }
            }
        }
        cmb_conv->setCurrentIndex(pick);
    } else {
        // findText gives -1 for a text not in the list, which leaves nothing selected.
        cmb_conv->setCurrentIndex(cmb_conv->findText(grid->cell_text()));
    }
}

// Must run before show_tone_combo, as clearing the combo also clears its edit text.
void CellEditors::fill_tone_list(const QString& kind, bool& no_search) {
    ctc->clear();
    ctc->addItems(tone_list_items(kind, no_search));
}

void CellEditors::show_tone_combo(Grid* grid, QWidget* viewport, const QRect& cell) {
    if (!grid) return;
    QRect r = cell;
    r.setHeight(std::max(cell.height(), ctc->sizeHint().height()));
    place_over(ctc, viewport, r);
    // Set as text, not by index, so a value missing from the list still appears.
    ctc->setEditText(grid->cell_text());
    ctc->show();
    ctc->raise();
    ctc->lineEdit()->setCursorPosition(int(ctc->currentText().size()));
    ctc->setFocus();
}

// Returns false, with no editor placed or shown, when the caption has no text length.
bool CellEditors::show_cell_textbox(Grid* grid, QWidget* viewport, const QRect& cell) {
    const int length = textbox_max_length(g_get_header(grid));
    if (length <= 0) {
        if (state().modelnumber == kModelNoSearch) prompter().message(QStringLiteral("deffen"));
        return false;
    }
    // The limit is set before the text, which would otherwise be cut to the previous column's
    // length.
    txt_conv->setMaxLength(length);
    txt_conv->setToolTip(QString());
    place_over(txt_conv, viewport, cell);
    txt_conv->setText(grid->cell_text());
    txt_conv->show();
    txt_conv->raise();
    txt_conv->setCursorPosition(int(txt_conv->text().size()));
    txt_conv->setFocus();
    return true;
}

void CellEditors::hide_all() {
    txt_conv->hide();
    cmb_conv->hide();
    // Drops the selection so that the next cell doesn't start from this one's.
    cmb_conv->setCurrentIndex(-1);
    ctc->hide();
    ctc->setCurrentIndex(-1);
}

bool CellEditors::any_shown() const {
    return txt_conv->isVisible() || cmb_conv->isVisible() || ctc->isVisible();
}

// Child widgets count as well, such as the line edit inside the tone combo; a null widget belongs
// to no editor.
bool CellEditors::owns(const QWidget* w) const {
    for (const QWidget* e :
         {static_cast<const QWidget*>(txt_conv), static_cast<const QWidget*>(cmb_conv),
          static_cast<const QWidget*>(ctc)})
        if (w && (w == e || e->isAncestorOf(w))) return true;
    return false;
}

} // namespace qurel::mainwin
