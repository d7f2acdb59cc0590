// The 245 family's conventional import into a stand-in family window: the system and group
// nodes, the group files byte for byte, the tag rules, and the mended cases (outside text,
// frequencies without a sub-category, tags cut after entity decoding, no family window).
#include "builder_world_245.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/conv_builder_245.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "support/tree_dump.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

// Runs the 245 builder on a hand-made county import and checks what it leaves in the tree model,
// the group files, the system table, the document and the host's call list. Most tests take
// county(), change the part they are about, call run, and then read a node's text or a group file.
// The slot number links the two: node GRP-999-001-000 belongs to file(0), and 001 to file(1). A
// new BuilderWorld245 is made before each test or data row, so nothing carries over.
class TestConvBuilder245 : public QObject {
    Q_OBJECT

private:
    static ConvFreqRow freq(const QString& mhz, const QString& description,
                            const QString& subcategory, const QString& tone = QString(),
                            const QString& tag = QString()) {
        ConvFreqRow row;
        row.ticked = true;
        row.freq = mhz;
        row.description = description;
        row.subcategory = subcategory;
        row.tone = tone;
        row.tag = tag;
        return row;
    }

    // A named county import: three frequencies of "Fire", one of "Law", one unticked.
    static ConvRows county() {
        ConvRows rows;
        rows.named = true;
        rows.name = "County";
        rows.tags.short_tag = true;
        rows.tags.remove_spaces = true;
        // A frequency's tag is an index into this list: 3 gives Fire Dispatch and 5 gives Law
        // Dispatch.
        rows.service_tags = QStringList{"", "", "", "Fire Dispatch", "", "Law Dispatch"};
        // The first member is the tick. The two ticked entries both add their colour and pattern
        // to Fire Dispatch records, while the unticked one must leave the Law record without any.
        rows.leds = {{true, "Fire Dispatch", "Red", "Slow"},
                     {true, "Fire Dispatch", "Blue", "Fast"},
                     {false, "Law Dispatch", "Green", "On"}};
        // The fallback position for a group whose first frequency has none of its own.
        rows.county = {"39.9", "-75.1", "20"};
        // The last Fire entry stands apart from the other two, so grouping has to go by
        // sub-category and not by neighbouring rows.
        rows.freqs = {freq("154.25", "Fire Dispatch", "Fire", "100.0 PL", "3"),
                      freq("154.1", "Fire Tac", "Fire", "023 DPL"),
                      freq("460.5", "Police Main", "Law", "7 CC", "5"), freq("155.5", "EMS", "EMS"),
                      freq("153.9", "Fire Ground", "Fire", "CSQ", "3")};
        rows.freqs[0].display = "FD Disp";
        rows.freqs[0].gps = "40.1,-75.2,10";
        rows.freqs[1].gps = "0,0,0";
        rows.freqs[2].display = "PD";
        // Only separators, which count as no position: the Law group falls back to the county's
        // 39.9, -75.1 and 20.
        rows.freqs[2].gps = ",,";
        rows.freqs[2].colour_code = "7";
        rows.freqs[3].ticked = false;
        return rows;
    }

    std::unique_ptr<BuilderWorld245> f;

    void run(const ConvRows& rows) {
        maak_detemp245(f->host, f->doc, rows, f->window, folder(), *f->fakes.prompter);
    }
    QString folder() const { return f->folder(); }
    QString file(int slot) const { return f->group_file(slot); }

private slots:
    void init() { f = std::make_unique<BuilderWorld245>(); }

