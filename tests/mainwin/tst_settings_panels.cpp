// The model-100 settings page, the set bar, the search-range panel and the alignment tools,
// with pictures of the settings and search pages.
#include "nav_fixture.h"
#include "support/test_folders.h"

#include "grid/grid_access.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/opening_message.h"
#include "mainwin/search_ranges.h"
#include "mainwin/set_bar.h"
#include "mainwin/settings_page100.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QTest>

using namespace qurel::grid;
using namespace qurel::mainwin;

namespace {

// Copies the ten bank switches out of chk_prio and moves them down to start at 0, so that box
// chk_bank_first lands in out[0]. The result has exactly ten places, so chk_bank_first to
// chk_bank_last may not span more than that, or the write runs past the array.
std::array<qint16, 10> bank_boxes(const Document& doc) {
    std::array<qint16, 10> out{};
    for (int n = chk_bank_first; n <= chk_bank_last; ++n)
        out[size_t(n - chk_bank_first)] = doc.chk_prio[size_t(n)];
    return out;
}

// The FIPS grid as a plain table for the picture (the window shows it through its own view).
QTableWidget* fips_table(const Grid& g, QWidget* parent) {
    // Row 0 and column 0 of the grid hold headings, so the table is one smaller each way and each
    // index shifts by one: grid cell (1, 1) becomes item (0, 0). Row 0 supplies the column
    // headings; column 0 is not copied.
    auto* t = new QTableWidget(g.rows() - 1, g.cols() - 1, parent);
    for (int c = 1; c < g.cols(); ++c)
        t->setHorizontalHeaderItem(c - 1, new QTableWidgetItem(g.text(0, c)));
    for (int r = 1; r < g.rows(); ++r)
        for (int c = 1; c < g.cols(); ++c)
            t->setItem(r - 1, c - 1, new QTableWidgetItem(g.text(r, c)));
    return t;
}

} // namespace

