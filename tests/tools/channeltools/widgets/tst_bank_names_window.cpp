// The bank-names dialog driven with keys and clicks through its openers' sequence.
#include "../channel_fixture.h"
#include "support/fake_editor_form.h"
#include "support/fakes.h"
#include "widget_steps.h"
#include "tools/channeltools/widgets/bank_names_window.h"
#include "support/test_folders.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTest>

using namespace qurel::tools;

namespace {

// Runs `steps` on the dialog once it is up (the opener shows it modally).
template <typename Steps> void when_shown(Steps steps) {
    // The timer fires only when an event loop runs, which is the dialog's own loop inside the
    // opener. when_shown() therefore has to be called before the opener, and the steps must end by
    // closing the dialog, or the opener does not return.
    QTimer::singleShot(0, [steps] {
        auto* w = qobject_cast<BankNamesWindow*>(QApplication::activeModalWidget());
        QVERIFY(w);
        steps(*w);
    });
}

} // namespace

class TstBankNamesWindow : public QObject {
    Q_OBJECT
private slots:
    // The steps run while open_bank_names() is still waiting, so the checks after that call see
    // the document as "Ok" left it.
    void names_typed_centred_and_stored() {
        ChannelFixture fx;
        FakeServices fakes;
        FakeEditorForm form(fx.doc);
        when_shown([](BankNamesWindow& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Setup Banks: (software only!)"));
            QCOMPARE(w.row_label(0)->text(), QStringLiteral("Bank 1 :"));
            QVERIFY(w.name_box(9)->isVisible());
            // The dialog holds more rows than the document has banks; those past the tenth exist
            // but stay hidden.
            QVERIFY(!w.name_box(10)->isVisible());
            QVERIFY(!w.enable_box(0)->isVisible());
            QLineEdit* box = w.name_box(2);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("Fire"));
            QTest::keyClicks(box, QStringLiteral(",\"=")); // refused
            // The comma makes the whole paste fail: the box keeps "Fire" and does not take the
            // text with the comma left out.
            QApplication::clipboard()->setText(QStringLiteral("Rescue, North"));
            QTest::keySequence(box, QKeySequence::Paste); // refused as a whole
            QCOMPARE(box->text(), QStringLiteral("Fire"));
            QCOMPARE(w.counter(2)->text(), QStringLiteral("4"));
            click(w.center_button());
            // "Fire" has 4 of 16 characters, so half of the 12 spare blanks go in front, and the
            // counter counts these 6 too: 10.
            QCOMPARE(box->text(), QStringLiteral("      Fire"));
            QCOMPARE(w.counter(2)->text(), QStringLiteral("10"));
            w.grab().save(build_file(u"bank-names.png"));
            click(w.ok_button());
        });
        open_bank_names(nullptr, form);
        QCOMPARE(fx.doc.bank_names[2], QStringLiteral("      Fire"));
        // The button centres the other rows as well: "Bank 1" has 6 characters and gets 5 blanks.
        QCOMPARE(fx.doc.bank_names[0], QStringLiteral("     Bank 1"));
        QCOMPARE(form.calls, QStringList{QStringLiteral("apply_bnames")});
        QCOMPARE(state().bnames_cancelled, qint16(0));
        QCOMPARE(state().data_modified, qint16(1));
    }

    // Typing and "Default" change only the boxes. The document is written on "Ok", so after
    // "Cancel" it still has "Bank 1" where the box showed "Bank: 1", the form is not called, and
    // bnames_cancelled tells the two endings apart.
    void cancel_changes_nothing() {
        ChannelFixture fx;
        FakeServices fakes;
        FakeEditorForm form(fx.doc);
        when_shown([](BankNamesWindow& w) {
            click(w.default_button());
            QCOMPARE(w.name_box(0)->text(), QStringLiteral("Bank: 1"));
            QTest::keyClicks(w.name_box(1), QStringLiteral("x"));
            click(w.cancel_button());
        });
        open_bank_names(nullptr, form);
        QCOMPARE(fx.doc.bank_names[0], QStringLiteral("Bank 1"));
        QVERIFY(form.calls.isEmpty());
        QCOMPARE(state().bnames_cancelled, qint16(1));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void enable_boxes_of_model_137() {
        ChannelFixture fx;
        FakeServices fakes;
        // Both values are set before the window is built: the profile flag brings up the enable
        // column, and the "0" makes the fourth bank start unticked.
        model_profile().bnames_enable_col = kTrue;
        fx.doc.bank_enabled[3] = QStringLiteral("0");
        BankNamesWindow w(fx.doc);
        w.show();
        QVERIFY(w.enable_box(0)->isVisible());
        QVERIFY(!w.enable_box(3)->isChecked());
        // Row 20 lies past the document's banks, so its box stays hidden even with the column
        // switched on.
        QVERIFY(w.enable_box(20)->isHidden());
        // One box starts ticked and the other unticked, so the two clicks check both directions:
        // "0" is stored for the first and "1" for the second.
        click(w.enable_box(1));
        click(w.enable_box(3));
        click(w.ok_button());
        QCOMPARE(fx.doc.bank_enabled[1], QStringLiteral("0"));
        QCOMPARE(fx.doc.bank_enabled[3], QStringLiteral("1"));
    }
};

QTEST_MAIN(TstBankNamesWindow)
#include "tst_bank_names_window.moc"
