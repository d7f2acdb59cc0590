// The PRO-96 family trunk builder on a trunk-capable document: panel values, the band plan of
// the chosen system only, the rebanding plan, and the talkgroups (LTR padding, EDACS as AFS
// and as decimal, the subfleet fallback, the limit, the list offset of model 96).
#include "builder_case.h"
#include "model/band_plans.h"
#include "rrimport/trunk96_builder.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::model;
using namespace qurel::rrimport;

namespace {

constexpr int kBank = 2;

} // namespace

// moc needs QObject to be the first base class. BuilderCase comes in by inheritance, so doc and
// fakes are used as the test's own members, set up by begin_trunk before each test and data row.
class TstTrunk96Builder : public QObject, BuilderCase {
    Q_OBJECT
private slots:
    void init() {
        begin_trunk();
        in = ImportInput{};
        in.bank = kBank;
        in.system_type = QStringLiteral("Motorola");
    }
    void cleanup() { end(); }

    void talkgroups_data();
    void talkgroups();
    void limit_and_list_offset();
    void band_plan_of_one_system();
    void rebanded_motorola();
    void panel_values();

private:
    ImportInput in;
};

void TstTrunk96Builder::talkgroups_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("afs");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("subfleet");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("cm_afs");
    // Four and five digits are padded with zeros to six; 123 in the row further down isn't padded.
    QTest::newRow("ltr 4") << "LTR" << false << "1234"
                           << ""
                           << "001234" << 1;
    QTest::newRow("ltr 5") << "LTR" << false << "12345"
                           << ""
                           << "012345" << 1;
    QTest::newRow("ltr 6") << "LTR" << false << "123456"
                           << ""
                           << "123456" << 1;
    QTest::newRow("ltr 3") << "LTR" << false << "123"
                           << ""
                           << "123" << 1;
    // 2046 = 15 × 128 + 15 × 8 + 6, written as agency 15, fleet 15, subfleet 6: 15-156.
    QTest::newRow("edacs afs") << "Edacs" << true << "2046"
                               << ""
                               << "15-156" << 1;
    // In decimal form the ID loses its leading zero, 0123 becoming 123, and cm_afs turns to 0.
    QTest::newRow("edacs decimal") << "Edacs" << false << "0123"
                                   << ""
                                   << "123" << 0;
    // An ID of 0 gives way to the subfleet text.
    QTest::newRow("subfleet") << "Motorola" << false << "0"
                              << "1234"
                              << "1234" << 1;
}

void TstTrunk96Builder::talkgroups() {
    QFETCH(QString, type);
    QFETCH(bool, afs);
    QFETCH(QString, id);
    QFETCH(QString, subfleet);
    QFETCH(QString, cell);
    QFETCH(int, cm_afs);
    in.system_type = type;
    in.edacs_afs = afs;
    in.short_tag = false; // the description, blanks removed
    in.list(ImportListId::Talkgroups)
        << talkgroup_row(id, "North &amp; Fire Dispatch", "", subfleet);
    QCOMPARE(create_data96(*doc, in).talkgroups, 1);
    QCOMPARE(doc->trunkgrid(kBank)->text(1, 1), cell);
    // The entity is decoded and the blanks removed before the cut: North&FireDispatch has 18
    // characters and 16 remain.
    QCOMPARE(doc->trunkgrid(kBank)->text(1, 2), QStringLiteral("North&FireDispat"));
    QCOMPARE(int(doc->trunk_panels[kBank].cm_afs), cm_afs);
}

void TstTrunk96Builder::limit_and_list_offset() {
    auto& rows = in.list(ImportListId::Talkgroups);
    // One more than the limit: 151 rows leave 150 stored, with limit_hit set and one message.
    for (int i = 1; i <= 151; ++i)
        rows << talkgroup_row(QString::number(i), "TG", "T");
    const Trunk96Result r = create_data96(*doc, in);
    QCOMPARE(r.talkgroups, 150);
    QVERIFY(r.limit_hit);
    QCOMPARE(fakes->prompter->texts(), QStringList{"TG Limit reached"});
    QCOMPARE(doc->trunkgrid(kBank)->text(1, 1), QStringLiteral("1"));

    rows.clear();
    rows << talkgroup_row("100", "A") << talkgroup_row("200", "B");
    // The offset is ignored while the model is 160, so the first talkgroup lands in row 1. On
    // model 96 it shifts the list: 60 + 1 puts that talkgroup in row 61.
    in.tg_list_offset = 60;
    create_data96(*doc, in); // model 160: no list offset
    QCOMPARE(doc->trunkgrid(kBank)->text(1, 1), QStringLiteral("100"));
    state().modelnumber = 96;
    in.tg_list_offset = 60;
    create_data96(*doc, in);
    QCOMPARE(doc->trunkgrid(kBank)->text(61, 1), QStringLiteral("100"));
    QCOMPARE(doc->trunkgrid(kBank)->text(62, 1), QStringLiteral("200"));
}

