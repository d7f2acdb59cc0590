// The search range editor used with keys and clicks: what each model shows, the flag
// toggle, the lock-out blocks, the boxes' filters, "Ok" and "Cancel", the entry points and
// the smallest size.
#include "core/modified_flag.h"
#include "document/document.h"
#include "model/search_defaults.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "tools/searcheditor/widgets/filter_box.h"
#include "tools/searcheditor/widgets/flag_grid.h"
#include "tools/searcheditor/widgets/lockout_block.h"
#include "tools/searcheditor/widgets/search_editor_window.h"
#include "tools/searcheditor/widgets/search_entry.h"
#include "support/test_folders.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::document;
using namespace qurel::tools;

namespace {

// Initialised before main runs, so build_dir() is called here before the QApplication exists. The
// trailing slash lets the tests append a bare file name.
const QString kShots = build_dir() + u'/';

// A laid-out document with the default search settings.
std::unique_ptr<Document> new_document() {
    // The model has to be started before this is called, since the document is sized for the
    // current model before its contents are reset. The search settings go in last, on top of the
    // reset document.
    auto doc = std::make_unique<Document>();
    doc->resize_for_model();
    doc->reset();
    reset_search_settings(*doc);
    return doc;
}

// Whether a control shows when its tab is the current one.
bool shown(QWidget* w, SearchEditorWindow& window, int tab) {
    // Visibility is asked relative to the tab's page, so a control counts even while another tab
    // is in front. A hidden tab is not noticed here, so callers that care must also ask
    // isTabVisible. A null control counts as not shown.
    return w && w->isVisibleTo(window.tabs()->widget(tab));
}

// Joins the captions of the visible tabs with a bar, in tab order, so one string checks titles,
// order and hidden tabs together.
QString on_tabs(SearchEditorWindow& w) {
    QStringList out;
    for (int t = 0; t < w.tabs()->count(); ++t)
        if (w.tabs()->isTabVisible(t)) out << w.tabs()->tabText(t);
    return out.join(u'|');
}

// "Group n" boxes of a search group frame that show, by caption number.
QString shown_groups(SearchEditorWindow& w, std::initializer_list<int> boxes, int tab) {
    // Takes the last character of each visible box's caption, in the order the indices are given.
    // On model 100, boxes 10 to 13 and 9 to 7 give "01", meaning that just the boxes captioned 0
    // and 1 show.
    QString out;
    for (int box : boxes)
        if (shown(w.group_box(box), w, tab)) out += w.group_box(box)->text().right(1);
    return out;
}

// Like shown_groups, but visibility comes from the attenuator box while the digit comes from the
// group box of the same index. The two strings can therefore be compared digit by digit.
QString shown_att(SearchEditorWindow& w, std::initializer_list<int> boxes, int tab) {
    QString out;
    for (int box : boxes)
        if (shown(w.att_box(box), w, tab)) out += w.group_box(box)->text().right(1);
    return out;
}

// The row counts from 1, as opposed to the grid's own items, which count from 0: row 4 here is
// item(3, col). The column is passed through unchanged.
void double_click_cell(FlagGrid* g, int row, int col) {
    // Scrolling comes first because the rectangle is in viewport coordinates, and a click on a row
    // outside the visible part would miss it.
    g->scrollToItem(g->item(row - 1, col));
    const QRect r = g->visualItemRect(g->item(row - 1, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
}

// Passing Qt::ControlModifier adds the row to the selection, where a plain click replaces it.
void click_item(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
}

void show_window(SearchEditorWindow& w) {
    w.show();
    // A failed QVERIFY returns from this helper alone. The calling test is marked as failed but
    // still runs its next lines.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

} // namespace

// Each test starts a model first, then creates the fake services, the document and the window, in
// that order. The window is therefore destroyed before the document it refers to, and the fakes
// outlive both.
class TstSearchEditorWindow : public QObject {
    Q_OBJECT
private slots:
    // The digit columns hold what shown_groups and shown_att return, so an empty string means that
    // no box of that frame shows.
    void looks_per_model_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("sr3");
        QTest::addColumn<QString>("sr3att");
        QTest::addColumn<QString>("sr4");
        QTest::addColumn<QString>("sr5");
        QTest::addColumn<QString>("stalker");
        QTest::addColumn<bool>("fireGroups");
        QTest::addColumn<bool>("modes");
        QTest::addColumn<bool>("note");
        QTest::newRow("100") << 100 << "Marine|FD/PD|Air|HAM|Stalker-100"
                             << "012"
                             << ""
                             << "01"
                             << "0123"
                             << "0123456" << false << false << false;
        // The captions are compared exactly, so the leading space in " SR3: Police/Fire" is part
        // of the expected text.
        QTest::newRow("96") << 96
                            << "SR0: Marine|SR1: CB|SR2: FRS/GMRS| SR3: Police/Fire|"
                               "SR4: Aircraft|SR5: HAM|SR6: Limit"
                            << "0123"
                            << "0123"
                            << ""
                            << "012345"
                            << "" << false << true << false;
        QTest::newRow("300") << 300
                             << "SR0: Marine|SR1: CB|SR2: FRS/GMRS| SR3: Police/Fire|"
                                "SR4: Aircraft|SR5: HAM|SR6: Railroad|Custom|Stalker"
                             << "01234"
                             << "01234"
                             << "0123"
                             << "0123456"
                             << "0123456789" << true << true << true;
    }
    void looks_per_model() {
        QFETCH(int, model);
        start_model(qint16(model));
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        show_window(w);
        QCOMPARE(w.windowTitle(), QStringLiteral("Search Range Editor (for US models only):"));
        QCOMPARE(w.tabs()->currentIndex(), 0);
        // QTEST compares with the column of that name in the current data row.
        QTEST(on_tabs(w), "tabs");
        QTEST(shown_groups(w, {0, 1, 2, 3, 4, 5, 6}, tab_sr3), "sr3");
        QTEST(shown_att(w, {0, 1, 2, 3, 4, 5, 6}, tab_sr3), "sr3att");
        QTEST(shown_groups(w, {10, 11, 12, 13, 9, 8, 7}, tab_sr4), "sr4");
        QTEST(shown_groups(w, {17, 18, 19, 20, 21, 22, 23}, tab_sr5), "sr5");
        QString stalker = shown_groups(w, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}, tab_stalker);
        // shown_groups looks no further than the page, so its result is dropped when the tab
        // itself is hidden. The fire frame below is joined with the same tab check.
        if (!w.tabs()->isTabVisible(tab_stalker)) stalker.clear();
        QTEST(stalker, "stalker");
        QTEST(w.tabs()->isTabVisible(tab_stalker) && shown(w.stalker_fire_frame(), w, tab_stalker),
              "fireGroups");
        QTEST(shown(w.mode_box(0), w, tab_sr3), "modes");
        QTEST(w.note()->isVisible(), "note");
        // The SR4 lock-out block shows on all three models, even on 96, where that tab has no
        // visible group boxes.
        QCOMPARE(shown(w.lockout(1), w, tab_sr4), true);
        QCOMPARE(shown(w.option_box(3), w, tab_sr3), model != 100); // SR3 "Attenuator"
        QCOMPARE(shown(w.hint(ServiceTable::Marine), w, tab_marine), model != 100);
        QCOMPARE(w.grid(ServiceTable::Marine)->isColumnHidden(col_attenuator), model == 100);
        // Row index 27, the grid's 28th row, is hidden on model 96 alone.
        QCOMPARE(w.grid(ServiceTable::Frs)->isRowHidden(27), model == 96);
        if (model == 100) {
            QVERIFY(w.grab().save(kShots + "search-editor-100.png"));
            w.tabs()->setCurrentIndex(tab_stalker);
            QVERIFY(w.grab().save(kShots + "search-editor-100-stalker.png"));
        } else if (model == 300) {
            w.tabs()->setCurrentIndex(tab_sr3);
            QVERIFY(w.grab().save(kShots + "search-editor-300.png"));
        }
    }

    // An empty cell, a single space and "Off" all turn to "On", while "On" turns to a space rather
    // than to "Off". The match is case sensitive, so "on" counts as foreign text and stays as it
    // is.
    void flag_toggle_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty") << ""
                               << "On";
        QTest::newRow("blank") << " "
                               << "On";
        QTest::newRow("Off") << "Off"
                             << "On";
        QTest::newRow("On") << "On"
                            << " ";
        QTest::newRow("other") << "on"
                               << "on";
    }
    void flag_toggle() {
        QFETCH(QString, before);
        start_model(300);
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        w.tabs()->setCurrentIndex(tab_cb);
        show_window(w);
        FlagGrid* g = w.grid(ServiceTable::Cb);
        // This is the cell that the double-click on row 4 hits, because the helper counts rows
        // from 1.
        g->item(3, col_lockout)->setText(before);
        double_click_cell(g, 4, col_lockout);
        QTEST(g->item(3, col_lockout)->text(), "after");
        g->item(5, col_attenuator)->setText(before);
        // The click makes the cell current, so that the space key then acts on it. This covers the
        // keyboard way to the same toggle.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualItemRect(g->item(5, col_attenuator)).center());
        QTest::keyClick(g, Qt::Key_Space);
        QTEST(g->item(5, col_attenuator)->text(), "after");
        double_click_cell(g, 4, col_frequency); // fixed columns never toggle
        QCOMPARE(g->item(3, col_frequency)->text(), QStringLiteral("27.0050"));
        // The double-click on the frequency in the same row must not have changed the flag beside
        // it.
        QTEST(g->item(3, col_lockout)->text(), "after");
    }

