// The 396 family's site import below a system of the stand-in family window: the site,
// band-plan and trunk-frequency nodes as golden text, the site record's tails, the band-plan
// choice, plain and control-channel modes with their one limit, frequencies matched to their
// site by key, and a site without a system.
#include "host_case_396.h"
#include "rrimport/import_input.h"
#include "rrimport/site_builder_396.h"

#include <QTest>

using namespace qurel::rrimport;

// The cases call create_site396 directly with hand-made lists, without browser or command, and
// read the result back as node texts. The helpers above the slots build rows in the cell order the
// builder reads, so a change to that order has to be made in them too.
class Test396Sites : public QObject {
    Q_OBJECT

private:
    // Site i (1-based) of the list, keyed as the window keys it.
    static ImportListRow site(int i, const QString& name, const QString& lat = "0",
                              const QString& lon = "0", const QString& range = "0") {
        // The key cc1s1 ties a site to its frequencies, whose keys start with it. Cell 1 is the
        // name that run() reads back, cell 2 the zero-based position, and cells 6 to 8 are
        // latitude, longitude and range.
        const QString key = QString("cc1s%1").arg(i);
        return {key,
                true,
                {QString::number(i), name, QString::number(i - 1), key, "0", "0", lat, lon, range,
                 "", ""}};
    }
    // Frequency j of site i.
    static ImportListRow freq(int i, int j, const QString& name, const QString& mhz,
                              const QString& lcn = "1", const QString& use = "") {
        // Frequency 3 of site 1 gets cc1s1d3. The constant cells show which one a mode uses: CH7
        // turns up only in the NXDN records, CC1 and RAN=3 in the tails of the type2 records.
        const QString key = QString("cc1s%1d%2").arg(i).arg(j);
        return {key, true, {"", name, mhz, lcn, use, key, "", "CC1", "CH7", "RAN=3", ""}};
    }

    // Base input for the cases, which change one or two things in their own copy. Both sites bear
    // the same name, so only the key can tell their frequencies apart.
    static ImportInput motorola() {
        ImportInput in;
        in.view_type = 0;
        in.system_type = "Motorola";
        in.quick_key = "5";
        // The slots are primary, alternate, one these cases leave off, and all control channels.
        // With the four off, the plain type2 records are written.
        in.cc_options = {false, false, false, false};
        // The name exercises the cleaning: the comma becomes a semicolon, the quotes become
        // underscores, the brackets go, and the rest is cut to 16 characters, giving "North;
        // _Hill_ To".
        in.list(ImportListId::Sites) = {site(1, "North, \"Hill\" [Tower] Site", "40.5", "-75.1"),
                                        site(2, "North, \"Hill\" [Tower] Site")};
        // The row with frequency 0 must give no record, and the row of site 2 stands among those
        // of site 1 to show that matching goes by key and not by position. 852.01255 is written
        // with four decimals and a leading zero, as 0852.0125.
        in.list(ImportListId::SiteFreqs) = {
            freq(1, 1, "North", "851.0125", "1", "d"), freq(1, 2, "North", "0"),
            freq(1, 3, "North", "852.01255", "5.0", "a"), freq(2, 1, "North", "853.5", "9"),
            freq(1, 4, "North", "854.5", "2")};
        // Index 4 is 854.5, the last row of site 1. Unticked, it must not show up in any expected
        // record.
        in.list(ImportListId::SiteFreqs)[4].checked = false;
        // A row is base, spacing in kHz and offset. The record adds an upper end: the first row
        // runs up to channel 379, just below the next offset 380, so 851.0125 + 379 x 0.0125 =
        // 855.75. The last row runs to channel 759: 866 + 379 x 0.025 = 875.475.
        in.record_plan = {{"851.0125", "12.5", "0"}, {"866.0000", "25", "380"}};
        return in;
    }

    void run(const ImportInput& in, int row, bool rebanded = false, bool splinter = false) {
        // Rows count from 1 as in the SIT keys. QList::value gives a default row when the index is
        // out of range, where at() would assert.
        const QString name = in.list(ImportListId::Sites).value(row - 1).cell(1);
        create_site396(f->host, in, f->window, {row, name, rebanded, splinter}, prompter());
    }
    FakePrompter& prompter() { return f->prompter(); }
    QString node(const QString& key) { return f->node(key); }
    // The trunk-frequency records of site 1.
    QStringList frequencies() {
        // The scan goes to 200, twice the limit of a hundred, so records written beyond the limit
        // would be counted too. Numbers are padded to three digits, 7 to 007, to match the keys.
        QStringList out;
        for (int c = 1; c <= 200; ++c) {
            const QString text = node(QString("TFQ-001-001-%1").arg(c, 3, 10, QChar('0')));
            if (!text.isEmpty()) out << text;
        }
        return out;
    }

    std::unique_ptr<HostCase396> f;

private slots:
    // Qt Test calls init before each test function and each data row, so node numbers start afresh
    // every time.
    void init() {
        f = std::make_unique<HostCase396>();
        // The site builder does not create a system; it hangs its nodes below the one
        // import_sys_index names. In a real import create_data396 has set both up beforehand.
        f->host.data.add("SYS-001", "SIN", 1, 1);
        f->window.import_sys_index = 1;
    }

