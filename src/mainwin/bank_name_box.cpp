/*
 * Keeps a name box, its length label and one entry of the document's bank_names in step. Typed
 * text runs through store and then marks the data modified, while show_bank loads an entry without
 * writing it back. bank_ picks the entry for both directions.
 */
#include "mainwin/bank_name_box.h"

#include "core/modified_flag.h"
#include "core/key_filters.h"
#include "core/program_state.h"
#include "document/document.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/twips_layout.h"
#include "model/column_help.h"

#include <QEvent>
#include <QLabel>

namespace qurel::mainwin {

// bank_ starts at -1, so a box built with an index that show_bank refuses stays unbound and store
// does nothing.
BankNameBox::BankNameBox(Document& doc, QWidget* strip, int bank)
    : QObject(strip), doc_(doc), bank_(-1),
      caption_(new QLabel(QStringLiteral("Bank Name:"), strip)), box_(new FilteredEdit(strip)),
      length_(new QLabel(QStringLiteral("0"), strip)) {
    place_twips(caption_, 0, 180, 1320, 255);
    place_twips(box_, 1500, 120, 1995, 315);
    place_twips(length_, 3600, 180, 435, 255);
    style_header_label(caption_);
    length_->setStyleSheet(QStringLiteral("color: blue;"));
    length_->setToolTip(QStringLiteral("number of characters"));
    // The floor of 1 keeps the box able to take text when alpha_len is zero or negative.
    box_->setMaxLength(std::max<int>(state().alpha_len, 1));
    box_->key_filter = key_filter_name;
    box_->on_enter = [this] {
        if (on_enter) on_enter();
    };
    // Qt emits textEdited for the user's edits and not for setText, so loading a name does not
    // mark the document.
    connect(box_, &QLineEdit::textEdited, this, [this](const QString& t) {
        store(t);
        set_data_modified(1);
    });
    box_->setMouseTracking(true);
    box_->installEventFilter(this);
    caption_->installEventFilter(this);
    show_bank(bank);
}

void BankNameBox::show_bank(int bank) {
    // An index outside the table leaves the former bank bound and shown.
    if (bank < 0 || bank >= kBankTableEntries) return;
    bank_ = bank;
    box_->setMaxLength(std::max<int>(state().alpha_len, 1)); // the model may have changed
    const QString& name = doc_.bank_names[size_t(bank)];
    set_text_quietly(box_, name);
    length_->setText(QString::number(name.size()));
}

void BankNameBox::set_name(const QString& text) {
    // Compared before store overwrites the entry; afterwards the two would always be equal.
    const bool changed = bank_ >= 0 && doc_.bank_names[size_t(bank_)] != text;
    set_text_quietly(box_, text);
    store(text);
    if (changed) set_data_modified(1);
}

void BankNameBox::store(const QString& text) {
    if (bank_ < 0) return;
    doc_.bank_names[size_t(bank_)] = text;
    length_->setText(QString::number(text.size()));
    box_->setMaxLength(std::max<int>(state().alpha_len, 1));
}

bool BankNameBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::Enter && on_help)
        on_help(column_help(QStringLiteral("Bankname")));
    if (watched == caption_ && event->type() == QEvent::MouseButtonDblClick && on_caption_dblclick)
        on_caption_dblclick();
    // The help and double-click hooks don't consume the event; the base filter's result is
    // returned.
    return QObject::eventFilter(watched, event);
}

} // namespace qurel::mainwin
