/*
 * Turns two window shortcuts into bank changes. A key press takes the bank in use, steps it round
 * the tab count and hands the result to the window.
 */
#include "mainwin/bank_keys.h"

#include "core/program_state.h"
#include "mainwin/grid_view.h"
#include "mainwin/main_window.h"

#include <QAction>
#include <QTabBar>

namespace qurel::mainwin {

namespace {

struct BankKeys {
    int step;
    QList<QKeySequence> keys;
};

} // namespace

int stepped_bank(int bank, int step, int count) {
    // No banks gives 0 and avoids a remainder by zero.
    if (count <= 0) return 0;
    // C++ remainders keep the sign, so count is added back: bank 0, step -1 of 10 gives -1, then
    // 9.
    return ((bank + step) % count + count) % count;
}

void add_bank_keys(MainWindow& w) {
    const BankKeys table[] = {
        {1, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}},
        {-1,
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)}},
    };
    for (const BankKeys& k : table) {
        auto* a = new QAction(&w);
        a->setShortcuts(k.keys);
        a->setShortcutContext(Qt::WindowShortcut);
        w.addAction(a);
        QObject::connect(a, &QAction::triggered, &w, [&w, step = k.step] {
            const ProgramState& s = state();
            // A negative cur_freq_bank means current_page supplies the start.
            const int from = s.cur_freq_bank >= 0 ? s.cur_freq_bank : s.current_page;
            w.show_bank(stepped_bank(from, step, w.bank_tabs()->count()));
            if (w.channel_view()->isVisible()) w.channel_view()->setFocus(Qt::ShortcutFocusReason);
        });
    }
}

} // namespace qurel::mainwin
