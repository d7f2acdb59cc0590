// The button's properties, their persistence, and how mouse, keys and focus move it
// between its looks.
#include "button_fixture.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Logs the button's events and paints in the order they happen: "p<state>" for a paint,
// "Move", "Down<button>", "Up<button>", "Click", "Dbl", "Enter", "Leave".
class Recorder : public QObject {
public:
    // The paint count is taken at construction, so paints that happened before, such as the first
    // one on showing the button, stay out of the log. The connections use this object as context
    // and end with it.
    explicit Recorder(CandyButton& b) : b_(b), paints_(b.paint_count()) {
        connect(&b, &CandyButton::MouseMove, this, [this] { note("Move"); });
        connect(&b, &CandyButton::MouseDown, this,
                [this](int button) { note(QStringLiteral("Down%1").arg(button)); });
        connect(&b, &CandyButton::MouseUp, this,
                [this](int button) { note(QStringLiteral("Up%1").arg(button)); });
        connect(&b, &CandyButton::Click, this, [this] { note("Click"); });
        connect(&b, &CandyButton::DblClick, this, [this] { note("Dbl"); });
        connect(&b, &CandyButton::MouseEnter, this, [this] { note("Enter"); });
        connect(&b, &CandyButton::MouseLeave, this, [this] { note("Leave"); });
    }
    // Flushing first keeps the order right: a paint made just before a signal is logged ahead of
    // it. A click on a hot button thus reads "p1 Down1", showing that the pressed look is drawn
    // before MouseDown goes out.
    void note(const QString& what) {
        flush();
        log_ << what;
    }
    // Compares the button's paint count with the last one seen. Several paints between two calls
    // leave a single entry, with the state drawn last, so a caller that wants them apart has to
    // flush in between.
    void flush() {
        if (b_.paint_count() != paints_) log_ << QStringLiteral("p%1").arg(b_.drawn_state());
        paints_ = b_.paint_count();
    }
    // A paint after the last signal has no note() to log it, so it is picked up here before the
    // entries are joined.
    QString text() {
        flush();
        return log_.join(u' ');
    }

private:
    CandyButton& b_;
    int paints_;
    QStringList log_;
};

// Reads the same letters as mods_of and ignores those it does not know, so one string can hold
// both: "LS" gives the left button here and Shift there.
Qt::MouseButtons buttons_of(const QString& flags) {
    Qt::MouseButtons b;
    b.setFlag(Qt::LeftButton, flags.contains(u'L'));
    b.setFlag(Qt::RightButton, flags.contains(u'R'));
    return b;
}

Qt::KeyboardModifiers mods_of(const QString& flags) {
    Qt::KeyboardModifiers m;
    m.setFlag(Qt::ShiftModifier, flags.contains(u'S'));
    m.setFlag(Qt::ControlModifier, flags.contains(u'C'));
    m.setFlag(Qt::AltModifier, flags.contains(u'A'));
    return m;
}

