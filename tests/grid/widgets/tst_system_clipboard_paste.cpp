#include "core/program_state.h"
#include "core/services.h"
#include "core/widgets/widget_services.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_clipboard.h"
#include "support/model_start.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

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

    // Lines ended as this desktop's programs end them (LF alone), as the grids end them (CR
    // LF), by a lone CR, or mixed: each is a line of the pasted block.
    void lineEndsOfAnyKind_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("rows"); // rows 1 to 4, "column 1|column 2"
        const QStringList three{"146.5200|", "162.4000|", "121.5000|", "|"};
        QTest::newRow("LF, two cells") << "146.5200\tCalling\n162.4000\tWx\n"
                                       << QStringList{"146.5200|Calling", "162.4000|Wx", "|", "|"};
        QTest::newRow("LF, one column") << "146.5200\n162.4000\n121.5000" << three;
        QTest::newRow("CR LF") << "146.5200\r\n162.4000\r\n121.5000\r\n" << three;
        QTest::newRow("lone CR") << "146.5200\r162.4000\r121.5000" << three;
        QTest::newRow("mixed") << "146.5200\r\n162.4000\n121.5000\n" << three;
    }
    void lineEndsOfAnyKind() {
        QFETCH(QString, text);
        QFETCH(QStringList, rows);
        reset_state();
        reset_engine_state();
        Grid g(6, 4);
        QApplication::clipboard()->setText(text);
        g.select(1, 1, 1, 1);
        g_paste_clipboard(&g);
        QStringList pasted;
        for (int r = 1; r <= 4; ++r)
            pasted << g.text(r, 1) + u'|' + g.text(r, 2);
        QCOMPARE(pasted, rows);
    }
};

QTEST_MAIN(TestSystemClipboardPaste)
#include "tst_system_clipboard_paste.moc"