void TstTrunk96Builder::band_plan_of_one_system() {
    const QString other = doc->bandplan.at(5, 1, band_base);
    in.panel.offset = {"0", "400", "600"};
    in.panel.base = {"851.0125", "852.0", "853.0"};
    in.panel.spacing = {"25", "12.5", "6.25"};
    in.record_plan = {{"851.0125", "25", "0"}, {"852.0", "12.5", "400"}, {"853.0", "6.25", "600"}};
    create_data96(*doc, in);
    QStringList spans;
    for (int seg = 1; seg <= 3; ++seg)
        spans << doc->bandplan.at(kBank, seg, band_lowest) + u'-' +
                     doc->bandplan.at(kBank, seg, band_highest);
    // A segment ends one below the next offset: 400 - 1 = 399, 600 - 1 = 599. The last has no
    // successor and ends at 759.
    QCOMPARE(spans, (QStringList{"0-399", "400-599", "600-759"}));
    QCOMPARE(doc->bandplan.at(kBank, 4, band_base), QString());
    QCOMPARE(doc->bandplan.at(5, 1, band_base), other); // other systems untouched
    const TrunkPanel& p = doc->trunk_panels[kBank];
    QCOMPARE(p.txt_off[1], QStringLiteral("400"));
    QCOMPARE(p.cm_step[2], qint16(1)); // 6.25 kHz
    QCOMPARE(p.opt_3600, qint16(3));
    QCOMPARE(p.opt_9600, qint16(2));

    // The second run has one plan entry instead of three, so segment 2 must lose its 852.0.
    // Segment 1 now reaches 759, which is 760 - 1, and opt_3600 drops from 3 to 2.
    in.panel.offset[1] = QStringLiteral("760");
    in.record_plan = {{"851.0125", "25", "0"}};
    create_data96(*doc, in);
    QCOMPARE(doc->bandplan.at(kBank, 1, band_highest), QStringLiteral("759"));
    QCOMPARE(doc->bandplan.at(kBank, 2, band_base), QString());
    QCOMPARE(doc->trunk_panels[kBank].opt_3600, qint16(2));
}

void TstTrunk96Builder::rebanded_motorola() {
    // The record plan holds a single entry, yet segments 3, 5 and 6 are filled: for a rebanded
    // Motorola system the plan isn't taken from the record alone. The result for opt_3600 is 3
    // here, against 2 for the same entry without rebanding.
    in.system_rebanded = true;
    in.record_plan = {{"851.0125", "25", "0"}};
    create_data96(*doc, in);
    QCOMPARE(doc->bandplan.at(kBank, 3, band_base), QStringLiteral("848.000"));
    QCOMPARE(doc->bandplan.at(kBank, 5, band_first), QStringLiteral("958"));
    QCOMPARE(doc->bandplan.at(kBank, 6, band_highest), QStringLiteral("1022"));
    QCOMPARE(doc->trunk_panels[kBank].opt_splint, qint16(2));
    QCOMPARE(doc->trunk_panels[kBank].opt_3600, qint16(3));
}

void TstTrunk96Builder::panel_values() {
    in.system_type = QStringLiteral("Edacs");
    in.panel.flavor = QStringLiteral("Type I");
    // The last block is empty and comes out as 0; the others are read as numbers.
    in.panel.fleet_blocks = {"1", "2", "3", "4", "5", "6", "7", ""};
    in.name_choice = BankNameChoice::Custom;
    in.custom_text = QStringLiteral("County EDACS");
    const QString plan_before = doc->bandplan.at(kBank, 1, band_base);
    create_data96(*doc, in);
    const TrunkPanel& p = doc->trunk_panels[kBank];
    QCOMPARE(p.cmb_type, qint16(2));
    QCOMPARE(p.cm_afs, qint16(1));
    QCOMPARE(p.cm_b, (std::array<qint16, kTrunkBlocks>{1, 2, 3, 4, 5, 6, 7, 0}));
    QCOMPARE(p.opt_3600, qint16(0));
    QCOMPARE(doc->bandplan.at(kBank, 1, band_base), plan_before); // no entry: plan kept
    QCOMPARE(doc->bank_names[kBank], QStringLiteral("County EDACS"));

    // The fleet blocks in the input are unchanged, but they count for Type I; switching to Type II
    // must reset the stored ones to zero.
    in.panel.flavor = QStringLiteral("Type II");
    create_data96(*doc, in);
    QCOMPARE(doc->trunk_panels[kBank].cm_b, (std::array<qint16, kTrunkBlocks>{}));
}

QTEST_MAIN(TstTrunk96Builder)
#include "tst_trunk96_builder.moc"
