// Colour arithmetic, rounded shapes and caption placement of the button, without a window.
#include "controls/caption_layout.h"
#include "controls/ole_color.h"
#include "controls/round_region.h"

#include <QTest>

using namespace qurel::controls;

// QtTest runs a slot once for each row that its _data partner adds, so the name and type in a
// QFETCH must match an addColumn, and the values streamed into a row must follow the column order.
class TestButtonShapes : public QObject {
    Q_OBJECT
private slots:
    void blendColors_data() {
        QTest::addColumn<uint>("color1");
        QTest::addColumn<uint>("color2");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<uint>("expected");
        QTest::addColumn<int>("clamped");
        // Colours hold red in the low byte and blue in the third. Each channel moves by 255 * 50 /
        // 100 = 127.5, cut to 127, so red falls to 128 (0x80) and blue rises to 127 (0x7F).
        QTest::newRow("red to blue half") << 0xFFu << 0xFF0000u << 50 << 0x7F0080u << 50;
        QTest::newRow("above 100") << 0xFFu << 0xFF0000u << 150 << 0xFF0000u << 100;
        QTest::newRow("below 0") << 0xFFu << 0xFF0000u << -5 << 0xFFu << 0;
        QTest::newRow("truncates toward zero") << 0x10u << 0x0u << 50 << 0x8u << 50;
        // At 0 percent the result is the first colour alone, so this row and the next two show how
        // that colour is translated; a white second colour would be noticed if it leaked in.
        QTest::newRow("unknown system colour is black")
            << 0x80000063u << 0xFFFFFFu << 0 << 0x0u << 0;
        QTest::newRow("invalid colour is black") << 0x05123456u << 0xFFFFFFu << 0 << 0x0u << 0;
        QTest::newRow("palette-relative colour") << 0x02123456u << 0x0u << 0 << 0x123456u << 0;
    }
    void blendColors() {
        QFETCH(uint, color1);
        QFETCH(uint, color2);
        QFETCH(int, percentage);
        QFETCH(uint, expected);
        QFETCH(int, clamped);
        // The call also writes the limited percentage back into its argument, so it has to run
        // before the next comparison: 150 comes back as 100 and -5 as 0.
        QCOMPARE(BlendColors(color1, color2, percentage), OleColor(expected));
        QCOMPARE(percentage, clamped);
    }

    // The palette is set for the whole application and stays changed for the slots that run after
    // this one; none of them passes a system colour.
    void systemColourFollowsPalette() {
        QPalette pal = QGuiApplication::palette();
        pal.setColor(QPalette::Active, QPalette::Button, QColor(1, 2, 3));
        QGuiApplication::setPalette(pal);
        int r, g, b;
        GetRGB(r, g, b, 0x8000000Fu); // button face
        // Three different channel values make a swap of red, green or blue show up.
        QCOMPARE(QList<int>({r, g, b}), QList<int>({1, 2, 3}));
    }

    void numberRoutines() {
        // The bounds are reversed here (low 10, high 1), and the low one is expected to win.
        QCOMPARE(clamp_value(5, 10, 1), 10);
        QCOMPARE(clamp_value(250, -100, 100), 100);
        // Both halves come back signed: 0xFFFF reads as -1, and 0x8000 below as -32768.
        QCOMPARE(hi_word(0xFFFF0005u), qint16(-1));
        QCOMPARE(lo_word(0xFFFF0005u), qint16(5));
        QCOMPARE(lo_word(0x8000u), qint16(-32768));
    }

