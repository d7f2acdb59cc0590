// The 245 family's trunk-system import into a stand-in family window: the data tree, the
// group files byte for byte, the tables, and the mended cases (outside text with commas and
// line feeds, talkgroups without a category, a reused system number, no family window).
#include "talkgroup_rows.h"
#include "builder_world_245.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/tree_builder_245.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

// The tests build their rows, import them and then read back what the import left in the tree
// nodes, the group files under tmp, the system table and the fields of the window and document.
class TestTreeBuilder245 : public QObject {
    Q_OBJECT

private:
    // Talkgroups of service tag 3.
    static TalkgroupRow talkgroup(const QString& id, const QString& description,
                                  const QString& group, const QString& mode = "D") {
        // The 3 is an index into service_tags, where motorola() puts Fire Dispatch at position 3;
        // that name then appears in the group file.
        return ticked_talkgroup(id, description, group, mode, "3");
    }

    // A Motorola system with three ticked talkgroups in two categories.
    static TrunkRows motorola() {
        TrunkRows rows;
        rows.type_caption = "Motorola";
        rows.flavor_number = "1";
        rows.updated = "2020-01-02 10:00:00";
        rows.sys_id = 6643;
        rows.sys_name = "Metro";
        rows.service_tags = QStringList{"", "", "", "Fire Dispatch"};
        // Two rows share one service name; the group files show Red and Slow, so the row flagged
        // true supplies the colours.
        rows.leds = {{false, "Fire Dispatch", "Blue", "Fast"},
                     {true, "Fire Dispatch", "Red", "Slow"}};
        rows.talkgroups = {talkgroup("1001", "Fire Dispatch Main", "Fire"),
                           talkgroup("2001", "Police", "Law", "A"),
                           talkgroup("1002", "Fire Tac", "Fire", "M")};
        // The text already holds three comma-separated values and fills three fields of the Law
        // group node as it stands, in place of the default 0.000000,-00.000000,0.0.
        rows.talkgroups[1].gps = "40.1,-75.2,10";
        return rows;
    }

    QString read(const QString& path) {
        const FileRead r = read_file_bytes(path);
        return QString::fromLatin1(r.bytes);
    }

    // The rows go in by non-const reference because the import writes to them: it fills an empty
    // updated stamp, which a test below reads back.
    void run(TrunkRows& rows) {
        create_data245(f->host, f->doc, rows, f->window, f->dir.path() + "/tmp/",
                       *f->fakes.prompter);
    }

    std::unique_ptr<BuilderWorld245> f;

private slots:
    // Qt Test calls this before each test, so the temporary folder and the document start anew and
    // files of one test can't leak into the next.
    void init() { f = std::make_unique<BuilderWorld245>(); }

