// The 230/330/996 family's trunk-system import into a stand-in family window: the navigation
// tree, the temp grid file byte for byte, the tables, the system-type codes, the talkgroup
// lines, the group slots, the limit, and the refusals (no window, an unknown edition, no
// free system number, a work folder that cannot be written).
#include "case_330.h"
#include "rrimport/tree_builder_330.h"
#include "support/tree_dump.h"

#include <QDir>
#include <QTest>

using namespace qurel::rrimport;

namespace {

// Group is the third argument but is stored in cell 4, behind display in cell 3. Cell 0 and the
// row's first member stay empty, and subfleet is cell 5.
ImportListRow talkgroup(const QString& id, const QString& description, const QString& group,
                        const QString& display = QString(), const QString& subfleet = QString(),
                        bool ticked = true) {
    return {QString(), ticked, {QString(), id, description, display, group, subfleet}};
}

QString t_line(const QStringList& counts) { return counts_line("T", counts, "0"); }

} // namespace

// Each import test adjusts the fixture's input, calls run() and compares what create_data330 left
// in the navigation model, the family window, the tables, the temp file and the prompter's texts.
// Qt Test calls init() before every test function and every data row, so each starts from the same
// fixture values. type_codes alone skips the import and calls type_code_330 directly.
class Test330System : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Case330> f;

    QString work() const { return f->work(); }
    QStringList file_lines(int system) const { return f->file_lines(system); }

    void run(ImportHost& host) {
        create_data330(host, f->doc, f->in, f->window, work(), *f->fakes.prompter);
    }
    void run() { run(f->host); }

