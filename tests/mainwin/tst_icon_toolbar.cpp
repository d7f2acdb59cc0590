// The icon toolbar: where its items land, the hover frame under the mouse, and that the
// started window builds it once and keeps it hidden.
#include "mainwin/icon_toolbar.h"
#include "window_fixture.h"

#include "controls/twips_rect.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QTest>

using namespace qurel::mainwin;

namespace {

QList<int> elements(const IconToolbar& bar, bool icons) {
    QList<int> out;
    for (const ToolbarItem& it : bar.items())
        if ((it.image != 0) == icons) out << it.element;
    return out;
}

const ToolbarItem& item(const IconToolbar& bar, int element) {
    return bar.items()[size_t(element - 1)];
}

} // namespace

class TestIconToolbar : public QObject {
    Q_OBJECT
private slots:
    void layoutPlacesIconsAndSeparators() {
        IconToolbar bar;
        bar.define_toolbar();
        QCOMPARE(int(bar.items().size()), 42);
        QCOMPARE(elements(bar, false), QList<int>({3, 7, 10, 13, 16, 19, 21, 25, 29, 32, 35, 37}));
        QCOMPARE(elements(bar, true).size(), 30);
        QCOMPARE(item(bar, 22).left, 7860);
        QCOMPARE(item(bar, 22).description, QStringLiteral("Get Help"));
        QCOMPARE(item(bar, 42).left, 7500);
        QCOMPARE(item(bar, 42).top, 580);
        QCOMPARE(item(bar, 23).left, 300);
        QCOMPARE(item(bar, 23).top, 580);
        QCOMPARE(item(bar, 23).key, QStringLiteral("K33"));
        QCOMPARE(item(bar, 4).left, 1380); // 180 twips after a separator
    }

    // Real mouse events over a shown strip: the frame widens the icon by 60 twips, a press
    // shifts it by 15, the click hides it, and a tick after the last movement hides it too.
    void hoverFrameFollowsTheMouse() {
        IconToolbar bar;
        bar.define_toolbar();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* first = bar.findChild<QLabel*>(QStringLiteral("Image1_1"));
        QVERIFY(first);
        QTest::mouseMove(first, first->rect().center());
        QTRY_VERIFY(bar.frame_shown());
        QCOMPARE(bar.frame_twips(), QRect(240, 40, 360, 360));
        QVERIFY(bar.timer4()->isActive());
        QCOMPARE(bar.timer4()->interval(), IconToolbar::kHoverMs);
        QTest::mousePress(first, Qt::LeftButton, {}, first->rect().center());
        QCOMPARE(bar.frame_twips().topLeft(), QPoint(255, 55));
        QCOMPARE(bar.frame_twips().size(), QSize(360, 360));
        QTest::mouseRelease(first, Qt::LeftButton, {}, first->rect().center());
        QVERIFY(!bar.frame_shown());
        bar.icon_mouse_move(1);
        bar.timer4_tick();
        QVERIFY(!bar.frame_shown());
    }

    void startedWindowBuildsItHidden() {
        WindowStart ws;
        MainWindow& w = ws.start();
        QVERIFY(w.icon_toolbar());
        QCOMPARE(int(w.icon_toolbar()->items().size()), 42);
        QVERIFY(!w.icon_toolbar()->isVisible());
    }

    // The hidden strip costs the start-up no widgets: its icons and separators are made when
    // it is first shown, where the layout placed them, and only once.
    void iconsAreMadeWhenTheStripIsFirstShown() {
        WindowStart ws;
        IconToolbar& bar = *ws.start().icon_toolbar();
        QVERIFY(bar.findChildren<QLabel*>().isEmpty());
        bar.show();
        bar.hide();
        bar.show();
        QCOMPARE(bar.findChildren<QLabel*>().size(), 30);
        const auto* last = bar.findChild<QLabel*>(QStringLiteral("Image1_42"));
        QVERIFY(last && last->isVisible());
        QCOMPARE(last->toolTip(), QStringLiteral("Remove Duplicates"));
        QCOMPARE(last->pos(), twips(7500, 580, 0, 0).topLeft());
        auto* sep = bar.findChild<QFrame*>(QStringLiteral("pic_sep_37"));
        QVERIFY(sep && sep->isVisible());
    }
};

QTEST_MAIN(TestIconToolbar)
#include "tst_icon_toolbar.moc"
