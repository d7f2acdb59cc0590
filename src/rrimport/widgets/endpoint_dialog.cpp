/*
 * Shows an EndpointChoice and lets the user edit it. The choice_ object holds the state: each
 * handler passes the user's action to it and then calls show_choice, which copies the result back
 * into the widgets. Keys for the address box go through eventFilter first, and save() hands the
 * choice to save_endpoint.
 */
#include "rrimport/widgets/endpoint_dialog.h"

#include "core/services.h"
#include "webservice/soap_client.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qurel::rrimport {

EndpointDialog::EndpointDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("DataBase Location"));
    setObjectName(QStringLiteral("FrmDBaseLoc"));
    setFont(QFont(QStringLiteral("Tahoma")));
    auto* frame = new QGroupBox(QStringLiteral("Location of Radio DataBase"), this);
    remote_ = new QRadioButton(QUrl(QLatin1String(kRemoteEndpoint)).host(), frame);
    remote_->setObjectName(QStringLiteral("LocationOpt0"));
    local_ = new QRadioButton(QStringLiteral("Local Address:"), frame);
    local_->setObjectName(QStringLiteral("LocationOpt1"));
    local_txt_ = new QLineEdit(frame);
    local_txt_->setObjectName(QStringLiteral("LocalTxt"));
    local_txt_->setMinimumWidth(260);
    // Lets eventFilter see each key before the box does.
    local_txt_->installEventFilter(this);
    auto* fl = new QVBoxLayout(frame);
    fl->addWidget(remote_);
    auto* row = new QHBoxLayout;
    row->addWidget(local_);
    row->addWidget(local_txt_, 1);
    fl->addLayout(row);
    save_btn_ = new QPushButton(QStringLiteral("Save"), this);
    save_btn_->setObjectName(QStringLiteral("CmndBtn0"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CmndBtn1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save_btn_);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(frame);
    main->addLayout(buttons);

    // Loads the state before the widgets first show it.
    choice_.open();
    show_choice();
    // clicked, unlike toggled, is not emitted by setChecked, so show_choice can check a button
    // without coming back here.
    connect(remote_, &QRadioButton::clicked, this, [this] {
        choice_.choose(0);
        show_choice();
    });
    connect(local_, &QRadioButton::clicked, this, [this] {
        choice_.choose(1);
        show_choice();
    });
    // textEdited reports only the user's edits; the setText in show_choice does not trigger it,
    // which rules out a loop.
    connect(local_txt_, &QLineEdit::textEdited, this, [this](const QString& t) {
        choice_.text_changed(t);
        show_choice();
    });
    connect(local_txt_, &QLineEdit::editingFinished, this, [this] {
        choice_.text_left();
        show_choice();
    });
    connect(save_btn_, &QPushButton::clicked, this, &EndpointDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void EndpointDialog::show_choice() {
    (choice_.location_choice == 0 ? remote_ : local_)->setChecked(true);
    // Written only when different, because setText moves the cursor to the end and would disturb
    // typing in the middle of the address.
    if (local_txt_->text() != choice_.text) local_txt_->setText(choice_.text);
    local_txt_->setEnabled(choice_.text_enabled);
    save_btn_->setEnabled(choice_.save_enabled);
}

// Returning true swallows a key, false lets the address box handle it.
bool EndpointDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == local_txt_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter finishes the text just as leaving the box does. The key is consumed here, so it
        // never reaches the dialog, where it would press the default button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choice_.text_left();
            show_choice();
            return true;
        }
        // These two keys can carry a control character as text, so they are let through before the
        // character test below.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return false;
        const QString t = key->text();
        if (t.isEmpty()) return false; // cursor and editing keys
        // Only a single character that endpoint_key_passes accepts gets into the box; a key that
        // yields several characters is dropped.
        return !(t.size() == 1 && endpoint_key_passes(t[0]));
    }
    return QDialog::eventFilter(watched, event);
}

void EndpointDialog::save() {
    // Takes the text as it stands in the box, so that the saved address is the one on screen.
    choice_.text = local_txt_->text();
    const QString refusal = save_endpoint(choice_);
    // A non-empty result is the message to show. The dialog then stays open for correction and
    // saved() is not emitted, so listeners don't react to a refused endpoint.
    if (!refusal.isEmpty()) {
        prompter().ask(refusal, windowTitle(), Prompter::Buttons::Ok, Prompter::Icon::Warning);
        return;
    }
    emit saved();
}

} // namespace qurel::rrimport
