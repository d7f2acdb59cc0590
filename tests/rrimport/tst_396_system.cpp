// The 396 family's trunk-system import into a stand-in family window: the data tree as golden
// text, the tables, the system kinds and IDs, the fleet map, and the limits (20 categories,
// 500 talkgroups, the node store), outside text, and no family window.
#include "talkgroup_rows.h"
#include "host_case_396.h"
#include "rrimport/tree_builder_396.h"
#include "rrimport/trunk_rules.h"

#include <QTest>

using namespace qurel::rrimport;

// Most cases start from motorola(), change the fields under test and let run() pass the rows to
// create_data396. They then check what the builder leaves in four places: the nodes, sys_table(),
// the document's dirty flag and the window fields that the later site import relies on.
class Test396System : public QObject {
    Q_OBJECT

private:
    // A Motorola type I system with four ticked talkgroups in two categories.
    static TrunkRows motorola() {
        TrunkRows rows;
        rows.type_caption = "Motorola";
        rows.flavor = "Type I";
        rows.flavor_number = "1";
        rows.sys_name = "Metro";
        // Eight entries, one per block of the fleet map. The empty ones are there to show that the
        // builder writes "0" back into the caller's rows.
        rows.fleet_blocks = QStringList{"2", "12", "", "", "", "", "", ""};
        rows.tags.short_tag = true;
        // The Law row stands between the two Fire rows, so the groups can only come out right if
        // talkgroups are gathered by category. The modes d, a and M end up as Digital, Analog and
        // All.
        rows.talkgroups = {ticked_talkgroup("1001", "Fire Dispatch Main", "Fire", "d"),
                           ticked_talkgroup("0", "Police &amp; &quot;Law&quot;", "Law", "a"),
                           ticked_talkgroup("1002", "Fire Tac", "Fire", "M"),
                           ticked_talkgroup("1003", "Not ticked", "Other")};
        // The subfleet replaces the talkgroup's id of 0, so the record reads TID,2001.
        rows.talkgroups[1].subfleet = "2001";
        // A display text takes precedence over the description: the record shows FIRE TAC 2 and
        // not "Fire Tac".
        rows.talkgroups[2].display = "FIRE TAC 2";
        // The unticked row is the only one in category Other, so that category must not get a
        // group either.
        rows.talkgroups[3].ticked = false;
        return rows;
    }

    // The rows go in by non-const reference because the builder changes them. A case that checks
    // this needs its own TrunkRows variable, not a temporary.
    void run(TrunkRows& rows) { create_data396(f->host, f->doc, rows, f->window, prompter()); }
    FakePrompter& prompter() { return f->prompter(); }
    QString node(const QString& key) { return f->node(key); }

    std::unique_ptr<HostCase396> f;

private slots:
    void init() { f = std::make_unique<HostCase396>(); }

    void builds_system_groups_and_talkgroups() {
        TrunkRows rows = motorola();
        run(rows);
        QCOMPARE(prompter().texts(), QStringList{});
        // "Fire Dispatch Main" is cut to 16 characters. The entities in the Law row are decoded
        // first and the quotes then removed, leaving "Police & Law". In 2C000000 each block code
        // is one hex digit: 2 gives 2, 12 gives C, and the empty blocks give 0.
        QCOMPARE(tree_outline(f->host.data_model).toUtf8().constData(),
                 "SYS-001 [1,1] SIN,Motorola,Metro,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,400\n"
                 "  TRN-001 [1,2] TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,"
                 "2C000000,1,2,3,4,5,6,7,8,9,10,False,Off,On,,0\n"
                 "  QGL-001 [1,2] QGL data:\n"
                 "  GRP-001-00 [1,2] GIN,type,Fire,.,0,\n"
                 "    TID-001-00-0001 [1,2] TID,1001,Fire Dispatch Ma,,,,,,,Digital,,,,Any\n"
                 "    TID-001-00-0002 [1,2] TID,1002,FIRE TAC 2,,,,,,,All,,,,Any\n"
                 "  GRP-001-01 [1,2] GIN,type,Law,.,0,\n"
                 "    TID-001-01-0001 [1,2] TID,2001,Police & Law,,,,,,,Analog,,,,Any\n");
        QCOMPARE(rows.fleet_blocks, (QStringList{"2", "12", "0", "0", "0", "0", "0", "0"}));
        QCOMPARE(sys_table().at(1, 0), "1");
        QCOMPARE(sys_table().at(1, 10), "1");
        QVERIFY(f->doc.sys_dirty.at({1}));
        // create_site396 reads this index to find the system it adds to, so the system import has
        // to run before the sites.
        QCOMPARE(f->window.import_sys_index, qint16(1));
        QCOMPARE(f->window.import_groups[0].count, 2);
        QCOMPARE(f->window.import_groups[1].name, "Law");
        QCOMPARE(f->window.use_tag_filters, qint16(1));
        QVERIFY(f->host.calls.isEmpty()); // the browser is rebuilt after the sites
    }

