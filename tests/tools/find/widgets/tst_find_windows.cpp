/*
 * Drives the find window and the find/replace dialog with simulated mouse and key input, and
 * checks the outcome in the grids, the hit list and the shared state. Each test starts on a
 * freshly filled document, with fakes for prompts, beeps and the clipboard, so that answers can be
 * queued in advance and messages read back. The find window is opened with a mode number, searches
 * from the event loop or by a direct run_search() call, and fills the hit list that its buttons
 * act on. Both windows are deleted some time after they close, which the tests follow through a
 * QPointer.
 */
#include "../find_fixture.h"
#include "../tree_fixture.h"
#include "grid/widgets/grid_table_model.h"
#include "grid/grid_presentation.h"
#include "support/fakes.h"
#include "tools/find/find_dispatch.h"
#include "tools/find/widgets/enhanced_find_window.h"
#include "tools/find/widgets/find_replace_dialog.h"
#include "support/test_folders.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTreeWidget>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::tools;

namespace {

// The alpha byte is 0, to match what cell_back_color returns. QColor::rgb() would give 0xFF00FFFF,
// which does not compare equal.
constexpr QRgb kCyan = 0x00FFFF;

// Clicks the check box of one hit as a user would.
void click_check_box(QTreeWidget* view, int index) {
    // The style is asked where it draws the check box, so the click lands on it under any style.
    // Without the HasCheckIndicator flag the style would lay out no box. The rectangle is in
    // viewport coordinates, hence the click goes to the viewport and not to the tree widget.
    QTreeWidgetItem* item = view->topLevelItem(index);
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.rect = view->visualItemRect(item);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box =
        view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, box.center());
}

// Reads the ticks from the HitList and not from the view, so a comparison after a click also shows
// that the view passes the change on.
QList<bool> ticks(const HitList& list) {
    QList<bool> out;
    for (const Hit& h : list.items())
        out << h.checked;
    return out;
}

} // namespace

class TestFindWindows : public QObject {
    Q_OBJECT
    std::unique_ptr<ModelStart> start_;
    std::unique_ptr<Document> doc_;
    // Optional, so that init() can build a new set with empty answers and counters for each test.
    std::optional<FakeServices> fakes_;

private slots:
    void init() {
        start_ = std::make_unique<ModelStart>();
        doc_ = std::make_unique<Document>();
        fill_find_document(*doc_);
        fakes_.emplace();
        // The current page and banks are shared state that an earlier test may have changed, so
        // they get fixed values here.
        state().current_page = 0;
        state().cur_freq_bank = 0;
        state().cur_tg_bank = -1;
    }
    void cleanup() {
        fakes_.reset();
        doc_.reset();
        start_.reset();
    }

    void all_banks_search_fills_after_timer_and_deletes_ticked() {
        // No rows are there right after opening, because the search waits for the event loop.
        // QTRY_COMPARE keeps the loop running until the 7 hits arrive.
        EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, 5);
        QPointer<EnhancedFindWindow> guard(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Find: 5"));
        QCOMPARE(w->list_view()->topLevelItemCount(), 0);
        QTRY_COMPARE(w->list_view()->topLevelItemCount(), 7);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->grab().save(build_file(u"enhanced-find.png")));

