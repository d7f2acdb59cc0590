// The memory manager window driven with keys and clicks, with scripted message answers and
// the kept choices in a temporary settings store.
#include "../bank_fixture.h"
#include "core/widgets/window_settled.h"
#include "core/settings/store.h"
#include "core/settings/writes.h"
#include "grid/grid_access.h"
#include "support/fake_editor_form.h"
#include "support/fakes.h"
#include "tools/memorymanager/widgets/memory_manager_window.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::tools;

namespace {

// Operates MemoryManagerWindow through its lists, buttons and boxes, then looks for the effect in
// the bank grids, the recorded messages, the calls made on the editor form and the stored
// settings. Each test builds the document fixture, the fakes, the form and the window in that
// order, because the form refers to the document and the window to the form. Results also pass
// through the shared state(), where data_modified tells whether an operation changed the document.
// The kept choices are read and written under this settings section.
const QString kSection = QStringLiteral("bankedit");

// Moves a list down by key presses, as a user picks a bank.
void pick(QComboBox* list, int steps) {
    // The steps count from the current entry. A new window has both lists at index 0, so there the
    // number of steps equals the bank index reached, and 0 steps leaves the list alone.
    list->setFocus();
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

} // namespace

class TstMemoryManagerWindow : public QObject {
    Q_OBJECT
private slots:
    void opens_with_apply_disabled_and_ok_closes_quietly() {
        BankFixture f(false);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        MemoryManagerWindow w(form);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Edit Memory Banks"));
        QVERIFY(!w.apply_button()->isEnabled());
        QCOMPARE(w.source_list()->currentIndex(), 0);
        QCOMPARE(w.dest_list()->currentIndex(), 0);
        QCOMPARE(w.source_list()->count(), 10);
        // Ticked although hidden: the choice still counts, which is why the Move and Swap tests on
        // the same kind of fixture carry channels without ticking anything.
        QVERIFY(w.data_box(MemoryManagerWindow::box_freqs)->isChecked());
        QVERIFY(!w.data_box(MemoryManagerWindow::box_freqs)->isVisible());
        click(w.ok_button());
        QVERIFY(!w.isVisible());
        QVERIFY(fakes.prompter->texts().isEmpty());
    }

    void messages_stop_apply_data() {
        QTest::addColumn<int>("dest");
        QTest::addColumn<bool>("untick");
        QTest::addColumn<QString>("message");
        // Each row breaks one rule only. Here both lists stay at bank 0 while a data box is
        // ticked; in the next row the banks differ but no box is ticked.
        QTest::newRow("same bank") << 0 << false << "From and To bank are the same";
        QTest::newRow("no data") << 3 << true << "Please select data to copy";
    }
    void messages_stop_apply() {
        QFETCH(int, dest);
        QFETCH(bool, untick);
        QFETCH(QString, message);
        BankFixture f(true);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        // Taken before the window exists, so the later comparison also covers anything that
        // opening it might change.
        const QList<QStringList> before = f.all();
        MemoryManagerWindow w(form);
        w.show();
        // Sets every data box explicitly, so the outcome does not depend on what the window ticked
        // when it opened: box 0 alone for "same bank", none for "no data".
        for (int b = 0; b < MemoryManagerWindow::kDataBoxes; ++b)
            w.data_box(MemoryManagerWindow::DataBox(b))->setChecked(!untick && b == 0);
        click(w.op_button(BankOp::Move));
        pick(w.dest_list(), dest);
        // Apply is enabled even for a choice that cannot be carried out; the refusal comes as a
        // message when it is clicked.
        QVERIFY(w.apply_button()->isEnabled());
        click(w.apply_button());
        QCOMPARE(fakes.prompter->texts(), QStringList{message});
        QCOMPARE(f.all(), before);
        // A refused Apply also drops the pending change, and the document does not count as
        // modified.
        QVERIFY(!w.change_pending());
        QCOMPARE(state().data_modified, qint16(0));
    }

    // Ok with a pending Move applies it, then closes; the lists followed the Apply.
    void move_then_ok_applies_first() {
        BankFixture f(false);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        MemoryManagerWindow w(form);
        w.show();
        pick(w.source_list(), 1);
        pick(w.dest_list(), 4);
        click(w.op_button(BankOp::Move));
        click(w.ok_button());
        QVERIFY(fakes.prompter->texts().isEmpty());
        // The fixture's channel names carry their bank number, so "C1" found in bank 4 proves that
        // the row came from bank 1, which the Move must leave empty.
        QVERIFY(g_is_empty(f.doc.convgrid(1)));
        QCOMPARE(f.doc.convgrid(4)->text(1, 2), QStringLiteral("C1"));
        // The whole call list is compared, so a second refresh of the form would fail here as well
        // as a missing one.
        QCOMPARE(form.calls, QStringList{QStringLiteral("leeg_status")});
        QCOMPARE(state().data_modified, qint16(1));
        QVERIFY(!w.isVisible());
    }