    void builds_two_sites() {
        ImportInput in = motorola();
        // With positions wanted, site 1 at 40.5, -75.1 gets the extra fields 25,1 before rsv even
        // though its range is 0. Site 2 lies at 0, 0 and keeps the short form.
        in.import_gps = true;
        run(in, 1);
        run(in, 2);
        QCOMPARE(prompter().texts(), QStringList{});
        QCOMPARE(tree_outline(f->host.data_model).toUtf8().constData(),
                 "SYS-001 [1,1] SIN\n"
                 "  SIT-001-001 [1,2] SIF,type,North; _Hill_ To,5,0,0,AUTO,0,1,rsv,rsv,None,,,25,1,"
                 "rsv,Custom,Wide(standard),400,\n"
                 "    TFQ-001-001-001 [1,2] TFQ,type2,0851.0125,1,,,,,CC1,RAN=3\n"
                 "    TFQ-001-001-002 [1,2] TFQ,type2,0852.0125,5.0,,,,,CC1,RAN=3\n"
                 "  MCP-001-001 [1,2] MCP,type,851.0125,855.75,12.5,0,866.0000,875.475,25,380\n"
                 "  SIT-001-002 [1,2] SIF,type,North; _Hill_ To,5,0,0,AUTO,0,1,rsv,rsv,None,,rsv,"
                 "Custom,Wide(standard),400,\n"
                 "    TFQ-001-002-001 [1,2] TFQ,type2,0853.5000,9,,,,,CC1,RAN=3\n"
                 "  MCP-001-002 [1,2] MCP,type,851.0125,855.75,12.5,0,866.0000,875.475,25,380\n");
    }

