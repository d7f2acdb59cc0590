/*
 * Copies one bank's channel grid onto another in two steps: copy remembers a bank index and paste
 * uses it. The copied bank stays remembered after a paste, so it can be pasted again onto further
 * banks.
 */
#include "mainwin/bank_clipboard.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "grid/grid_copy.h"
#include "mainwin/nav_keys.h"

namespace qurel::mainwin {

int bank_index_of_node(const QString& key) {
    const int n = bank_number_of_key(key);
    // Key number 0 passes and becomes -1, which clears a choice; kNoBank instead leaves the
    // earlier choice standing.
    if (n < 0 || n > state().num_banks) return kNoBank;
    return n - 1;
}

void BankClipboard::copy(const QString& node_key) {
    const int b = bank_index_of_node(node_key);
    if (b != kNoBank) copy_bank = b;
}

bool BankClipboard::paste(const QString& node_key, Document& doc) {
    const int b = bank_index_of_node(node_key);
    if (b != kNoBank) paste_bank = b;
    if (copy_bank == paste_bank || copy_bank < 0 || paste_bank < 0) return false;
    Grid* source = doc.convgrid(copy_bank);
    Grid* target = doc.convgrid(paste_bank);
    if (!source || !target) return false;
    // The question comes before any write, so answering no leaves both grids as they were.
    if (!g_is_empty(target) &&
        prompter().ask(QStringLiteral("Bank not empty. Ok to overwrite?"), QString(),
                       Prompter::Buttons::YesNo) != Prompter::Answer::Yes)
        return false;
    g_copy_grid(source, target, 0, 0);
    set_data_modified(1);
    paste_bank = -1;
    return true;
}

} // namespace qurel::mainwin
