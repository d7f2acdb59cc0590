/*
 * Builds three radio buttons and two text boxes in a grid, using the numeric value of a
 * BankNameChoice both as button index and as grid row. choice() turns the index of the checked
 * button back into the enumerator.
 */
#include "rrimport/widgets/bank_name_frame.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace qurel::rrimport {

namespace {

// The order must follow the values of BankNameChoice, since a caption's index becomes its button's
// choice.
constexpr const char* kChoiceCaptions[kBankNameChoices] = {"Don't change",
                                                           "Use Agency/County Name:", "Custom:"};

} // namespace

BankNameFrame::BankNameFrame(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame5"));
    auto* l = new QGridLayout(this);
    for (int i = 0; i < kBankNameChoices; ++i) {
        auto* o = new QRadioButton(QLatin1String(kChoiceCaptions[i]), this);
        o->setObjectName(QStringLiteral("Option1_%1").arg(i));
        options_[std::size_t(i)] = o;
        l->addWidget(o, i, 0);
    }
    // Buttons of one parent exclude each other, so starting with one checked keeps exactly one
    // checked from here on.
    options_[std::size_t(BankNameChoice::DontChange)]->setChecked(true);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Text1"));
    custom_ = new QLineEdit(this);
    custom_->setObjectName(QStringLiteral("Text10"));
    custom_->setMaxLength(kCustomNameLength);
    l->addWidget(name_, int(BankNameChoice::AgencyName), 1);
    l->addWidget(custom_, int(BankNameChoice::Custom), 1);
}

BankNameChoice BankNameFrame::choice() const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i]->isChecked()) return BankNameChoice(i);
    return BankNameChoice::DontChange;
}

} // namespace qurel::rrimport
