// The 230/330/996 family's site imports: which site frequencies each mode takes and how the
// 230/330 builder keeps them (old entries of the system emptied first, 100 a site in either
// mode); the 996 site under the family window's site slot, its nodes, tables and packed
// frequencies; two sites of one name kept apart by key; sites of a refused system.
#include "case_330.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/site_builder_330.h"
#include "rrimport/site_builder_996.h"
#include "support/tree_dump.h"
#include <QTest>

using namespace qurel::rrimport;

namespace {

// Checks the two ways of importing sites. The 230/330 builder gathers the ticked frequencies of
// the input into one numbered list for the system, with the control-channel options choosing which
// rows count. The 996 builder handles one site a call: it asks the host for the site's slot, adds
// the tree nodes, fills the site tables and passes each packed frequency to the host. Most tests
// call the builders directly; the last two go through HostTrunkBuilders, where create_data330 must
// run first to settle the system number.
ImportListRow site_row(const QString& key, const QString& name) {
    return {key, true, {QString(), name, QString(), key}};
}

ImportListRow freq_row(const QString& site_key, int j, const QString& name, const QString& freq,
                       const QString& lcn, const QString& use, bool ticked = true) {
    // The site's key with "d" and a number, such as "cc1s1d2"; it is both the row's key and its
    // last cell.
    const QString key = site_key + QStringLiteral("d%1").arg(j);
    return {key, ticked, {QString(), name, freq, lcn, use, key}};
}

// Six rows of one site: primary, alternate, plain, a zero frequency, an upper-case "D"
// and an unticked primary.
QList<ImportListRow> mixed_rows() {
    // Without options four of the six are kept: the zero frequency and the unticked row are
    // dropped. With the primary option only 851.0125 is left, since the upper-case "D" does not
    // count as a primary mark.
    return {freq_row("cc1s1", 1, "Hill", "851.0125", "1", "d"),
            freq_row("cc1s1", 2, "Hill", "852.0125", "2", "a"),
            freq_row("cc1s1", 3, "Hill", "853.0125", "3", ""),
            freq_row("cc1s1", 4, "Hill", "0", "4", "d"),
            freq_row("cc1s1", 5, "Hill", "854.0125", "7", "D"),
            freq_row("cc1s1", 6, "Hill", "855.0125", "8", "d", false)};
}

} // namespace

class Test330Sites : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Case330> f;

    // Lists the entries as "frequency/LCN" from 1 up to the first empty frequency, so anything
    // behind a gap would not show.
    QString entries(int system) const {
        QStringList out;
        for (int e = 1; e <= 100; ++e) {
            const QString freq = f->doc.site_freq_table.at({system, e, 1});
            if (freq.isEmpty()) break;
            out << freq + "/" + f->doc.site_freq_table.at({system, e, 3});
        }
        return out.join(' ');
    }

    void set_options(bool primary, bool alternate, bool all) {
        // The third option stays off in all these tests.
        f->in.cc_options = {primary, alternate, false, all};
    }

