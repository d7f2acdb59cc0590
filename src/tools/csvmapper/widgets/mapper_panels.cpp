/*
 * Builds the tabs that edit the mapper's line filters and its cell clean-up choice. The widgets
 * keep no settings of their own: each change signal writes straight into the mapper, so a value is
 * current as soon as the user alters it and nothing has to be collected later. The connections
 * point into the mapper, which must therefore stay in place for as long as these widgets can
 * change.
 */
#include "tools/csvmapper/widgets/mapper_panels.h"

#include "tools/csvmapper/mapper.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace qurel::tools {

MapperPanels::MapperPanels(CsvMapper& mapper, QWidget* parent)
    : QTabWidget(parent), mapper_(mapper) {
    // The tab builders read mapper_, bound in the initializer list, and cleanup_tab() sets apply_,
    // so apply_button() has its button once the constructor returns.
    addTab(filter_tab(), QStringLiteral("File Open Filter Options:"));
    addTab(cleanup_tab(), QStringLiteral("Filters:"));
    addTab(new QWidget(this), QStringLiteral("N/A"));
}

// The box takes its state from the setting before the connection is made, so building it writes
// nothing back. The connection keeps the pointer, which must name a lasting field and not a local.
// The box starts without a parent; the layout it is put in supplies one.
QCheckBox* MapperPanels::filter_box(const QString& caption, bool* setting) {
    auto* box = new QCheckBox(caption);
    box->setChecked(*setting);
    connect(box, &QCheckBox::toggled, this, [setting](bool on) { *setting = on; });
    return box;
}

QWidget* MapperPanels::filter_tab() {
    LineFilterOptions& f = mapper_.filters;
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    grid->addWidget(filter_box(QStringLiteral("Line must have at least one comma"), &f.comma), 0,
                    0);
    grid->addWidget(filter_box(QStringLiteral("Line must include a frequency"), &f.frequency), 1,
                    0);
    grid->addWidget(filter_box(QStringLiteral("Line must include a dash"), &f.dash), 2, 0);

    auto* digits_row = new QHBoxLayout;
    digits_row->addWidget(
        filter_box(QStringLiteral("Line must include a number of at least"), &f.digits));
    auto* digits = new QComboBox;
    digits->setObjectName(QStringLiteral("Combo1"));
    digits->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    digits->setCurrentIndex(f.digit_choice);
    // Stores the index, not the number shown: choosing "3" stores 1. The captured f refers to the
    // options inside mapper_, so the connection still holds after this function returns.
    connect(digits, &QComboBox::currentIndexChanged, this, [&f](int i) { f.digit_choice = i; });
    digits_row->addWidget(digits);
    digits_row->addWidget(new QLabel(QStringLiteral("digits.")));
    digits_row->addStretch();
    grid->addLayout(digits_row, 0, 1);

    auto* string_row = new QHBoxLayout;
    string_row->addWidget(
        filter_box(QStringLiteral("Line must include following string:"), &f.string));
    auto* text = new QLineEdit(f.text);
    text->setObjectName(QStringLiteral("Text1"));
    connect(text, &QLineEdit::textChanged, this, [&f](const QString& t) { f.text = t; });
    string_row->addWidget(text);
    grid->addLayout(string_row, 1, 1);
    grid->addWidget(
        filter_box(QStringLiteral("Line must include a number dividable by 16"), &f.div16), 2, 1);
    return tab;
}

QWidget* MapperPanels::cleanup_tab() {
    auto* tab = new QWidget(this);
    auto* frame = new QGroupBox(QStringLiteral("Filter Options (selected cells):"), tab);
    auto* grid = new QGridLayout(frame);
    auto* choices = new QButtonGroup(frame);
    const QStringList captions{QStringLiteral("Replace String:"),
                               QStringLiteral("Convert Selection To Lower Case"),
                               QStringLiteral("Convert Selection To Upper Case")};
    // Runs parallel to captions: entry i becomes the button id of caption i, so the two lists must
    // be changed together.
    const CleanUp kinds[] = {CleanUp::Replace, CleanUp::LowerCase, CleanUp::UpperCase};
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i]);
        choices->addButton(option, int(kinds[i]));
        grid->addWidget(option, i, 0);
    }
    // Switching from one option to another signals twice, off for the old and on for the new; only
    // the second carries the kind to store.
    connect(choices, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) mapper_.clean_up = CleanUp(id);
    });
    auto* find = new QLineEdit;
    find->setObjectName(QStringLiteral("Text10"));
    auto* replacement = new QLineEdit;
    replacement->setObjectName(QStringLiteral("Text11"));
    connect(find, &QLineEdit::textChanged, this,
            [this](const QString& t) { mapper_.find_text = t; });
    connect(replacement, &QLineEdit::textChanged, this,
            [this](const QString& t) { mapper_.replace_text = t; });
    grid->addWidget(find, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("by:")), 0, 2);
    grid->addWidget(replacement, 0, 3);
    apply_ = new QPushButton(QStringLiteral("Apply"));
    grid->addWidget(apply_, 2, 3);
    auto* layout = new QHBoxLayout(tab);
    layout->addWidget(frame);
    return tab;
}

} // namespace qurel::tools