    void builds_system_groups_and_files() {
        run(county());
        QCOMPARE(f->fakes.prompter->texts(), QStringList{});
        // Groups are numbered in the order their sub-categories first appear. Fire takes the
        // position of its first frequency, and the 0,0,0 of the second does not replace it.
        QCOMPARE(tree_dump(f->host.data_model),
                 (QStringList{">SYS-001 SIN,Conventional,0,StateId=0,County,Off,01/01/2010 "
                              "10:00:00,Conventional,,,,,,,,,,,,,,,,0",
                              "SYS-001>GRP-999-001-000 GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,"
                              "40.1,-75.2,10",
                              "SYS-001>GRP-999-001-001 GIN,C-Group,CGroupId=0,AgencyId=0,Law,Off,"
                              "39.9,-75.1,20"}));
        // 154.25 is padded to four digits before the point and six after it. The second record has
        // no service tag, so that field is empty and no colours follow. CSQ in the third becomes
        // All and Search.
        QCOMPARE(file(0), "1,0154.250000,FD Disp,Off,AUTO,CTCSS,100.0,Fire Dispatch,Off,2,0,Off,"
                          "Auto,Red,Slow,Blue,Fast\r\n"
                          "2,0154.100000,Fire Tac,Off,AUTO,DCS,023,,Off,2,0,Off,Auto\r\n"
                          "3,0153.900000,Fire Ground,Off,AUTO,All,Search,Fire Dispatch,Off,2,0,"
                          "Off,Auto,Red,Slow,Blue,Fast\r\n");
        // 7 CC becomes DMR with colour code 7.
        QCOMPARE(file(1), "1,0460.500000,PD,Off,AUTO,DMR,7,Law Dispatch,Off,2,0,Off,Auto\r\n");
        // Two files only: the unticked EMS frequency makes neither a group nor a file.
        QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 2);
        QCOMPARE(sys_table().at(1, 0), "1");
        QVERIFY(sys_table().at(1, 10).isEmpty());
        QVERIFY(f->doc.sys_dirty.at({1}));
        QCOMPARE(f->doc.tree_header.at({0, 2}), "RR import");
        // The order counts: the group controls are loaded before the browser tree is built.
        QCOMPARE(f->host.calls, (QStringList{"load_group_controls 1", "create_browser_tree"}));
    }

    void unnamed_system_has_the_short_header() {
        ConvRows rows = county();
        rows.named = false;
        run(rows);
        // Without a name the header says New System and ends after the second Conventional,
        // without the run of empty fields that a named system has.
        QCOMPARE(tree_node_text("SYS-001", f->host.data_model),
                 "SIN,Conventional,0,StateId=0,New System,Off,01/01/2010 10:00:00,Conventional");
    }

    void frequencies_without_sub_category_keep_their_own_slot() {
        ConvRows rows = county();
        // Both blank ones share slot 0 although a Fire frequency lies between them, so c becomes
        // record 2 of the first file.
        rows.freqs = {freq("151", "a", ""), freq("152", "b", "Fire"), freq("153", "c", "")};
        run(rows);
        QCOMPARE(tree_node_text("GRP-999-001-000", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,,Off,39.9,-75.1,20");
        QVERIFY(tree_node_text("GRP-999-001-001", f->host.data_model).contains(",Fire,"));
        QCOMPARE(file(0).count("\r\n"), 2);
        QVERIFY(file(0).contains("\r\n2,0153.000000,c,"));
        QCOMPARE(file(1).count("\r\n"), 1);
    }

    void tags_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QList<bool>>("options"); // remove spaces, short tag, keep short, upper
        QTest::addColumn<QString>("tag");

        QTest::newRow("short tag") << "Fire Dispatch Main"
                                   << "FD" << QList<bool>{true, true, false, false} << "FD";
        QTest::newRow("short tag not wanted")
            << "Fire Dispatch Main"
            << "FD" << QList<bool>{true, false, false, false} << "FireDispatchMain";
        // With keep short set, a description of 13 characters fits and keeps its blank although
        // removing spaces is on.
        QTest::newRow("short description keeps blanks")
            << "Fire Dispatch"
            << "" << QList<bool>{true, true, true, false} << "Fire Dispatch";
        // Removing spaces does not reach the short tag, but the cut to 16 characters does.
        QTest::newRow("short tag keeps its blanks")
            << "Fire"
            << "Fire Dispatch Main St" << QList<bool>{true, true, false, false}
            << "Fire Dispatch Ma";
        // Decoded, the text is cut after 16 characters, just behind the second ampersand. A cut
        // made first would count the five characters of each entity and leave only Fire & Rescu.
        QTest::newRow("entities decoded before the cut")
            << "Fire &amp; Rescue &amp; EMS"
            << "" << QList<bool>{false, true, false, false} << "Fire & Rescue & ";
        QTest::newRow("upper case") << "Fire"
                                    << "" << QList<bool>{true, true, false, true} << "FIRE";
    }
    void tags() {
        QFETCH(QString, description);
        QFETCH(QString, display);
        QFETCH(QList<bool>, options);
        QFETCH(QString, tag);
        ConvRows rows = county();
        rows.tags = {options[0], options[1], options[2], options[3], false};
        rows.freqs = {freq("151", description, "Fire")};
        rows.freqs[0].display = display;
        run(rows);
        // Field 2, counted from 0, is the tag in the first record.
        QCOMPARE(file(0).section(',', 2, 2), tag);
    }

    void outside_text_keeps_records_whole() {
        ConvRows rows = county();
        // A comma would start a new field and a line break a new record. Commas therefore become
        // semicolons, double quotes become single ones, and line breaks are dropped.
        rows.freqs = {freq("151", "Fire,\n\"Main\"", "Fire, EMS\nNorth")};
        run(rows);
        QCOMPARE(tree_node_text("GRP-999-001-000", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,Fire; EMSNorth,Off,39.9,-75.1,20");
        QCOMPARE(file(0), "1,0151.000000,Fire;'Main',Off,AUTO,All,Search,,Off,2,0,Off,Auto\r\n");
    }

    // A host without a family window must end the import before any output: one message, no system
    // row, and not even the group folder.
    void no_family_window_writes_nothing() {
        NullImportHost none;
        maak_detemp245(none, f->doc, county(), f->window, folder(), *f->fakes.prompter);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{"not available for this scanner model"});
        QVERIFY(sys_table().at(1, 0).isEmpty());
        QVERIFY(!QDir(folder()).exists());
    }
};

QTEST_GUILESS_MAIN(TestConvBuilder245)
#include "tst_conv_builder_245.moc"
