// The bank-names dialog's work: the text tools over its 40 name boxes, and the store of the
// names, the enable flags and the global-names choice on "Ok".
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <array>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

inline constexpr int kBankNameBoxes = 40;

// The settings section of the global names and its keys.
extern const QString kBankNamesSection;  // "bnames"
extern const QString kGlobalNamesKey;    // "global_names"
extern const QString kBankNameKeyPrefix; // "bank_name" & the box index

// What the dialog edits: a copy of the tables, written back only by "Ok".
struct BankNamesForm {
    std::array<QString, kBankNameBoxes> names;
    std::array<bool, kBankNameBoxes> enabled{};
    bool use_global = false;
};

// The form as the dialog opens: the names, the enable flags ("0" is off) and the choice.
BankNamesForm load_bank_names(const Document& doc);

// "Center": cut to alpha_len, trimmed, half the free width (rounded down) of blanks in
// front; an empty box stays empty.
QString centered_name(const QString& box);

// "Justify Left": cut to alpha_len and trimmed.
QString left_justified_name(const QString& box);

// "Default": the name of box i, numbered as the bank rows and the tree number the bank.
QString default_bank_name(int box);

// "Ok": an empty box becomes " ", every name is cut to alpha_len into bank_names, the enable
// flags become "1" or "0", and the choice goes into global_bank_names. The document is marked
// modified, and its listeners told, only when a name or flag changed.
void store_bank_names(Document& doc, BankNamesForm& form);

// What "Ok" stores in the settings (the dialog's SettingsWrites): the choice, and the names
// (an empty box as " ") when it is ticked.
void put_bank_name_settings(const BankNamesForm& form);

} // namespace qurel::tools
