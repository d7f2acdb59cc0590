// The 245 family's site import into a stand-in family window: the site, band-plan and trunk
// frequency nodes, the record tails and band plans, the position with its county lookup, the
// frequency modes and their limit, and the mended cases (outside text, two sites of one
// description, a failed county lookup, no debug box).
#include "core/tree_items.h"
#include "rrimport/import_records.h"
#include "rrimport/site_builder_245.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "support/tree_dump.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace qurel::core;
using namespace qurel::rrimport;

// Each case starts from a fresh Fixture holding one system node, runs create_site245 against the
// fake host, and then reads the nodes back as text. Cases change the rows in f->sites before the
// run; the county lookup and the prompter are fakes that record what they were asked.
class TestSiteBuilder245 : public QObject {
    Q_OBJECT

private:
    // The three possible sources of a channel field are kept apart: the LCN is given, the channel
    // id is "c" plus the LCN, and a running count starts at 1. The text written therefore shows
    // which source was used.
    static SiteFreqRow freq(const QString& key, const QString& site, const QString& mhz,
                            const QString& lcn, const QString& use, bool ticked = true) {
        SiteFreqRow f;
        f.ticked = ticked;
        f.key = key;
        f.site = site;
        f.freq = mhz;
        f.lcn = lcn;
        f.use = use;
        f.ch_id = "c" + lcn;
        f.ran = "RAN=1";
        return f;
    }

    // Two sites; the first with a primary, an alternate and a plain frequency, a frequency
    // of 0 and an unticked one; the second with one frequency.
    static SiteRows two_sites() {
        SiteRows s;
        // The order is key, name, latitude, longitude, range, county and band plan. The first site
        // has its own position; the second has none, only county 7.
        s.sites = {{"cc1s1", "North Hill", "40.1", "-75.2", "15", "5", {}},
                   {"cc1s2", "South", "0", "0", "0", "7", {}}};
        // LCNs start at 11, so they cannot be mistaken for a count. Each key begins with the key
        // of its site, and that is what ties a frequency to it when names are equal.
        s.freqs = {freq("cc1s1d1", "North Hill", "851.0125", "11", "d"),
                   freq("cc1s1d2", "North Hill", "852.5", "12", "a"),
                   freq("cc1s1d3", "North Hill", "853.25", "13", ""),
                   freq("cc1s1d4", "North Hill", "0", "14", ""),
                   freq("cc1s1d5", "North Hill", "854.1", "15", "", false),
                   freq("cc1s2d1", "South", "855.1", "16", "d")};
        s.freqs[0].colour_code = "3";
        s.primary = false;
        s.alternate = false;
        return s;
    }

    // Each entry is base, spacing in kHz and first channel number. A name not listed here, such as
    // "", gives an empty plan.
    static BandPlan plan(const QString& name) {
        if (name == "single") return {{"851.0125", "25", "0"}};
        if (name == "two") return {{"851.0", "12.5", "0"}, {"856.0", "25", "400"}};
        // This plan and the next have equal values and differ only in the text 851.025 against
        // 851.0250; the builder treats the two differently.
        if (name == "fixed") return {{"851.025", "25", "0"}, {"851.0125", "25", "440"}};
        if (name == "four digits") return {{"851.0250", "25", "0"}, {"851.0125", "25", "440"}};
        return {};
    }

    struct Fixture {
        FakeServices fakes;
        FakeImportHost host;
        TrunkImportState window;
        TrunkRows rows;
        SiteRows sites = two_sites();
        QList<qint32> lookups;
        // Left empty, the lookup fails. A case that wants an answer sets it before the run.
        std::optional<CountyPosition> county_answer;
    };
    std::unique_ptr<Fixture> f;

    void run(const SiteCall& site) {
        // The lambda goes through this to f when it is called, so it records into the Fixture of
        // the running case. An id is noted even when no answer follows.
        const CountyLookup lookup = [this](qint32 id) {
            f->lookups << id;
            return f->county_answer;
        };
        create_site245(f->host, f->rows, f->sites, f->window, site, lookup, *f->fakes.prompter);
    }
    // The call carries the site number, the description, and the rebanded and splinter flags, in
    // that order.
    void run_first() { run({1, "North Hill", false, false}); }