private slots:
    // These defaults describe a Motorola Type II system without a band, which gives type code 3,
    // no fleet map and no band plan. The assertions rely on system number 4: table row 4,
    // temp4.txt and the SYSTEM4 and group-4- nodes.
    void init() {
        f = std::make_unique<Case330>(1230);
        f->host.free_system = 4;
        f->in.view_type = 0;
        f->in.system_type = "Motorola";
        f->in.panel.flavor = "Type II";
        f->in.systekst = "Metro";
        f->in.short_tag = true;
        f->in.remove_spaces = true;
    }

    void builds_system_groups_and_file() {
        f->in.quick_key_item = 1;
        // Fire returns after Law, so its second row must find the first group slot again. That
        // row's id is 0, which lets its subfleet 1002 take the id's place.
        f->in.list(ImportListId::Talkgroups) = {
            talkgroup("1001", "Fire Dispatch &amp; Main", "Fire", "FD MAIN"),
            talkgroup("2001", "Police \"North\"", "Law"),
            talkgroup("3001", "Unused", "Other", "", "", false),
            talkgroup("0", "Fire Tac", "Fire", "", "1002")};
        run();
        QCOMPARE(f->fakes.prompter->texts(), QStringList{});
        QCOMPARE(f->window.import_sys_index, qint16(4));
        QCOMPARE(
            tree_outline_rows(f->host.navigation_model),
            (QStringList{"SYSTEM4|Metro|12|13", "  group-4- 1|Fire|7|8", "  group-4- 2|Law|7|8"}));
        // Lines follow the list, not the groups: 1002 belongs to Fire but comes after Law's 2001,
        // while the counts line still gives Fire 2 and Law 1. The unticked 3001 has neither a line
        // nor a count.
        QCOMPARE(file_lines(4),
                 (QStringList{counts_line("T", {}, "250"), t_line({"2", "1"}),
                              R"(CHN,"1001","FD MAIN","","","Fire Dispatch & Main")",
                              R"(CHN,"2001","Police 'North'","","","Police 'North'")",
                              R"(CHN,"1002","Fire Tac","","","Fire Tac")"}));
        const QStringList row{"",  "Metro", "10", "0", "2",  "2",          "0", "0", "0",
                              "0", "3",     "2",  "",  "10", "1111111111", "",  "",  "8"};
        for (int c = 0; c < row.size(); ++c)
            QCOMPARE(sys_table().at(4, c), row[c]);
        // The third entry is the slot after the two imported groups: an unused slot reads as a
        // blank name with zeros in cells 2, 4 and 5.
        const QList<QStringList> groups{
            {"Fire", "10", "0", "0", "1"}, {"Law", "10", "0", "0", "1"}, {"", "0", "", "0", "0"}};
        for (int g = 0; g < groups.size(); ++g)
            for (int a = 0; a < 5; ++a)
                QCOMPARE(f->doc.sys_group_table.at({4, g + 1, a + 1}), groups[g][a]);
        QCOMPARE(f->doc.sys_trunk_table.at({4, 3}), "1");
        QCOMPARE(f->doc.sys_trunk_table.at({4, 4}), "0");
        QCOMPARE(f->doc.sys_trunk_table.at({4, 6}), "1");
        // Pins the three cells above as the whole trunk record when there is no fleet map or band
        // plan.
        QCOMPARE(f->doc.sys_trunk_table.written(), 3);
    }

    void type_codes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("fleet_map");
        QTest::addColumn<bool>("band_plan");
        QTest::newRow("motorola") << "Motorola"
                                  << "Type II"
                                  << ""
                                  << "3" << false << false;
        QTest::newRow("type i") << "Motorola"
                                << "Type I"
                                << ""
                                << "1" << true << false;
        QTest::newRow("type iii") << "Motorola"
                                  << "Type IIi"
                                  << ""
                                  << "1" << true << false;
        // The flavor match is case-sensitive: "type I" is not taken for Type I, so it gets code 3
        // and no fleet map.
        QTest::newRow("type i in other case") << "Motorola"
                                              << "type I"
                                              << ""
                                              << "3" << false << false;
        QTest::newRow("type i on vhf") << "Motorola"
                                       << "Type I"
                                       << "VHF"
                                       << "6" << true << true;
        QTest::newRow("motorola uhf") << "Motorola"
                                      << "Type II"
                                      << "UHF"
                                      << "7" << false << true;
        QTest::newRow("ltr") << "LTR"
                             << ""
                             << ""
                             << "11" << false << false;
        QTest::newRow("edacs") << "Edacs"
                               << ""
                               << ""
                               << "9" << false << false;
        QTest::newRow("edacs on uhf keeps its code") << "Edacs"
                                                     << ""
                                                     << "UHF"
                                                     << "9" << false << true;
        QTest::newRow("nxdn on vhf keeps its code") << "NXDN"
                                                    << ""
                                                    << "VHF"
                                                    << "3" << false << true;
        QTest::newRow("p25 on uhf") << "Project 25"
                                    << ""
                                    << "UHF"
                                    << "13" << false << true;
    }
    void type_codes() {
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(QString, band);
        const TypeCode330 t = type_code_330(type, flavor, band);
        QTEST(t.code, "code");
        QTEST(t.fleet_map, "fleet_map");
        QTEST(t.band_plan, "band_plan");
    }

    // Fleet blocks are joined without separators, so 1 to 7 and 14 give 123456714. No talkgroups
    // are set, which is why the tree holds the system node alone.
    void trunk_settings_and_images() {
        f->in.panel.flavor = "Type I";
        f->in.panel.fleet_blocks = {"1", "2", "3", "4", "5", "6", "7", "14"};
        f->in.panel.base = {"154.0", "155.0", ""};
        f->in.panel.spacing = {"12.5", "6.25", ""};
        f->in.panel.offset = {"0", "380", ""};
        run();
        QCOMPARE(sys_table().at(4, 10), "6");
        QCOMPARE(tree_outline_rows(f->host.navigation_model), QStringList{"SYSTEM4|Metro|12|13"});
        QCOMPARE(f->doc.sys_trunk_table.at({4, 7}), "17");
        QCOMPARE(f->doc.sys_trunk_table.at({4, 8}), "123456714");
        // The panel keeps base, spacing and offset as three lists, but the table stores them row
        // by row: 154.0, 12.5, 0 go to cells 9 to 11 and 155.0, 6.25, 380 to cells 12 to 14. The
        // blank third row gives blanks in 15 to 17.
        const QStringList plan{"154.0", "12.5", "0", "155.0", "6.25", "380", "", "", ""};
        for (int c = 0; c < plan.size(); ++c)
            QCOMPARE(f->doc.sys_trunk_table.at({4, 9 + c}), plan[c]);

        // The same number again for a Type II system forgets the fleet map and the plan.
        f->in.panel.flavor = "Type II";
        f->in.panel.base = {};
        f->host.navigation_model.clear();
        run();
        QCOMPARE(sys_table().at(4, 10), "3");
        // The first run filled these cells, so they are empty now only because the import clears
        // them when a system number is used again.
        QVERIFY(f->doc.sys_trunk_table.at({4, 8}).isEmpty());
        QVERIFY(f->doc.sys_trunk_table.at({4, 9}).isEmpty());
    }

    // LTR ids are padded with zeros to six digits, so 1234 becomes 001234, while Motorola ids stay
    // as they are. The tag is the display text if short_tag is on and there is one, otherwise the
    // description. Upper case changes the tag only.
    void talkgroup_lines_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("short_tag");
        QTest::addColumn<bool>("upper_case");
        QTest::addColumn<QStringList>("cells"); // id, description, display, subfleet
        QTest::addColumn<QString>("line");
        QTest::newRow("ltr four") << "LTR" << true << false << QStringList{"1234", "Ops", "", ""}
                                  << R"(CHN,"001234","Ops","","","Ops")";
        QTest::newRow("ltr five") << "LTR" << true << false << QStringList{"12345", "Ops", "", ""}
                                  << R"(CHN,"012345","Ops","","","Ops")";
        QTest::newRow("ltr six") << "LTR" << true << false << QStringList{"123456", "Ops", "", ""}
                                 << R"(CHN,"123456","Ops","","","Ops")";
        QTest::newRow("motorola four")
            << "Motorola" << true << false << QStringList{"1234", "Ops", "", ""}
            << R"(CHN,"1234","Ops","","","Ops")";
        QTest::newRow("subfleet") << "Motorola" << true << false
                                  << QStringList{"0", "Ops", "", "77"}
                                  << R"(CHN,"77","Ops","","","Ops")";
        QTest::newRow("short tag keeps blanks")
            << "Motorola" << true << false << QStringList{"1", "Ops", "A LONG SHORT TAG 12", ""}
            << R"(CHN,"1","A LONG SHORT TAG","","","Ops")";
        // With short_tag off, NCFD is ignored. The 26-character description is too long for a tag,
        // so its blanks go first and the rest is cut at 16. A text that fits, such as Fire Tac,
        // keeps its blanks.
        QTest::newRow("long description loses blanks")
            << "Motorola" << false << false
            << QStringList{"1", "North County Fire Dispatch", "NCFD", ""}
            << R"(CHN,"1","NorthCountyFireD","","","North County Fire Dispatch")";
        QTest::newRow("upper case")
            << "Motorola" << false << true << QStringList{"1", "Fire Tac", "", ""}
            << R"(CHN,"1","FIRE TAC","","","Fire Tac")";
        // A literal quote becomes an apostrophe and a comma a semicolon, so neither can end a
        // field early. A quote that arrives as an entity is dropped.
        QTest::newRow("quotes, entities and commas")
            << "Motorola" << false << false
            << QStringList{"1", R"(Fire &quot;A&quot; "B", &amp; C)", "", ""}
            << R"(CHN,"1","Fire A 'B'; & C","","","Fire A 'B'; & C")";
        QTest::newRow("line feed")
            << "Motorola" << true << false << QStringList{"1", "Fire\nTac", "", ""}
            << R"(CHN,"1","FireTac","","","FireTac")";
    }
    void talkgroup_lines() {
        QFETCH(QString, type);
        QFETCH(QStringList, cells);
        f->in.system_type = type;
        QFETCH(bool, short_tag);
        QFETCH(bool, upper_case);
        f->in.short_tag = short_tag;
        f->in.upper_case = upper_case;
        f->in.list(ImportListId::Talkgroups) = {
            talkgroup(cells[0], cells[1], "Fire", cells[2], cells[3])};
        run();
        // The two counts lines come first, so the record is at index 2. If the file is shorter,
        // value() gives an empty string and the comparison fails without an out-of-range access.
        QTEST(file_lines(4).value(2), "line");
    }

    // A blank category is a category of its own: talkgroups 1 and 3 share slot 1 although Fire
    // comes between them.
    void uncategorised_talkgroups_share_a_slot() {
        f->in.list(ImportListId::Talkgroups) = {
            talkgroup("1", "a", ""), talkgroup("2", "b", "Fire"), talkgroup("3", "c", "")};
        run();
        QCOMPARE(
            tree_outline_rows(f->host.navigation_model),
            (QStringList{"SYSTEM4|Metro|12|13", "  group-4- 1||7|8", "  group-4- 2|Fire|7|8"}));
        QCOMPARE(file_lines(4).value(1), t_line({"2", "1"}));
        QCOMPARE(f->doc.sys_group_table.at({4, 1, 2}), "10");
        QCOMPARE(f->doc.sys_group_table.at({4, 2, 1}), "Fire");
    }

    // A system has 20 group slots. The last of these 21 categories gets no slot and no tree node,
    // yet its CHN line is still written. The 21 nodes counted at the end are the system and its 20
    // groups.
    void categories_beyond_twenty_are_written_uncounted() {
        auto& rows = f->in.list(ImportListId::Talkgroups);
        for (int i = 1; i <= 21; ++i)
            rows << talkgroup(QString::number(i), "t", QStringLiteral("C%1").arg(i));
        run();
        const QStringList lines = file_lines(4);
        QCOMPARE(lines.size(), 2 + 21);
        QCOMPARE(lines[1], counts_line("T", {}, "1"));
        QCOMPARE(lines.last(), R"(CHN,"21","t","","","t")");
        QCOMPARE(f->host.navigation.count(), 21);
    }

    // Row 501 is odd, so without the limit Odd would count 251; stopping at 500 leaves 250 in each
    // category.
    void at_most_500_talkgroups() {
        auto& rows = f->in.list(ImportListId::Talkgroups);
        for (int i = 1; i <= 501; ++i)
            rows << talkgroup(QString::number(i), "t", i % 2 ? "Odd" : "Even");
        run();
        QCOMPARE(f->fakes.prompter->texts(), (QStringList{"TG Limit reached", "TG Limit reached"}));
        const QStringList lines = file_lines(4);
        QCOMPARE(lines.size(), 2 + 500);
        QCOMPARE(lines[1], t_line({"250", "250"}));
    }

    // A false window makes the test pass a NullImportHost. System number 1000 lies past the table
    // and gets the same message as -1.
    void refusals_data() {
        QTest::addColumn<bool>("window");
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("free_system");
        QTest::addColumn<QString>("message");
        QTest::newRow("no family window")
            << false << 1230 << 4 << "not available for this scanner model";
        QTest::newRow("unknown edition") << true << 1000 << 4 << "not defined";
        QTest::newRow("no free number")
            << true << 1230 << -1 << "Error, can not create new system: no free system number.";
        QTest::newRow("number beyond the table")
            << true << 1230 << 1000 << "Error, can not create new system: no free system number.";
    }
    // A refusal has to come before anything is written: the index reads -1, the tree and group
    // table are empty, and not even the work folder exists. The two talkgroups give a run that
    // went ahead something to leave behind.
    void refusals() {
        QFETCH(bool, window);
        QFETCH(int, edition);
        QFETCH(int, free_system);
        model_profile().modelnumber2 = qint16(edition);
        f->host.free_system = free_system;
        f->in.list(ImportListId::Talkgroups) = {talkgroup("1", "a", "Fire"),
                                                talkgroup("2", "b", "Law")};
        NullImportHost none;
        if (window)
            run();
        else
            run(none);
        QFETCH(QString, message);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{message});
        QCOMPARE(f->window.import_sys_index, qint16(-1));
        QCOMPARE(f->host.navigation.count(), 0);
        QVERIFY(sys_table().at(4, 10).isEmpty());
        QCOMPARE(f->doc.sys_group_table.written(), 0);
        QVERIFY(!QDir(work()).exists());
    }

    // A plain file at the work path keeps the folder from being created, so the write fails
    // without any change of permissions. The one message has to name the grid file.
    void failed_write_is_said() {
        QVERIFY(write_text_file(work(), "a file where the folder should be").ok);
        f->in.list(ImportListId::Talkgroups) = {talkgroup("1", "a", "Fire")};
        run();
        const QStringList texts = f->fakes.prompter->texts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].startsWith("Could not write the grid file "), qPrintable(texts[0]));
        QVERIFY(texts[0].contains("temp4.txt"));
    }
};

QTEST_GUILESS_MAIN(Test330System)
#include "tst_330_system.moc"
