// The Import command on model code 0 from end to end: the browser listed by the stand-in on
// 127.0.0.1, two sites and the talkgroups of two categories ticked, the input taken from the
// browser, and the 500 family's builders writing into a stand-in family window; then the
// same for a conventional import of the county.
#include "browser_case.h"
#include "family500_fixture.h"
#include "model/band_plans.h"
#include "rrimport/browser_input.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_command.h"
#include "rrimport/trunk_tree_builders.h"

#include <QDir>
#include <QTest>

using namespace qurel::model;
using namespace qurel::rrimport;

namespace {

// The program on model code 0 with the family window installed behind the Import command.
struct Road500 {
    BrowserCase c;
    Document doc;
    FakeImportHost host;
    HostTrunkBuilders builders{host, doc, *c.f.fakes.prompter, c.f.dir.filePath("tmp")};

    Road500() {
        state().modelnumber = 0;
        state().alpha_len = 16;
        state().grid_row_limit = 20;
        add_trunk_grid_captions(host);
        set_trunk_tree_builders(&builders);
        c.choose_county();
    }
    ~Road500() { set_trunk_tree_builders(nullptr); }

    ImportOutcome import() {
        ImportInput in = import_input_from(c.b);
        in.name_choice = BankNameChoice::AgencyName;
        in.scan_list_choice = ScanListChoice::PerCategory;
        in.rename_scanlists = true;
        return run_import(doc, in);
    }
};

} // namespace

class TestImport500Road : public QObject {
    Q_OBJECT

private slots:
    void trunked_system() {
        Road500 r;
        r.host.talkgroups.set_text(1, 1, "500"); // a talkgroup already there
        r.c.b.choose_view(0);
        r.c.script_talkgroups();
        r.c.b.choose_system(1);
        tick_node(r.c.b.tv1, "cc1s1");
        tick_node(r.c.b.tv1, "cc1s2");
        tick_node(r.c.b.tv2, "c2s1");
        tick_node(r.c.b.tv2, "c2s2");
        const ImportOutcome out = r.import();
        QCOMPARE(out.status, "Import done");
        QCOMPARE(r.c.f.fakes.prompter->texts(), QStringList{});
        // The system's band plan starts at 851.0125 MHz, so the window marks it "UHF".
        QCOMPARE(grid_text(r.host.ts), "1:MOT VHF/UHF|LARegional/Motor|double click|On|On|0|Roam|"
                                       "Custom||double click|1|95|75");
        const QString tail = "|LARegional/Motor|Group||||||||||On|20|||||1|1";
        QCOMPARE(grid_text(r.host.talkgroups), "1:500\n"
                                               "2:100|ABC|-1" +
                                                   tail +
                                                   "\n"
                                                   "3:201|ABC|-2" +
                                                   tail +
                                                   "\n"
                                                   "4:202|ABC|-2" +
                                                   tail +
                                                   "\n"
                                                   "5:203|ABC|-2" +
                                                   tail);
        QCOMPARE(r.host.scan_names[0], "Fire");
        QCOMPARE(r.host.scan_names[1], "Law; City");
        QCOMPARE(r.host.calls,
                 (QStringList{"Command11_Click 4", "Command11_Click 4", "Command11_Click 4",
                              "Command11_Click 4", "maak_tscombo", "count_objects"}));
        // Both sites send the same two control channels: one copy, each channel once.
        QCOMPARE(r.doc.site_freq_table500.written(), 2);
        QCOMPARE(r.doc.site_freq_table500.at({1, 1}), "0851.0125");
        QCOMPARE(r.doc.site_freq_table500.at({1, 2}), "0852.2375");
        QCOMPARE(r.doc.ts_info_table.at({1, 2}), "1");
        const QStringList segment1{"380", "759", "380", "851.0125", "25"};
        for (int f = band_lowest; f <= band_spacing; ++f)
            QCOMPARE(r.doc.bandplan.at(1, 1, f), segment1[f - 1]);
        QCOMPARE(r.doc.bandplan.at(1, 2, band_lowest), "65535");
        QVERIFY(!QDir(r.c.f.dir.filePath("tmp")).exists());
    }

    void county_frequencies() {
        Road500 r;
        r.host.channels.set_rows(3);
        r.host.channels.set_text(2, 1, "151.0000"); // a blank row 1 before it
        r.c.script_county_freqs(2);
        r.c.choose_county();
        r.c.b.choose_view(1);
        tick_node(r.c.b.tv1, "c1s1");
        tick_node(r.c.b.tv1, "cvfr-c2s3d2");
        const ImportOutcome out = r.import();
        QCOMPARE(out.status, "Import done");
        QCOMPARE(r.c.f.fakes.prompter->texts(), QStringList{});
        QCOMPARE(grid_text(r.host.channels), "1:\n"
                                             "2:151.0000\n"
                                             "3:46.54|FD;N|-1\n"
                                             "4:154.235|FD;N|-1|CTCSS|136.5\n"
                                             "5:460.025|FD;N|-2");
        QCOMPARE(r.host.scan_names[0], "Dispatch#/#Law");
        QCOMPARE(r.host.scan_names[1], "Fire; Main#/#Fire; Rescue");
        QCOMPARE(r.host.calls, (QStringList{"Command11_Click 4", "Command11_Click 4",
                                            "Command11_Click 4", "count_objects"}));
    }
};

QTEST_MAIN(TestImport500Road)
#include "tst_import_500_road.moc"