        // Delete with nothing ticked, then No, then Yes.
        QTest::mouseClick(w->button("Delete Selected Channels"), Qt::LeftButton);
        // With nothing ticked the window explains itself and asks no question, so no answer has to
        // be queued for this click.
        QCOMPARE(fakes_->prompter->texts().last(),
                 QStringLiteral("Please select at least one duplicate."));
        // Hit 1 stands for row 3 of bank 0 and hit 2 for row 2 of bank 1.
        click_check_box(w->list_view(), 1);
        click_check_box(w->list_view(), 2);
        QCOMPARE(ticks(w->hits()), (QList<bool>{false, true, true, false, false, false, false}));
        // After No, neither the grid nor the modified flag may change, and the ticks stay for the
        // next attempt.
        fakes_->prompter->answers.enqueue(Prompter::Answer::No);
        QTest::mouseClick(w->button("Delete Selected Channels"), Qt::LeftButton);
        QCOMPARE(doc_->convgrid(0)->text(3, 1), QStringLiteral("146.52"));
        QCOMPARE(state().data_modified, qint16(0));
        // A hit whose row changed after the search is skipped and reported.
        doc_->convgrid(1)->set_text(2, 1, QStringLiteral("147.000"));
        fakes_->prompter->answers.enqueue(Prompter::Answer::Yes);
        QTest::mouseClick(w->button("Delete Selected Channels"), Qt::LeftButton);
        // Row 3 is emptied, while row 2 of bank 1 keeps its new 147.000: it no longer holds what
        // the search found, so deleting it would lose other data.
        QCOMPARE(doc_->convgrid(0)->text(3, 1), QString());
        QCOMPARE(doc_->convgrid(1)->text(2, 1), QStringLiteral("147.000"));
        QCOMPARE(state().data_modified, qint16(1));
        // The counter runs from init(), so this is one beep for all three clicks on the delete
        // button.
        QCOMPARE(fakes_->beeper->count, 1);
        QVERIFY(fakes_->prompter->texts().last().startsWith(QStringLiteral("1 selected row")));
        QTest::mouseClick(w->button("Done"), Qt::LeftButton);
        // The window is not deleted inside the click but later from the event loop, so the test
        // has to wait. The plain pointer w must not be used after this.
        QTRY_VERIFY(guard.isNull());
    }

    void select_dups_and_copy() {
        EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, 1);
        const auto* heading = w->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(heading && heading->text() == u"Search Results:" && heading->isVisible());
        // Runs the search at once instead of waiting for the timer.
        w->run_search();
        QTest::mouseClick(w->button("Select Dups"), Qt::LeftButton);
        // The first hit of the pair stays unticked; the next line checks that the view shows the
        // same state as the list.
        QCOMPARE(ticks(w->hits()), (QList<bool>{false, true}));
        QCOMPARE(w->list_view()->topLevelItem(1)->checkState(0), Qt::Checked);
        QTest::mouseClick(w->button("UnSelect All"), Qt::LeftButton);
        QVERIFY(!w->hits().any_checked());
        QTest::mouseClick(w->button("Copy To Clipboard"), Qt::LeftButton);
        // Both hits are copied although nothing is ticked. Columns are separated by tabs, an empty
        // one leaves two tabs in a row, and each line ends with CR LF.
        QCOMPARE(fakes_->clipboard->contents, QStringLiteral("0\t146.5200\t\tA\t0 / Bank0\t1\t\r\n"
                                                             "1\t146.52\t\tB\t0 / Bank0\t3\t\r\n"));
        w->close();
    }

    void modes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("hits");
        // The counts follow from the rows that fill_find_document() writes. A mode whose column or
        // data is absent must give 0 hits and no message.
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("5") << 5 << 7;
        QTest::newRow("3 without tone column") << 3 << 0;
        QTest::newRow("7 without tone column") << 7 << 0;
        QTest::newRow("2") << 2 << 0;
        QTest::newRow("6") << 6 << 0;
        QTest::newRow("8 lock-out review") << 8 << 0;
        for (int m : {10, 11, 12, 13}) // no record tree
            QTest::newRow(qPrintable(QString::number(m))) << m << 0;
        QTest::newRow("15") << 15 << 2;
        QTest::newRow("16") << 16 << 9;
        QTest::newRow("17 without tones") << 17 << 0;
        QTest::newRow("18 without tones") << 18 << 0;
        // An unknown mode still opens a window, which stays empty.
        QTest::newRow("other") << 42 << 0;
    }
    void modes() {
        QFETCH(int, mode);
        QFETCH(int, hits);
        EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, qint16(mode));
        w->run_search();
        // The second call must add nothing: if it listed the hits again, mode 5 would end with 14
        // instead of 7.
        w->run_search(); // one search per opening
        QCOMPARE(w->hits().count(), hits);
        QCOMPARE(fakes_->prompter->shown.size(), 0);
        if (mode == 8) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Review LockOut Data:"));
            // isVisibleTo(w) tells whether the button would show along with its window, so it does
            // not depend on the window being on screen yet.
            QVERIFY(w->button("Unlock Selected Channels")->isVisibleTo(w));
            QVERIFY(!w->button("Delete Selected Channels")->isVisibleTo(w));
        } else {
            QCOMPARE(w->windowTitle(), QStringLiteral("Find: %1").arg(mode));
        }
        w->close();
    }

    void lockout_review_unlocks_and_memory_list_model_cannot_delete() {
        Grid* g = doc_->convgrid(0);
        const int lock = caption_column(*g, QStringLiteral("LockOut"));
        g->set_text(1, lock, QStringLiteral("On"));
        g->set_text(7, lock, QStringLiteral("On"));
        EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, kLockoutReviewMode);
        // The two locked rows, 1 and 7, are the hits expected in bank 0.
        QTRY_COMPARE(w->hits().count(), 2);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->grab().save(build_file(u"lockout-review.png")));
        QTest::mouseClick(w->button("Select All"), Qt::LeftButton);
        QTest::mouseClick(w->button("Unlock Selected Channels"), Qt::LeftButton);
        QCOMPARE(g->text(1, lock), QString());
        QCOMPARE(g->text(7, lock), QString());
        QCOMPARE(state().data_modified, qint16(1));
        w->close();

        // The model number is changed before the next window is opened. On this model the delete
        // button is disabled, and its tool tip must not be empty, so that the user gets a reason.
        state().modelnumber = 245;
        EnhancedFindWindow* m = reopen_enhanced_find_window(*doc_, 1);
        QVERIFY(!m->button("Delete Selected Channels")->isEnabled());
        QVERIFY(!m->button("Delete Selected Channels")->toolTip().isEmpty());
        m->close();
    }

    void tree_search_lists_in_record_layout() {
        TreeModel tree;
        add_records(tree, {"FRQ-001-001-0001|F,154.45,A", "FRQ-001-001-0002|F,154.4500,B",
                           "TID-001-001-0001|T,100,C"});
        name_systems();
        // The shared state now points to a local tree, so it has to be reset before this function
        // returns.
        record_tree_state().tree = &tree;
        record_tree_state().dynamic_mode = kTrue;
        EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, 12);
        // Hits can show up before the search has finished, so the test waits for the rows first
        // and then for the end of the search. The progress bar must be hidden by then.
        QTRY_COMPARE(w->list_view()->topLevelItemCount(), 2);
        QTRY_VERIFY(!w->tree_search_running());
        QVERIFY(!w->findChild<QProgressBar*>()->isVisibleTo(w));
        // In this layout columns 4 and 5 carry the system and the group of a record.
        QCOMPARE(w->list_view()->headerItem()->text(4), QStringLiteral("System:"));
        QCOMPARE(w->list_view()->headerItem()->text(5), QStringLiteral("Group:"));
        QVERIFY(!w->button("Delete Selected Channels")->isEnabled());
        QTest::mouseClick(w->button("Select Dups"), Qt::LeftButton);
        QCOMPARE(ticks(w->hits()), (QList<bool>{false, true}));
        // The copy leaves out "Key:" only: the empty "Channel:" column goes with it.
        QTest::mouseClick(w->button("Copy To Clipboard"), Qt::LeftButton);
        QCOMPARE(fakes_->clipboard->contents,
                 QStringLiteral("0\tORG:154.45\t\tA\tSys1\tGrp1\t\t\r\n"
                                "1\tDUP:154.45\t\tB\tSys1\tGrp1\t\t\r\n"));
        w->close();
        reset_record_tree_state();
        sys_table().clear();
    }

    void tree_search_stops_at_done_and_at_close() {
        TreeModel tree;
        // Enough records that the search is still running after one slice; with a short list there
        // would be nothing left to stop.
        add_records(tree, paired_frequency_records(20000));
        record_tree_state().tree = &tree;
        bool busy = false;
        // The hook keeps a reference to the local busy, so it must be removed before the function
        // ends.
        set_busy_pointer_hook([&busy](bool on) { busy = on; });
        // Both ways of closing must stop the search, since further slices would work for a window
        // that is going away.
        for (bool by_done : {true, false}) {
            EnhancedFindWindow* w = reopen_enhanced_find_window(*doc_, 12);
            QPointer<EnhancedFindWindow> guard(w);
            w->run_search();
            QVERIFY(w->tree_search_running());
            QVERIFY(busy);
            QCoreApplication::processEvents(); // one slice
            QVERIFY(w->tree_search_running());
            if (by_done) {
                QTest::mouseClick(w->button("Done"), Qt::LeftButton);
            } else {
                w->close(); // the close box
            }
            // The busy pointer must be off as soon as the window closes, not when it is deleted
            // later.
            QVERIFY(!busy);
            QTRY_VERIFY(guard.isNull());
        }
        set_busy_pointer_hook(nullptr);
        reset_record_tree_state();
    }

    void find_replace_marks_replaces_and_clears() {
        Grid* g = doc_->convgrid(0);
        // Gives the rows their normal colours, so that the cyan marks have something to replace
        // and to return to.
        g_stripe_rows(g, 0);
        QTableView table;
        GridTableModel model(g);
        table.setModel(&model);
        table.resize(600, 300);
        table.show();
        FindReplaceDialog* d = show_find_dialog(*doc_);
        QPointer<FindReplaceDialog> guard(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("Find/Replace Data"));
        QCOMPARE(d->column_list()->currentText(), QStringLiteral("Frequency"));
        QTest::keyClicks(d->find_box(), QStringLiteral("146.52"));
        QTest::keyClick(d->find_box(), Qt::Key_Return);
        // 146.52 marks both 146.5200 in row 1 and 146.52 in row 3, as a cell matches when it
        // contains the text.
        QCOMPARE(g->cell_back_color(1, 1), kCyan);
        QCOMPARE(g->cell_back_color(3, 1), kCyan);
        QVERIFY(g->cell_back_color(7, 1) != kCyan);
        QVERIFY(QTest::qWaitForWindowExposed(d));
        QPixmap shot = table.grab();
        // Puts a picture of the dialog into the lower right corner of the table picture, 10 pixels
        // from the edges. The temporary painter ends with this statement, before the picture is
        // saved.
        QPainter(&shot).drawPixmap(shot.width() - d->width() - 10, shot.height() - d->height() - 10,
                                   d->grab());
        QVERIFY(shot.save(build_file(u"find-replace.png")));

        // Enter in "Replace By:" runs Find, not Replace.
        QTest::keyClicks(d->replace_box(), QStringLiteral("147.52"));
        QTest::keyClick(d->replace_box(), Qt::Key_Return);
        QCOMPARE(g->text(1, 1), QStringLiteral("146.5200"));
        QCOMPARE(state().data_modified, qint16(0));
        QTest::mouseClick(d->replace_button(), Qt::LeftButton);
        // Just the matched part is replaced: 146.5200 becomes 147.5200 and keeps its last two
        // zeros.
        QCOMPARE(g->text(1, 1), QStringLiteral("147.5200"));
        QCOMPARE(g->text(3, 1), QStringLiteral("147.52"));
        QCOMPARE(d->result_label()->text(), QStringLiteral("2 cell(s) changed."));
        QCOMPARE(state().data_modified, qint16(1));

        QTest::keyClick(d->find_box(), Qt::Key_Return); // marks nothing now, restripes
        d->find_box()->setText(QStringLiteral("147"));
        QTest::keyClick(d->find_box(), Qt::Key_Return);
        QCOMPARE(g->cell_back_color(1, 1), kCyan);
        d->close();
        // The marks must go during close() itself, while the deletion of the dialog may come
        // later.
        QCOMPARE(g->cell_back_color(1, 1) == kCyan, false);
        QTRY_VERIFY(guard.isNull());
    }

    // Enter in the search box searches; a search that marks nothing says so, and where.
    void find_says_when_nothing_is_found() {
        FindReplaceDialog* d = show_find_dialog(*doc_);
        QPointer<FindReplaceDialog> guard(d);
        QTest::keyClicks(d->find_box(), QStringLiteral("999"));
        QTest::keyClick(d->find_box(), Qt::Key_Return);
        // The message names the page searched, counted from one, with the bank name: page 0 reads
        // "1: Bank0".
        QCOMPARE(d->result_label()->text(), QStringLiteral("not found in: 1: Bank0"));
        // A search that marks something must also clear the message of the one before.
        d->find_box()->setText(QStringLiteral("146"));
        QTest::keyClick(d->find_box(), Qt::Key_Return);
        QCOMPARE(d->result_label()->text(), QString());
        d->close();
        QTRY_VERIFY(guard.isNull());
    }
};

// Real windows are shown and grabbed, so this test needs a full QApplication.
QTEST_MAIN(TestFindWindows)
#include "tst_find_windows.moc"
