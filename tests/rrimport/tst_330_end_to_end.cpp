// The 230/330/996 family's imports end to end: the browser lists the stand-in's system on
// 127.0.0.1, two sites and the talkgroups of two categories are ticked, and the Import
// command runs the family's builders into a stand-in family window (the 996 window giving
// each site its slot); then the same for a county's conventional frequencies. The window's
// tree, the family tables and the temp grid file are compared with golden texts.
#include "browser_case.h"
#include "case_330.h"
#include "core/model_profile.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "document/document.h"
#include "rrimport/browser_input.h"
#include "rrimport/family_330.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_command.h"
#include "support/fake_import_host.h"
#include "support/tree_dump.h"

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

constexpr int kSystem = 5;

QStringList file_lines(const QString& folder) {
    QString text = from_windows1252(read_file_bytes(temp_grid_file(folder, kSystem)).bytes);
    // A file with a broken end comes back as one marked line, so the comparison fails and shows
    // the content.
    if (!text.endsWith(QStringLiteral("\r\n"))) return {QStringLiteral("(no CR LF end) ") + text};
    // Without this the split would add an empty line after the last CR LF.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

class Test330EndToEnd : public QObject {
    Q_OBJECT

private:
    // The program on `model` and `edition`; the family window's builders installed.
    struct Road {
        FakeImportHost host;
        Document doc;
        QTemporaryDir work;
        // Declared last, so it is destroyed before the host, document and folder it was built on.
        std::unique_ptr<HostTrunkBuilders> builders;

        // The builders are handed the browser case's prompter, so the case must outlive the Road;
        // the tests declare it first.
        Road(BrowserCase& c, qint16 model, qint16 edition) {
            state().modelnumber = model;
            // Names are held to 16 characters, which is why the trunked system is expected as
            // "LARegional/Motor".
            state().alpha_len = 16;
            model_profile().modelnumber2 = edition;
            // The system table is global and would otherwise still hold the rows of the previous
            // data row.
            sys_table().clear();
            host.free_system = kSystem;
            host.numbered_sites = true;
            builders =
                std::make_unique<HostTrunkBuilders>(host, doc, *c.f.fakes.prompter, work.path());
            // The import command finds the builders through this global, so it must be set before
            // run_import.
            set_trunk_tree_builders(builders.get());
        }
        // Clears the global before the members go, so that no later import follows a dangling
        // pointer.
        ~Road() { set_trunk_tree_builders(nullptr); }
    };

    // The layout is taken by value because replace() changes it in place. A layout without "{m}"
    // simply ignores the mode.
    static QString chn_line(QString layout, const QString& freq, const QString& tone,
                            const QString& mode) {
        return layout.replace("{f}", freq).replace("{t}", tone).replace("{m}", mode);
    }

    static QStringList group_slots(const Document& doc) {
        QStringList out;
        // The imports here fill two groups; the third slot shows what an unused one looks like.
        for (int g = 1; g <= 3; ++g) {
            QStringList attributes;
            for (int a = 1; a <= 5; ++a)
                attributes << doc.sys_group_table.at({kSystem, g, a});
            out << attributes.join(u'|');
        }
        return out;
    }

    static QStringList system_row() {
        QStringList out;
        for (int c = 0; c < 18; ++c)
            out << sys_table().at(kSystem, c);
        return out;
    }

private slots:
    void trunked_system_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("chn"); // "%1": the talkgroup id
        QTest::newRow("330") << 330 << 1396 << R"(CHN,"%1","ABC","","","","","Ops; 'A'")";
        QTest::newRow("230") << 230 << 1230 << R"(CHN,"%1","ABC","","","Ops; 'A'")";
        QTest::newRow("996") << 996 << 1996 << R"(CHN,"%1","ABC","","","","","","","Ops; 'A'")";
    }
    void trunked_system() {
        QFETCH(int, model);
        QFETCH(int, edition);
        QFETCH(QString, chn);
        BrowserCase c;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        tick_node(c.b.tv1, "cc1s1");
        tick_node(c.b.tv1, "cc1s2");
        tick_node(c.b.tv2, "c2s1");
        tick_node(c.b.tv2, "c2s2");
        // The input is taken from the browser after the ticking, so it holds all four ticked
        // nodes.
        ImportInput in = import_input_from(c.b);
        in.name_choice = BankNameChoice::AgencyName;
        Road road(c, qint16(model), qint16(edition));
        const ImportOutcome out = run_import(road.doc, in);
        QVERIFY(out.wrote);
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{});

        QStringList tree{"SYSTEM5|LARegional/Motor|12|13", "  group-5- 1|Fire|7|8",
                         "  group-5- 2|Law; City|7|8"};
        // Only the 996 shows sites in the tree: a folder under the system with one node a site,
        // its slot padded to three places in the key.
        if (model == 996)
            tree << "  sitetree5-|sites|1|2"
                 << "    sites-5-  1|Hill; North|23|23"
                 << "    sites-5-  2|Valley|23|23";
        QCOMPARE(tree_outline_rows(road.host.navigation_model), tree);
        // One talkgroup belongs to the first group and three to the second, hence "1", "3"; the
        // rows follow in that order.
        QCOMPARE(file_lines(road.work.path()),
                 (QStringList{counts_line("T", {}, "250"), counts_line("T", {"1", "3"}, "0"),
                              chn.arg("100"), chn.arg("201"), chn.arg("202"), chn.arg("203")}));
        QCOMPARE(system_row(),
                 (QStringList{"", "LARegional/Motor", "", "0", "2", "2", "0", "0", "0", "0", "7",
                              "2", "", "10", "1111111111", "", "", "8"}));
        QStringList trunk;
        // Columns 9 to 11 hold the first base, spacing and offset; the 996 repeats them in its MBP
        // line further down.
        for (int col = 3; col <= 11; ++col)
            trunk << road.doc.sys_trunk_table.at({kSystem, col});
        QCOMPARE(trunk, (QStringList{"1", "0", "", "1", "", "", "851.0125", "25", "380"}));
        QCOMPARE(group_slots(road.doc),
                 (QStringList{"Fire|10|0|0|1", "Law; City|10|0|0|1", "|0||0|0"}));

        // The 230 and 330 put the frequencies of both sites into one list for the system, two
        // after two, and the empty fifth entry shows where it ends. The site table stays
        // unwritten, so the checks after this block are for the 996 alone.
        if (model != 996) {
            // the primary and alternate control channels of both sites
            QStringList entries;
            for (int e = 1; e <= 5; ++e)
                entries << road.doc.site_freq_table.at({kSystem, e, 1}) + "/" +
                               road.doc.site_freq_table.at({kSystem, e, 3});
            QCOMPARE(entries,
                     (QStringList{"0851.0125/", "0852.2375/", "0851.0125/", "0852.2375/", "/"}));
            QCOMPARE(road.doc.site_table.written(), 0);
            return;
        }
        // On the 996 the frequencies go to the host call by call instead of into this table.
        QCOMPARE(road.doc.site_freq_table.written(), 0);
        const QStringList names{"Hill; North", "Valley"};
        for (int s = 1; s <= 2; ++s) {
            QStringList site;
            for (int k = 0; k < 16; ++k)
                site << road.doc.site_table.at({kSystem, s, k});
            // The "7" at index 10 is the same as in column 10 of the system row.
            QCOMPARE(site, (QStringList{"1", names[s - 1], "", "", "", "", "", "1", "", "8", "7",
                                        "", "", "", "", "0"}));
            QCOMPARE(road.doc.site_mbp_table.at({kSystem, s, 1}), "MBP,851.0125,25,380,,,,,,");
            QCOMPARE(road.doc.site_plan_table.at({kSystem, s, 6}), "868.9875");
        }
        // Each call names system, site slot, running number and packed frequency: 851.0125 becomes
        // 0851, 0125 and five zeros. The running number starts again at 1 for the second site.
        QCOMPARE(
            road.host.calls,
            (QStringList{"empty_stub4 5 1 1 0851012500000", "empty_stub4 5 1 2 0852237500000",
                         "empty_stub4 5 2 1 0851012500000", "empty_stub4 5 2 2 0852237500000"}));
    }

    void county_frequencies_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("chn"); // {f} frequency, {t} tone, {m} mode
        QTest::newRow("330")
            << 330 << 1396
            << R"(CHN,"{f}","FD;N","","{t}","","","","","","","","FD;N/N;'Main'Disp.")";
        QTest::newRow("230")
            << 230 << 1230
            << R"(CHN,"{f}","FD;N","","{t}","","","","","Auto","Auto","","FD;N/N;'Main'Disp.")";
        QTest::newRow("996")
            << 996 << 1996
            << R"(CHN,"{f}","FD;N","","{t}","","","","","","","","","{m}","FD;N/N;'Main'Disp.")";
    }
    void county_frequencies() {
        QFETCH(int, model);
        QFETCH(int, edition);
        QFETCH(QString, chn);
        BrowserCase c;
        c.script_county_freqs(2);
        c.choose_county();
        c.b.choose_view(1);
        tick_node(c.b.tv1, "c1s1");
        tick_node(c.b.tv1, "cvfr-c2s3d2");
        // The name choice is left as the browser gave it, and the system takes the county's name.
        ImportInput in = import_input_from(c.b);
        Road road(c, qint16(model), qint16(edition));
        const ImportOutcome out = run_import(road.doc, in);
        QVERIFY(out.wrote);
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{});

        QCOMPARE(tree_outline_rows(road.host.navigation_model),
                 (QStringList{"SYSTEM5|Los Angeles|1|2", "  group-5- 1|Dispatch#/#Law|7|8",
                              "  group-5- 2|Fire;Main#/#Fire|7|8"}));
        // Two frequencies in the first group and one in the second give 2 and 1, and 7 and 6 in
        // the line above. Only 154.235 has a tone, so it alone gets "Analog", and only in the 996
        // layout, which has a place for the mode.
        QCOMPARE(file_lines(road.work.path()),
                 (QStringList{counts_line("C", {"7", "6"}, "5"), counts_line("C", {"2", "1"}, "0"),
                              chn_line(chn, "46.54", "", ""),
                              chn_line(chn, "154.235", "136.5", "Analog"),
                              chn_line(chn, "460.025", "", "")}));
        QCOMPARE(system_row(), (QStringList{"", "Los Angeles", "", "0", "2", "2", "0", "0", "0",
                                            "0", "0", "1", "", "10", "1111111111", "", "0", "8"}));
        // Conventional groups carry running numbers 1 and 2 in the third attribute, where the
        // trunked import leaves "0".
        QCOMPARE(group_slots(road.doc),
                 (QStringList{"Dispatch#/#Law|10|1|0|1", "Fire;Main#/#Fire|10|2|0|1", "|0||0|0"}));
    }
};

QTEST_MAIN(Test330EndToEnd)
#include "tst_330_end_to_end.moc"