    void lockout_add_and_refusals() {
        start_model(100);
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        w.tabs()->setCurrentIndex(tab_sr3);
        show_window(w);
        LockoutBlock* b = w.lockout(0);
        // The letter is dropped as it is typed, and the characters around it are kept.
        QTest::keyClicks(b->entry_box(), QStringLiteral("14a6.525"));
        QCOMPARE(b->entry_box()->text(), QStringLiteral("146.525"));
        QTest::keyClick(b->entry_box(), Qt::Key_Return);
        // Adding pads the value to four digits on either side of the point, so 146.525 becomes
        // 0146.5250, and empties the box.
        QCOMPARE(b->entries(), QStringList{QStringLiteral("0146.5250")});
        QCOMPARE(b->entry_box()->text(), QString());
        QVERIFY(w.isVisible()); // Enter stays in the box
        QTest::keyClicks(b->entry_box(), QStringLiteral("146.525"));
        QTest::keyClick(b->entry_box(), Qt::Key_Enter);
        // The typed text differs from the stored entry, yet it is refused as a duplicate, because
        // the padded forms are equal. The box keeps the padded text instead of being emptied. The
        // beep count runs on through the whole test.
        QCOMPARE(fakes.beeper->count, 1);
        QCOMPARE(b->entries().size(), 1);
        QCOMPARE(b->entry_box()->text(), QStringLiteral("0146.5250"));
        b->entry_box()->clear();
        QTest::mouseClick(b->add_button(), Qt::LeftButton);
        QCOMPARE(fakes.beeper->count, 2);
        QCOMPARE(b->entries().size(), 1);
        QStringList full;
        // Fifty entries, 0300.0000 to 0349.0000, fill the list. A further valid and new frequency
        // is then refused with a beep, and the list stays unchanged.
        for (int i = 0; i < 50; ++i)
            full << QStringLiteral("0%1.0000").arg(300 + i);
        b->set_entries(full);
        QTest::keyClicks(b->entry_box(), QStringLiteral("120"));
        QTest::mouseClick(b->add_button(), Qt::LeftButton);
        QCOMPARE(fakes.beeper->count, 3);
        QCOMPARE(b->entries(), full);
        // Edits in the block stay in the window, so the document is not marked as modified.
        QCOMPARE(state().data_modified, qint16(0));
    }

