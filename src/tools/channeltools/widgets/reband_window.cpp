/*
 * The dialog collects a start, a stop and a shift as text and hands them to apply_reband with the
 * document and the current page. The constructor fills the boxes from load_reband, and Apply then
 * copies them into a RebandForm, runs the shift and writes the form's texts back. The texts are
 * not parsed here. The document is held by reference, so it must outlive the window.
 */
#include "tools/channeltools/widgets/reband_window.h"

#include "core/program_state.h"
#include "tools/channeltools/reband.h"
#include "tools/channeltools/widgets/key_validator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::tools {

RebandWindow::RebandWindow(Document& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setWindowTitle(QStringLiteral("Rebanding:"));
    auto* grid = new QGridLayout(this);
    // The shift takes a sign and a decimal point, as the frequencies do.
    start_ = freq_box(this);
    stop_ = freq_box(this);
    shift_ = freq_box(this);
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"Start Frequency:", start_}, {"Stop Frequency:", stop_}, {"Shift:", shift_}};
    int row = 0;
    // The row counter moves on in the third cell, after caption and box have used it. The boxes
    // take rows 0 to 2, "Apply To:" row 3, the radio buttons rows 4 and 5, and the buttons row 6.
    for (const auto& [caption, box] : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("MHz"), this), row++, 2);
    }
    grid->addWidget(new QLabel(QStringLiteral("Apply To:"), this), row++, 0);
    current_ = new QRadioButton(QStringLiteral("Current Bank"), this);
    all_ = new QRadioButton(QStringLiteral("All Banks"), this);
    current_->setChecked(true);
    grid->addWidget(current_, row++, 0, 1, 2);
    grid->addWidget(all_, row++, 0, 1, 2);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    apply_ = new QPushButton(QStringLiteral("Apply"), this);
    // Without this, Enter in a box would press one of the buttons, as buttons in a QDialog are
    // auto-default.
    for (QPushButton* b : {cancel_, apply_})
        b->setAutoDefault(false);
    grid->addWidget(cancel_, row, 1);
    grid->addWidget(apply_, row, 2);

    const RebandForm form = load_reband();
    start_->setText(form.start);
    stop_->setText(form.stop);
    shift_->setText(form.shift);
    connect(apply_, &QPushButton::clicked, this, &RebandWindow::apply);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

int RebandWindow::apply() {
    // The radio buttons share a parent and so exclude each other, which lets all_ alone carry the
    // choice of banks.
    RebandForm form{start_->text(), stop_->text(), shift_->text(), all_->isChecked()};
    const int moved = apply_reband(doc_, form, state().current_page);
    start_->setText(form.start);
    stop_->setText(form.stop);
    shift_->setText(form.shift);
    return moved;
}

void show_rebanding(QWidget* parent, Document& doc) {
    RebandWindow w(doc, parent);
    w.exec();
}

} // namespace qurel::tools
