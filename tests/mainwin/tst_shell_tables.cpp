// The main window's tables and arithmetic: editions, geometry fallbacks, the first window's
// frame on the screen, pane layout, the splitter's limits and the stored browser place.
#include "core/model_profile.h"
#include "core/program_state.h"
#include "support/program_reset.h"
#include "mainwin/edition.h"
#include "mainwin/model_rows.h"
#include "mainwin/window_geometry.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::mainwin;

// Checks functions that turn plain numbers and texts into other numbers, mostly at the values on
// either side of a limit, so no window is opened. Qt runs each test once for each row of the
// function with the same name and _data at its end. Only modelRows works on the program's shared
// state, and it resets that state before each row.
class TestShellTables : public QObject {
    Q_OBJECT
private slots:
    // The code must match whole and in its exact case: "jix404" and the shortened "JIX40" fall
    // back to model 300, just as an unknown or empty code does. Two codes, JIX2300 and JIX5001,
    // lead to the same model 5001.
    void editionCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("model");
        QTest::newRow("this edition") << "JIX404" << 100;
        QTest::newRow("lower case") << "jix404" << 300;
        QTest::newRow("JIX90") << "JIX90" << 1090;
        QTest::newRow("JIX2300") << "JIX2300" << 5001;
        QTest::newRow("JIX5001") << "JIX5001" << 5001;
        QTest::newRow("icom") << "JIX ICOM SERIES" << 1006;
        QTest::newRow("unknown") << "JIX999" << 300;
        QTest::newRow("empty") << "" << 300;
        QTest::newRow("prefix only") << "JIX40" << 300;
    }
    void editionCodes() {
        QFETCH(QString, code);
        QFETCH(int, model);
        QCOMPARE(int(model_for_edition(code)), model);
    }

    void modelRows_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QList<int>>("counts"); // banks, channels, modelnumber2, tree
        const int applied = int(ModelRowResult::Applied);
        QTest::newRow("100") << 100 << applied << "JIX404" << QList<int>{10, 20, 1100, -1};
        // The row belongs to a family, so its values cannot be worked out from the model number:
        // 2096 gives edition JIX96 and modelnumber2 2, and 164 below gives JIX300 and 1300.
        QTest::newRow("PRO-96 family: modelnumber2 2")
            << 2096 << applied << "JIX96" << QList<int>{10, 50, 2, -1};
        QTest::newRow("PSR-300 family")
            << 164 << applied << "JIX300" << QList<int>{10, 100, 1300, -1};
        QTest::newRow("137 builds no tree")
            << 137 << applied << "JIX137" << QList<int>{10, 100, 1137, 0};
        // Here the zeros and the empty edition are what the reset left, which shows that the call
        // wrote nothing. Model 999 leaves the same state, so only the returned result tells a
        // known model with nothing to set from an unknown one.
        QTest::newRow("101 sets nothing")
            << 101 << int(ModelRowResult::Nothing) << "" << QList<int>{0, 0, 0, 0};
        QTest::newRow("icom hook only")
            << 1006 << int(ModelRowResult::Nothing) << "" << QList<int>{0, 0, 0, 0};
        QTest::newRow("999 unknown")
            << 999 << int(ModelRowResult::Unknown) << "" << QList<int>{0, 0, 0, 0};
    }
    void modelRows() {
        QFETCH(int, model);
        // apply_model_row writes into state shared by all rows. Without both resets, the row for
        // 101 would still find the 10 banks and 100 channels of 137 before it.
        reset_state();
        reset_model_profile();
        state().modelnumber = qint16(model);
        QTEST(int(apply_model_row(qint16(model))), "result");
        QTEST(state().edition_name, "edition");
        // QTEST needs the same type as the column, hence the explicit QList<int>. The outer
        // parentheses keep the macro from splitting the list at its commas.
        QTEST((QList<int>{state().num_banks, state().num_chan, model_profile().modelnumber2,
                          model_profile().tree_on}),
              "counts");
    }

    void geometryFallbacks_data() {
        QTest::addColumn<QStringList>("stored");  // left, top, width, height, state
        QTest::addColumn<QList<int>>("expected"); // left, top, width, height, state
        // The screen size the expected values are worked out from; it must stay equal to the 19200
        // and 10800 passed to restore_geometry in the test.
        const int W = 19200, H = 10800;
        QTest::newRow("first start")
            << QStringList{"100", "100", QString::number(W), QString::number(H), "0"}
            << QList<int>{100, 100, W, H, 0};
        QTest::newRow("left -999") << QStringList{"-999", "100", "5000", "5000", "0"}
                                   << QList<int>{-999, 100, 5000, 5000, 0};
        // The limit on the left: -999 is still kept, while -1000 is replaced by 100.
        QTest::newRow("left -1000") << QStringList{"-1000", "100", "5000", "5000", "0"}
                                    << QList<int>{100, 100, 5000, 5000, 0};
        // A left of 19200 - 1000 = 18200 is already too far right and becomes 100. The top of 0
        // stays, as each value falls back by itself.
        QTest::newRow("left off screen")
            << QStringList{QString::number(W - 1000), "0", "5000", "5000", "0"}
            << QList<int>{100, 0, 5000, 5000, 0};
        // A width up to 600 is refused and becomes 19200 - 500 = 18700; 601 is the smallest one
        // kept.
        QTest::newRow("width 600")
            << QStringList{"0", "0", "600", "5000", "0"} << QList<int>{0, 0, W - 500, 5000, 0};
        QTest::newRow("width 601")
            << QStringList{"0", "0", "601", "5000", "0"} << QList<int>{0, 0, 601, 5000, 0};
        // 10800 + 1501 = 12301 is refused and becomes 10800 - 500 = 10300, while the first row
        // shows that the full screen height is kept.
        QTest::newRow("height too large")
            << QStringList{"0", "0", "5000", QString::number(H + 1501), "0"}
            << QList<int>{0, 0, 5000, H - 500, 0};
        // Text that is no number is not read as a position of 0, which the other rows keep: left
        // and top become 100. The size falls back to 18700 by 10300 and the state 9 to 0.
        QTest::newRow("not numbers") << QStringList{"abc", "", "wide", "x", "9"}
                                     << QList<int>{100, 100, W - 500, H - 500, 0};
        QTest::newRow("minimised comes back normal")
            << QStringList{"0", "0", "5000", "5000", "1"} << QList<int>{0, 0, 5000, 5000, 1};
        QTest::newRow("maximised")
            << QStringList{"0", "0", "5000", "5000", "2"} << QList<int>{0, 0, 5000, 5000, 2};
    }
    void geometryFallbacks() {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, expected);
        const StoredGeometry g =
            restore_geometry(stored[0], stored[1], stored[2], stored[3], stored[4], 19200, 10800);
        QCOMPARE((QList<int>{g.left, g.top, g.width, g.height, int(g.window_state)}), expected);
    }

    // The first window's frame (title bar and borders of 4) lies inside the free area; a
    // free area smaller than the window's minimum size gives a maximised window.
    void framePlacement_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<int>("titleBar");
        QTest::addColumn<QRect>("client");
        QTest::addColumn<bool>("maximised");
        const QRect whole(0, 0, 1024, 768);
        const QRect large(0, 0, 1920, 1080);
        // The wanted size is that of the whole area, so the client shrinks by the frame: 1024 - 4
        // - 4 = 1016 wide and 768 - 30 - 4 = 734 high, starting at (4, 30).
        QTest::newRow("1024x768, 30 px title bar")
            << whole << QRect(7, 7, 1024, 768) << 30 << QRect(4, 30, 1016, 734) << false;
        // The area starts at 24, so the client starts at 24 + 30 = 54 and has 744 - 34 = 710 left
        // in height.
        QTest::newRow("below a top panel") << QRect(0, 24, 1024, 744) << QRect(7, 7, 1024, 768)
                                           << 30 << QRect(4, 54, 1016, 710) << false;
        // Only the top moves: at 7 the title bar would start at -23, so the client goes down to
        // 30. On the left, 7 - 4 = 3 is inside and stays.
        QTest::newRow("screen large enough")
            << large << QRect(7, 7, 1024, 768) << 30 << QRect(7, 30, 1024, 768) << false;
        QTest::newRow("inside already")
            << large << QRect(100, 100, 1024, 768) << 30 << QRect(100, 100, 1024, 768) << false;
        // Moved left without shrinking: 1920 - 4 - 1024 = 892.
        QTest::newRow("past the right edge")
            << large << QRect(1500, 100, 1024, 768) << 30 << QRect(892, 100, 1024, 768) << false;
        // The client that fits is 792 by 566. Its height meets the minimum of 560 but its width is
        // under 800, and one side too small is enough to maximise.
        QTest::newRow("smaller than the minimum") << QRect(0, 0, 800, 600) << QRect(7, 7, 800, 600)
                                                  << 30 << QRect(4, 30, 792, 566) << true;
    }
    void framePlacement() {
        QFETCH(QRect, area);
        QFETCH(QRect, wanted);
        QFETCH(int, titleBar);
        QFETCH(QRect, client);
        QFETCH(bool, maximised);
        // QMargins takes left, top, right, bottom, so the title bar is the second value.
        const QMargins frame(4, titleBar, 4, 4);
        const QSize minimum(800, 560);
        const FramePlacement p = place_frame(area, wanted, frame, minimum);
        QCOMPARE(p.client, client);
        QCOMPARE(p.maximised, maximised);
        if (!maximised) QVERIFY(area.contains(p.client.marginsAdded(frame)));
    }

    void paneLayout_data() {
        QTest::addColumn<int>("splitter");
        QTest::addColumn<int>("paneWidth");
        QTest::addColumn<bool>("paneVisible");
        QTest::addColumn<int>("newPaneWidth");
        QTest::addColumn<int>("pageLeft");
        QTest::addColumn<int>("pageWidth");
        const int W = 12000;
        // The pane is 60 narrower than the splitter's place (3200 - 60 = 3140), the page starts
        // 150 after it (3350) and is 400 plus the pane's width narrower than the window: 12000 -
        // 400 - 3140 = 8460.
        QTest::newRow("splitter 3200") << 3200 << 1000 << true << 3140 << 3350 << W - 3540;
        QTest::newRow("hidden at 0") << 0 << 3140 << false << 3140 << 150 << W - 400;
        QTest::newRow("at 100 shown") << 100 << 500 << true << 40 << 250 << W - 440;
        // 100 is the first place at which the pane shows. At 99 its width is still worked out as
        // 39, but the page no longer gives up room for it and gets 12000 - 400.
        QTest::newRow("at 99 hidden") << 99 << 500 << false << 39 << 249 << W - 400;
        // 60 - 60 leaves no width, so the pane keeps its former 500 for the next time it is shown.
        // The row at 0 keeps 3140 in the same way.
        QTest::newRow("at 60 keeps width") << 60 << 500 << false << 500 << 210 << W - 400;
    }
    void paneLayout() {
        QFETCH(int, splitter);
        QFETCH(int, paneWidth);
        const PaneLayout p = lay_out_panes(splitter, paneWidth, 12000);
        QTEST(p.pane_visible, "paneVisible");
        QTEST(p.pane_width, "newPaneWidth");
        QTEST(p.page_left, "pageLeft");
        QTEST(p.page_width, "pageWidth");
    }

    void splitterLimits_data() {
        QTest::addColumn<int>("drop");
        QTest::addColumn<int>("expected");
        QTest::newRow("inside") << 2500 << 2500;
        QTest::newRow("below 1500") << 800 << 1500;
        // The upper limit is one less than half the window: 12000 / 2 - 1 = 5999. The lower limit
        // is a fixed 1500, which is itself allowed.
        QTest::newRow("half the window") << 6000 << 5999;
        QTest::newRow("back to the left") << 1500 << 1500;
    }
    void splitterLimits() {
        QFETCH(int, drop);
        QTEST(splitter_drop(drop, 12000), "expected");
    }

    void browserPosition_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        // Only an empty setting gives the default 3200. Stored numbers are held between 250 and
        // 6000, and text that is no number ends at the lower limit, 250.
        QTest::newRow("nothing") << "" << 3200;
        QTest::newRow("100") << "100" << 250;
        QTest::newRow("9000") << "9000" << 6000;
        QTest::newRow("2000") << "2000" << 2000;
        QTest::newRow("text") << "abc" << 250;
    }
    void browserPosition() {
        QFETCH(QString, stored);
        QTEST(browser_pos_from_setting(stored), "expected");
    }
};

QTEST_MAIN(TestShellTables)
#include "tst_shell_tables.moc"
