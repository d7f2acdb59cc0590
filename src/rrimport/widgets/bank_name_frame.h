// The frame of the import target's name: "Don't change", "Use Agency/County Name:" with the
// name box the Import command fills, and "Custom:" with a box of at most 16 characters.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QGroupBox>
#include <array>

class QLineEdit;
class QRadioButton;

namespace qurel::rrimport {

inline constexpr int kBankNameChoices = 3;
inline constexpr int kCustomNameLength = 16;

class BankNameFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit BankNameFrame(QWidget* parent = nullptr);

    BankNameChoice choice() const;
    QLineEdit* name_box() const { return name_; }     // of "Use Agency/County Name:"
    QLineEdit* custom_box() const { return custom_; } // of "Custom:"

private:
    std::array<QRadioButton*, kBankNameChoices> options_{};
    QLineEdit* name_ = nullptr;
    QLineEdit* custom_ = nullptr;
};

} // namespace qurel::rrimport