    void inRoundRect_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("inside");
        QTest::newRow("centre") << 10 << 5 << true;
        QTest::newRow("left edge") << 0 << 5 << false;
        QTest::newRow("top edge") << 10 << 0 << false;
        // With radius 5 the corner's arc is centred on (5, 5); the point (1, 1) has a squared
        // distance of 16 + 16 = 32, more than 25, so it falls outside.
        QTest::newRow("cut corner") << 1 << 1 << false;
    }
    void inRoundRect() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, inside);
        QCOMPARE(in_round_rect(x, y, 0, 0, 20, 10, 5), inside);
    }

    void cornerRadius_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("radius"); // -1: rectangular style
        QTest::newRow("style 2") << 2 << 100 << 30 << 16;
        QTest::newRow("style 4") << 4 << 100 << 30 << 16;
        QTest::newRow("style 7") << 7 << 100 << 30 << 8;
        QTest::newRow("style 6") << 6 << 100 << 30 << 10;
        QTest::newRow("style 3") << 3 << 100 << 30 << 12;
        // The radius stays 12 although half the width is only 10: for this style a narrow button
        // does not reduce it.
        QTest::newRow("style 3 narrow") << 3 << 20 << 30 << 12;
        QTest::newRow("style 5 one pixel wide") << 5 << 1 << 30 << 0;
        QTest::newRow("style 0") << 0 << 100 << 30 << -1;
        QTest::newRow("style 9") << 9 << 100 << 30 << -1;
    }
    void cornerRadius() {
        QFETCH(int, style);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, radius);
        // An empty result marks a rectangular style and becomes -1, which keeps it apart from a
        // true radius of 0, as in the row one pixel wide.
        QCOMPARE(corner_radius(style, width, height).value_or(-1), radius);
    }

    // Where the radius is at most half the width, the regions keep exactly the points of the
    // rounded rectangle over the left half; the window outline is also symmetric under
    // x -> W - x.
    void regions_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("radius");
        // Here the radius is more than half the height (16 against 15), as it is for 75x25 and
        // 41x17; only 60x24 has room for straight sides between its corners.
        QTest::newRow("100x30 r16") << 100 << 30 << 16;
        QTest::newRow("75x25 r13") << 75 << 25 << 13;
        QTest::newRow("60x24 r8") << 60 << 24 << 8;
        QTest::newRow("41x17 r9") << 41 << 17 << 9;
    }
    void regions() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, radius);
        int used = 0;
        const QRegion outline = build_region(0, 0, width, height, radius, &used);
        QCOMPARE(used, radius);
        const QRegion body = build_region(1, 1, width - 2, height - 2, radius);
        // The scan starts one row above the shape and ends one row below it, so a region that
        // spills over the top or bottom fails too.
        for (int y = -1; y <= height; ++y) {
            for (int x = 0; x <= width / 2; ++x) {
                QCOMPARE(outline.contains(QPoint(x, y)),
                         in_round_rect(x, y, 0, 0, width, height, radius));
                QCOMPARE(body.contains(QPoint(x, y)),
                         in_round_rect(x, y, 1, 1, width - 2, height - 2, radius));
                // Column 0 would mirror to x = width, so the pairs start at 1: for width 100,
                // column 1 is compared with 99 and column 50 with itself.
                if (x > 0)
                    QCOMPARE(outline.contains(QPoint(width - x, y)),
                             outline.contains(QPoint(x, y)));
            }
        }
    }

    // The width of 0 makes the region empty, yet the radius must still be reported as raised from
    // 0 to 1; starting at -1 proves that the call wrote it.
    void zeroRadiusIsRaised() {
        int used = -1;
        QVERIFY(build_region(0, 0, 0, 10, 0, &used).isEmpty());
        QCOMPARE(used, 1);
    }

    void placement_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("caption");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("radius");
        QTest::addColumn<int>("state");
        QTest::addColumn<QPoint>("pictureAt");
        QTest::addColumn<QPoint>("captionAt");
        const QSize client(75, 50), icon(16, 16), text(40, 13), none(0, 0);
        // The stack is 16 + 13 = 29 high, so its top is (50 - 29) / 2 cut to 10, plus 1 = 11, and
        // the caption follows at 11 + 16 = 27. The picture's x is (75 - 16) / 2 cut to 29, plus 1;
        // the row with the picture below expects 29 without the extra 1.
        QTest::newRow("above") << client << icon << text << 0 << 0 << 0 << QPoint(30, 11)
                               << QPoint(17, 27);
        QTest::newRow("above pressed")
            << client << icon << text << 0 << 0 << 1 << QPoint(31, 12) << QPoint(18, 28);
        // State 4 leaves both positions alone, while state 1 above moves both by one pixel right
        // and down.
        QTest::newRow("above checked")
            << client << icon << text << 0 << 0 << 4 << QPoint(30, 11) << QPoint(17, 27);
        QTest::newRow("below") << client << icon << text << 1 << 0 << 0 << QPoint(29, 24)
                               << QPoint(17, 11);
        QTest::newRow("no picture above")
            << client << none << text << 0 << 0 << 0 << QPoint(38, 19) << QPoint(17, 19);
        QTest::newRow("no picture below")
            << client << none << text << 1 << 0 << 0 << QPoint(37, 32) << QPoint(17, 19);
        // Without a radius the picture keeps 8 pixels from the side; otherwise the radius is the
        // distance. On the right that gives 75 - 16 - 8 = 51, or 47 with radius 12.
        QTest::newRow("left, no radius")
            << client << icon << text << 2 << 0 << 0 << QPoint(8, 18) << QPoint(17, 19);
        QTest::newRow("left, radius 12")
            << client << icon << text << 2 << 12 << 0 << QPoint(12, 18) << QPoint(17, 19);
        QTest::newRow("right, radius 12")
            << client << icon << text << 3 << 12 << 0 << QPoint(47, 18) << QPoint(17, 19);
        QTest::newRow("right, no radius")
            << client << icon << text << 3 << 0 << 0 << QPoint(51, 18) << QPoint(17, 19);
        // The caption is 60 pixels wider than the client, and its x is expected at +30, half the
        // difference without its sign.
        QTest::newRow("wide caption") << QSize(40, 20) << none << QSize(100, 13) << 0 << 0 << 0
                                      << QPoint(21, 4) << QPoint(30, 4);
        QTest::newRow("unknown alignment")
            << client << icon << text << 7 << 0 << 0 << QPoint(0, 0) << QPoint(0, 0);
        // The pressed shift applies even where no alignment matched, moving both points from (0,
        // 0) to (1, 1).
        QTest::newRow("unknown alignment pressed")
            << client << icon << text << -1 << 0 << 1 << QPoint(1, 1) << QPoint(1, 1);
    }
    void placement() {
        QFETCH(QSize, client);
        QFETCH(QSize, picture);
        QFETCH(QSize, caption);
        QFETCH(int, alignment);
        QFETCH(int, radius);
        QFETCH(int, state);
        QFETCH(QPoint, pictureAt);
        QFETCH(QPoint, captionAt);
        const CaptionPlacement p = place_caption_and_picture(
            client.width(), client.height(), picture, caption, alignment, radius, state);
        QCOMPARE(p.picture, pictureAt);
        QCOMPARE(p.caption, captionAt);
    }
};

// The palette calls need a GUI application object, which this macro creates before running the
// slots.
QTEST_MAIN(TestButtonShapes)
#include "tst_button_shapes.moc"
