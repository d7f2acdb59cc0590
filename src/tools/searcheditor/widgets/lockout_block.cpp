/*
 * Lets the user keep one list of lock-out frequencies: add from the entry box, delete the selected
 * lines, or copy a line back into the box. The list widget itself holds the data; entries reads it
 * out and set_entries replaces it. Adding goes through add_lockout, which decides on a copy of the
 * lines whether the list changes.
 */
#include "tools/searcheditor/widgets/lockout_block.h"

#include "controls/twips_rect.h"
#include "core/key_filters.h"
#include "tools/searcheditor/editor_actions.h"
#include "tools/searcheditor/widgets/filter_box.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qurel::tools {

namespace {
constexpr int kEntryLength = 9; // "0146.5250"
}

LockoutBlock::LockoutBlock(QWidget* parent)
    : QWidget(parent), list_(new QListWidget(this)),
      box_(new FilterBox(key_filter_freq, kEntryLength, this)),
      add_(new QPushButton(QStringLiteral("Add"), this)),
      delete_(new QPushButton(QStringLiteral("Delete Selected Frequencies"), this)) {
    auto* label = new QLabel(QStringLiteral("Lock Out Frequencies:"), this);
    label->setGeometry(twips(0, 0, 2400, 255));
    list_->setGeometry(twips(0, 255, 2400, 4500));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The widget sorts by text as items arrive, so entries returns sorted lines whatever order
    // set_entries was given.
    list_->setSortingEnabled(true);
    box_->setGeometry(twips(0, 4860, 1335, 315));
    add_->setGeometry(twips(1440, 4860, 960, 315));
    delete_->setGeometry(twips(0, 5280, 2400, 375));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press one
    // of them.
    for (QPushButton* b : {add_, delete_})
        b->setAutoDefault(false);
    resize(twips(0, 0, 2400, 5655).size());
    box_->on_enter = [this] { add(); };
    connect(add_, &QPushButton::clicked, this, &LockoutBlock::add);
    connect(delete_, &QPushButton::clicked, this, &LockoutBlock::delete_marked);
    // Only copies the text into the box; the line stays in the list.
    connect(list_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { box_->setText(item->text()); });
}

QStringList LockoutBlock::entries() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->item(i)->text();
    return out;
}

void LockoutBlock::set_entries(const QStringList& entries) {
    list_->clear();
    list_->addItems(entries);
}

void LockoutBlock::add() {
    QStringList lines = entries();
    QString text = box_->text();
    const LockoutAdd result = add_lockout(lines, text);
    // A refused text stays in the box as typed, and the list is untouched.
    if (result == LockoutAdd::Refused) return;
    // add_lockout may have rewritten the text, so it is put back for every result but Refused; the
    // list is refilled only when a line was added.
    box_->setText(text);
    if (result == LockoutAdd::Added) set_entries(lines);
}

void LockoutBlock::delete_marked() {
    // Goes from the end because taking an item shifts those after it. takeItem also hands over
    // ownership, hence the delete.
    for (int i = list_->count() - 1; i >= 0; --i)
        if (list_->item(i)->isSelected()) delete list_->takeItem(i);
}

} // namespace qurel::tools