// Drives the panels with real clicks and keys and then looks in the document, where the panels
// must have stored the result. Each test that needs a document makes its own NavFixture, but
// state() and engine_state() are shared by the whole process. That is why a test zeroes
// data_modified just before the action it watches, and why the set bar test puts its grid in
// cur_grid and takes it out again.
class TestSettingsPanels : public QObject {
    Q_OBJECT
private slots:
    void enableBanksAndBoxes() {
        NavFixture f;
        SettingsPage100 page(f.doc);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Zeroed only once the page is up, so that the 1 expected below comes from the click and
        // not from building or showing the page.
        state().data_modified = 0;
        QTest::mouseClick(page.all_off(), Qt::LeftButton);
        QCOMPARE(bank_boxes(f.doc), (std::array<qint16, 10>{}));
        QCOMPARE(int(state().data_modified), 1);
        QTest::mouseClick(page.all_on(), Qt::LeftButton);
        // The second click shows that the button sets the boxes and does not flip them: ten ones
        // have to remain, where a flip would bring back ten zeros.
        QTest::mouseClick(page.all_on(), Qt::LeftButton);
        QCOMPARE(bank_boxes(f.doc), (std::array<qint16, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        // The offset 2 is the third bank, so the box is captioned "3". All ten were just switched
        // on, so one click takes this one from 1 to 0.
        QTest::mouseClick(page.chk_prio(chk_bank_first + 2), Qt::LeftButton);
        QCOMPARE(f.doc.chk_prio[chk_bank_first + 2], qint16(0));
        QCOMPARE(page.chk_prio(chk_bank_first + 2)->text(), QStringLiteral("3"));

        QTest::mouseClick(page.chk_prio(chk_scan_down), Qt::LeftButton);
        QCOMPARE(f.doc.chk_prio[chk_scan_down], qint16(1));
        QTest::mouseClick(page.wx_box(6), Qt::LeftButton);
        QCOMPARE(f.doc.Check6[6], qint16(1));

        page.priority_frequency()->setFocus();
        // The letter is dropped as it is typed, and the rest reaches the document key by key: the
        // value is compared while the box still has the focus, without Enter or leaving it.
        QTest::keyClicks(page.priority_frequency(), "1x62.5");
        QCOMPARE(f.doc.txt_pri[kTxtPriFrequency], QStringLiteral("162.5"));

        // A load changes the values: the page follows the document's notice.
        f.doc.chk_prio[chk_key_beeps_off] = 1;
        f.doc.txt_pri[kTxtPriFrequency] = "460.0000";
        f.doc.announce_reload();
        QVERIFY(page.chk_prio(chk_key_beeps_off)->isChecked());
        QCOMPARE(page.priority_frequency()->text(), QStringLiteral("460.0000"));
    }

    void dts96SetsBandSplit() {
        NavFixture f;
        // The value is put into the document before the call because chk_prio_click reads it
        // there. A click on another box leaves band_split alone even with this one at 1; only the
        // click on chk_dts96 copies it, 1 giving kTrue and 0 giving kFalse.
        f.doc.chk_prio[chk_dts96] = 1;
        chk_prio_click(f.doc, chk_scan_down);
        QCOMPARE(state().band_split, kFalse);
        chk_prio_click(f.doc, chk_dts96);
        QCOMPARE(state().band_split, kTrue);
        f.doc.chk_prio[chk_dts96] = 0;
        chk_prio_click(f.doc, chk_dts96);
        QCOMPARE(state().band_split, kFalse);
    }

    void priorityModeList() {
        NavFixture f;
        QComboBox mode, sub;
        mode.addItems({"AM", "FM", "CTCSS", "DCS"});
        mode.setCurrentIndex(3);
        // Qt selects the first item added to an empty combo box by itself, so -1 holds only if the
        // refill takes that selection off again.
        refill_subtones(&mode, &sub);
        QCOMPARE(sub.currentIndex(), -1);
        QVERIFY(sub.count() > 100);
        mode.setCurrentIndex(1);
        // The same box is filled a second time. Its count falls from over 100 to between 31 and
        // 59, which is possible only if the refill clears the old entries first.
        refill_subtones(&mode, &sub);
        QCOMPARE(sub.currentIndex(), -1);
        QVERIFY(sub.count() < 60 && sub.count() > 30);
    }

    void setBarWritesSelectedCells() {
        NavFixture f;
        Grid* g = f.doc.convgrid(0);
        const int col = g_get_colnum(g, "LockOut");
        QVERIFY(col > 0);
        // The bar is handed no grid: it writes to the selection of whatever cur_grid points at, so
        // both must be set before the click. The pointer is cleared at the end of the test, as the
        // grid goes with the fixture.
        engine_state().cur_grid = g;
        g->select(1, col, 3, col);
        state().data_modified = 0;
        SetBar bar;
        bar.show_values({"On", "Off"});
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::mouseClick(bar.option(0), Qt::LeftButton);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(g->text(r, col), QStringLiteral("On"));
        // Row 4 lies just under the selection of rows 1 to 3 and must stay empty. The checks after
        // it make sure that the write leaves the selection in place and the fill style at Single,
        // so that a later write to one cell does not spread.
        QCOMPARE(g->text(4, col), QString());
        QCOMPARE(int(state().data_modified), 1);
        QCOMPARE(g->fill_style(), Grid::FillStyle::Single);
        QCOMPARE(g->sel_bottom(), 3);
        // The option already chosen writes again.
        g->set_text(2, col, "Off");
        // A second click on a chosen option does not change its checked state, so the write has to
        // hang on the click itself and not on a change of state.
        QTest::mouseClick(bar.option(0), Qt::LeftButton);
        QCOMPARE(g->text(2, col), QStringLiteral("On"));

        // A value outside the column's list is refused; without a list the commit rules
        // of the column hold (a frequency is normalised).
        QVERIFY(!set_bar_write("Maybe", {"On", "Off"}));
        // The count runs from the start of the test, so 1 means that the refusal beeped once and
        // the accepted writes before it did not beep.
        QCOMPARE(f.services.beeper->count, 1);
        // Two rows are selected and the second is checked, so the normalised text (146.52 becomes
        // 146.5200) must reach the end of the selection.
        g->select(1, 1, 2, 1);
        QVERIFY(set_bar_write("146.52"));
        QCOMPARE(g->text(2, 1), QStringLiteral("146.5200"));
        // Many values: the list.
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << QString::number(i);
        // Two values were shown as option buttons; twelve switch the bar to its list and hide the
        // buttons. The bar is already shown, which isVisible needs to give true.
        bar.show_values(many);
        QVERIFY(!bar.option(0)->isVisible() && bar.list()->isVisible());
        engine_state().cur_grid = nullptr;
        // Without a current grid the write returns false before it touches one.
        QVERIFY(!set_bar_write("On"));
    }

    void searchRangeClear() {
        SearchRangePanel panel;
        panel.preset(3)->addItems({"a", "b"});
        panel.preset(3)->setCurrentIndex(1);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::keyClicks(panel.start(0), "1a08.0");
        QCOMPARE(panel.start(0)->text(), QStringLiteral("108.0"));
        panel.end(9)->setText("137.0");
        // The button empties the frequency boxes, checked at the first row's start and the last
        // row's end, but leaves the chosen preset at index 1.
        QTest::mouseClick(panel.clear_button(), Qt::LeftButton);
        QVERIFY(panel.start(0)->text().isEmpty() && panel.end(9)->text().isEmpty());
        QCOMPARE(panel.preset(3)->currentIndex(), 1);
    }

    void alignment_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("result");
        // A line holds 16 characters. "Welcome" has 7, so aligning right puts 16 - 7 = 9 spaces
        // before it.
        QTest::newRow("right") << "Welcome" << int(Align::Right) << QString(9, ' ') + "Welcome";
        // Half of the 9 free places, rounded down, gives 4 leading spaces. None are added behind
        // the text, so the result is 11 long.
        QTest::newRow("centre") << "Welcome" << int(Align::Center) << "    Welcome";
        QTest::newRow("left") << "     PSR300" << int(Align::Left) << "PSR300";
        // The 19 letters are cut to 16, A to P, which leaves no free places and so no padding.
        QTest::newRow("centre cuts first")
            << "ABCDEFGHIJKLMNOPQRS" << int(Align::Center) << "ABCDEFGHIJKLMNOP";
    }
    void alignment() {
        QFETCH(QString, text);
        QFETCH(int, how);
        QFETCH(QString, result);
        NavFixture f;
        f.doc.oms = {text, "Trunking Scanner", "", ""};
        OpeningMessage frame(f.doc);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        state().data_modified = 0;
        QTest::mouseClick(frame.buttons()->button(Align(how)), Qt::LeftButton);
        QCOMPARE(f.doc.oms[0], result);
        QCOMPARE(frame.line(0)->text(), result);

        QWidget strip;
        BankNameBox box(f.doc, &strip, 3);
        box.box()->setText(text);
        align_name_box(box, Align(how));
        QCOMPARE(f.doc.bank_names[3], result);
        // The label counts the padding too: "Welcome" aligned right shows 16, centred 11.
        QCOMPARE(box.length_label()->text(), QString::number(result.size()));
    }

    void messageLineFilter() {
        NavFixture f;
        OpeningMessage frame(f.doc);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        state().data_modified = 0;
        // Of the eleven characters typed, the comma, colon, equals sign, quote and backslash are
        // dropped and the six letters kept.
        QTest::keyClicks(frame.line(1), "a,b:c=d\"e\\f");
        QCOMPARE(f.doc.oms[1], QStringLiteral("abcdef"));
        QCOMPARE(int(state().data_modified), 1);
    }

    // The model-100 strip's name box follows the current bank, so typing never stores a
    // name that a load or the bank-names window has replaced meanwhile.
    void nameBoxFollowsCurrentBank() {
        NavFixture f;
        QWidget strip;
        BankNameBox box(f.doc, &strip, 0);
        f.nav->names_applied = [&] { box.show_bank(state().current_page); };
        // Tabs count from 1 and bank_names from 0, so tab 4 shows the name at index 3. The box was
        // made for index 0 and moves only because the hook passes it the current page.
        f.nav->select_tab(4);
        QCOMPARE(box.box()->text(), QStringLiteral("Bank 4"));
        f.doc.bank_names[3] = "Loaded name";
        f.doc.announce_reload(); // a load, New or the names window
        QCOMPARE(box.box()->text(), QStringLiteral("Loaded name"));
        box.box()->setFocus();
        // Puts the cursor behind the text without selecting it, so the X is added to the name and
        // does not replace it.
        box.box()->end(false);
        QTest::keyClick(box.box(), 'X');
        QCOMPARE(f.doc.bank_names[3], QStringLiteral("Loaded nameX"));
        // Index 0 is the bank the box was made for; it must keep its name, since typing goes to
        // the bank now shown.
        QCOMPARE(f.doc.bank_names[0], QStringLiteral("Bank 1"));
    }

    void pictures() {
        NavFixture f;
        f.doc.samegrid.set_text(1, same_code, "048201");
        f.doc.samegrid.set_text(1, same_tag, "Harris TX");
        SettingsPage100 page(f.doc);
        auto* inside = new QVBoxLayout(page.fips_frame());
        inside->addWidget(fips_table(f.doc.samegrid, page.fips_frame()));
        page.resize(page.minimumSize());
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // save() returns false if the file cannot be written. That is all the test checks; how the
        // page looks is left to whoever opens the picture.
        QVERIFY(page.grab().save(build_file(u"page-settings.png")));

        SearchRangePanel search;
        search.resize(520, 420);
        search.start(0)->setText("108.0000");
        search.end(0)->setText("136.9750");
        search.show();
        QVERIFY(QTest::qWaitForWindowExposed(&search));
        QVERIFY(search.grab().save(build_file(u"page-search.png")));
    }
};

QTEST_MAIN(TestSettingsPanels)
#include "tst_settings_panels.moc"