    QString node(const QString& key) { return tree_node_text(key, f->host.data_model); }
    // Splitting at commas counts fields correctly only while no text in the record contains a
    // comma, which the outside-text case checks.
    QStringList site_fields() { return node("SIT-001-001").split(','); }
    // The channel fields of the first site's trunk frequencies, in key order.
    QStringList channels() {
        QStringList out;
        // The walk ends at the first absent number, so a gap would hide what follows it. The bound
        // of 200 is above the limit of 100 frequencies, so an overrun would be seen.
        for (int c = 1; c <= 200; ++c) {
            const QString text = node(QString("TFQ-001-001-%1").arg(c, 3, 10, QChar('0')));
            if (text.isEmpty()) break;
            out << text.section(',', 2, 2);
        }
        return out;
    }

private slots:
    void init() {
        f = std::make_unique<Fixture>();
        reset_state();
        f->rows.type_caption = "Motorola";
        f->rows.flavor_number = "1";
        f->rows.sys_id = 6643;
        // The builder hangs its nodes under this system, and import_sys_index has to point at it.
        // It is also the one node in the counts at the end.
        QVERIFY(f->host.data.add("SYS-001", "SIN", 1, 1));
        f->window.import_sys_index = 1;
    }

    // The frequency of 0 and the unticked one get no node, and the channel count does not skip for
    // them. Frequencies are padded to four digits and six decimals. The band plan hangs under the
    // system, not under the site.
    void builds_site_band_plan_and_frequencies() {
        f->sites.system_plan = plan("single");
        run_first();
        QCOMPARE(f->fakes.prompter->texts(), QStringList{});
        QCOMPARE(tree_dump(f->host.data_model),
                 (QStringList{
                     ">SYS-001 SIN",
                     "SYS-001>SIT-001-001 SIF,Site,SiteId=1,TrunkId=6643,North Hill,Off,40.1,-75.2,"
                     "15,AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,",
                     "SIT-001-001>TFQ-001-001-001 TFQ,0851.012500,1,3,RAN=1",
                     "SIT-001-001>TFQ-001-001-002 TFQ,0852.500000,2,,RAN=1",
                     "SIT-001-001>TFQ-001-001-003 TFQ,0853.250000,3,,RAN=1",
                     "SYS-001>MCP-001-001 MCP,type,851.0125,869.9875,25,0",
                 }));
        // The empty fields at the end count too: the record keeps 26 whatever is filled in.
        QCOMPARE(site_fields().size(), 26);
        QCOMPARE(f->lookups, QList<qint32>{});
    }

    void site_tail_and_band_plan_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<bool>("rebanded");
        QTest::addColumn<bool>("splinter");
        QTest::addColumn<QString>("site_plan");
        QTest::addColumn<QString>("system_plan");
        // Counted from one here; the check takes them with mid(10, 2), which counts from zero.
        QTest::addColumn<QString>("tail"); // fields 11 and 12
        QTest::addColumn<QString>("mcp");

