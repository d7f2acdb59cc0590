// What a user does in the started main window: starting it active, clicking a cell of the
// shown bank and pressing keys where the focus is.
#pragma once

#include "grid/widgets/grid_table_model.h"
#include "mainwin/grid_view.h"
#include "window_fixture.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

// The window started, shown and active, as the user finds it.
inline MainWindow& started(WindowStart& ws) {
    MainWindow& w = ws.start();
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("window not exposed");
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
    return w;
}

// The centre of a cell (grid row and column) of the shown bank's view, scrolled into sight.
inline QPoint cell_centre(MainWindow& w, int row, int col) {
    qurel::mainwin::GridView* view = w.channel_view();
    const QModelIndex idx = view->model()->index(qurel::grid::GridTableModel::model_row(row), col);
    view->scrollTo(idx);
    return view->visualRect(idx).center();
}

inline void click_cell(MainWindow& w, int row, int col) {
    QTest::mouseClick(w.channel_view()->viewport(), Qt::LeftButton, {}, cell_centre(w, row, col));
}

// The first chord of the sequence pressed on the focused widget.
inline void press(const QKeySequence& keys) {
    const QKeyCombination k = keys[0];
    QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
}

// Types the text key by key where the focus is; "\r" presses Enter.
inline void type_keys(const QString& text) {
    for (QChar c : text) {
        if (c == u'\r')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
}
