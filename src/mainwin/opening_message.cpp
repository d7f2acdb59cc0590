/*
 * Builds the opening-message frame and the row of alignment buttons, and aligns texts for both the
 * message and a bank's name box. The document's oms strings hold the message: typing writes one
 * line there, an alignment button rewrites all four, and refresh copies them back into the
 * editors. AlignButtons merely reports the choice through on_align, so its owner decides which
 * text is aligned.
 */
#include "mainwin/opening_message.h"

#include "core/modified_flag.h"
#include "core/key_filters.h"
#include "core/program_state.h"
#include "core/tag_justify.h"
#include "document/document.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace qurel::mainwin {

QString aligned(QString text, Align how) {
    switch (how) {
    case Align::Center:
        return center_text(text);
    case Align::Right:
        return right_text(text);
    // Left does its work after the switch: the trimmed text is the result.
    case Align::Left:
        break;
    }
    return text.trimmed();
}

AlignButtons::AlignButtons(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    struct Look {
        Align how;
        const char* tip;
        const char* mark;
    };
    static constexpr Look kLooks[] = {{Align::Left, "Align Left", "\u2190"},
                                      {Align::Center, "Align Center", "\u2194"},
                                      {Align::Right, "Align Right", "\u2192"}};
    for (const Look& l : kLooks) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(l.mark));
        b->setToolTip(QString::fromLatin1(l.tip));
        b->setAccessibleName(QString::fromLatin1(l.tip));
        b->setFocusPolicy(Qt::StrongFocus);
        b->setFixedSize(20, 20);
        // The slot follows the enum value, not the place on screen: Left is drawn first but goes
        // into slot 1, where button() looks for it.
        buttons_[size_t(l.how)] = b;
        row->addWidget(b);
        const Align how = l.how;
        connect(b, &QToolButton::clicked, this, [this, how] {
            if (on_align) on_align(how);
        });
    }
}

OpeningMessage::OpeningMessage(Document& doc, QWidget* parent)
    : QGroupBox(QStringLiteral("Opening Message:"), parent), doc_(doc),
      buttons_(new AlignButtons(this)) {
    auto* col = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        auto* box = new FilteredEdit(this);
        box->setFont(QFont(QStringLiteral("Lucida Console")));
        // The limit is at least 1, even with alpha_len 0, and is read once, when the box is made.
        box->setMaxLength(std::max<int>(state().alpha_len, 1));
        box->key_filter = key_filter_name;
        // textEdited fires for the user's typing and not for text set from code, so a refresh does
        // not mark the data as modified.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) {
            doc_.oms[size_t(i)] = t;
            set_data_modified(1);
        });
        lines_[size_t(i)] = box;
        col->addWidget(box);
    }
    col->addWidget(buttons_);
    buttons_->on_align = [this](Align how) {
        for (int i = 0; i < 4; ++i) {
            const QString t = aligned(doc_.oms[size_t(i)], how);
            // Compared before the store, so aligning lines that are already aligned leaves the
            // modified flag alone.
            if (t != doc_.oms[size_t(i)]) set_data_modified(1);
            doc_.oms[size_t(i)] = t;
        }
        refresh();
    };
    connect(&doc.notifier, &DocumentNotifier::panel_values_changed, this, [this] { refresh(); });
    refresh();
}

void OpeningMessage::refresh() {
    for (int i = 0; i < 4; ++i)
        set_text_quietly(lines_[size_t(i)], doc_.oms[size_t(i)]);
}

void align_name_box(BankNameBox& box, Align how) { box.set_name(aligned(box.box()->text(), how)); }

} // namespace qurel::mainwin