    // The tail column is what follows ",rsv," in the site record, and mcp the whole band-plan
    // record, empty where no such node may exist. Values are streamed in the order of the columns.
    void site_record_tails_and_band_plans_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<bool>("system_plan");
        QTest::addColumn<bool>("site_plan");
        QTest::addColumn<bool>("rebanded");
        QTest::addColumn<bool>("splinter");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("mcp");
        const QString standard = "800/900 Standard,Wide(standard)";
        const QString custom = "Custom,Wide(standard)";
        const QString system = "MCP,type,851.0125,855.75,12.5,0,866.0000,875.475,25,380";
        // One row with offset 5 is also the last one, so it reaches up to channel 759: 136 + 754 x
        // 0.0125 = 145.425.
        const QString own = "MCP,type,136,145.425,12.5,5";
        const QString fixed =
            "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";
        QTest::newRow("no plans") << "Motorola"
                                  << "" << false << false << false << false << standard << "";
        QTest::newRow("system plan") << "Motorola"
                                     << "" << true << false << false << false << custom << system;
        QTest::newRow("own plan first") << "Motorola"
                                        << "" << true << true << false << false << custom << own;
        // The two outputs are decided separately: the band-plan node is written, yet the site
        // record does not say Custom.
        QTest::newRow("project 25 keeps the standard tail")
            << "Project 25"
            << "" << true << false << false << false << standard << system;
        // Both plans are present and neither is used. The two flags together put the fixed plan
        // ahead of them.
        QTest::newRow("rebanded splinter") << "Motorola"
                                           << "" << true << true << true << true << custom << fixed;
        QTest::newRow("splinter") << "Motorola"
                                  << "" << false << false << false << true
                                  << "800 Splinter,Wide(standard)"
                                  << "";
        // The splinter flag is set here as well, but flavor 11 wins and the tail reads Narrow.
        QTest::newRow("narrow flavor")
            << "Motorola"
            << "11" << false << false << false << true << "800/900 Standard,Narrow"
            << "";
    }
    void site_record_tails_and_band_plans() {
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(bool, system_plan);
        QFETCH(bool, site_plan);
        QFETCH(bool, rebanded);
        QFETCH(bool, splinter);
        ImportInput in = motorola();
        in.system_type = type;
        in.flavor_number = flavor;
        if (!system_plan) in.record_plan.clear();
        // The outer list has one entry per site, so this is a one-row plan for site 1, the site
        // that run() imports.
        if (site_plan) in.site_plans = {{{"136", "12.5", "5"}}};
        run(in, 1, rebanded, splinter);
        QFETCH(QString, tail);
        // The leading ",rsv," anchors the match, so extra fields between the fixed part and the
        // tail would fail.
        QVERIFY(node("SIT-001-001").endsWith(",rsv," + tail + ",400,"));
        QTEST(node("MCP-001-001"), "mcp");
    }

    // The base is compared as text. 851.025 and 851.0250 are the same number, but only the first
    // spelling selects the fixed plan.
    void fixed_band_plan_only_for_its_exact_bases_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("851.025") << "851.025" << true;
        QTest::newRow("851.0250") << "851.0250" << false;
    }
    void fixed_band_plan_only_for_its_exact_bases() {
        QFETCH(QString, first);
        ImportInput in = motorola();
        in.record_plan = {{first, "25", "0"}, {"851.0125", "25", "440"}};
        run(in, 1);
        QTEST(node("MCP-001-001").startsWith("MCP,type,851.0250,854.0000,25.0,440,"), "fixed");
        QVERIFY(in.record_plan.size() == 2); // the client's plan is left as it was
    }

    // The input has a "d" row at 851.0125 and an "a" row at 852.0125. Which of them appear, and
    // under which TFQ type, shows the mode that was taken.
    void frequency_modes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<bool>>("boxes"); // primary, alternate, all
        QTest::addColumn<QStringList>("records");
        const QList<bool> none{false, false, false};
        QTest::newRow("plain") << "Motorola" << none
                               << QStringList{"TFQ,type2,0851.0125,1,,,,,CC1,RAN=3",
                                              "TFQ,type2,0852.0125,5.0,,,,,CC1,RAN=3"};
        // The ticked boxes have no effect for Edacs: both rows come out as type1. The channel
        // number 5.0 is written as 5, while the Motorola records keep 5.0.
        QTest::newRow("edacs by channel number")
            << "Edacs" << QList<bool>{true, true, false}
            << QStringList{"TFQ,type1,0851.0125,1,", "TFQ,type1,0852.0125,5,"};
        // The primary box does not narrow the list here either, and the channel id CH7 takes the
        // place of the channel number.
        QTest::newRow("nxdn by channel id") << "NXDN" << QList<bool>{true, false, false}
                                            << QStringList{"TFQ,type2,0851.0125,CH7,,,,,CC1,RAN=3",
                                                           "TFQ,type2,0852.0125,CH7,,,,,CC1,RAN=3"};
        // Only the row with use "d" counts as primary. The next row adds the alternate box, which
        // lets the "a" row in.
        QTest::newRow("primary only")
            << "Motorola" << QList<bool>{true, false, false} << QStringList{"TFQ,type3,0851.0125"};
        QTest::newRow("primary and alternate")
            << "Motorola" << QList<bool>{true, true, false}
            << QStringList{"TFQ,type3,0851.0125", "TFQ,type3,0852.0125"};
        // This mode keeps channel number and CC1 but drops RAN=3, which sets type4 apart from
        // type2.
        QTest::newRow("all control channels")
            << "Motorola" << QList<bool>{false, false, true}
            << QStringList{"TFQ,type4,0851.0125,1,,,,,CC1", "TFQ,type4,0852.0125,5.0,,,,,CC1"};
    }
    void frequency_modes() {
        QFETCH(QString, type);
        QFETCH(QList<bool>, boxes);
        ImportInput in = motorola();
        in.system_type = type;
        // The boxes column has three entries and cc_options four, so the last box moves to slot 3
        // and slot 2 stays off.
        in.cc_options = {boxes[0], boxes[1], false, boxes[2]};
        run(in, 1);
        QTEST(frequencies(), "records");
    }

    void both_modes_hold_a_hundred_frequencies_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("last");
        QTest::newRow("plain") << false << "TFQ,type2,0860.1000,1,,,,,CC1,RAN=3";
        QTest::newRow("control channels") << true << "TFQ,type4,0860.1000,1,,,,,CC1";
    }
    void both_modes_hold_a_hundred_frequencies() {
        QFETCH(bool, all);
        ImportInput in = motorola();
        in.cc_options = {false, false, false, all};
        QList<ImportListRow>& rows = in.list(ImportListId::SiteFreqs);
        rows.clear();
        // Row j has the frequency 860 + j/1000, so the last record shows where the import stopped:
        // 860.1000 is row 100, which proves that the first hundred were kept in list order and the
        // other 20 dropped.
        for (int j = 1; j <= 120; ++j)
            rows << freq(1, j, "North", QString::number(860 + j / 1000.0, 'f', 4), "1", "d");
        run(in, 1);
        const QStringList records = frequencies();
        QCOMPARE(records.size(), 100);
        QTEST(records.last(), "last");
    }

    void no_system_no_site() {
        // -1 is the value the window holds when no system was imported, as the system test checks.
        f->window.import_sys_index = -1;
        run(motorola(), 1);
        QCOMPARE(prompter().texts(), QStringList{"error , can not add site."});
        // The one node left is the SYS-001 that init added.
        QCOMPARE(f->host.data.count(), 1);
    }

    void row_outside_the_site_list_adds_a_bare_site() {
        ImportInput in = motorola();
        in.record_plan.clear();
        // Called directly because run() would look the name up in the list and find none for row
        // 7. The builder takes name and number from the request: "Far" under SIT-001-007.
        create_site396(f->host, in, f->window, {7, "Far", false, false}, prompter());
        QCOMPARE(
            node("SIT-001-007"),
            "SIF,type,Far,5,0,0,AUTO,0,1,rsv,rsv,None,,rsv,800/900 Standard,Wide(standard),400,");
        // SYS-001 and the site alone. No frequency key belongs to site 7, and the cleared plan
        // leaves no MCP node.
        QCOMPARE(f->host.data.count(), 2);
    }
};

QTEST_GUILESS_MAIN(Test396Sites)
#include "tst_396_sites.moc"