    // The id column is the talkgroup's decimal id and tid its finished record. filters is the
    // use_tag_filters value left in the window, 1 for Motorola and Project 25 and 0 for the other
    // kinds listed.
    void kinds_and_ids_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor_number");
        QTest::addColumn<QString>("band");
        QTest::addColumn<bool>("afs");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("sin_type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("tid");
        QTest::addColumn<qint16>("filters");
        QTest::newRow("motorola uhf") << "Motorola"
                                      << "2"
                                      << "UHF" << false << "100"
                                      << "Motorola"
                                      << "1"
                                      << "TID,100,x,,,,,,,All,,,,Any" << qint16(1);
        // With afs set the id is split into agency, fleet and subfleet: 2047 = 15 x 128 + 127, and
        // 127 = 15 x 8 + 7, hence 15-157. Edacs talkgroup records also end at All, without the
        // closing Any.
        QTest::newRow("edacs on a uhf plan stays edacs") << "Edacs"
                                                         << ""
                                                         << "UHF" << true << "2047"
                                                         << "Edacs Narrow/Wide"
                                                         << "2"
                                                         << "TID,15-157,x,,,,,,,All" << qint16(0);
        // The type is written in capitals here and still has to be recognised. Without afs the id
        // 138 stays decimal.
        QTest::newRow("edacs narrow without afs") << "EDACS"
                                                  << "10"
                                                  << "" << false << "138"
                                                  << "Edacs Narrow/Wide"
                                                  << "2"
                                                  << "TID,138,x,,,,,,,All" << qint16(0);
        // Only this kind pads the id: 1234 becomes 001234.
        QTest::newRow("ltr pads to six") << "LTR"
                                         << ""
                                         << "" << false << "1234"
                                         << "LTR"
                                         << "4"
                                         << "TID,001234,x,,,,,,,All,,,,Any" << qint16(0);
        QTest::newRow("project 25 on vhf") << "Project 25"
                                           << ""
                                           << "VHF" << false << "12345"
                                           << "P25 Standard"
                                           << "5"
                                           << "TID,12345,x,,,,,,,All,,,,Any" << qint16(1);
        QTest::newRow("flavor 36 keeps the id") << "Motorola"
                                                << "36"
                                                << "" << false << "12345"
                                                << "Motorola"
                                                << "1"
                                                << "TID,12345,x,,,,,,,All,,,,Any" << qint16(1);
        QTest::newRow("dmr") << "DMR"
                             << ""
                             << "UHF" << false << "9"
                             << "Mototrbo"
                             << "7"
                             << "TID,9,x,,,,,,,All,,,,Any" << qint16(0);
        QTest::newRow("nxdn") << "NXDN"
                              << ""
                              << "" << false << "9"
                              << "NXDN"
                              << "9"
                              << "TID,9,x,,,,,,,All,,,,Any" << qint16(0);
    }
    void kinds_and_ids() {
        QFETCH(QString, type);
        QFETCH(QString, flavor_number);
        QFETCH(QString, band);
        QFETCH(bool, afs);
        QFETCH(QString, id);
        TrunkRows rows = motorola();
        rows.type_caption = type;
        rows.flavor_number = flavor_number;
        rows.band = band;
        rows.tags.afs = afs;
        // A single talkgroup in a single category, so its record is sure to be TID-001-00-0001.
        // The empty mode gives All.
        rows.talkgroups = {ticked_talkgroup(id, "x", "G", "")};
        run(rows);
        QFETCH(QString, sin_type);
        // The commas on both sides make the kind match as a whole field, so "Edacs" alone would
        // not pass for "Edacs Narrow/Wide".
        QVERIFY(node("SYS-001").startsWith("SIN," + sin_type + ",Metro,"));
        QTEST(sys_table().at(1, 10), "code");
        QTEST(node("TID-001-00-0001"), "tid");
        QTEST(f->window.use_tag_filters, "filters");
    }

