/*
 * Finds or replaces a text in one column of the grids now shown. The dialog keeps no grid: each
 * action looks up the current banks in the program state, so it follows a change of bank between
 * two clicks. Find restripes a grid and then marks the matches, replace counts the matching cells
 * and then changes them, and closing restripes the grids once more. The column list is filled on
 * construction or, if no bank was shown then, when the dialog next becomes active.
 */
#include "tools/find/widgets/find_replace_dialog.h"

#include "core/program_state.h"
#include "core/widgets/window_place.h"
#include "document/bank_caption.h"
#include "document/document.h"
#include "grid/find_replace.h"
#include "grid/grid.h"
#include "grid/grid_access.h"
#include "grid/grid_presentation.h"
#include "model/model_state.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace qurel::tools {

namespace {

constexpr double kBandShare = 0.3; // the colour band covers the top 30 %
constexpr int kBandRedDrop = 127;  // red falls by this much from the band's foot to the top

// The shown grids: the channel grid of cur_freq_bank and the talkgroup grid of cur_tg_bank.
std::vector<Grid*> shown_grids(Document& doc) {
    // A negative bank number means that no such grid is shown, and a missing grid is skipped, so
    // the result holds none, one or two grids and never a null pointer.
    std::vector<Grid*> out;
    if (state().cur_freq_bank >= 0)
        if (Grid* g = doc.convgrid(state().cur_freq_bank)) out.push_back(g);
    if (state().cur_tg_bank >= 0)
        if (Grid* g = doc.trunkgrid(state().cur_tg_bank)) out.push_back(g);
    return out;
}

// The cells of the column that hold the text (letter case counts): what Replace changes.
int cells_holding(const Grid* g, const QString& caption, const QString& text) {
    const int col = caption_column(*g, caption);
    // A column that this grid lacks gives 0. The empty text needs its own test, because every cell
    // contains it.
    if (col < 0 || text.isEmpty()) return 0;
    int n = 0;
    for (int r = 1; r < g->rows(); ++r)
        n += g->text(r, col).contains(text) ? 1 : 0;
    return n;
}

} // namespace

FindReplaceDialog::FindReplaceDialog(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("Find/Replace Data"));
    setFont(QFont(QStringLiteral("Tahoma")));
    setModal(false);
    find_ = new QLineEdit(this);
    replace_ = new QLineEdit(this);
    columns_ = new QComboBox(this);
    find_button_ = new QPushButton(QStringLiteral("Find >"), this);
    replace_button_ = new QPushButton(QStringLiteral("Replace >"), this);
    // In a QDialog, Enter would otherwise press an auto-default button; here eventFilter decides
    // what Enter does.
    find_button_->setAutoDefault(false);
    replace_button_->setAutoDefault(false);
    result_ = new QLabel(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 36, 8, 8);
    layout->addWidget(new QLabel(QStringLiteral("Find:"), this), 0, 0);
    layout->addWidget(find_, 0, 1);
    layout->addWidget(find_button_, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Replace By:"), this), 1, 0);
    layout->addWidget(replace_, 1, 1);
    layout->addWidget(replace_button_, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("In:"), this), 2, 0);
    layout->addWidget(columns_, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("column."), this), 2, 2);
    layout->addWidget(result_, 3, 0, 1, 3);
    connect(find_button_, &QPushButton::clicked, this, &FindReplaceDialog::run_find);
    connect(replace_button_, &QPushButton::clicked, this, &FindReplaceDialog::run_replace);
    // Both boxes send their events through eventFilter, which turns Enter into a find.
    find_->installEventFilter(this);
    replace_->installEventFilter(this);
    init_combo();
}

// Each fill needs an empty list, so when both banks are 0 or above the channel entries win. When
// both are negative the list stays empty, and a later activation tries again.
void FindReplaceDialog::init_combo() {
    const QString& alpha = model_state().alpha_caption;
    if (columns_->count() == 0 && state().cur_freq_bank >= 0)
        columns_->addItems({QStringLiteral("Frequency"), alpha});
    if (columns_->count() == 0 && state().cur_tg_bank >= 0)
        columns_->addItems({QStringLiteral("Talkgroup"), alpha});
    if (columns_->count() > 0 && columns_->currentIndex() < 0) columns_->setCurrentIndex(0);
}

