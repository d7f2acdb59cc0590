// The splash window: its lines from the program state, and the three ways it goes.
#include "core/model_profile.h"
#include "support/program_reset.h"
#include "tools/channeltools/widgets/splash_window.h"
#include "support/test_folders.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace qurel::core;
using namespace qurel::tools;

class TstSplashWindow : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state_for_model100();
        reset_model_profile();
        model_profile().model_list_text =
            QStringLiteral("WS1010,WS1025,PRO-649,PRO-650,PRO-404,PRO-405,PSR100,PSR200");
        model_profile().version_text = QStringLiteral("2.10 build 1");
    }

    // What it shows is checked on a splash that stays; the one that goes by itself is shown at
    // once and goes when its time has run out, whenever the test gets to look at it.
    void shows_the_edition_and_goes_by_itself() {
        QWidget main;
        main.show();
        QPointer<SplashWindow> splash = show_splash(&main, 60000);
        QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
        QCOMPARE(splash->product_label()->text(), QStringLiteral("> JIX404"));
        QCOMPARE(
            splash->models_label()->text(),
            QStringLiteral("> for WS1010,WS1025,PRO-649,PRO-650,PRO-404,PRO-405,PSR100,PSR200"));
        QCOMPARE(splash->version_label()->text(), QStringLiteral("> Version: 2.10 build 1"));
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        splash->grab().save(build_file(u"splash.png"));
        splash->close();
        QTRY_VERIFY(!splash);

        QPointer<SplashWindow> brief = show_splash(&main, 50);
        QVERIFY(brief->isVisible());
        QTRY_VERIFY(!brief);
        QVERIFY(main.isVisible());
    }

    void clicks_close_it_only_on_the_free_area() {
        QWidget main;
        QPointer<SplashWindow> splash = show_splash(&main, 60000);
        QVERIFY(QTest::qWaitForWindowExposed(splash.data()));
        QTest::mouseClick(splash->version_label(), Qt::LeftButton);
        QTest::mouseClick(splash->picture(), Qt::LeftButton);
        QVERIFY(splash->isVisible());
        QTest::mouseClick(splash.data(), Qt::LeftButton, {}, QPoint(splash->width() - 8, 8));
        QTRY_VERIFY(!splash);
    }

    void goes_with_the_main_window() {
        QWidget main;
        main.show();
        QPointer<SplashWindow> splash = show_splash(&main, 60000);
        main.close();
        QTRY_VERIFY(!splash);
    }
};

QTEST_MAIN(TstSplashWindow)
#include "tst_splash_window.moc"