        const QString single = "MCP,type,851.0125,869.9875,25,0";
        const QString fixed = kMcpFixed;
        // With neither a site plan nor a system plan the band-plan node reads as empty text.
        QTest::newRow("no plan") << "Motorola"
                                 << "1" << false << false << ""
                                 << ""
                                 << "Standard,Wide"
                                 << "";
        QTest::newRow("system plan") << "Motorola"
                                     << "1" << false << false << ""
                                     << "single"
                                     << "Custom/Rebanded,Wide" << single;
        // The site's plan wins over the system's. An entry's upper end is the channel before the
        // next entry: 851.0 + 399 * 0.0125 = 855.9875. The last entry runs to channel 759: 856.0 +
        // 359 * 0.025 = 864.975.
        QTest::newRow("site plan first") << "Motorola"
                                         << "1" << false << false << "two"
                                         << "single"
                                         << "Custom/Rebanded,Wide"
                                         << "MCP,type,851.0,855.9875,12.5,0,856.0,864.975,25,400";
        // Project 25 keeps "Standard" although the plan is written all the same.
        QTest::newRow("project 25 standard") << "Project 25"
                                             << "1" << false << false << ""
                                             << "single"
                                             << "Standard,Wide" << single;
        // Rebanded overrides the splinter flag and both plans: the fixed text is written instead
        // of a computed one.
        QTest::newRow("rebanded and splinter") << "Motorola"
                                               << "1" << true << true << "two"
                                               << "single"
                                               << "Custom/Rebanded,Wide" << fixed;
        QTest::newRow("splinter") << "Motorola"
                                  << "1" << false << true << ""
                                  << ""
                                  << "Splinter,Wide"
                                  << "";
        // Flavor 10 gives Narrow, and there the splinter flag has no effect.
        QTest::newRow("splinter narrow flavor") << "Motorola"
                                                << "10" << false << true << ""
                                                << ""
                                                << "Standard,Narrow"
                                                << "";
        QTest::newRow("fixed bases") << "Motorola"
                                     << "1" << false << false << ""
                                     << "fixed"
                                     << "Custom/Rebanded,Wide" << fixed;
        // The bases are matched as text, so 851.0250 misses the fixed plan and is computed:
        // 851.025 + 439 * 0.025 = 862, and 851.0125 + 319 * 0.025 = 858.9875.
        QTest::newRow("four-digit base computes")
            << "Motorola"
            << "1" << false << false << ""
            << "four digits"
            << "Custom/Rebanded,Wide"
            << "MCP,type,851.0250,862,25,0,851.0125,858.9875,25,440";
    }
    void site_tail_and_band_plan() {
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(bool, rebanded);
        QFETCH(bool, splinter);
        QFETCH(QString, site_plan);
        QFETCH(QString, system_plan);
        QFETCH(QString, tail);
        QFETCH(QString, mcp);
        f->rows.type_caption = type;
        f->rows.flavor_number = flavor;
        f->sites.sites[0].plan = plan(site_plan);
        f->sites.system_plan = plan(system_plan);
        run({1, "North Hill", rebanded, splinter});
        QCOMPARE(site_fields().mid(10, 2).join(','), tail);
        QCOMPARE(node("MCP-001-001"), mcp);
    }

    void position_data() {
        QTest::addColumn<QStringList>("listed"); // lat, lon, range, county
        QTest::addColumn<double>("county_lat");  // the county's answer; NaN: none
        QTest::addColumn<QString>("written");
        QTest::addColumn<QList<qint32>>("lookups");

        const double none = std::numeric_limits<double>::quiet_NaN();
        // A position in the list is used as it stands, so the county is not asked although it
        // would answer.
        QTest::newRow("own position") << QStringList{"40.1", "-75.2", "15", "5"} << 41.25
                                      << "40.1,-75.2,15" << QList<qint32>{};
        // Both coordinates are 0, so county 5 is asked. The range of 0 becomes 25.
        QTest::newRow("county's") << QStringList{"0", "0", "0", "5"} << 41.25 << "41.25,-74.5,25"
                                  << QList<qint32>{5};
        QTest::newRow("no county id")
            << QStringList{"0", "0", "0", "0"} << 41.25 << "0,0,25" << QList<qint32>{};
        QTest::newRow("empty county")
            << QStringList{"0", "0", "12", ""} << 41.25 << "0,0,12" << QList<qint32>{};
        // One coordinate other than 0 is enough to count as a position: no lookup is made and the
        // zero latitude is written.
        QTest::newRow("latitude only zero")
            << QStringList{"0", "-75.2", "0", "5"} << 41.25 << "0,-75.2,25" << QList<qint32>{};
        QTest::newRow("failed lookup keeps the list's")
            << QStringList{"0", "0", "12", "5"} << none << "0,0,12" << QList<qint32>{5};
        // Infinity is not NaN, so it passes the check in position() and reaches the builder as an
        // answer. The builder then discards the whole answer, including its finite longitude.
        QTest::newRow("answer without numbers keeps the list's")
            << QStringList{"0", "0", "0", "5"} << std::numeric_limits<double>::infinity()
            << "0,0,25" << QList<qint32>{5};
    }
    void position() {
        QFETCH(QStringList, listed);
        QFETCH(double, county_lat);
        QFETCH(QString, written);
        QFETCH(QList<qint32>, lookups);
        SiteRow& site = f->sites.sites[0];
        site.lat = listed[0];
        site.lon = listed[1];
        site.range = listed[2];
        site.county = listed[3];
        if (!std::isnan(county_lat)) f->county_answer = CountyPosition{county_lat, -74.5, 0};
        run_first();
        QCOMPARE(site_fields().mid(6, 3).join(','), written);
        QCOMPARE(f->lookups, lookups);
    }

    void frequency_modes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<bool>>("options"); // primary, alternate, all
        QTest::addColumn<bool>("control_rows");
        QTest::addColumn<QStringList>("written");

        const QList<bool> none{false, false, false};
        // Without an option the channel field is a running count and the use codes play no part.
        QTest::newRow("plain by count") << "Motorola" << none << true << QStringList{"1", "2", "3"};
        // A control-channel option changes two things: which rows are taken, and the channel
        // field, which becomes the LCN.
        QTest::newRow("primary") << "Motorola" << QList<bool>{true, false, false} << true
                                 << QStringList{"11"};
        QTest::newRow("alternate")
            << "Motorola" << QList<bool>{false, true, false} << true << QStringList{"12"};
        QTest::newRow("primary and alternate")
            << "Motorola" << QList<bool>{true, true, false} << true << QStringList{"11", "12"};
        // The unmarked third frequency is included as well, and the fields are LCNs because
        // control rows exist.
        QTest::newRow("all with control rows") << "Motorola" << QList<bool>{false, false, true}
                                               << true << QStringList{"11", "12", "13"};
        // Without a single marked row the option has no effect, and the fields go back to the
        // running count.
        QTest::newRow("all without control rows")
            << "Motorola" << QList<bool>{false, false, true} << false << QStringList{"1", "2", "3"};
        // The primary option is ticked but filters nothing for this type; the LCN is written for
        // each ticked row.
        QTest::newRow("edacs by channel")
            << "Edacs" << QList<bool>{true, false, false} << true << QStringList{"11", "12", "13"};
        QTest::newRow("nxdn by channel id")
            << "NXDN" << none << true << QStringList{"c11", "c12", "c13"};
    }
    void frequency_modes() {
        QFETCH(QString, type);
        QFETCH(QList<bool>, options);
        QFETCH(bool, control_rows);
        QFETCH(QStringList, written);
        f->rows.type_caption = type;
        f->sites.primary = options[0];
        f->sites.alternate = options[1];
        f->sites.all = options[2];
        if (!control_rows)
            for (SiteFreqRow& row : f->sites.freqs)
                row.use.clear();
        run_first();
        QCOMPARE(channels(), written);
    }

    void hundred_frequencies_a_site_data() {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("last");
        QTest::newRow("plain") << false << "100";
        QTest::newRow("control channels") << true << "1100";
    }
    void hundred_frequencies_a_site() {
        QFETCH(bool, all);
        QFETCH(QString, last);
        f->sites.freqs.clear();
        // The 120 rows exceed the limit by 20. Only the first is marked, which is enough for the
        // "all" case to write LCNs; the hundredth row then reads 1000 + 100 = 1100.
        for (int i = 1; i <= 120; ++i)
            f->sites.freqs << freq(QString("cc1s1d%1").arg(i), "North Hill",
                                   QString::number(851 + i * 0.0125, 'f', 4),
                                   QString::number(1000 + i), i == 1 ? "d" : "");
        f->sites.all = all;
        run_first();
        const QStringList written = channels();
        QCOMPARE(written.size(), 100);
        QCOMPARE(written.last(), last);
    }

    void outside_site_text_keeps_the_record_whole() {
        // The text holds a comma, quotes, a line break and brackets, which could split or break
        // the record. The cleaned start is 18 characters, so with 60 x it is cut at 64, after 46
        // of them.
        const QString text = "Hill, \"North\"\n[East] " + QString(60, 'x');
        run({1, text, false, false});
        const QStringList fields = site_fields();
        QCOMPARE(fields.size(), 26);
        QCOMPARE(fields[4], ("Hill; _North_East " + QString(60, 'x')).left(64));
    }

    // Name and site text are equal throughout, so only the key can tell the sites apart. Site 2
    // gets the cc1s2 frequency alone, and its count starts at 1.
    void two_sites_of_one_description_keep_their_own_frequencies() {
        f->sites.sites[1].name = "North Hill";
        for (SiteFreqRow& row : f->sites.freqs)
            row.site = "North Hill";
        run({2, "North Hill", false, false});
        QCOMPARE(tree_dump(f->host.data_model).filter("TFQ-"),
                 QStringList{"SIT-001-002>TFQ-001-002-001 TFQ,0855.100000,1,,RAN=1"});
    }

    void full_tree_takes_no_node_past_its_limit() {
        // With the system node from init this makes 30000 nodes. The run adds the site as number
        // 30001 and then stops: no band plan or frequency follows, and the message appears once.
        for (int i = 1; i < 30000; ++i)
            f->host.data.add(QString("X-%1").arg(i), "x", 1, 1);
        f->sites.system_plan = plan("single");
        run_first();
        QCOMPARE(f->fakes.prompter->texts(),
                 QStringList{"Out of storage space, reached storage limit (30000 objects)."});
        QCOMPARE(f->host.data.count(), 30001);
        QVERIFY(!node("SIT-001-001").isEmpty());
    }

    // An index of -1 stands for no system. The run ends with the message, and the count of 1 is
    // the system node from init.
    void no_system_adds_no_site() {
        f->window.import_sys_index = -1;
        run_first();
        QCOMPARE(f->fakes.prompter->texts(), QStringList{"error , can not add site."});
        QCOMPARE(f->host.data.count(), 1);
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestSiteBuilder245)
#include "tst_site_builder_245.moc"
