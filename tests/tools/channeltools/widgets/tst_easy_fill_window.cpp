// The easy fill window driven with keys and clicks over a model-100 document.
#include "../channel_fixture.h"
#include "support/fakes.h"
#include "support/grid_cells.h"
#include "widget_steps.h"
#include "tools/channeltools/widgets/easy_fill_window.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qurel::tools;

// Works the easy fill window with keys and clicks and checks the range it proposes, the boxes it
// offers and the cells it writes. The current page and the grid selection are set before the
// window is built, because its first range comes from them. Channel numbers run on across banks,
// so the tests convert between such a number and a bank with its row. Typing and ticking leave the
// document alone; cells change on "Apply" or "Ok".
class TstEasyFillWindow : public QObject {
    Q_OBJECT
private slots:
    void fills_the_selected_rows() {
        ChannelFixture fx;
        FakeServices fakes;
        // Pages count from 0, so this is bank 2. With 20 channels a bank, its rows 3 to 5 are
        // channels 23 to 25.
        state().current_page = 1;
        fx.doc.convgrid(1)->select(3, 1, 5, 1);
        EasyFillWindow w(fx.doc);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Easy Fill Current Bank:"));
        // The selected rows of bank 2 by their own numbers, which run across all banks.
        QCOMPARE(w.from_box()->text(), QStringLiteral("23"));
        QCOMPARE(w.to_box()->text(), QStringLiteral("25"));
        // Model 100 offers frequency, delay and lock-out only.
        QVERIFY(w.flag(EasyFillWindow::ef_delay)->isVisible());
        QVERIFY(!w.flag(EasyFillWindow::ef_tag)->isVisible());
        QVERIFY(!w.flag(EasyFillWindow::ef_tone)->isVisible());

        retype(w.start_box(), QStringLiteral("146.0000"));
        QTest::keyClicks(w.from_box(), QStringLiteral("x,")); // refused
        QCOMPARE(w.from_box()->text(), QStringLiteral("23"));
        w.step_list()->setFocus();
        // Each key press moves one entry down the list, and three of them reach 25.0.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.step_list(), Qt::Key_Down);
        QCOMPARE(w.step_list()->currentText(), QStringLiteral("25.0"));
        click(w.flag(EasyFillWindow::ef_frequency));
        w.flag(EasyFillWindow::ef_delay)->setFocus();
        QTest::keyClick(w.flag(EasyFillWindow::ef_delay), Qt::Key_Space);
        QVERIFY(w.flag(EasyFillWindow::ef_delay)->isChecked());
        // Up to here the choices exist only in the window; the document is still unmodified.
        QCOMPARE(state().data_modified, qint16(0));

        // Bank 1 is copied before the fill, to show afterwards that a range within bank 2 leaves
        // its neighbour untouched.
        const QStringList bank1 = all_cells(*fx.doc.convgrid(0));
        click(w.apply_button());
        // "Apply" switches itself off once it has run, so the same fill is not repeated by a
        // second click.
        QVERIFY(!w.apply_button()->isEnabled());
        Grid* bank2 = fx.doc.convgrid(1);
        QCOMPARE(bank2->text(3, 1), QStringLiteral("0146.0000"));
        // Row 5 is two steps of 25 kHz above row 3: 146.0000 + 0.0500. Row 6 is channel 26,
        // outside the range, and stays empty.
        QCOMPARE(bank2->text(5, 1), QStringLiteral("0146.0500"));
        QCOMPARE(bank2->text(5, 3), QStringLiteral("On"));
        QCOMPARE(bank2->text(6, 1), QString());
        QCOMPARE(all_cells(*fx.doc.convgrid(0)), bank1);
        QCOMPARE(state().data_modified, qint16(1));

        // A new start alone leaves Apply off; a new range turns it on again.
        retype(w.start_box(), QStringLiteral("147.0000"));
        QVERIFY(!w.apply_button()->isEnabled());
        retype(w.to_box(), QStringLiteral("26"));
        QVERIFY(w.apply_button()->isEnabled());
        w.grab().save(build_file(u"easy-fill.png"));
        // "Ok" carries out the pending fill before it closes the window.
        click(w.ok_button());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // The range is now 23 to 26 from 147.0000, so row 6 is three steps up: 147.0000 + 0.0750.
        QCOMPARE(bank2->text(6, 1), QStringLiteral("0147.0750"));
        QVERIFY(fakes.prompter->texts().isEmpty());
    }

    void select_all_and_cancel() {
        ChannelFixture fx;
        FakeServices fakes;
        EasyFillWindow w(fx.doc);
        w.show();
        // With no rows selected, the window proposes the whole first bank.
        QCOMPARE(w.from_box()->text(), QStringLiteral("1"));
        QCOMPARE(w.to_box()->text(), QStringLiteral("20"));
        // The button ticks only boxes that the model offers, then changes its caption and works
        // the other way on the next click.
        click(w.select_all_button());
        QCOMPARE(w.select_all_button()->text(), QStringLiteral("Unselect All"));
        QVERIFY(w.flag(EasyFillWindow::ef_frequency)->isChecked());
        QVERIFY(!w.flag(EasyFillWindow::ef_attenuator)->isChecked());
        QVERIFY(!w.flag(EasyFillWindow::ef_tag)->isChecked()); // not offered on model 100
        click(w.select_all_button());
        QVERIFY(!w.flag(EasyFillWindow::ef_frequency)->isChecked());
        click(w.all_channels_button());
        // Ten banks of 20 channels make 200.
        QCOMPARE(w.to_box()->text(), QStringLiteral("200"));
        // The range is edited just before "Cancel", to show that a changed form still writes
        // nothing.
        QTest::keyClicks(w.from_box(), QStringLiteral("9"));
        click(w.cancel_button());
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(fx.doc.convgrid(0)->text(1, 1), QString());
    }

    // "Default" proposes the channels of the bank shown, as the numbers run across banks.
    void default_proposes_the_shown_bank() {
        ChannelFixture fx(2); // 40 channels a bank
        FakeServices fakes;
        state().current_page = 2;
        EasyFillWindow w(fx.doc);
        w.show();
        click(w.all_channels_button());
        // Ten banks of 40 channels make 400.
        QCOMPARE(w.to_box()->text(), QStringLiteral("400"));
        click(w.default_button());
        // Page 2 is the third bank: two banks of 40 come before it, so it runs from 81 to 120.
        QCOMPARE(w.from_box()->text(), QStringLiteral("81"));
        QCOMPARE(w.to_box()->text(), QStringLiteral("120"));
    }

    void empty_start_is_told() {
        ChannelFixture fx;
        FakeServices fakes;
        EasyFillWindow w(fx.doc);
        w.show();
        // The start matters only because frequency is ticked as well. "Apply" then reports the
        // missing start through the prompter, exactly once.
        retype(w.start_box(), QString());
        click(w.flag(EasyFillWindow::ef_frequency));
        click(w.apply_button());
        QCOMPARE(fakes.prompter->texts(), QStringList{kNoStartFrequency});
    }
};

QTEST_MAIN(TstEasyFillWindow)
#include "tst_easy_fill_window.moc"