private slots:
    void init() {
        f = std::make_unique<Case330>(1996);
        f->in.view_type = 0;
        f->in.system_type = "Motorola";
        // Tests start with no option set, which means that every ticked frequency above zero is
        // taken.
        set_options(false, false, false);
    }

    void modes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("alternate");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("entries");
        // The number of cells tells the modes apart where the entries look alike: plain mode
        // writes a frequency and an LCN cell for each entry, control-channel mode the frequency
        // only. Four entries thus make 8 or 4.
        QTest::addColumn<int>("cells");
        const QString every = "0851.0125/ 0852.0125/ 0853.0125/ 0854.0125/";
        QTest::newRow("no option: plain") << "Motorola" << false << false << false << every << 8;
        // "All" takes the unmarked rows as well, but as long as some row is marked it still writes
        // in the control-channel way, with 4 cells.
        QTest::newRow("all with marked rows") << "Motorola" << false << false << true << every << 4;
        QTest::newRow("primary") << "Motorola" << true << false << false << "0851.0125/" << 1;
        QTest::newRow("primary and alternate")
            << "Motorola" << true << true << false << "0851.0125/ 0852.0125/" << 2;
        // "All" wins over the alternate option, so the primary and plain rows come along too.
        QTest::newRow("alternate and all") << "Motorola" << false << true << true << every << 4;
        // LCNs are padded to three digits, 7 to "007".
        const QString lcns = "0851.0125/001 0852.0125/002 0853.0125/003 0854.0125/007";
        QTest::newRow("edacs ignores the options")
            << "Edacs" << true << false << false << lcns << 8;
        QTest::newRow("ltr ignores the options") << "LTR" << true << true << false << lcns << 8;
        // The LCN cells are written but empty, which gives 8 cells and no LCN in the entries.
        QTest::newRow("nxdn ignores the options, no lcn")
            << "NXDN" << true << false << false << every << 8;
    }
    void modes() {
        QFETCH(QString, type);
        QFETCH(bool, primary);
        QFETCH(bool, alternate);
        QFETCH(bool, all);
        f->in.system_type = type;
        set_options(primary, alternate, all);
        f->in.list(ImportListId::SiteFreqs) = mixed_rows();
        create_site330s(f->doc, f->in, 3);
        QTEST(entries(3), "entries");
        QTEST(f->doc.site_freq_table.written(), "cells");
    }

    void all_without_marked_rows_is_plain() {
        // With no marked row in the list the "all" option falls back to plain mode: the one entry
        // has both its cells, 2 instead of 1.
        set_options(false, false, true);
        f->in.list(ImportListId::SiteFreqs) = {freq_row("cc1s1", 1, "Hill", "851.0125", "1", "")};
        create_site330s(f->doc, f->in, 3);
        QCOMPARE(f->doc.site_freq_table.written(), 2);
    }

    void old_entries_of_the_system_go() {
        // Five old entries against two new ones: without the clearing, entries 3 to 5 would stay
        // behind the new list. System 5 must keep its entry.
        for (int e = 1; e <= 5; ++e)
            f->doc.site_freq_table.set({3, e, 1}, "0999.0000");
        f->doc.site_freq_table.set({5, 1, 1}, "0888.0000");
        f->in.list(ImportListId::SiteFreqs) = mixed_rows().mid(0, 2);
        QCOMPARE(create_site330s(f->doc, f->in, 3), 2);
        QCOMPARE(entries(3), "0851.0125/ 0852.0125/");
        QCOMPARE(f->doc.site_freq_table.at({5, 1, 1}), "0888.0000");
    }

    void hundred_a_site_in_either_mode_data() {
        QTest::addColumn<bool>("primary");
        QTest::newRow("plain") << false;
        QTest::newRow("control channels") << true;
    }
    void hundred_a_site_in_either_mode() {
        QFETCH(bool, primary);
        set_options(primary, false, false);
        auto& rows = f->in.list(ImportListId::SiteFreqs);
        // Every row is marked "d", so the primary option takes them all and the limit alone
        // decides. Row 100 is 851 + 100 * 0.0125 = 852.25, the last one kept.
        for (int j = 1; j <= 120; ++j)
            rows << freq_row("cc1s1", j, "Hill", QString::number(851 + j * 0.0125, 'f', 4), "1",
                             "d");
        QCOMPARE(create_site330s(f->doc, f->in, 3), 100);
        QCOMPARE(f->doc.site_freq_table.at({3, 100, 1}), "0852.2500");
        // No slot has been given for system 3 yet, so the 996 builder adds nothing; with slot 1
        // the same call takes 100.
        QCOMPARE(create_site996(f->host, f->doc, f->in, 3, site_row("cc1s1", "Hill"), true), 0);
        f->host.stub2[3] = "1";
        QCOMPARE(create_site996(f->host, f->doc, f->in, 3, site_row("cc1s1", "Hill"), true), 100);
    }

    void site_996_without_a_slot_adds_nothing_data() {
        // The slot is the host's answer as text. Whatever is not a number within the tables must
        // end the import of the site before a node, a cell or a host call is made.
        QTest::addColumn<QString>("slot");
        QTest::newRow("no lookup") << "";
        QTest::newRow("slot 0") << "0";
        QTest::newRow("slot beyond the tables") << "1000";
        QTest::newRow("not a number") << "x";
    }
    void site_996_without_a_slot_adds_nothing() {
        QFETCH(QString, slot);
        f->host.stub2[2] = slot;
        f->in.list(ImportListId::SiteFreqs) = mixed_rows();
        QCOMPARE(create_site996(f->host, f->doc, f->in, 2, site_row("cc1s1", "Hill"), true), 0);
        QCOMPARE(f->host.navigation.count(), 0);
        // The counts are added up, so one write to any of the three tables is enough to fail.
        QCOMPARE(f->doc.site_table.written() + f->doc.site_mbp_table.written() +
                     f->doc.site_plan_table.written(),
                 0);
        QCOMPARE(f->host.calls, QStringList{});
    }

    void site_996_nodes_tables_and_frequencies() {
        // Column 10 of the system row is the start value for the site's index 10. It becomes "5"
        // here because 936.0125 lies above 935.
        sys_table().set(2, 10, "3");
        f->host.navigation.add("SYSTEM2", "Metro", 12, 13);
        f->host.stub2[2] = "3";
        f->in.bank = 2;
        f->in.panel.base = {"851.0125", "852.0", ""};
        f->in.panel.spacing = {"25", "12.5", ""};
        f->in.panel.offset = {"0", "400", ""};
        const QString name = "North Hills Simulcast Site";
        // Two of the five rows count: the third has a zero frequency, the fourth belongs to
        // another site and the last is unticked.
        f->in.list(ImportListId::SiteFreqs) = {
            freq_row("cc1s1", 1, name, "851.0125", "1", "d"),
            freq_row("cc1s1", 2, name, "936.0125", "2", ""),
            freq_row("cc1s1", 3, name, "0", "3", ""),
            freq_row("cc1s2", 1, "Other", "852.0000", "1", "d"),
            freq_row("cc1s1", 4, name, "853.0000", "4", "", false)};
        QCOMPARE(create_site996(f->host, f->doc, f->in, 2, site_row("cc1s1", name), true), 2);
        // The node shows the full name, while the site table below keeps 16 characters, "North
        // Hills Simu". With no answer from the first and third lookups the folder becomes a child
        // of the system.
        QCOMPARE(tree_outline_rows(f->host.navigation_model),
                 (QStringList{"SYSTEM2|Metro|12|13", "  sitetree2-|sites|1|2",
                              "    sites-2-  3|North Hills Simulcast Site|23|23"}));
        // The "2" at index 2 is the chosen bank, and the "1" at index 7 comes from the last
        // argument of the call.
        const QStringList site{
            "1", "North Hills Simu", "2", "", "", "", "", "1", "", "8", "5", "", "", "", "", "0"};
        for (int k = 0; k < site.size(); ++k)
            QCOMPARE(f->doc.site_table.at({2, 3, k}), site[k]);
        // Three groups of base, spacing and offset, as typed in the panel; the empty third group
        // still leaves its commas.
        QCOMPARE(f->doc.site_mbp_table.at({2, 3, 1}), "MBP,851.0125,25,0,852.0,12.5,400,,,");
        const QStringList plan{"851.025",  "854.000",  "25.0", "440",
                               "851.0125", "868.9875", "25.0", "0"};
        // Plan fields count from 1, unlike those of the site table above.
        for (int k = 0; k < plan.size(); ++k)
            QCOMPARE(f->doc.site_plan_table.at({2, 3, k + 1}), plan[k]);
        QCOMPARE(f->host.calls, (QStringList{"empty_stub4 2 3 1 0851012500000",
                                             "empty_stub4 2 3 2 0936012500000"}));
    }

    void site_996_folder_data() {
        QTest::addColumn<QString>("before");    // first lookup
        QTest::addColumn<QString>("has_sites"); // third lookup
        QTest::addColumn<QStringList>("outline");
        // An answer to the first lookup names the node that the folder goes in front of, so it
        // lands at the top level beside the systems.
        QTest::newRow("before a node") << "SYSTEM3"
                                       << ""
                                       << QStringList{"SYSTEM2|M|1|1", "sitetree2-|sites|1|2",
                                                      "  sites-2-  1|Hill|23|23", "SYSTEM3|N|1|1"};
        // An answer to the third lookup means that the folder exists: the site goes into it and no
        // second folder is made.
        QTest::newRow("folder there already")
            << ""
            << "1"
            << QStringList{"SYSTEM2|M|1|1", "  sitetree2-|sites|1|2", "    sites-2-  1|Hill|23|23",
                           "SYSTEM3|N|1|1"};
    }
    void site_996_folder() {
        QFETCH(QString, before);
        QFETCH(QString, has_sites);
        f->host.navigation.add("SYSTEM2", "M", 1, 1);
        f->host.navigation.add("SYSTEM3", "N", 1, 1);
        // The folder has to be in the tree already when the lookup reports it.
        if (!has_sites.isEmpty())
            f->host.navigation.add("SYSTEM2", NodeRelation::Child, "sitetree2-", "sites", 1, 2);
        // The three lookups are set separately for system 2; the second gives the site's slot,
        // here always 1.
        f->host.stub1[2] = before;
        f->host.stub2[2] = "1";
        f->host.stub3[2] = has_sites;
        create_site996(f->host, f->doc, f->in, 2, site_row("cc1s1", "Hill"), true);
        QTEST(tree_outline_rows(f->host.navigation_model), "outline");
    }

    void site_996_packed_and_code_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("lcn");
        QTest::addColumn<QString>("packed");
        QTest::addColumn<QString>("site_code");
        // EDACS and LTR put the LCN into the packed text: 0851, 0125, the LCN as 007, then three
        // zeros, 14 characters in all.
        QTest::newRow("edacs lcn") << "Edacs"
                                   << "9"
                                   << "851.0125"
                                   << "7"
                                   << "08510125007000"
                                   << "9";
        // Three digits are the least, not the most: 1234 goes in whole and the text grows to 15
        // characters.
        QTest::newRow("ltr long lcn") << "LTR"
                                      << "11"
                                      << "851.0125"
                                      << "1234"
                                      << "085101251234000"
                                      << "11";
        // A missing LCN is packed as 000, so the length stays at 14.
        QTest::newRow("edacs without lcn") << "Edacs"
                                           << "9"
                                           << "851.0125"
                                           << ""
                                           << "08510125000000"
                                           << "9";
        // Here the LCN of 7 is left out; the digits after the point are filled up to nine with
        // zeros.
        QTest::newRow("motorola") << "Motorola"
                                  << "3"
                                  << "851.0125"
                                  << "7"
                                  << "0851012500000"
                                  << "3";
        // The limit itself does not count as above: at 935 the code stays 3.
        QTest::newRow("935 exactly") << "Motorola"
                                     << "3"
                                     << "935"
                                     << "7"
                                     << "0935000000000"
                                     << "3";
        QTest::newRow("above 935") << "Motorola"
                                   << "3"
                                   << "935.0125"
                                   << "7"
                                   << "0935012500000"
                                   << "5";
        // Code 3 turns into 5 above 935, but 7 is kept even at 936.
        QTest::newRow("other code stays") << "Motorola"
                                          << "7"
                                          << "936"
                                          << "7"
                                          << "0936000000000"
                                          << "7";
    }
    void site_996_packed_and_code() {
        QFETCH(QString, type);
        QFETCH(QString, code);
        QFETCH(QString, freq);
        QFETCH(QString, lcn);
        f->in.system_type = type;
        set_options(true, false, false); // EDACS and LTR take every frequency all the same
        sys_table().set(2, 10, code);
        f->host.stub2[2] = "1";
        f->in.list(ImportListId::SiteFreqs) = {freq_row("cc1s1", 1, "Hill", freq, lcn, "d")};
        create_site996(f->host, f->doc, f->in, 2, site_row("cc1s1", "Hill"), false);
        QFETCH(QString, packed);
        QCOMPARE(f->host.calls, QStringList{"empty_stub4 2 1 1 " + packed});
        QTEST(f->doc.site_table.at({2, 1, 10}), "site_code");
        QVERIFY(f->doc.site_table.at({2, 1, 2}).isEmpty()); // no bank chosen
        QVERIFY(f->doc.site_table.at({2, 1, 7}).isEmpty()); // "Use Tag Filters" clear
    }

    void two_sites_of_one_name_keep_their_frequencies() {
        f->host.free_system = 1;
        // Both rows are called Hill and differ only in their keys, which are also what ties the
        // frequencies to them.
        f->in.list(ImportListId::Sites) = {site_row("cc1s1", "Hill"), site_row("cc1s2", "Hill")};
        f->in.list(ImportListId::SiteFreqs) = {freq_row("cc1s1", 1, "Hill", "851.0125", "1", ""),
                                               freq_row("cc1s2", 1, "Hill", "852.0125", "1", "")};
        HostTrunkBuilders b(f->host, f->doc, *f->fakes.prompter, f->dir.path());
        // Comes first, because the site calls below are not given a system number; they use the
        // one settled here.
        b.create_data330(f->in, 0);
        f->host.stub2[1] = "1";
        // The two site calls have the same arguments, yet the first must take the frequency of
        // cc1s1 and the second that of cc1s2. Only the host's slot is changed between them.
        b.create_site330(f->in, 0, "Hill");
        f->host.stub2[1] = "2";
        b.create_site330(f->in, 0, "Hill");
        QCOMPARE(f->host.calls, (QStringList{"empty_stub4 1 1 1 0851012500000",
                                             "empty_stub4 1 2 1 0852012500000"}));
        // The system's own line is skipped; below it both sites stand in one folder, told apart by
        // their slots.
        QCOMPARE(tree_outline_rows(f->host.navigation_model).mid(1),
                 (QStringList{"  sitetree1-|sites|1|2", "    sites-1-  1|Hill|23|23",
                              "    sites-1-  2|Hill|23|23"}));
    }

    void sites_of_a_refused_system_add_nothing() {
        // A negative number stands for a window with no free system, so create_data330 refuses.
        f->host.free_system = -1;
        // System 0 does have a slot, so a site call that went on under number 0 after the refusal
        // would leave cells or host calls behind.
        f->host.stub2[0] = "1";
        f->in.list(ImportListId::Sites) = {site_row("cc1s1", "Hill")};
        f->in.list(ImportListId::SiteFreqs) = mixed_rows();
        HostTrunkBuilders b(f->host, f->doc, *f->fakes.prompter, f->dir.path());
        b.create_data330(f->in, 0);
        b.create_site330s(f->in, 0);
        b.create_site330(f->in, 0, "Hill");
        // One message for the three calls: the site builders stay silent after the refusal.
        QCOMPARE(f->fakes.prompter->texts(),
                 QStringList{"Error, can not create new system: no free system number."});
        QCOMPARE(f->doc.site_freq_table.written() + f->doc.site_table.written(), 0);
        QCOMPARE(f->host.calls, QStringList{});
    }
};

QTEST_GUILESS_MAIN(Test330Sites)
#include "tst_330_sites.moc"
