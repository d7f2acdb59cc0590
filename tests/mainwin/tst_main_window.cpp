/*
 * Shows the real main window on freshly reset model-100 state, then compares its title before and
 * after a file title is set.
 */
#include "core/program_state.h"
#include "mainwin/main_window.h"
#include "support/program_reset.h"

#include <QApplication>
#include <QTest>

using namespace qurel::core;
using namespace qurel::mainwin;

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void captionStartsWithEdition() {
        reset_state_for_model100();
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.windowTitle().startsWith(QStringLiteral("JIX404")));

        state().file_title = QStringLiteral("bank plan.rsf");
        // The file title sits in shared state, so the caption is rebuilt explicitly before the
        // comparison.
        w.update_caption();
        QCOMPARE(w.windowTitle(), QStringLiteral("JIX404 - bank plan.rsf"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
