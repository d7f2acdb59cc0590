// The button's painting: worked pixels of every style, degenerate sizes and a screenshot of
// all styles and looks.
#include "button_fixture.h"
#include "controls/paint_glossy.h"
#include "support/test_folders.h"

#include <QGridLayout>
#include <QPainter>
#include <QTest>
#include <memory>

using namespace qurel::controls;

// Lets Look be a column of the test table, since addColumn and QFETCH handle values by their
// metatype. It has to stand outside any namespace.
Q_DECLARE_METATYPE(Look)

namespace {
// Reads the button's own image and not the screen, so the tests need not wait for the window to be
// exposed.
QColor pixel_of(const CandyButton& b, QPoint at) { return b.surface().pixelColor(at); }
// Turns the control's colour number into a QColor, so that expected values can be written with
// blend() and the control's constants.
QColor ole(OleColor c) { return QColor::fromRgb(to_qrgb(c)); }
} // namespace

// Most expected pixels are written out as numbers or built with blend(), so a change in rounding
// or in the order of drawing shows up as a failed row.
class TestButtonPaint : public QObject {
    Q_OBJECT
private slots:
    // The buttons are 60 wide, so column 59 is the last, and in those 24 high row 23 is the last.
    void flatStyles_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("expected");
        const QColor edge0(0, 60, 116);
        QTest::newRow("0 normal row 10 halves to even")
            << 0 << Look::Normal << 24 << QPoint(30, 10) << QColor(246, 245, 242);
        // Rows 19 to 22 form a straight gradient from (236,235,230) to (214,208,197) in three
        // steps. Red falls by 22 / 3, about 7.33 a row: 236, 228.67, 221.33, 214, rounded to 236,
        // 229, 221, 214.
        QTest::newRow("0 normal row 19")
            << 0 << Look::Normal << 24 << QPoint(30, 19) << QColor(236, 235, 230);
        QTest::newRow("0 normal row 20")
            << 0 << Look::Normal << 24 << QPoint(30, 20) << QColor(229, 226, 219);
        QTest::newRow("0 normal row 21")
            << 0 << Look::Normal << 24 << QPoint(30, 21) << QColor(221, 217, 208);
        QTest::newRow("0 normal row 22")
            << 0 << Look::Normal << 24 << QPoint(30, 22) << QColor(214, 208, 197);
        QTest::newRow("0 normal corner keeps parent")
            << 0 << Look::Normal << 24 << QPoint(0, 0) << kStageColor;
        QTest::newRow("0 normal last row is outline")
            << 0 << Look::Normal << 24 << QPoint(30, 23) << edge0;
        // The pressed look is darkest at the top and lightens downwards: green rises by 8 a row,
        // 204, 212, 220, 228, over rows 1 to 4.
        QTest::newRow("0 pressed row 1")
            << 0 << Look::Pressed << 24 << QPoint(30, 1) << QColor(209, 204, 193);
        QTest::newRow("0 pressed row 2")
            << 0 << Look::Pressed << 24 << QPoint(30, 2) << QColor(216, 212, 202);
        QTest::newRow("0 pressed row 3")
            << 0 << Look::Pressed << 24 << QPoint(30, 3) << QColor(222, 220, 212);
        QTest::newRow("0 pressed row 4 repainted")
            << 0 << Look::Pressed << 24 << QPoint(30, 4) << QColor(228, 228, 220);
        // In the pressed look the two bottom corners differ: column 0 takes a band colour, while
        // column 59 keeps the stage colour.
        QTest::newRow("0 pressed band past its end")
            << 0 << Look::Pressed << 24 << QPoint(0, 23) << QColor(247, 246, 245);
        QTest::newRow("0 pressed last column corner")
            << 0 << Look::Pressed << 24 << QPoint(59, 23) << kStageColor;
        QTest::newRow("0 pressed 13 high row 5")
            << 0 << Look::Pressed << 13 << QPoint(30, 5) << QColor(227, 226, 218);
        QTest::newRow("0 pressed 13 high row 7")
            << 0 << Look::Pressed << 13 << QPoint(30, 7) << QColor(226, 226, 218);
        // Style 0 has no checked look of its own; the colour is the one the normal look has in row
        // 10.
        QTest::newRow("0 checked as normal")
            << 0 << Look::Checked << 24 << QPoint(1, 10) << QColor(246, 245, 242);
        // The focus rim is two pixels wide, columns 1 and 2, and column 3 is body again. On the
        // right, column 58 shows the rim and column 59 the outline, which must be drawn over it.
        QTest::newRow("0 focused rim x1")
            << 0 << Look::Focused << 24 << QPoint(1, 10) << QColor(166, 195, 238);
        QTest::newRow("0 focused rim x2")
            << 0 << Look::Focused << 24 << QPoint(2, 10) << QColor(166, 195, 238);
        QTest::newRow("0 focused rim ends")
            << 0 << Look::Focused << 24 << QPoint(3, 10) << QColor(246, 245, 242);
        QTest::newRow("0 focused rim right")
            << 0 << Look::Focused << 24 << QPoint(58, 10) << QColor(166, 195, 238);
        QTest::newRow("0 focused outline over rim")
            << 0 << Look::Focused << 24 << QPoint(59, 10) << edge0;
        QTest::newRow("0 hot row 1")
            << 0 << Look::Hot << 24 << QPoint(30, 1) << QColor(255, 240, 202);
        QTest::newRow("0 hot row Hl-1")
            << 0 << Look::Hot << 24 << QPoint(30, 22) << QColor(229, 151, 0);
        // Style 1 draws nothing of its own here when normal or focused, so the stage colour has to
        // show through. The hot, pressed and checked looks do paint.
        QTest::newRow("1 normal is parent")
            << 1 << Look::Normal << 24 << QPoint(30, 10) << kStageColor;
        QTest::newRow("1 focused is parent")
            << 1 << Look::Focused << 24 << QPoint(30, 10) << kStageColor;
        QTest::newRow("1 hot row 4 painted twice")
            << 1 << Look::Hot << 24 << QPoint(30, 4) << QColor(249, 248, 244);
        QTest::newRow("1 pressed bottom edge")
            << 1 << Look::Pressed << 24 << QPoint(30, 23) << QColor(157, 157, 146);
        QTest::newRow("1 checked white inside")
            << 1 << Look::Checked << 24 << QPoint(30, 10) << QColor(255, 255, 255);
        QTest::newRow("1 checked outline")
            << 1 << Look::Checked << 24 << QPoint(0, 10) << QColor(122, 152, 175);
    }
    void flatStyles() {
        QFETCH(int, style);
        QFETCH(Look, look);
        QFETCH(int, height);
        QFETCH(QPoint, at);
        QFETCH(QColor, expected);
        Stage stage;
        CandyButton* b = stage.add(style, QSize(60, height));
        stage.show();
        // The look is brought about after showing, so the pixel comes from a repaint and any rest
        // of the normal look would show.
        bring_into(*b, look);
        QCOMPARE(pixel_of(*b, at), expected);
    }

    // Style 2 at 75 x 25: a ring one pixel inside the outline, a glow of 15 ellipses
    // towards ColorBright, all in grey towards white when disabled.
    void glossyRingAndGlow_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<QColor>("ring");
        QTest::addColumn<QColor>("glowMiddle");
        QTest::addColumn<QColor>("glowInner");
        // The first two are the button's default body and bright colours. Grey stands in for the
        // body when disabled, and the glow then runs towards white.
        const OleColor up = 0xE99950, bright = 0xFFEDB0, grey = 0xB0C0C0;
        // Brightness picks the ring colour: 0 leaves the body colour, 100 gives white, -100 black,
        // and 40 lies 40 percent of the way from the body to white. The glow does not depend on
        // it.
        QTest::newRow("ring in body colour")
            << true << 0 << ole(up) << ole(blend(up, bright, 48)) << ole(bright);
        QTest::newRow("white ring")
            << true << 100 << ole(kOleWhite) << ole(blend(up, bright, 48)) << ole(bright);
        QTest::newRow("black ring")
            << true << -100 << ole(kOleBlack) << ole(blend(up, bright, 48)) << ole(bright);
        QTest::newRow("ring 40 towards white") << true << 40 << ole(blend(up, kOleWhite, 40))
                                               << ole(blend(up, bright, 48)) << ole(bright);
        QTest::newRow("disabled") << false << 0 << ole(grey) << ole(blend(grey, kOleWhite, 48))
                                  << ole(kOleWhite);
    }
    void glossyRingAndGlow() {
        QFETCH(bool, enabled);
        QFETCH(int, brightness);
        QFETCH(QColor, ring);
        QFETCH(QColor, glowMiddle);
        QFETCH(QColor, glowInner);
        Stage stage;
        CandyButton* b = stage.add(2, QSize(75, 25));
        b->set_BorderBrightness(brightness);
        b->set_Enabled(enabled);
        stage.show();
        // Half of the height 25, rounded up.
        QCOMPARE(b->radius(), 13);
        QCOMPARE(pixel_of(*b, QPoint(1, 12)), ring);
        // Both pixels fit a glow that gains 8 percent an ellipse: 6 x 8 = 48, while 14 x 8 = 112
        // is past the end and gives the plain target colour.
        QCOMPARE(pixel_of(*b, QPoint(37, 15)), glowMiddle); // ellipse 6: 48 percent
        QCOMPARE(pixel_of(*b, QPoint(37, 23)), glowInner);  // ellipse 14: past 100 percent
    }

    void glossyShine() {
        Stage stage;
        CandyButton* b = stage.add(3, QSize(75, 40));
        stage.show();
        // The shine is white at its strongest and fades into the body further down: the body's
        // share is 35 percent in row 6 and 64 percent in row 11.
        QCOMPARE(pixel_of(*b, QPoint(37, 6)), ole(blend(kOleWhite, 0xE99950, 35)));
        QCOMPARE(pixel_of(*b, QPoint(37, 11)), ole(blend(kOleWhite, 0xE99950, 64)));
    }

    void style6() {
        Stage stage;
        CandyButton* b = stage.add(0, QSize(60, 24));
        stage.show();
        // The style changes on a button already drawn in style 0, so leftovers of the old drawing
        // would be found in the last column, where its outline was.
        b->set_Style(6);
        QCOMPARE(b->radius(), 8);
        QCOMPARE(pixel_of(*b, QPoint(59, 11)), QColor(Qt::white)); // no style-0 outline left
        QCOMPARE(pixel_of(*b, QPoint(30, 11)), ole(blend(0xE99950, 0xFFEDB0, 4)));
        QCOMPARE(pixel_of(*b, QPoint(30, 3)), ole(blend(kOleWhite, 0xE99950, 11)));
        // Row 1 is an even mix of black and body colour; the shine starts below it, with 11
        // percent body in row 3.
        QCOMPARE(pixel_of(*b, QPoint(30, 1)), ole(blend(kOleBlack, 0xE99950, 50)));
    }

    // Properties set up in one go draw the button once, and draw it as set one by one.
    void setUpDrawsOnce() {
        // The same setters run one by one on the first button and inside set_up on the second.
        // Both end with the same size, and it is their own images that are compared, so their
        // overlap on the stage does not matter.
        Stage stage;
        CandyButton* one_by_one = stage.add(2, QSize(75, 25));
        CandyButton* at_once = stage.add(2, QSize(75, 25), QPoint(0, 30));
        stage.show();
        const auto setters = [](CandyButton& b) {
            b.set_Caption(QStringLiteral("Save"));
            b.set_ColorButtonUp(0x3060C0);
            b.set_BorderBrightness(40);
            b.setGeometry(0, 30, 80, 24);
        };
        setters(*one_by_one);
        const int before = at_once->paint_count();
        at_once->set_up(setters);
        // Three property changes and a new size inside set_up must add up to one paint.
        QCOMPARE(at_once->paint_count() - before, 1);
        QCOMPARE(at_once->surface(), one_by_one->surface());
    }

    // A button set up and sized while its window is hidden paints once, when shown; asked for
    // its image meanwhile, it shows what a button on screen would.
    void aHiddenButtonPaintsWhenShown() {
        // One button is on a visible stage and serves as the model; the other sits on a stage not
        // yet shown.
        Stage shown_stage;
        CandyButton* shown = shown_stage.add(3, QSize(75, 25));
        shown_stage.show();
        Stage stage;
        CandyButton* hidden = stage.add(3, QSize(75, 25));
        const auto setters = [](CandyButton& b) {
            b.set_Caption(QStringLiteral("Load"));
            b.set_ColorButtonUp(0x206040);
            b.resize(90, 26);
        };
        const int before = hidden->paint_count();
        hidden->set_up(setters);
        hidden->set_Caption(QStringLiteral("Read"));
        // Neither the batch in set_up nor the single setter after it may paint while the window is
        // hidden.
        QCOMPARE(hidden->paint_count(), before);
        stage.show();
        QCOMPARE(hidden->paint_count() - before, 1);

        // Hidden again after having painted, the button holds an outdated image. Asking for
        // surface() has to bring it up to date, and the visible button, given the same final
        // values, shows what it should be.
        stage.hide();
        hidden->set_ColorButtonUp(0x802020);
        shown->set_up(setters);
        shown->set_Caption(QStringLiteral("Read"));
        shown->set_ColorButtonUp(0x802020);
        QCOMPARE(hidden->surface(), shown->surface());
        QCOMPARE(hidden->drawn_state(), shown->drawn_state());
    }

    void storedBrightnessPaintsClamped() {
        Stage stage;
        auto* b = new CandyButton(QString(), &stage);
        // Stored values do not pass through set_BorderBrightness in this test, so the limit has to
        // hold for reading too: 250 gives the white ring of brightness 100.
        b->read_properties({{"Style", 2}, {"BorderBrightness", 250}});
        b->setGeometry(0, 0, 75, 25);
        stage.show();
        QCOMPARE(pixel_of(*b, QPoint(1, 12)), QColor(Qt::white));
        QCOMPARE(b->BorderBrightness(), 100);
    }

    // Sizes at which a band, the glow or the row gradient has nothing to divide by.
    void degenerateSizes_data() {
        QTest::addColumn<QSize>("size");
        for (const QSize s : {QSize(0, 0), QSize(0, 24), QSize(60, 0), QSize(1, 1), QSize(2, 2),
                              QSize(60, 4), QSize(60, 7), QSize(60, 1), QSize(4, 60)})
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void degenerateSizes() {
        QFETCH(QSize, size);
        Stage stage;
        stage.resize(100, 100);
        // Shown before the loop, so a button becomes visible as soon as add() shows it and its
        // looks are really painted.
        stage.show();
        // The range goes one past the styles 0 to 7 at both ends, so unknown styles meet the odd
        // sizes as well.
        for (int style = -1; style <= 8; ++style) {
            for (Look look : {Look::Normal, Look::Pressed, Look::Focused, Look::Hot, Look::Checked,
                              Look::Disabled}) {
                // Owned here, so that each button goes before the next one comes.
                const std::unique_ptr<CandyButton> b(
                    stage.add(style, size, QPoint(), QStringLiteral("&Go")));
                // The pixmap's content is left undefined, which is fine because only the size of
                // the surface is checked.
                b->set_Picture(QPixmap(16, 16));
                bring_into(*b, look);
                // A size with either side 0 expects an image of 0 x 0, so 60 x 0 does not keep its
                // width.
                QCOMPARE(b->surface().size(), size.isEmpty() ? QSize(0, 0) : size);
            }
        }
    }

    void degenerateSizesPaintWhatTheyCan() {
        Stage stage;
        CandyButton* flat = stage.add(0, QSize(60, 4)); // first band over a divisor of 0
        CandyButton* glossy = stage.add(3, QSize(60, 7), QPoint(0, 10)); // no glow
        stage.show();
        // With only four rows, the last one must still be the outline colour even though the bands
        // have hardly any room.
        QCOMPARE(pixel_of(*flat, QPoint(30, 3)), QColor(0, 60, 116));
        QCOMPARE(pixel_of(*glossy, QPoint(30, 4)), ole(blend(kOleWhite, 0xE99950, 23))); // shine
    }

    void screenshotOfAllStyles() {
        QWidget sheet;
        sheet.setPalette(QPalette(QColor(236, 233, 216)));
        sheet.setAutoFillBackground(true);
        auto* grid = new QGridLayout(&sheet);
        grid->setSpacing(6);
        QPixmap icon(16, 16);
        // A new pixmap's content is undefined, so it is cleared before the circle is drawn.
        icon.fill(Qt::transparent);
        {
            // The inner block ends the painter before the icon is handed to the buttons; a pixmap
            // should not be copied while it is being painted on.
            QPainter p(&icon);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(QColor(200, 40, 40));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(1, 1, 14, 14));
        }
        const QList<Look> looks = {Look::Normal, Look::Pressed, Look::Focused,
                                   Look::Hot,    Look::Checked, Look::Disabled};
        // Rows are styles and columns are looks, 8 x 6 = 48 buttons. The sheet owns them; the list
        // only pairs each with the look it gets later.
        QList<QPair<CandyButton*, Look>> buttons;
        for (int style = 0; style <= 7; ++style) {
            for (int col = 0; col < looks.size(); ++col) {
                auto* b = new CandyButton(QString(), &sheet);
                b->set_Caption(QStringLiteral("&Style %1").arg(style));
                b->set_Style(style);
                // Schemes run from 0 to 6, so style 7 starts again at 0.
                b->set_ColorScheme(style % 7);
                if (style % 2 == 1) {
                    b->set_Picture(icon);
                    b->set_PictureAlignment(2);
                }
                b->setFixedSize(style == 6 ? QSize(130, 34) : QSize(130, 28));
                grid->addWidget(b, style, col);
                buttons.append({b, looks[col]});
            }
        }
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        // The looks come after the sheet is shown and laid out, because bring_into aims at the
        // middle of the button's current size.
        for (const auto& [b, look] : buttons)
            bring_into(*b, look);
        const QString path = build_file(u"button-styles.png");
        // The image is saved for a person to look at. The test itself asks only that a file is
        // written and is not empty.
        QVERIFY(sheet.grab().save(path));
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

QTEST_MAIN(TestButtonPaint)
#include "tst_button_paint.moc"