// Delivers the event straight to the widget, so the key arrives without the widget having the
// keyboard focus.
void send_key(QWidget* w, QEvent::Type type, int key) {
    QKeyEvent e(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Runs one step of a script: "move:x,y[:held]" (held: L left, R right, S Shift, C Ctrl,
// A Alt), "press:L|R", "release:L|R", "dbl", "keydown", "keyup" (Enter), "space",
// "enter", "leave", "focusin", "focusout", "check", "disable".
void run_step(CandyButton& b, const QString& step, QPointF& at) {
    // A step splits at its colons: "move:10,10:LS" gives the verb "move", the point "10,10" and
    // the held flags "LS". The flags may be left out; the point and the button of a press or
    // release may not, as bits[1] is read unchecked.
    const QStringList bits = step.split(u':');
    const QString& verb = bits[0];
    if (verb == u"move") {
        const QStringList xy = bits[1].split(u',');
        // The caller's point is overwritten and stays for later steps. In "press:L move:-5,10:L
        // release:L" the release therefore happens at (-5,10), outside the button.
        at = QPointF(xy[0].toDouble(), xy[1].toDouble());
        const QString held = bits.size() > 2 ? bits[2] : QString();
        send_move(&b, at, buttons_of(held), mods_of(held));
    } else if (verb == u"press" || verb == u"release") {
        const Qt::MouseButton button = bits[1] == u"L" ? Qt::LeftButton : Qt::RightButton;
        // As with real mouse events, the held buttons include the one going down on a press and no
        // longer include it on a release.
        if (verb == u"press")
            send_mouse(&b, QEvent::MouseButtonPress, at, button, button);
        else
            send_mouse(&b, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    } else if (verb == u"dbl") {
        // Sends the double click alone. A script has to add the clicks and the release around it,
        // as the "double click" row does.
        send_mouse(&b, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    } else if (verb == u"keydown" || verb == u"keyup") {
        send_key(&b, verb == u"keydown" ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Return);
    } else if (verb == u"space") {
        send_key(&b, QEvent::KeyPress, Qt::Key_Space);
        send_key(&b, QEvent::KeyRelease, Qt::Key_Space);
    } else if (verb == u"enter") {
        // Built with its own position because QEnterEvent carries one; a bare QEvent is enough for
        // the leave below.
        QEnterEvent e(at, at, b.mapToGlobal(at));
        QCoreApplication::sendEvent(&b, &e);
    } else if (verb == u"leave") {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(&b, &e);
    } else if (verb == u"focusin") {
        send_focus_in(&b);
    } else if (verb == u"focusout") {
        QFocusEvent e(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&b, &e);
    } else if (verb == u"check") {
        b.set_Checked(true);
    } else if (verb == u"disable") {
        b.set_Enabled(false);
    } else {
        // QFAIL marks the test as failed and returns from this function only; the loop that runs
        // the script goes on to its next step.
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// fills the table from which the slot of the same name is run once per row.
class TestButtonInput : public QObject {
    Q_OBJECT
private slots:
    void newButtonStartsEnabled() {
        CandyButton b(QStringLiteral("CandyButton1"));
        QVERIFY(b.Enabled());
        QCOMPARE(b.Caption(), QStringLiteral("CandyButton1"));
        QCOMPARE(b.ColorButtonUp(), OleColor(0xE99950));
        QCOMPARE(b.ColorButtonHover(), OleColor(0xFFC090));
    }

    // A scheme sets the four body colours at once. Changing one of them by hand drops the scheme
    // to 0 but leaves the others as the scheme set them, so the hover colour is still 0xA00000.
    void colorSchemes() {
        CandyButton b;
        b.set_ColorScheme(3);
        QCOMPARE(QList<OleColor>({b.ColorButtonUp(), b.ColorButtonHover(), b.ColorButtonDown(),
                                  b.ColorBright()}),
                 QList<OleColor>({0x800000, 0xA00000, 0xF00000, 0xFF0000}));
        QCOMPARE(b.ColorScheme(), 3);
        b.set_ColorButtonUp(0x123456);
        QCOMPARE(b.ColorScheme(), 0);
        QCOMPARE(b.ColorButtonHover(), OleColor(0xA00000));
        // Numbers without a scheme are kept as given but touch no colours, so the hand-set
        // 0x123456 lasts through all three.
        for (int none : {0, 9, -1}) {
            b.set_ColorScheme(none);
            QCOMPARE(b.ColorButtonUp(), OleColor(0x123456));
            QCOMPARE(b.ColorScheme(), none);
        }
    }

    // What each setter repaints and tells the container.
    void setterEffects_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("paints");
        QTest::addColumn<QString>("notified");
        QTest::newRow("same style") << "style 0" << 0 << "";
        QTest::newRow("new style") << "style 2" << 1 << "Style";
        QTest::newRow("same alignment") << "alignment 0" << 0 << "";
        // Setting an unchanged style or alignment does nothing, while setting the same caption
        // still paints and notifies. A shortcut for equal values in set_Caption would break this
        // row.
        QTest::newRow("same caption") << "caption" << 1 << "Caption";
        QTest::newRow("icon highlight") << "iconhighlite" << 0 << "IconHighLite";
        QTest::newRow("caption highlight colour")
            << "captionhighlitecolor" << 0 << "CaptionHighLiteColor";
        QTest::newRow("hand") << "hand" << 0 << "";
        QTest::newRow("brightness") << "brightness" << 1 << "m_BorderBrightness";
        // Five paints for five notifications: the four colours and then the scheme number itself.
        QTest::newRow("scheme")
            << "scheme 3" << 5
            << "m_ColorButtonUp m_ColorButtonHover m_ColorButtonDown m_ColorBright m_ColorScheme";
        // The scheme is reported before the colour that switched it off, and the two notifications
        // share one paint.
        QTest::newRow("colour turns scheme off")
            << "scheme 3, up" << 1 << "m_ColorScheme m_ColorButtonUp";
        QTest::newRow("font") << "font" << 1 << "Font";
        QTest::newRow("enabled") << "enabled" << 1 << "Enabled";
    }
    void setterEffects() {
        QFETCH(QString, action);
        QFETCH(int, paints);
        QFETCH(QString, notified);
        Stage stage;
        CandyButton* b = stage.add(0, QSize(60, 24));
        // The stage has to be visible before counting starts, since a button in a hidden window
        // puts its painting off until it is shown.
        stage.show();
        if (action == u"scheme 3, up") {
            // The scheme is set before the signal is connected and the paints are counted, so only
            // the effect of the later colour change is measured.
            b->set_ColorScheme(3);
            action = QStringLiteral("up");
        }
        QStringList names;
        connect(b, &CandyButton::property_changed, this, [&](const QString& n) { names << n; });
        const int before = b->paint_count();
        if (action == u"style 0")
            b->set_Style(0);
        else if (action == u"style 2")
            b->set_Style(2);
        else if (action == u"alignment 0")
            b->set_PictureAlignment(0);
        else if (action == u"caption")
            b->set_Caption(b->Caption());
        else if (action == u"iconhighlite")
            b->set_IconHighLite(true);
        else if (action == u"captionhighlitecolor")
            b->set_CaptionHighLiteColor(0xFF);
        else if (action == u"hand")
            b->set_DisplayHand(true);
        else if (action == u"brightness")
            b->set_BorderBrightness(40);
        else if (action == u"scheme 3")
            b->set_ColorScheme(3);
        else if (action == u"up")
            b->set_ColorButtonUp(0x10);
        else if (action == u"font")
            b->setFont(QFont(QStringLiteral("Sans"), 14));
        else if (action == u"enabled")
            b->set_Enabled(true);
        QCOMPARE(b->paint_count() - before, paints);
        QCOMPARE(names.join(u' '), notified);
    }

    // Values beyond either end are pulled to the limit and not refused: 250 becomes 100 and -101
    // becomes -100.
    void borderBrightnessIsClamped() {
        CandyButton b;
        b.set_BorderBrightness(250);
        QCOMPARE(b.BorderBrightness(), 100);
        b.set_BorderBrightness(-101);
        QCOMPARE(b.BorderBrightness(), -100);
    }

    void propertiesRoundTrip() {
        QPixmap pic(8, 8);
        pic.fill(Qt::red);
        CandyButton a(QStringLiteral("CandyButton7"));
        a.set_Caption(QStringLiteral("&Open"));
        a.set_Style(5);
        // Scheme 4 is written together with the colours it set. Reading does not apply a scheme
        // again, so the colours have to come back from their own entries.
        a.set_ColorScheme(4);
        a.set_BorderBrightness(-30);
        a.set_PictureAlignment(3);
        a.set_Picture(pic);
        a.set_CaptionHighLite(true);
        a.set_ForeColor(0x0000FF);
        a.set_DisplayHand(true);
        a.set_Checked(true);
        QVariantMap bag;
        a.write_properties(bag);

        CandyButton b;
        b.read_properties(bag);
        QVariantMap again;
        b.write_properties(again);
        // QPixmap has no equality operator, so the picture is compared as an image and then taken
        // out of both maps before these are compared as a whole.
        QCOMPARE(again.value("Picture").value<QPixmap>().toImage(), pic.toImage());
        bag.remove("Picture");
        again.remove("Picture");
        QCOMPARE(again, bag);
        QCOMPARE(b.ColorScheme(), 4);
        // Restoring the property is not enough; the cursor itself has to change on reading as
        // well.
        QCOMPARE(b.cursor().shape(), Qt::PointingHandCursor);
    }

    void defaultsAreNotWritten() {
        QWidget container;
        container.setFont(QFont(QStringLiteral("Sans"), 11));
        CandyButton b(QStringLiteral("CandyButton"), &container);
        // The button gets the container's font and both highlight colours their defaults, so none
        // of the three appears among the keys. The caption is left out too, as it equals the
        // default "CandyButton".
        b.setFont(container.font());
        b.set_IconHighLiteColor(0xFF00);
        b.set_CaptionHighLiteColor(0xFF00);
        QVariantMap bag;
        b.write_properties(bag);
        // These eight are written even when they hold their defaults. QVariantMap sorts its keys,
        // hence the alphabetical list.
        QCOMPARE(bag.keys(),
                 QStringList({"BorderBrightness", "Checked", "ColorBright", "ColorButtonDown",
                              "ColorButtonHover", "ColorButtonUp", "ColorScheme", "DisplayHand"}));
    }

    // Reading changes the properties of a visible button without painting it. Most missing entries
    // fall back to a default: the caption, empty until then, becomes "CandyButton", and an empty
    // map enables the button again. Checked is the exception.
    void readingTakesDefaultsAndDoesNotRepaint() {
        Stage stage;
        CandyButton* b = stage.add(0, QSize(60, 24));
        stage.show();
        b->set_Checked(true);
        b->set_ColorScheme(5);
        const int before = b->paint_count();
        b->read_properties({{"Enabled", false}, {"ColorScheme", 3}});
        QCOMPARE(b->paint_count(), before);
        QVERIFY(!b->Enabled());
        QVERIFY(b->Checked()); // no stored value: keeps its own
        QCOMPARE(b->Caption(), QStringLiteral("CandyButton"));
        QCOMPARE(b->ColorScheme(), 3);
        // Scheme 3 would give 0x800000. The map holds no colour, so the default replaces what
        // scheme 5 had set earlier.
        QCOMPARE(b->ColorButtonUp(), OleColor(0xE99950)); // a stored scheme is not reapplied
        b->read_properties({});
        QVERIFY(b->Enabled());
    }

    void garbledStoredValues() {
        Stage stage;
        auto* b = new CandyButton(QString(), &stage);
        // Wrong types and numbers out of range are read before the button has a size or is shown,
        // so its first paint already has to cope with them. Style 42 is kept as it is and leaves a
        // plain white surface.
        b->read_properties({{"Style", 42},
                            {"ColorButtonUp", QStringList{"x"}},
                            {"Font", 5},
                            {"Picture", "not a picture"},
                            {"PictureAlignment", -7},
                            {"ColorScheme", 99}});
        b->setGeometry(0, 0, 60, 24);
        stage.show();
        QCOMPARE(b->Style(), 42);
        QVERIFY(b->mask().isEmpty()); // rectangular, no body painted
        QVERIFY(b->Picture().isNull());
        QCOMPARE(b->surface().pixelColor(30, 12), QColor(Qt::white));
    }

    void stateMachine_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("log");
        // An Enter event by itself does not make the button hot. The hot look, drawn as state 3,
        // starts with a move inside the button, which is also what emits MouseEnter.
        QTest::newRow("enter alone") << "enter"
                                     << "";
        QTest::newRow("move in") << "move:10,10"
                                 << "Move Enter p3";
        QTest::newRow("move on") << "move:10,10 move:12,12"
                                 << "Move Enter p3 Move";
        // Both points count as outside a button of 60 x 24: x has to be greater than 0 and y less
        // than 24. MouseMove goes out all the same.
        QTest::newRow("on the edge") << "move:0,10 move:10,24"
                                     << "Move Move";
        // Holding the left button keeps a pointer that comes in from making the button hot, unless
        // Shift or Ctrl is held too. Alt does not lift this, and the right button does not cause
        // it.
        QTest::newRow("drag in") << "move:10,10:L"
                                 << "Move";
        QTest::newRow("drag in with Shift") << "move:10,10:LS"
                                            << "Move Enter p3";
        QTest::newRow("drag in with Ctrl") << "move:10,10:LC"
                                           << "Move Enter p3";
        QTest::newRow("drag in with Alt") << "move:10,10:LA"
                                          << "Move";
        QTest::newRow("right drag in") << "move:10,10:R"
                                       << "Move Enter p3";
        QTest::newRow("leave") << "move:10,10 leave"
                               << "Move Enter p3 Leave p0";
        QTest::newRow("leave untracked") << "leave"
                                         << "";
        // The order is part of what is tested: paint first, then MouseDown or MouseUp, and Click
        // last. A right click gives the same paints, reports button 2 and has no Click.
        QTest::newRow("click") << "move:10,10 press:L release:L"
                               << "Move Enter p3 p1 Down1 p3 Up1 Click";
        QTest::newRow("right click") << "move:10,10 press:R release:R"
                                     << "Move Enter p3 p1 Down2 p3 Up2";
        // Here the signal precedes the paint: Move, then p0. Dragging out with the left button
        // emits no Leave, and doing so with the right one does not even repaint.
        QTest::newRow("drag out") << "move:10,10 press:L move:-5,10:L"
                                  << "Move Enter p3 p1 Down1 Move p0";
        QTest::newRow("right drag out") << "move:10,10 press:R move:-5,10:R"
                                        << "Move Enter p3 p1 Down2 Move";
        // The press comes without a move, at the starting point in the middle. The release outside
        // draws state 2 and reports Up1 but no Click.
        QTest::newRow("release outside") << "press:L move:-5,10:L release:L"
                                         << "p1 Down1 Move p0 p2 Up1";
        // Coming back while still pressed neither repaints nor emits Enter. The release then draws
        // state 2 instead of 3, yet counts as a click because it is inside.
        QTest::newRow("drag out and back")
            << "move:10,10 press:L move:-5,10:L move:10,10:L release:L"
            << "Move Enter p3 p1 Down1 Move p0 Move p2 Up1 Click";
        // The second press reports Dbl in place of Down1, and its release gives Up1 without
        // another Click.
        QTest::newRow("double click") << "move:10,10 press:L release:L dbl release:L"
                                      << "Move Enter p3 p1 Down1 p3 Up1 Click p1 Dbl p3 Up1";
        QTest::newRow("Enter key") << "keydown keyup"
                                   << "p1 Down1 p2 Up1";
        QTest::newRow("other keys") << "space"
                                    << "";
        QTest::newRow("focus") << "focusin focusout"
                               << "p2 p0";
        // Focus gained while hot does not paint, but it is remembered: on leaving, the button goes
        // to state 2 and not to 0.
        QTest::newRow("focus while hot") << "move:10,10 focusin leave"
                                         << "Move Enter p3 Leave p2";
        // A checked button is drawn as state 4 throughout. Hovering and pressing repaint it in
        // that state, while the release, the leave and the focus do not paint at all.
        QTest::newRow("checked") << "check move:10,10 press:L release:L leave focusin"
                                 << "p4 Move Enter p4 p4 Down1 Up1 Click Leave";
        // Disabled, the button still follows the pointer with Enter, Leave and the hot look.
        // Moves, presses, double clicks and keys are not reported, and the focus shows only after
        // the leave.
        QTest::newRow("disabled")
            << "disable move:10,10 press:L release:L dbl keydown focusin leave"
            << "p0 Enter p3 Leave p2";
    }
    void stateMachine() {
        QFETCH(QString, script);
        QFETCH(QString, log);
        Stage stage;
        CandyButton* b = stage.add(0, QSize(60, 24));
        b->setFocusPolicy(Qt::NoFocus); // focus comes only from the script
        stage.show();
        // Created after the stage is shown, so that the first paint is not logged.
        Recorder recorder(*b);
        // The middle of the 60 x 24 button, so a script that starts with a press hits it.
        QPointF at(30, 12);
        for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
            run_step(*b, step, at);
            // It also keeps the paints of two steps apart: "focusin focusout" would otherwise log
            // only p0 instead of "p2 p0".
            recorder.flush(); // a paint after the step's last signal
        }
        QCOMPARE(recorder.text(), log);
    }

    // Sends the mouse through the window instead of straight to the button, so Qt itself finds the
    // widget under the pointer and creates the enter and leave events.
    void hoverAndClickShownButton() {
        Stage stage;
        stage.resize(200, 100);
        CandyButton* b = stage.add(2, QSize(80, 26), QPoint(50, 30), QStringLiteral("Go"));
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QWindow* window = stage.windowHandle();
        QSignalSpy clicks(b, &CandyButton::Click);
        QSignalSpy enters(b, &CandyButton::MouseEnter);
        QSignalSpy leaves(b, &CandyButton::MouseLeave);

        // Starts outside the button so that the next move really enters it. The button covers x 50
        // to 129 and y 30 to 55, which puts (90,43) in its middle.
        QTest::mouseMove(window, QPoint(10, 10));
        QTest::mouseMove(window, QPoint(90, 43));
        QTRY_VERIFY(b->is_hot());
        QCOMPARE(b->drawn_state(), 3);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(90, 43));
        QCOMPARE(clicks.count(), 1);
        // The pointer is still over the button, so the release brings back the hot look and not
        // the normal one.
        QCOMPARE(b->drawn_state(), 3);

        QTest::mouseMove(window, QPoint(10, 10));
        QTRY_COMPARE(leaves.count(), 1);
        QVERIFY(!b->is_hot());
        // Checked at the end to show that the click did not cause a second enter.
        QCOMPARE(enters.count(), 1);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestButtonInput)
#include "tst_button_input.moc"
