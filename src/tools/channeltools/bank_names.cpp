/*
 * Moves bank names and their on/off flags between the document and an editable form, and the
 * global-names choice between the form, the program state and the settings. Storing a form reports
 * a change only when a bank of the model differs.
 */
#include "tools/channeltools/bank_names.h"

#include "core/blank_trim.h"
#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/tag_justify.h"
#include "document/document.h"

namespace qurel::tools {

const QString kBankNamesSection = QStringLiteral("bnames");
const QString kGlobalNamesKey = QStringLiteral("global_names");
const QString kBankNameKeyPrefix = QStringLiteral("bank_name");

namespace {

const QString kOn = QStringLiteral("1");
const QString kOff = QStringLiteral("0");

} // namespace

BankNamesForm load_bank_names(const Document& doc) {
    BankNamesForm form;
    for (size_t i = 0; i < kBankNameBoxes; ++i) {
        form.names[i] = doc.bank_names[i];
        // Any flag but "0" counts as on, an empty one included.
        form.enabled[i] = doc.bank_enabled[i] != kOff;
    }
    form.use_global = state().global_bank_names != 0;
    return form;
}

QString centered_name(const QString& box) {
    QString text = left_justified_name(box);
    // A box of blanks is empty after trimming and stays so, instead of being centred.
    if (text.isEmpty()) return text;
    return center_text(text);
}

QString left_justified_name(const QString& box) { return trim_blanks(box.left(state().alpha_len)); }

// With a bank_offset of 1, box 0 becomes "Bank: 1".
QString default_bank_name(int box) {
    return QStringLiteral("Bank: ") + QString::number(box + state().bank_offset);
}

void store_bank_names(Document& doc, BankNamesForm& form) {
    bool changed = false;
    for (size_t i = 0; i < kBankNameBoxes; ++i) {
        QString& box = form.names[i];
        // box refers into the caller's form, so the form itself gets the space as well.
        if (box.isEmpty()) box = QStringLiteral(" ");
        const QString name = box.left(state().alpha_len);
        const QString& flag = form.enabled[i] ? kOn : kOff;
        // Only the model's banks count: the boxes past them are kept but mean nothing.
        const bool was_on = doc.bank_enabled[i] != kOff;
        // Compared before the assignments below, which would make old and new equal. With
        // num_banks at 10, an edit in box 10 is stored but does not count.
        if (int(i) < state().num_banks)
            changed = changed || doc.bank_names[i] != name || was_on != form.enabled[i];
        doc.bank_names[i] = name;
        doc.bank_enabled[i] = flag;
    }
    state().global_bank_names = form.use_global ? kTrue : kFalse;
    // Switching only the global choice neither marks the data modified nor sends the signal.
    if (!changed) return;
    set_data_modified(1);
    emit doc.notifier.bank_names_changed();
}

void put_bank_name_settings(const BankNamesForm& form) {
    // With the choice off, names stored earlier stay untouched; only the True/False key is
    // written.
    if (form.use_global)
        for (size_t i = 0; i < kBankNameBoxes; ++i)
            write_setting(kBankNameKeyPrefix + QString::number(i),
                          form.names[i].isEmpty() ? QStringLiteral(" ") : form.names[i],
                          kBankNamesSection);
    write_setting(kGlobalNamesKey,
                  form.use_global ? QStringLiteral("True") : QStringLiteral("False"),
                  kBankNamesSection);
}

} // namespace qurel::tools
