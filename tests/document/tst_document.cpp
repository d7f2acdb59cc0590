/*
 * Checks how a Document takes its grid sizes from the global program state and what reset() puts
 * back to New's values. ModelStart must come first, because resize_for_model() works from that
 * state; a test that changes the model sets the state by hand and then resizes. The fixture fills
 * the document with values unlike New's, so a field that reset() misses shows up.
 */
#include "document_fixture.h"
#include "support/fakes.h"

#include <QTest>

class TestDocument : public QObject {
    Q_OBJECT

private slots:
    // Every grid follows the bank size; grid objects survive a change of size.
    void layout_data() {
        QTest::addColumn<int>("subModel");
        // One more than the channels, because row 0 holds the headings: 20 channels give 21 rows.
        QTest::addColumn<int>("rows");
        QTest::newRow("20 channels") << 0 << 21;
        QTest::newRow("30 channels") << 4 << 31;
        QTest::newRow("40 channels") << 2 << 41;
    }
    void layout() {
        QFETCH(int, subModel);
        QFETCH(int, rows);
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        const Grid* first = doc.convgrid(0);
        doc.convgrid(0)->set_text(1, 1, "146.0000");

        // num_chan has to follow sub_model before the resize. Setting the variant alone would
        // leave the channel count of the start.
        state().sub_model = qint16(subModel);
        state().num_chan = channels_for_sub_model(qint16(subModel));
        doc.resize_for_model();
        QCOMPARE(doc.bank_grid_count(), 11); // ten banks and the spare
        // The address is compared, not the content: whoever holds a Grid pointer can keep it
        // across a change of model.
        QCOMPARE(doc.convgrid(0), first);
        QCOMPARE(doc.convgrid(11), nullptr);
        QCOMPARE(doc.convgrid(-1), nullptr);
        QCOMPARE(doc.trunkgrid(0), nullptr); // no trunking on this model
        QVERIFY(doc.trunk_panels.empty());
        for (int b = 0; b <= 10; ++b)
            QCOMPARE(doc.convgrid(b)->rows(), rows);
        QCOMPARE(doc.convgrid(0)->text(0, 2), QString("Tag (file only)"));
        // The frequency set before the resize is gone, even in the 20-channel case, where the
        // variant is the same as at the start.
        QCOMPARE(doc.convgrid(0)->text(1, 1), QString());
        for (const Grid* g : {&doc.savegrid, &doc.opengrid}) {
            QCOMPARE(g->rows(), rows);
            QCOMPARE(g->cols(), 31);
        }
        QCOMPARE(doc.samegrid.rows(), 8);
        QCOMPARE(doc.samegrid.text(0, 1), QString("FIPS Code"));
    }

    // New's clearing: what it resets and what it leaves to the factory image.
    void reset() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        // A marker in a later entry: the checks below expect reset() to empty entry 0 but leave
        // entry 10 alone.
        doc.website_list[10] = "kept";
        doc.reset();

        QCOMPARE(doc.convgrid(0)->text(1, 1), QString());
        QCOMPARE(doc.bank_names[0], QString("Bank 1"));
        QCOMPARE(doc.bank_names[10], QString("Bank 11"));
        QCOMPARE(doc.bank_enabled[2], QString("1"));
        // The fixture had switched box 21 off, so this loop would notice a bank box that reset()
        // leaves untouched.
        for (int n = chk_bank_first; n <= chk_bank_last; ++n)
            QCOMPARE(doc.chk_prio[size_t(n)], qint16(1));
        QCOMPARE(doc.txt_pri[kTxtPriFrequency], QString());
        QCOMPARE(doc.search_settings.marine_flags, QString(60, '2'));
        QCOMPARE(doc.search_limits.at(0, 2), QString());
        QCOMPARE(doc.lockout_counts[0], qint16(0));
        QCOMPARE(doc.fips_list.at(0, 1), QString());
        QCOMPARE(doc.website_list[0], QString());
        QCOMPARE(doc.website_list[10], QString("kept"));
        QCOMPARE(doc.bandplan.at(0, 1, 4), QString("851.0125")); // plan 2
        // Left to the factory image: the other boxes, the FIPS grid, the opening message.
        QCOMPARE(doc.chk_prio[chk_backlight_on], qint16(1));
        QCOMPARE(doc.Check6[0], qint16(1));
        QCOMPARE(doc.samegrid.text(1, 1), QString("012345"));
        QCOMPARE(doc.oms[0], QString("Welcome"));

        // With global bank names on, reset() keeps the names; without the flag, the first half of
        // this test got "Bank 1" and so on back.
        state().global_bank_names = kTrue;
        doc.bank_names[1] = "Mine";
        doc.reset();
        QCOMPARE(doc.bank_names[1], QString("Mine"));
    }

    // A trunk-capable model gets talkgroup grids and trunk panels with New's values.
    void trunkModel() {
        ModelStart start;
        FakeServices fakes;
        state().trunk_capable = kTrue;
        // The model number is set as well, which use_trunk_model() does not do, since the step
        // value checked at the end is that of model 160.
        state().modelnumber = 160;
        state().tg_groups = 10;
        state().tg_group_size = 10;
        set_model_columns(160);
        Document doc;
        doc.resize_for_model();
        // Values unlike New's, so that the comparisons after reset() prove a change and not just
        // the initial state.
        doc.trunk_panels[4].txt_idd = "1";
        doc.trunk_type.set(4, 0, "2");
        doc.reset();
        // 10 groups of 10 talkgroups make 100 rows, plus the heading row. Grid 10 is the spare,
        // which is why there are 11 panels for ten banks.
        QCOMPARE(doc.trunkgrid(10)->rows(), 101);
        QCOMPARE(int(doc.trunk_panels.size()), 11);
        QCOMPARE(doc.trunk_panels[4], new_trunk_panel());
        QCOMPARE(doc.trunk_panels[4].cm_step[0], qint16(2)); // model 160
        QCOMPARE(doc.trunk_type.at(4), QString("0"));
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
