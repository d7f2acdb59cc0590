#include "core/program_state.h"
#include "core/services.h"
#include "core/widgets/widget_services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_clipboard.h"
#include "support/model_start.h"

#include <QApplication>
#include <QClipboard>
#include <QtTest>

using namespace qurel::core;
using namespace qurel::grid;

// Copy and paste through the desktop clipboard, as another program would fill it.
class TestSystemClipboardPaste : public QObject {
    Q_OBJECT
    Services headless_;

private slots:
    void initTestCase() {
        headless_ = services();
        install_widget_services();
    }
    void cleanupTestCase() { services() = headless_; }

    void spreadsheetBlockInAndGridBlockOut() {
        reset_state();
        reset_engine_state();
        Grid g(6, 4);
        QApplication::clipboard()->setText("146.5200\tCalling\r\n162.4000\t\"Wx\"\r\n");
        g.select(2, 1, 2, 1);

        g_paste_clipboard(&g);

        QCOMPARE(g.text(2, 1), QString("146.5200"));
        QCOMPARE(g.text(2, 2), QString("Calling"));
        QCOMPARE(g.text(3, 1), QString("162.4000"));
        QCOMPARE(g.text(3, 2), QString("_Wx_"));
        QCOMPARE(g.text(4, 1), QString()); // the final CR LF is no row
        QCOMPARE(state().data_modified, qint16(1));

        g.select(2, 1, 3, 2);
        g_copy_selection(&g);
        QCOMPARE(QApplication::clipboard()->text(), QString("146.5200\tCalling\r\n162.4000\t_Wx_"));
    }
};

QTEST_MAIN(TestSystemClipboardPaste)
#include "tst_system_clipboard_paste.moc"