    void lockout_mark_delete_and_copy() {
        start_model(100);
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        w.tabs()->setCurrentIndex(tab_sr4);
        show_window(w);
        LockoutBlock* b = w.lockout(1);
        // The frequencies are added out of order to show that the list sorts them as they come in.
        for (const char* f : {"162", "151", "155.5", "140"}) {
            QTest::keyClicks(b->entry_box(), QString::fromLatin1(f));
            QTest::mouseClick(b->add_button(), Qt::LeftButton);
        }
        QCOMPARE(b->entries(), QStringList({"0140.0000", "0151.0000", "0155.5000", "0162.0000"}));
        // Rows 0, 2 and 3 are selected with a gap, so deleting has to cope with rows that move up
        // as others go. Just 0151.0000 is left.
        click_item(b->list(), 0);
        click_item(b->list(), 2, Qt::ControlModifier);
        click_item(b->list(), 3, Qt::ControlModifier);
        QTest::mouseClick(b->delete_button(), Qt::LeftButton);
        QCOMPARE(b->entries(), QStringList{QStringLiteral("0151.0000")});
        click_item(b->list(), 0);
        // A double-click copies the entry to the box and leaves it in the list.
        QTest::mouseDClick(b->list()->viewport(), Qt::LeftButton, {},
                           b->list()->visualItemRect(b->list()->item(0)).center());
        QCOMPARE(b->entry_box()->text(), QStringLiteral("0151.0000"));
        QCOMPARE(b->entries().size(), 1);
    }

