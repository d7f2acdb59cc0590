// Whole-document validation: what it visits, its status texts, the refused cells it reports,
// the FIPS list, the trunk panels and the refusal of a second start.
#include "edit_fixture.h"

#include "document/document_fixture.h"

#include "grid/grid_validation.h"
#include "mainwin/valideer.h"

using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::mainwin;

// valideer() takes two callbacks, the first for the status panel and the second for the label. The
// tests collect their texts to see how far a run got.
class TestValideer : public QObject {
    Q_OBJECT
private slots:
    void cleanDocumentEndsOk() {
        EditStart s;
        FakeServices fakes;
        // Valid but not in its final form: validation writes it back with four decimals, and that
        // rewrite is the one change counted below.
        s.doc.convgrid(0)->set_text(1, 1, "146.52");
        QStringList panel, label;
        const ValidationResult r = valideer(
            s.doc, {[&](const QString& t) { panel << t; }, [&](const QString& t) { label << t; }});
        QVERIFY(r.ran);
        QVERIFY(r.fit_for_radio());
        QCOMPARE(r.changed, 1);
        QCOMPARE(s.doc.convgrid(0)->text(1, 1), QStringLiteral("146.5200"));
        // Entries 0 to 10 name the grids in order, so the index in the list equals the number in
        // the text.
        QCOMPARE(panel.first(), QStringLiteral("Validate0"));
        QCOMPARE(panel.at(10), QStringLiteral("Validate10")); // the spare grid too
        QCOMPARE(panel.last(), QStringLiteral("Validate Ok"));
        QCOMPARE(label.first(), QStringLiteral("Validating Data"));
        QCOMPARE(label.last(), QStringLiteral("Done"));
    }

    void refusedCellsAreCountedAndStayMarked() {
        EditStart s;
        FakeServices fakes;
        Grid* g = s.doc.convgrid(3);
        g->set_text(2, 1, "0");
        g->set_text(4, 1, "155.1");
        QString last;
        // The label callback may be left empty, and so may both, as in the plain valideer(s.doc)
        // calls.
        const ValidationResult r = valideer(s.doc, {[&](const QString& t) { last = t; }, {}});
        QCOMPARE(r.refused, 1);
        QVERIFY(!r.fit_for_radio());
        QCOMPARE(g->text(2, 1), QStringLiteral("0"));
        QCOMPARE(g->cell_back_color(2, 1), kRefusedCellColor);
        // The two counts don't overlap. The "0" is refused and keeps its text, while 155.1 is
        // accepted and rewritten, which makes the one change.
        QCOMPARE(last, QStringLiteral("Validate: 1 cell(s) refused (marked), 1 changed"));
        QVERIFY(refused_cells_message(r).startsWith(QStringLiteral("1 cell(s)")));
    }

    // The second call comes from inside the first one's status callback, the moment when a user
    // could start validation again.
    void aSecondStartIsRefused() {
        EditStart s;
        FakeServices fakes;
        ValidationResult inner;
        bool asked = false;
        valideer(s.doc, {[&](const QString&) {
                             if (asked) return;
                             // Set before the inner call. The outer run reports many more texts,
                             // and without this each would start another call.
                             asked = true;
                             inner = valideer(s.doc);
                         },
                         {}});
        QVERIFY(asked);
        QVERIFY(!inner.ran);
        QVERIFY(valideer(s.doc).ran); // and the guard is released afterwards
    }

    void fipsListTakesTenRows() {
        EditStart s;
        FakeServices fakes;
        Grid& same = s.doc.samegrid;
        // Row 0 holds the captions, so 13 rows leave 12 for data.
        same.set_rows(13);
        for (int r = 1; r <= 12; ++r)
            same.set_text(r, 1, QString::number(1000 + r));
        valideer(s.doc);
        // List row 0 takes grid row 1, so 1010 from grid row 10 lands in list row 9. Grid rows 11
        // and 12 are left out.
        QCOMPARE(s.doc.fips_list.at(0, 1), QStringLiteral("1001"));
        QCOMPARE(s.doc.fips_list.at(9, 1), QStringLiteral("1010"));
        QCOMPARE(s.doc.fips_list.at(10, 1), QString());
    }

    void trunkPanelsIntoTheirRecords() {
        EditStart s;
        FakeServices fakes;
        // The model comes first, because the document is then sized for it.
        use_trunk_model();
        s.doc.resize_for_model();
        TrunkPanel& p = s.doc.trunk_panels[2];
        p.txt_idd = "20000";
        p.txt_off = {"100", "0", "900"};
        p.txt_fr = {"851.0125", "", "856"};
        p.cm_b[7] = -1;
        p.chk_sb = {1, 0, 0, 1, 0};
        p.opt_splint = 1;
        valideer(s.doc);
        // 20000 is brought down to 10000, in the panel's own box as well as in the record.
        QCOMPARE(p.txt_idd, QStringLiteral("10000"));
        QCOMPARE(s.doc.trunk_settings.at(2, 7), QStringLiteral("10000"));
        QCOMPARE(s.doc.trunk_settings.at(2, 5), QStringLiteral("1"));
        // Seven untouched entries give a 0 each, and the -1 in entry 7 becomes FFFF, its 16-bit
        // form.
        QCOMPARE(s.doc.trunk_settings.at(2, 9), QStringLiteral("0000000FFFF"));
        QCOMPARE(s.doc.trunk_settings.at(2, 10), QStringLiteral("10010"));
        // An offset beside a plan frequency is brought into range: 100 is raised to 380, and 900
        // further down is lowered to 756.
        QCOMPARE(s.doc.trunk_plan.at(2, 0, 2), QStringLiteral("380"));
        QCOMPARE(s.doc.trunk_plan.at(2, 1, 2), QStringLiteral("0"));
        QCOMPARE(p.txt_off[1], QString()); // no plan frequency: the box is cleared
        QCOMPARE(s.doc.trunk_plan.at(2, 2, 2), QStringLiteral("756"));
        QVERIFY(!s.doc.trunk_plan.at(2, 0, 3).isEmpty()); // a step was chosen
    }
};

QTEST_MAIN(TestValideer)
#include "tst_valideer.moc"
