// Benchmarks, run by hand: start-up to the shown, idle main window, and switching the ten
// banks of 40 channels between pages.
#include "window_fixture.h"

#include "document/document.h"

#include "mainwin/grid_view.h"
#include <QTabBar>
#include <QtTest>

using namespace qurel::document;
using namespace qurel::mainwin;

class BenchMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUpToIdleWindow() {
        QBENCHMARK {
            WindowStart ws({{QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
            ws.start();
            QCoreApplication::processEvents();
        }
    }

    void switchTenBanksOf40() {
        WindowStart ws({{QStringLiteral("com"), QStringLiteral("sub_model"), "2"},
                        {QStringLiteral("general"), QStringLiteral("modelpopup"), "9"}});
        MainWindow& w = ws.start();
        for (int b = 0; b < 10; ++b)
            for (int r = 1; r <= 40; ++r)
                document().convgrid(b)->set_text(r, 1, QStringLiteral("%1.0000").arg(150 + r));
        QCoreApplication::processEvents();
        QBENCHMARK {
            for (int b = 0; b < 10; ++b) {
                w.bank_tabs()->setCurrentIndex(b);
                // What a switch redraws: the tab strip and the grid.
                w.bank_tabs()->repaint();
                w.channel_view()->viewport()->repaint();
            }
        }
    }
};

QTEST_MAIN(BenchMainWindow)
#include "bench_main_window.moc"