    // Typed and pasted text pass the same filters; the tag box marks nothing.
    void range_box_filters() {
        start_model(300);
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        w.tabs()->setCurrentIndex(tab_custom);
        show_window(w);
        FilterBox* start = w.range_box(0);
        FilterBox* tag = w.range_box(2);
        start->clear();
        QTest::keyClicks(start, QStringLiteral("1x46.5"));
        QCOMPARE(start->text(), QStringLiteral("146.5"));
        QTest::keyClick(start, Qt::Key_Return);
        QVERIFY(w.isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("12ab"));
        // The whole text is selected, so an accepted paste would replace it. Pasted text with a
        // bad character is refused as a whole: "12ab" leaves 146.5 in place, whereas typing drops
        // the bad character alone.
        start->selectAll();
        QTest::keyClick(start, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(start->text(), QStringLiteral("146.5"));
        tag->clear();
        // The tag filter drops the comma and the colon and keeps letters and digits. The paste of
        // "a,b" below is refused whole, or the box would have grown past "Airband1".
        QTest::keyClicks(tag, QStringLiteral("Air,band:1"));
        QCOMPARE(tag->text(), QStringLiteral("Airband1"));
        QGuiApplication::clipboard()->setText(QStringLiteral("a,b"));
        QTest::keyClick(tag, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(tag->text(), QStringLiteral("Airband1"));
        QCOMPARE(state().data_modified, qint16(0));
    }

    void cancel_keeps_and_ok_stores() {
        start_model(100);
        FakeServices fakes;
        auto doc = new_document();
        // An entry set before the windows open, to show at the end that "Ok" writes it back
        // unchanged.
        doc->lockout_lists.set(7, 0, QStringLiteral("0460.0125"));
        {
            SearchEditorWindow w(*doc);
            show_window(w);
            double_click_cell(w.grid(ServiceTable::Marine), 2, col_lockout);
            w.tabs()->setCurrentIndex(tab_sr3);
            QTest::mouseClick(w.group_box(1), Qt::LeftButton);
            QTest::mouseClick(w.cancel_button(), Qt::LeftButton);
            QVERIFY(!w.isVisible());
        }
        // Sixty flags, all still "2": the double-click on row 2 went no further than the cancelled
        // window.
        QCOMPARE(doc->search_settings.marine_flags, QString(60, u'2'));
        QCOMPARE(doc->search_settings.sr_masks[0], qint16(255));
        {
            SearchEditorWindow w(*doc);
            show_window(w);
            // "Ok" without an edit must not mark the document as modified.
            QTest::mouseClick(w.ok_button(), Qt::LeftButton); // no edit
        }
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(doc->search_settings.sr_masks[0], qint16(255));
        {
            SearchEditorWindow w(*doc);
            show_window(w);
            double_click_cell(w.grid(ServiceTable::Marine), 2, col_lockout);
            w.tabs()->setCurrentIndex(tab_sr3);
            QTest::mouseClick(w.group_box(1), Qt::LeftButton);
            QTest::mouseClick(w.ok_button(), Qt::LeftButton);
            QVERIFY(!w.isVisible());
        }
        // Row 2 of the grid is the second character, which changed from "2" to "3". Its neighbours
        // are untouched.
        QCOMPARE(doc->search_settings.marine_flags.left(3), QStringLiteral("232"));
        // Clicking group box 1 cleared the bit worth 4: 255 - 4 = 251.
        QCOMPARE(doc->search_settings.sr_masks[0], qint16(251));
        QCOMPARE(doc->lockout_lists.at(7, 0), QStringLiteral("0460.0125"));
        QCOMPARE(state().data_modified, qint16(1));
        // The flag is global, so it is put back for the tests that follow.
        set_data_modified(0);
    }

    // An empty "opened" means that no window came up. With the band split, model 96 gets the
    // message from the setup menu but the editor from the tree, and model 200 gets neither a
    // window nor a message.
    void entry_points_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("bandSplit");
        QTest::addColumn<bool>("fromTree");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        const QString editor = QStringLiteral("Search Range Editor (for US models only):");
        const QString events = QStringLiteral("Search Events:");
        const QString jix96 = QStringLiteral("This option is not yet supported in JIX96");
        QTest::newRow("100 setup") << 100 << false << false << editor << "";
        QTest::newRow("100 SEDIT-00") << 100 << false << true << editor << "";
        QTest::newRow("300 setup") << 300 << false << false << editor << "";
        QTest::newRow("96 split setup") << 96 << true << false << "" << jix96;
        QTest::newRow("96 split tree") << 96 << true << true << editor << "";
        QTest::newRow("96 setup") << 96 << false << false << editor << "";
        QTest::newRow("160 tree") << 160 << false << true << events << "";
        QTest::newRow("137 setup") << 137 << false << false << events << "";
        QTest::newRow("200 setup") << 200 << false << false << ""
                                   << "";
    }
    void entry_points() {
        QFETCH(int, model);
        QFETCH(bool, bandSplit);
        QFETCH(bool, fromTree);
        start_model(qint16(model));
        state().band_split = bandSplit ? 1 : 0;
        FakeServices fakes;
        auto doc = new_document();
        QString opened;
        // The entry point blocks while its modal window is open, so the timer has to be started
        // before the call. It fires inside the window's own event loop, notes the title and closes
        // the window, which lets the call return.
        QTimer closer; // ends with this case, whether a window opened or not
        closer.setSingleShot(true);
        connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->windowTitle();
                modal->close();
            }
        });
        closer.start(0);
        open_search_ranges(nullptr, *doc, fromTree ? SearchEntry::TreeNode : SearchEntry::SetupMenu,
                           QStringLiteral("/nonexistent/SRC.TXT"));
        QTEST(opened, "opened");
        QFETCH(QString, message);
        QCOMPARE(fakes.prompter->texts().join(QString()), message);
    }

    void smallest_size() {
        start_model(100);
        FakeServices fakes;
        auto doc = new_document();
        SearchEditorWindow w(*doc);
        show_window(w);
        // Integer division gives 333, the least width and the least height. Asking for 200 by 600
        // gives 333 by 600, so each side is limited on its own.
        const int five_thousand = 5000 / 15;
        w.resize(200, 600);
        QCOMPARE(w.width(), five_thousand);
        QCOMPARE(w.height(), 600);
        w.resize(600, 100);
        QCOMPARE(w.height(), five_thousand);
        // With a width of 600 the tabs are 8800 / 15 = 586 wide and "Ok" starts at 7700 / 15 =
        // 513, both rounded down.
        QCOMPARE(w.tabs()->width(), (600 * 15 - 200) / 15);
        QCOMPARE(w.ok_button()->x(), (600 * 15 - 2500 + 1200) / 15);
    }
};

QTEST_MAIN(TstSearchEditorWindow)
#include "tst_search_editor_window.moc"