    void apply_keeps_positions_with_new_texts() {
        BankFixture f(false);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        MemoryManagerWindow w(form);
        w.show();
        // Without this tick the bank names are not among the chosen data, and the texts below
        // expect the names to change places.
        w.include_tag_box()->setChecked(true);
        pick(w.source_list(), 2);
        pick(w.dest_list(), 5);
        click(w.op_button(BankOp::Swap));
        click(w.apply_button());
        QCOMPARE(w.source_list()->currentIndex(), 2);
        QCOMPARE(w.dest_list()->currentIndex(), 5);
        // The trunk system stays: only the channels and names were chosen.
        QCOMPARE(w.source_list()->currentText(), QStringLiteral("3: Name5  /Edacs"));
        // Both lists must be refilled, not just their selected entries: the destination list
        // stands at index 5, yet its entry 2 shows the new name too.
        QCOMPARE(w.dest_list()->itemText(2), QStringLiteral("3: Name5  /Edacs"));
        QCOMPARE(w.dest_list()->currentText(), QStringLiteral("6: Name2 "));
        QVERIFY(!w.apply_button()->isEnabled());
        QCOMPARE(form.calls, QStringList{QStringLiteral("leeg_status")});
        QCOMPARE(state().data_modified, qint16(1));
    }

    // A stored Talkgroups or Trunk Settings choice runs nothing on a model that hides them.
    void hidden_boxes_run_no_engine() {
        BankFixture f(false);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        // Both choices must be stored before the window is built, since it takes its ticks from
        // the settings as it opens.
        settings_change(
            [&] { write_setting(QStringLiteral("opt2"), QStringLiteral("1"), kSection); });
        settings_change(
            [&] { write_setting(QStringLiteral("opt3"), QStringLiteral("1"), kSection); });
        MemoryManagerWindow w(form);
        w.show();
        // Confirms that the stored choice was really taken up; otherwise the Move below would
        // prove nothing about a ticked box that is hidden.
        QVERIFY(w.data_box(MemoryManagerWindow::box_tgroups)->isChecked());
        pick(w.dest_list(), 1);
        click(w.op_button(BankOp::Move));
        click(w.apply_button());
        QVERIFY(fakes.prompter->texts().isEmpty());
        QCOMPARE(f.doc.convgrid(1)->text(1, 2), QStringLiteral("C0"));
        QVERIFY(g_is_empty(f.doc.convgrid(0)));
    }

    void choices_are_kept_on_cancel_and_restore_never_unticks() {
        BankFixture f(true);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        {
            // The inner block destroys this window before the settings are read back, so the
            // checks see only what it left in the store.
            MemoryManagerWindow w(form);
            w.show();
            QTRY_VERIFY(is_settled(w)); // as its user sees it
            QVERIFY(!w.data_box(MemoryManagerWindow::box_freqs)->isChecked());
            // A click toggles, so this ticks the box only because it starts unticked; the same
            // goes for the tag box.
            click(w.data_box(MemoryManagerWindow::box_tsets));
            click(w.include_tag_box());
            click(w.cancel_button());
        }
        // The fallback "0x" differs from the expected "0", so a key that was never written fails
        // the comparison. The "x" fallbacks below work the same way.
        QCOMPARE(read_setting(QStringLiteral("opt1"), QStringLiteral("0x"), kSection),
                 QStringLiteral("0"));
        QCOMPARE(read_setting(QStringLiteral("opt3"), QStringLiteral("x"), kSection),
                 QStringLiteral("1"));
        QCOMPARE(read_setting(QStringLiteral("opt4"), QStringLiteral("x"), kSection),
                 QStringLiteral("1"));
        MemoryManagerWindow again(form);
        QVERIFY(again.data_box(MemoryManagerWindow::box_tsets)->isChecked());
        QVERIFY(again.include_tag_box()->isChecked());
        // Talkgroups was not clicked in the first window, so it must come back unticked beside the
        // two restored ticks.
        QVERIFY(!again.data_box(MemoryManagerWindow::box_tgroups)->isChecked());

        // Without trunking Frequencies starts ticked, whatever "opt1" holds.
        state().trunk_capable = kFalse;
        MemoryManagerWindow plain(form);
        // "opt1" still holds "0" from the cancelled window, so this tick can only come from the
        // model's lack of trunking.
        QVERIFY(plain.data_box(MemoryManagerWindow::box_freqs)->isChecked());
    }

    void screenshot() {
        BankFixture f(true);
        FakeServices fakes;
        FakeEditorForm form(f.doc);
        MemoryManagerWindow w(form);
        w.show();
        // The window has to be on screen before its picture and the positions below mean anything,
        // as the layout is applied when it is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(build_file(u"memory-manager.png")));
        // The data boxes show their captions whole, side by side inside their frame.
        int right = 0;
        // Goes from left to right: each box must start beyond the right edge of the one before and
        // end within its parent. The positions are relative to the parent, so they compare only
        // while the boxes share one frame.
        for (auto i : {MemoryManagerWindow::box_freqs, MemoryManagerWindow::box_tgroups,
                       MemoryManagerWindow::box_tsets}) {
            const QCheckBox* box = w.data_box(i);
            QVERIFY(box->width() >= box->sizeHint().width());
            QVERIFY(box->x() > right);
            right = box->geometry().right();
            QVERIFY(right < box->parentWidget()->width());
        }
        // The bank captions show whole, colon included, left of their lists.
        for (const QLabel* label : w.findChildren<QLabel*>()) {
            // The buddy is the list that a caption belongs to; labels without one are not bank
            // captions and are passed over.
            if (!label->buddy()) continue;
            QVERIFY(label->width() >= label->sizeHint().width());
            QVERIFY(label->geometry().right() < label->buddy()->x());
        }
    }
};

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TstMemoryManagerWindow)
#include "tst_memory_manager_window.moc"
