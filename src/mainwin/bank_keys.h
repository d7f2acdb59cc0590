// The keys that change the bank shown: Ctrl+Tab and Ctrl+PgDown go to the next bank,
// Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, round from the last bank to the first.
#pragma once

#include "core/namespaces.h"

namespace qurel::mainwin {

class MainWindow;

// The bank one step (+1 or -1) from `bank` among `count` banks, round at either end.
int stepped_bank(int bank, int step, int count);

// Adds the keys to the window; each shows the bank it reaches with its grid focused.
void add_bank_keys(MainWindow& w);

} // namespace qurel::mainwin