    void fleet_map_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("map");
        QTest::newRow("two blocks") << QStringList{"2", "12"} << "2C000000";
        // 14 is the highest code accepted and becomes E; the codes 0 to 6 become their own digits.
        QTest::newRow("largest") << QStringList{"14", "0", "1", "2", "3", "4", "5", "6"}
                                 << "E0123456";
        // Codes that are too high, negative or not numbers count as 0, so the map keeps its eight
        // digits.
        QTest::newRow("outside the codes") << QStringList{"15", "-1", "x", "99999"} << "00000000";
    }
    void fleet_map() {
        QFETCH(QStringList, codes);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function. The function also alters codes, which the next checks look at.
        QTEST(::fleet_map(codes), "map");
        // Shorter lists are filled up to eight entries; the first row starts with two.
        QCOMPARE(codes.size(), 8);
        QVERIFY(!codes.contains(QString()));
    }

    void no_fleet_map_without_its_flavor() {
        TrunkRows rows = motorola();
        // flavor_number is still "1", so the flavor text is what decides whether the fleet blocks
        // are read.
        rows.flavor = "Type II";
        run(rows);
        QVERIFY(node("TRN-001").contains(",Custom,00000000,1,"));
        QCOMPARE(rows.fleet_blocks[2], ""); // not read, so not written
    }

    void categories_beyond_twenty_are_named_not_merged() {
        TrunkRows rows = motorola();
        // The empty category comes first and returns after Fire, so its second talkgroup must join
        // GRP-001-00 instead of opening a new group.
        rows.talkgroups = {ticked_talkgroup("1", "a", ""), ticked_talkgroup("2", "b", "Fire"),
                           ticked_talkgroup("3", "c", "")};
        // Twenty more categories after the empty one and Fire make 22. Cat 20 is thus the
        // twentieth, GRP-001-19, and Cat 21 and Cat 22 are over the limit.
        for (int c = 3; c <= 22; ++c)
            rows.talkgroups << ticked_talkgroup(QString::number(100 + c), "t",
                                                QString("Cat %1").arg(c));
        // A second talkgroup in a refused category: the message has to list both ids, "Cat 22:
        // 122, 999", and name the category once.
        rows.talkgroups << ticked_talkgroup("999", "t", "Cat 22");
        run(rows);
        // The talkgroups without a category keep a group of their own.
        QCOMPARE(node("GRP-001-00"), "GIN,type,,.,0,");
        QCOMPARE(node("TID-001-00-0002"), "TID,3,c,,,,,,,Digital,,,,Any");
        QCOMPARE(node("GRP-001-01"), "GIN,type,Fire,.,0,");
        QCOMPARE(node("GRP-001-19"), "GIN,type,Cat 20,.,0,");
        QCOMPARE(f->window.import_groups[19].count, 1);
        QCOMPARE(prompter().texts(),
                 QStringList{"Only 20 categories fit in a system; these were not imported: "
                             "Cat 21: 121; Cat 22: 122, 999"});
        // Three nodes for the system (SYS, TRN, QGL), 20 groups, and 21 talkgroups: two without a
        // category, one in Fire and one in each of Cat 3 to Cat 20.
        QCOMPARE(f->host.data.count(), 3 + 20 + 21);
    }

    void talkgroup_limit() {
        TrunkRows rows = motorola();
        rows.talkgroups.clear();
        // One more than fits. Ids run with the position, so the last record with id 500 shows that
        // talkgroup 501 was the one dropped.
        for (int t = 1; t <= 501; ++t)
            rows.talkgroups << ticked_talkgroup(QString::number(t), "t", "G");
        run(rows);
        QCOMPARE(prompter().texts(), QStringList{"TG Limit reached"});
        // SYS, TRN and QGL, one group, and the 500 talkgroups.
        QCOMPARE(f->host.data.count(), 3 + 1 + 500);
        QCOMPARE(node("TID-001-00-0500"), "TID,500,t,,,,,,,Digital,,,,Any");
    }

    void outside_text_keeps_records_whole() {
        TrunkRows rows = motorola();
        rows.sys_name = "Metro, \"North\"\n";
        rows.talkgroups = {ticked_talkgroup("1001", "Fire,\nMain", "Fire, EMS\nNorth")};
        run(rows);
        // An ordinary SIN record has 23 fields. A comma let through from the name would make it
        // 24.
        QCOMPARE(node("SYS-001").split(',').size(), 23);
        // The line break is removed without a space in its place, hence "EMSNorth".
        QCOMPARE(node("GRP-001-00"), "GIN,type,Fire; EMSNorth,.,0,");
        QCOMPARE(node("TID-001-00-0001"), "TID,1001,Fire;Main,,,,,,,Digital,,,,Any");
    }

    // At 30000 held nodes the system node still goes in, and the import then stops with the
    // storage message. At 30001 even that node is refused and nothing is added.
    void full_store_data() {
        QTest::addColumn<int>("held");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("added");
        QTest::newRow("past the limit")
            << 30001 << QStringList{"Error, can not create new system: -1"} << 0;
        QTest::newRow("at the limit")
            << 30000 << QStringList{"Out of storage space, reached storage limit (30000 objects)."}
            << 1;
    }
    void full_store() {
        QFETCH(int, held);
        // The keys differ, so the filler nodes count one by one towards the limit.
        for (int k = 0; k < held; ++k)
            f->host.data.add(QString("K%1").arg(k), "x", 1, 1);
        TrunkRows rows = motorola();
        run(rows);
        QTEST(prompter().texts(), "messages");
        QFETCH(int, added);
        QCOMPARE(f->host.data.count(), held + added);
        // The system's table row is filled only when its node was created.
        QCOMPARE(sys_table().at(1, 0), added ? "1" : "");
    }

    void no_family_window_writes_nothing() {
        // This host has no family window behind it. The builder has to notice that before it
        // touches the table, the document or the window's index.
        NullImportHost none;
        TrunkRows rows = motorola();
        create_data396(none, f->doc, rows, f->window, prompter());
        QCOMPARE(prompter().texts(), QStringList{"not available for this scanner model"});
        QCOMPARE(f->window.import_sys_index, qint16(-1));
        // sys_table() is shared by the cases of this program, so the check relies on a new
        // HostCase396 starting with an empty table.
        QVERIFY(sys_table().at(1, 0).isEmpty());
        QVERIFY(!f->doc.sys_dirty.at({1}));
    }
};

QTEST_GUILESS_MAIN(Test396System)
#include "tst_396_system.moc"