    void builds_system_groups_and_files() {
        TrunkRows rows = motorola();
        run(rows);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{});
        QCOMPARE(f->window.import_sys_index, qint16(1));
        QCOMPARE(f->host.data.count(), 4);
        QCOMPARE(
            tree_node_text("SYS-001", f->host.data_model),
            "SIN,Motorola,6643,StateId=0,Metro,Off,2020-01-02 10:00:00,Motorola,,,,,,,,,,,,,,,,0");
        QCOMPARE(tree_node_text("UID-001-001", f->host.data_model), "UID,UID Editor");
        QCOMPARE(tree_node_text("GRP-999-001-000", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,0.000000,-00.000000,0.0,,,");
        QCOMPARE(tree_node_text("GRP-999-001-001", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,Law,Off,40.1,-75.2,10,,,");
        // Descriptions are cut to 16 characters, so Fire Dispatch Main ends in Ma. Records are
        // numbered within their group: 1002 is the third talkgroup given but record 2 here. Modes
        // D, M and A become Digital, All and Analog.
        QCOMPARE(read(f->dir.path() + "/tmp/GRP-999-001-000.tmp"),
                 "1,1001,Fire Dispatch Ma,Off,Digital,Fire Dispatch,2,0,Off,Auto,Red,Slow,,,\r\n"
                 "2,1002,Fire Tac,Off,All,Fire Dispatch,2,0,Off,Auto,Red,Slow,,,\r\n");
        QCOMPARE(read(f->dir.path() + "/tmp/GRP-999-001-001.tmp"),
                 "1,2001,Police,Off,Analog,Fire Dispatch,2,0,Off,Auto,Red,Slow,,,\r\n");
        QCOMPARE(sys_table().at(1, 0), "1");
        QCOMPARE(sys_table().at(1, 10), "1");
        QVERIFY(f->doc.sys_dirty.at({1}));
        QCOMPARE(f->doc.tree_header.at({0, 2}), "RR import");
        QCOMPARE(f->window.use_tag_filters, qint16(1));
        QCOMPARE(f->host.calls, (QStringList{"load_group_controls 1", "create_browser_tree"}));
    }

    void outside_text_keeps_records_whole() {
        TrunkRows rows = motorola();
        rows.sys_name = "Metro, \"North\"";
        rows.talkgroups = {talkgroup("1001", "Fire,\nMain", "Fire, EMS\nNorth")};
        run(rows);
        const QString sin = tree_node_text("SYS-001", f->host.data_model);
        // A comma let through from the name would add a 25th field and shift those after it.
        // Commas become semicolons; double quotes and line feeds are dropped.
        QCOMPARE(sin.split(',').size(), 24);
        QVERIFY(sin.contains("Metro; North"));
        QCOMPARE(tree_node_text("GRP-999-001-000", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,Fire; EMSNorth,Off,0.000000,-00.000000,0.0,,,");
        QCOMPARE(read(f->dir.path() + "/tmp/GRP-999-001-000.tmp"),
                 "1,1001,Fire;Main,Off,Digital,Fire Dispatch,2,0,Off,Auto,Red,Slow,,,\r\n");
    }

    void uncategorised_talkgroups_keep_their_own_slot() {
        TrunkRows rows = motorola();
        // The two talkgroups without a category are apart in the list but share slot 0 under an
        // empty name, so Fire must land in slot 1 with a count of its own.
        rows.talkgroups = {talkgroup("1", "a", ""), talkgroup("2", "b", "Fire"),
                           talkgroup("3", "c", "")};
        run(rows);
        QCOMPARE(f->window.import_groups[0].count, 2);
        QCOMPARE(f->window.import_groups[1].name, "Fire");
        QCOMPARE(f->window.import_groups[1].count, 1);
        QVERIFY(tree_node_text("GRP-999-001-000", f->host.data_model).contains("AgencyId=0,,Off"));
        QCOMPARE(read(f->dir.path() + "/tmp/GRP-999-001-001.tmp").count("\r\n"), 1);
    }

    void no_talkgroup_gives_the_default_group() {
        TrunkRows rows = motorola();
        rows.updated.clear();
        // With nothing ticked the system still gets a group node, under a default name, but no
        // group file is written.
        for (TalkgroupRow& row : rows.talkgroups)
            row.ticked = false;
        run(rows);
        QCOMPARE(tree_node_text("GRP-999-001-000", f->host.data_model),
                 "GIN,C-Group,CGroupId=0,AgencyId=0,Department: 1 ,Off,0.000000,-00.000000,0.0,,,");
        QCOMPARE(rows.updated, "10-10-2001 10:10:10");
        QVERIFY(QDir(f->dir.path() + "/tmp").entryList(QDir::Files).isEmpty());
    }

    void reused_number_starts_fresh_files() {
        QDir().mkpath(f->dir.path() + "/tmp");
        // Three sorts of leftover: 000 will be written again, 007 lies beyond the two groups of
        // this import, and 002-000 belongs to system 2. The first must not be appended to, the
        // second must go and the third must stay.
        QVERIFY(write_text_file(f->dir.path() + "/tmp/GRP-999-001-000.tmp", "9,old\r\n").ok);
        QVERIFY(write_text_file(f->dir.path() + "/tmp/GRP-999-001-007.tmp", "9,old\r\n").ok);
        QVERIFY(write_text_file(f->dir.path() + "/tmp/GRP-999-002-000.tmp", "9,other\r\n").ok);
        TrunkRows rows = motorola();
        run(rows);
        QVERIFY(read(f->dir.path() + "/tmp/GRP-999-001-000.tmp").startsWith("1,1001,"));
        QVERIFY(!QFile::exists(f->dir.path() + "/tmp/GRP-999-001-007.tmp"));
        QCOMPARE(read(f->dir.path() + "/tmp/GRP-999-002-000.tmp"), "9,other\r\n");
    }

    void edacs_ids_and_kind() {
        TrunkRows rows = motorola();
        rows.type_caption = "Edacs";
        rows.band = "UHF";
        rows.tags.afs = true;
        // Talkgroup 138 is split into agency, fleet and subfleet: 138 = 1 × 128 + 1 × 8 + 2,
        // written 01-012.
        rows.talkgroups = {talkgroup("138", "a", "Fire")};
        run(rows);
        QVERIFY(tree_node_text("SYS-001", f->host.data_model).startsWith("SIN,Edacs Narrow/Wide,"));
        QCOMPARE(sys_table().at(1, 10), "2");
        QCOMPARE(f->window.use_tag_filters, qint16(0));
        QVERIFY(read(f->dir.path() + "/tmp/GRP-999-001-000.tmp").startsWith("1,01-012,"));
    }

    void no_family_window_writes_nothing() {
        NullImportHost none;
        // The window is still passed, but the null host makes the import stop with one message
        // before it sets a system number, marks the document or even creates the tmp folder.
        TrunkRows rows = motorola();
        create_data245(none, f->doc, rows, f->window, f->dir.path() + "/tmp/", *f->fakes.prompter);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{"not available for this scanner model"});
        QCOMPARE(f->window.import_sys_index, qint16(-1));
        QVERIFY(sys_table().at(1, 0).isEmpty());
        QVERIFY(!f->doc.sys_dirty.at({1}));
        QVERIFY(!QDir(f->dir.path() + "/tmp").exists());
    }
};

QTEST_GUILESS_MAIN(TestTreeBuilder245)
#include "tst_tree_builder_245.moc"
