// The trunk-system record through the bank panels and back, and the panels' own handling.
#include "nav_fixture.h"

#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "document/trunk_record.h"
#include "mainwin/bank_name_box.h"
#include "mainwin/filtered_edit.h"
#include "mainwin/trunk_panels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qurel::document;
using namespace qurel::mainwin;

namespace {

// A trunk family start: model code, ten banks, its columns, a new document.
struct TrunkStart {
    // The order matters when the struct goes: members are destroyed from last to first, so the
    // window, parent of the panels, goes before the document, and the document before the
    // services.
    FakeServices services;
    Document doc;
    QWidget window;
    explicit TrunkStart(int model = 300) { NavFixture::start_model(doc, model); }
};

// Collects one bank's settings as texts, up to and including ts_mot9600_plan. These are the 13
// positions of the record rows below, so a bound that left out the last would make each comparison
// fail on its length.
QStringList settings_of(const TrunkTables& t, int b) {
    QStringList out;
    for (int p = 0; p <= ts_mot9600_plan; ++p)
        out << t.trunk_settings.at(b, p);
    return out;
}

} // namespace

// Follows a bank's trunk data through its three forms: the record's texts in the tables, the
// values in trunk_panels, and the widgets of TrunkBankPanels. apply_trunks goes from the first to
// the second and trunk_panel_to_record goes back, while refresh fills the widgets and their edits
// write to the panel values. The tests check that a full round loses nothing valid, that values
// out of range are corrected or ignored, and that a panel touches only the bank it was made for.
class TestTrunkPanels : public QObject {
    Q_OBJECT
private slots:
    // Record positions 0..12 as read, and as the panel writes them back.
    void roundTrip_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QStringList>("written");
        // The old fleet map has one hexadecimal digit for each of the eight blocks and is written
        // back with two: 0, E, 0 and so on become 00, 0E, 00. The other positions come back as
        // they were.
        QTest::newRow("all set, old fleet map")
            << 300 << QStringList{"1",    "1", "0",        "1",     "1", "2", "0",
                                  "2500", "1", "0E000000", "10101", "2", "1"}
            << QStringList{"1",     "1", "0", "1", "1", "2", "0", "2500", "1", "000E000000000000",
                           "10101", "2", "1"};
        // The first block is 10 in hexadecimal, item 16, the last of the list and the one that
        // does not fit into a single digit.
        QTest::newRow("two-digit fleet map with the last item")
            << 300
            << QStringList{"0",     "0", "1", "0", "0", "1", "1", "0", "0", "100E010203040500",
                           "00000", "0", "0"}
            << QStringList{"0",     "0", "1", "0", "0", "1", "1", "0", "0", "100E010203040500",
                           "00000", "0", "0"};
        // Several corrections at once: position 5 loses its 2 (custom) and is left empty, 20000 is
        // held at 10000, the map's e comes back as a capital, the four switches 1111 become five,
        // and the 9 out of range at the end becomes 0.
        QTest::newRow("lower case, custom dropped off 300/160")
            << 96 << QStringList{"1",     "0", "0",        "0",    "0", "2", "0",
                                 "20000", "1", "0e000000", "1111", "3", "9"}
            << QStringList{"1",     "0", "0", "0", "0", "", "0", "10000", "1", "000E000000000000",
                           "11111", "3", "0"};
        // Empty texts mostly come back as "0". The exceptions are position 5, which stays empty,
        // the sub-bank switches, which are all on, and the fleet map, which is written in full
        // with sixteen zeros.
        QTest::newRow("empty positions")
            << 160 << QStringList{"", "", "", "", "", "", "", "", "", "", "", "", ""}
            << QStringList{"0",     "0", "0", "0", "0", "", "0", "0", "0", "0000000000000000",
                           "11111", "0", "0"};
    }
    void roundTrip() {
        QFETCH(int, model);
        QFETCH(QStringList, record);
        QFETCH(QStringList, written);
        TrunkStart t(model);
        const int b = 3;
        for (int p = 0; p < record.size(); ++p)
            t.doc.trunk_settings.set(b, p, record[p]);
        t.doc.trunk_type.set(b, 0, "1");
        t.doc.trunk_plan.set3(b, 0, tp_base, "851.0125");
        // Above the highest offset on purpose; it must come back as 756 further down.
        t.doc.trunk_plan.set3(b, 0, tp_offset, "999");
        t.doc.trunk_plan.set3(b, 0, tp_step, model == 160 ? "12.5" : "12.5");
        apply_trunks(t.doc);

        // Through the widgets: they show the values and give them back unchanged.
        TrunkBankPanels panels(t.doc, b, &t.window);
        // A copy, taken before refresh() sets the widgets. Setting a widget can fire its change
        // signal and write into the document, so comparing with the copy shows whether filling the
        // widgets altered a value.
        const TrunkPanel before = t.doc.trunk_panels[b];
        panels.refresh();
        QCOMPARE(t.doc.trunk_panels[b], before);
        QCOMPARE(panels.cmb_type->currentText(), QStringLiteral("Motorola"));
        QCOMPARE(panels.txt_fr[0]->text(), QStringLiteral("851.0125"));

        // Fresh tables, so that each text found in them was written by trunk_panel_to_record and
        // is not left from the record read above.
        TrunkTables out;
        trunk_panel_to_record(t.doc.trunk_panels[b], b, out);
        QCOMPARE(settings_of(out, b), written);
        QCOMPARE(out.trunk_type.at(b), QStringLiteral("1"));
        QCOMPARE(out.trunk_plan.at(b, 0, tp_base), QStringLiteral("851.0125"));
        QCOMPARE(out.trunk_plan.at(b, 0, tp_offset), QStringLiteral("756"));
        QCOMPARE(out.trunk_plan.at(b, 0, tp_step), QStringLiteral("12.5"));
        QCOMPARE(out.trunk_plan.at(b, 1, tp_offset), QString()); // no base: offset cleared
    }

    // The fleet map of every block value survives panel, record and data file.
    void fleetMapThroughDataFile() {
        TrunkStart t(300);
        // Holds both ends of the list, 0 and 16, and also 14 and 15, which need a letter. The last
        // block is 0 because the -1 set below is written as 00 and read back as 0.
        const std::array<qint16, 8> blocks{0, 14, 1, 16, 15, 7, 2, 0};
        t.doc.trunk_panels[1].cm_b = blocks;
        t.doc.trunk_panels[1].cm_b[7] = -1; // no selection: written as "Type 2"
        for (int b = 0; b < state().num_banks; ++b)
            trunk_panel_to_record(t.doc.trunk_panels[b], b, t.doc);
        // Two digits for each block in order: 0, 14, 1, 16, 15, 7, 2 and the empty one give 00 0E
        // 01 10 0F 07 02 00.
        QCOMPARE(t.doc.trunk_settings.at(1, ts_fleet_map), QStringLiteral("000E01100F070200"));
        const QByteArray file = rsf_text(t.doc).toLatin1();
        Document back;
        // The second document takes its size from the model still set in the shared state, so it
        // must be sized and reset before the file is read into it.
        back.resize_for_model();
        back.reset();
        QCOMPARE(open_rsf_bytes(back, file).outcome, RsfRead::Outcome::Loaded);
        apply_trunks(back);
        QCOMPARE(back.trunk_panels[1].cm_b, blocks);
    }

    void damagedFleetMapKeepsLists_data() {
        QTest::addColumn<QString>("text");
        // Nine characters fit neither form, one digit a block (8) or two (16). The four of the
        // last row fail for the same reason.
        QTest::newRow("nine characters") << "0E0000001";
        QTest::newRow("not hexadecimal") << "0G000000";
        // The second block is 11 in hexadecimal, 17, one past the last item 16.
        QTest::newRow("past the list") << "0011000000000000";
        QTest::newRow("old empty-block form") << "FFFF";
    }
    void damagedFleetMapKeepsLists() {
        QFETCH(QString, text);
        std::array<qint16, 8> blocks{1, 2, 3, 4, 5, 6, 7, 8};
        // The blocks change only if the whole text is good. In "0011000000000000" the first block
        // would be a valid 0, yet blocks[0] must still be 1 after the refusal.
        QVERIFY(!read_fleet_map(text, blocks));
        QCOMPARE(blocks, (std::array<qint16, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    }

    void outOfListValuesKeepControls() {
        TrunkStart t(300);
        t.doc.trunk_panels[0].cmb_type = 2;
        t.doc.trunk_panels[0].cm_afs = 1;
        // Neither "9" nor "5" is an item of its list. The panel values were set to 2 and 1
        // beforehand, so the checks can tell a value left alone from one put back to 0.
        t.doc.trunk_type.set(0, 0, "9");
        t.doc.trunk_settings.set(0, ts_edacs_format, "5");
        apply_trunks(t.doc);
        QCOMPARE(t.doc.trunk_panels[0].cmb_type, qint16(2));
        QCOMPARE(t.doc.trunk_panels[0].cm_afs, qint16(1));
    }

    void panelEditsMarkTheDocument() {
        TrunkStart t(160);
        TrunkBankPanels p(t.doc, 2, &t.window);
        int type_changes = 0, closes = 0, enters = 0;
        p.on_type_changed = [&] { ++type_changes; };
        p.on_close = [&] { ++closes; };
        p.name_box().on_enter = [&] { ++enters; };
        p.sub_banks()->move(0, 100);
        p.trunk_system()->move(0, 160);
        // The three parts are separate children of the window and each has to be shown. They come
        // into view when the window itself is shown below.
        for (QWidget* w : {p.strip(), p.sub_banks(), p.trunk_system()})
            w->show();
        t.window.resize(900, 560);
        t.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.window));
        TrunkPanel& v = t.doc.trunk_panels[2];
        state().data_modified = 0;

        QTest::mouseClick(p.chk_closed, Qt::LeftButton);
        QCOMPARE(v.chk_closed, qint16(1));
        QCOMPARE(int(state().data_modified), 1);
        // The closed box reports through the same hook as the type list, so the count is 1 here
        // and 2 after the key press in the list.
        QCOMPARE(type_changes, 1);
        p.cmb_type->setFocus();
        QTest::keyClick(p.cmb_type, Qt::Key_Down);
        QCOMPARE(v.cmb_type, qint16(1));
        QCOMPARE(type_changes, 2);

        state().data_modified = 0;
        QTest::keyClick(p.cm_b[1], Qt::Key_Down);
        QCOMPARE(v.cm_b[1], qint16(1));
        QCOMPARE(int(state().data_modified), 1);

        p.txt_idd->clear();
        // The letter is dropped and the digits are stored as they are typed, with no need to leave
        // the box.
        QTest::keyClicks(p.txt_idd, "12a3");
        QCOMPARE(v.txt_idd, QStringLiteral("123"));
        p.txt_off[0]->selectAll();
        // While typing, 1000 is accepted although it is over the limit; it is cut to 756 only when
        // the focus leaves, in both the box and the document.
        QTest::keyClicks(p.txt_off[0], "1000");
        QFocusEvent leave(QEvent::FocusOut); // leaving the offset box brings it into range
        QApplication::sendEvent(p.txt_off[0], &leave);
        QCOMPARE(p.txt_off[0]->text(), QStringLiteral("756"));
        QCOMPARE(v.txt_off[0], QStringLiteral("756"));

        // The sub-bank buttons act on this bank's switches only.
        QTest::mouseClick(p.all_off, Qt::LeftButton);
        QCOMPARE(v.chk_sb, (std::array<qint16, 5>{0, 0, 0, 0, 0}));
        // The neighbouring bank still has the five ones a new document starts with.
        QCOMPARE(t.doc.trunk_panels[1].chk_sb, (std::array<qint16, 5>{1, 1, 1, 1, 1}));
        QTest::mouseClick(p.all_on, Qt::LeftButton);
        QCOMPARE(v.chk_sb, (std::array<qint16, 5>{1, 1, 1, 1, 1}));

        p.name_box().box()->selectAll();
        // The backslash, comma and quote are dropped, which leaves "Fire". The length label counts
        // the 4 characters kept, not the 7 typed.
        QTest::keyClicks(p.name_box().box(), "Fi\\r,e\"");
        QCOMPARE(t.doc.bank_names[2], QStringLiteral("Fire"));
        QCOMPARE(p.name_box().length_label()->text(), QStringLiteral("4"));
        QTest::keyClick(p.name_box().box(), Qt::Key_Return);
        QCOMPARE(enters, 1);

        QTest::mouseClick(p.cmd_closetr, Qt::LeftButton);
        QCOMPARE(closes, 1);
    }

    void editMultiTablesActsOnItsBank() {
        TrunkStart t(300);
        // Both panels share one document and one window, so the bank number given here is all that
        // tells them apart. Bank 0 is there to show that a click in bank 2 does not reach it.
        TrunkBankPanels bank0(t.doc, 0, &t.window);
        TrunkBankPanels bank2(t.doc, 2, &t.window);
        QVERIFY(bank2.cmd_custtab->parentWidget() == static_cast<QWidget*>(bank2.frm_800));
        // The answers are taken in order: Ok closes the notice, and Yes agrees to set the type to
        // custom, which stores 2 in opt_splint.
        t.services.prompter->answers << Prompter::Answer::Ok << Prompter::Answer::Yes;
        bank2.cmd_custtab->click();
        QCOMPARE(t.services.prompter->texts(),
                 QStringList({"The multi-table editor is not available yet.",
                              "Set System Type to custom?"}));
        QCOMPARE(t.doc.trunk_panels[2].opt_splint, qint16(2));
        QCOMPARE(t.doc.trunk_panels[0].opt_splint, qint16(0));
        QVERIFY(bank2.opt_splint[2]->isChecked());
        // Already custom: no question.
        t.services.prompter->shown.clear();
        bank2.cmd_custtab->click();
        // The one text left is the notice, which comes with each click.
        QCOMPARE(t.services.prompter->texts().size(), 1);
    }

    void familyLayouts_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("mot800");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("options");
        QTest::addColumn<bool>("plans96");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("afs");
        // The families differ in which frames they show, how many step lists are visible, and the
        // first step and AFS form of a new document. 160 is 300 with the option frame and a step
        // of 12.5; 96 has its own plan frame, a single step list and decimal AFS; 400 shows none
        // of the three frames.
        QTest::newRow("300") << 300 << true << true << false << false << 3 << "25.0"
                             << "AFS";
        QTest::newRow("160") << 160 << true << true << true << false << 3 << "12.5"
                             << "AFS";
        QTest::newRow("96") << 96 << false << false << false << true << 1 << "25.0"
                            << "Decimal";
        QTest::newRow("400") << 400 << false << false << false << false << 3 << "25.0"
                             << "AFS";
    }
    void familyLayouts() {
        QFETCH(int, model);
        QFETCH(bool, mot800);
        QFETCH(bool, custom);
        QFETCH(bool, options);
        QFETCH(bool, plans96);
        QFETCH(int, rows);
        QFETCH(QString, step);
        QFETCH(QString, afs);
        TrunkStart t(model);
        TrunkBankPanels p(t.doc, 1, &t.window);
        // The window is never shown in this test, so isVisible would be false for each widget.
        // isVisibleTo tells whether the frame would appear once the trunk system part is shown.
        QCOMPARE(p.frm_800->isVisibleTo(p.trunk_system()), mot800);
        // The third option is not merely hidden in families without custom tables: the pointer is
        // null there, so code that uses it must check it first.
        QCOMPARE(p.opt_splint[2] != nullptr, custom);
        QCOMPARE(p.frm_set->isVisibleTo(p.trunk_system()), options);
        QCOMPARE(p.frm_3600->isVisibleTo(p.trunk_system()), plans96);
        int shown = 0;
        // Each visible list adds 1, as true counts as 1 in the sum.
        for (QComboBox* c : p.cm_step)
            shown += c->isVisibleTo(p.trunk_system());
        QCOMPARE(shown, rows);
        QCOMPARE(p.cm_step[0]->currentText(), step);
        QCOMPARE(p.cm_afs->currentText(), afs);
        QCOMPARE(p.name_box().box()->text(), t.doc.bank_names[1]);
        for (QCheckBox* c : p.chk_sb)
            QVERIFY(c->isChecked());
    }
};

QTEST_MAIN(TestTrunkPanels)
#include "tst_trunk_panels.moc"