void FindReplaceDialog::run_find() {
    const std::vector<Grid*> grids = shown_grids(doc_);
    int marked = 0;
    for (Grid* g : grids) {
        // The stripes go on first, so that the marks of this search are the last thing put on the
        // grid.
        g_stripe_rows(g, 0);
        marked += g_mark_found(g, columns_->currentText(), find_->text());
    }
    // Only the bank shown is searched: say which, so "not found" is not read as anywhere.
    const int bank = state().cur_freq_bank >= 0 ? state().cur_freq_bank : state().cur_tg_bank;
    // "Not found" needs at least one grid and no mark in any of them. bank_caption is then reached
    // only with a bank number of 0 or above, because a grid in the list implies one.
    result_->setText(grids.empty() || marked > 0
                         ? QString()
                         : QStringLiteral("not found in: ") + bank_caption(doc_, bank));
    update();
}

void FindReplaceDialog::run_replace() {
    int changed = 0;
    const QString caption = columns_->currentText();
    // Replacing a text by itself alters no cell, so the count stays 0 in that case.
    const bool same = find_->text() == replace_->text();
    for (Grid* g : shown_grids(doc_)) {
        g_stripe_rows(g, 0);
        // Must come before the replacement, after which the text sought is no longer there to
        // count.
        if (!same) changed += cells_holding(g, caption, find_->text());
        g_replace_text(g, caption, find_->text(), replace_->text());
    }
    result_->setText(QStringLiteral("%1 cell(s) changed.").arg(changed));
}

void FindReplaceDialog::changeEvent(QEvent* event) {
    // ActivationChange is sent on losing activation as well as on gaining it, hence the second
    // test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) init_combo();
    QDialog::changeEvent(event);
}

// Restripes the grids shown at the time of closing, so that found cells do not stay marked once
// the dialog is gone.
void FindReplaceDialog::closeEvent(QCloseEvent* event) {
    if (state().cur_freq_bank >= 0)
        if (Grid* g = doc_.convgrid(state().cur_freq_bank)) g_stripe_rows(g, 0);
    if (state().cur_tg_bank >= 0)
        if (Grid* g = doc_.trunkgrid(state().cur_tg_bank)) g_stripe_rows(g, 0);
    QDialog::closeEvent(event);
}

bool FindReplaceDialog::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == find_ || watched == replace_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Both start a find, even from the
        // replace box, so the keyboard does not replace by accident.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run_find();
            // Returning true ends the event here; otherwise QDialog would handle the key as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindReplaceDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    const int band = int(height() * kBandShare);
    for (int y = band; y >= 0; --y) {
        // At a height of 200 the band is 60 rows: red is 255 at row 60, 192 at row 30 and 128 at
        // row 0, while green and blue stay at 255. The max() avoids dividing by zero in a very low
        // window.
        const int red = 255 - (band - y) * kBandRedDrop / std::max(band, 1);
        p.setPen(QColor(red, 255, 255));
        p.drawLine(0, y, width(), y);
    }
}

// The pointer turns null when the dialog deletes itself on closing, and the next call builds a new
// one. While a dialog is open, doc is ignored and the dialog keeps the document it was made with.
FindReplaceDialog* show_find_dialog(Document& doc) {
    static QPointer<FindReplaceDialog> dialog;
    if (!dialog) {
        dialog = new FindReplaceDialog(doc);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        place_on_parent(dialog);
    }
    dialog->show();
    set_topmost(dialog, true);
    dialog->raise();
    // Brings a dialog that was already open to the front; becoming active also runs init_combo
    // through changeEvent.
    dialog->activateWindow();
    return dialog;
}

} // namespace qurel::tools
