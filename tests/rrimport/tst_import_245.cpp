// Imports on model 245 from the browser of the stand-in's world to the family window: a
// trunked system with two sites and the talkgroups of two categories, and two sub-categories
// of the county's conventional frequencies. The fake host's tree, the family tables and the
// group files are compared whole.
#include "browser_case.h"
#include "core/sys_table.h"
#include "core/text_file.h"
#include "document/document.h"
#include "rrimport/browser_input.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_command.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "support/tree_dump.h"

#include <QDir>
#include <QTimer>
#include <functional>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

class TestImport245 : public QObject {
    Q_OBJECT

private:
    // The order of the members matters: builders takes references to host, doc and the prompter
    // and a path from dir, so it has to be declared after them.
    struct World {
        BrowserCase c;
        FakeServices fakes;
        FakeImportHost host;
        Document doc;
        QTemporaryDir dir;
        HostTrunkBuilders builders{host, doc, *fakes.prompter, dir.path() + "/tmp/"};
        QList<qint32> county_lookups;

        World() {
            start_model(245);
            state().alpha_len = 16;
            sys_table().clear();
            // Notes every id before passing it to the real lookup, so a test can tell which sites
            // needed their county's position.
            builders.set_county_lookup([this](qint32 id) {
                county_lookups << id;
                return service_county_position(id);
            });
            set_trunk_tree_builders(&builders);
        }
        // The registered pointer is global and would outlive this World, so it is cleared before
        // the members are destroyed.
        ~World() { set_trunk_tree_builders(nullptr); }

        // Each key must already be in the tree, because the result of find_key() is used without a
        // check. Tick only after the choice that fills the tree.
        void tick(TreeModel& tree, const QStringList& keys) {
            for (const QString& key : keys)
                tree.find_key(key)->setCheckState(Qt::Checked);
        }
        // The browser's values with the window's options set by `options`, imported as the
        // Import button does.
        ImportOutcome import(const std::function<void(ImportInput&)>& options) {
            ImportInput in = import_input_from(c.b);
            // The options are applied last, so they override what was read from the browser.
            options(in);
            return run_import_for(c.session, doc, in);
        }
        // The system of two sites, its talkgroups of two categories ticked.
        void choose_system() {
            c.choose_county();
            c.b.choose_view(0);
            c.script_talkgroups();
            c.b.choose_system(1);
            tick(c.b.tv1, {"cc1s1", "cc1s2"});
            tick(c.b.tv2, {"c2s1", "c2s2"});
        }
        QStringList files() const { return QDir(dir.path() + "/tmp").entryList(QDir::Files); }
        QString file(const QString& name) const {
            return QString::fromLatin1(read_file_bytes(dir.path() + "/tmp/" + name).bytes);
        }
    };

private slots:
    void trunked_system_with_two_sites();
    void conventional_sub_categories();
    void closing_during_a_sites_county_lookup();
};

namespace {

// Two sites of the system; the second has no position of its own and takes its county's.
void script_sites(BrowserCase& c) {
    // The comma in the first name tests the cleaning of outside text. Zero latitude, longitude and
    // range mark the second site as having no position, which sends the import to county 193.
    c.f.standin.set_default(
        "getTrsSites",
        StandInReply::list(
            {world::site("Hill, North", "0", 34.25),
             fixtures::el("siteId", "2") + fixtures::el("sid", "6000") +
                 fixtures::el("siteDescr", "Valley") + fixtures::el("siteCtid", "193") +
                 fixtures::el("lat", "0") + fixtures::el("lon", "0") + fixtures::el("range", "0") +
                 fixtures::el("ran", "7") + fixtures::el("rebanded", "1") +
                 fixtures::el("splinter", "0") +
                 fixtures::list_el("siteFreqs",
                                   {fixtures::el("lcn", "5") + fixtures::el("freq", "853.3875") +
                                    fixtures::el("use", "d")})}));
}

} // namespace

void TestImport245::trunked_system_with_two_sites() {
    World w;
    script_sites(w.c);
    w.choose_system();
    const ImportOutcome out = w.import([](ImportInput& in) {
        in.name_choice = BankNameChoice::Custom;
        in.custom_text = "LA Regional";
        in.untagged_tags = {0, 3};
        // Only talkgroup 201 carries the tag Law Dispatch, so Red and Slow may appear on that line
        // of the group files and nowhere else.
        in.led_rows = {{true, "Law Dispatch", "Red", "Slow"}};
    });
    QCOMPARE(w.fakes.prompter->texts(), QStringList{});
    QCOMPARE(out.status, "Import done");
    // Commas in names come back as semicolons, as in Hill; North and Law; City, since a comma
    // separates fields. The first site keeps its own 34.25, -118.5 and 30, while Valley shows the
    // county's 34.05, -118.25 and 25. Frequencies are padded to four digits before the point and
    // six after it.
    QCOMPARE(tree_dump(w.host.data_model),
             (QStringList{
                 ">SYS-001 SIN,Motorola,6000,StateId=0,LA Regional,Off,2024-09-10,Motorola,,,,,,,,"
                 ",,,,,,,,0",
                 "SYS-001>UID-001-001 UID,UID Editor",
                 "SYS-001>GRP-999-001-000 GIN,C-Group,CGroupId=0,AgencyId=0,Fire,Off,34.05,-118.25,"
                 "25,,,",
                 "SYS-001>GRP-999-001-001 GIN,C-Group,CGroupId=0,AgencyId=0,Law; City,Off,34.5,"
                 "-118.25,12.5,,,",
                 "SYS-001>SIT-001-001 SIF,Site,SiteId=1,TrunkId=6000,Hill; North,Off,34.25,-118.5,"
                 "30,AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,",
                 "SIT-001-001>TFQ-001-001-001 TFQ,0851.012500,1,,RAN=7",
                 "SIT-001-001>TFQ-001-001-002 TFQ,0852.237500,2,3,RAN=7",
                 "SYS-001>MCP-001-001 MCP,type,851.0125,860.4875,25,380",
                 "SYS-001>SIT-001-002 SIF,Site,SiteId=2,TrunkId=6000,Valley,Off,34.05,-118.25,25,"
                 "AUTO,Custom/Rebanded,Wide,Circle,0,,,,,,,,,,,,",
                 "SIT-001-002>TFQ-001-002-001 TFQ,0853.387500,5,,RAN=7",
                 "SYS-001>MCP-001-002 MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,"
                 ",,,,,,,,,,,,,,,,",
             }));
    // One file for each ticked category, named after the key of its GRP node. Line numbers start
    // again at 1 in each file.
    QCOMPARE(w.files(), (QStringList{"GRP-999-001-000.tmp", "GRP-999-001-001.tmp"}));
    QCOMPARE(w.file("GRP-999-001-000.tmp"),
             "1,100,ABC,Off,Analog,Fire Dispatch,2,0,Off,Auto,,,,,\r\n");
    QCOMPARE(w.file("GRP-999-001-001.tmp"),
             "1,201,ABC,Off,Digital,Law Dispatch,2,0,Off,Auto,Red,Slow,,,\r\n"
             "2,202,ABC,Off,All,Custom 1,2,0,Off,Auto,,,,,\r\n"
             "3,203,ABC,Off,All,Fire Dispatch,2,0,Off,Auto,,,,,\r\n");
    QCOMPARE(sys_table().at(1, 0), "1");
    QCOMPARE(sys_table().at(1, 10), "1");
    // The new system is number 1, and the table row, the dirty flag and the builders' own index
    // must all agree on that.
    QVERIFY(w.doc.sys_dirty.at({1}));
    QCOMPARE(w.builders.state().import_sys_index, qint16(1));
    // One lookup for two sites: the first has a position and must not cause a call.
    QCOMPARE(w.county_lookups, QList<qint32>{193});
    QCOMPARE(w.host.calls,
             (QStringList{"load_group_controls 1", "create_browser_tree", "create_browser_tree"}));
}

void TestImport245::conventional_sub_categories() {
    World w;
    // The replies have to be in place before the county is chosen.
    w.c.script_county_freqs(2);
    w.c.choose_county();
    w.c.b.choose_view(1);
    // One sub-category from each of two categories, which gives two groups under a single
    // conventional system.
    w.tick(w.c.b.tv1, {"c1s1", "c2s1"});
    const ImportOutcome out =
        w.import([](ImportInput& in) { in.name_choice = BankNameChoice::AgencyName; });
    QCOMPARE(w.fakes.prompter->texts(), QStringList{});
    QCOMPARE(out.status, "Import done");
    QCOMPARE(tree_dump(w.host.data_model),
             (QStringList{">SYS-001 SIN,Conventional,0,StateId=0,LosAngeles,Off,01/01/2010 "
                          "10:00:00,Conventional,,,,,,,,,,,,,,,,0",
                          "SYS-001>GRP-999-001-000 GIN,C-Group,CGroupId=0,AgencyId=0,Dispatch,Off,"
                          "34.5,-118.25,25",
                          "SYS-001>GRP-999-001-001 GIN,C-Group,CGroupId=0,AgencyId=0,Tac,Off,34.5,"
                          "-118.25,25"}));
    QCOMPARE(w.files(), (QStringList{"GRP-999-001-000.tmp", "GRP-999-001-001.tmp"}));
    // 46.54 is written as 0046.540000. A frequency with a subtone gets its mode and value, here
    // CTCSS and 136.5, and one without gets All and Search. FD,N from the service has its comma
    // replaced.
    QCOMPARE(w.file("GRP-999-001-000.tmp"),
             "1,0046.540000,FD;N,Off,AUTO,All,Search,Fire Dispatch,Off,2,0,Off,Auto\r\n"
             "2,0154.235000,FD;N,Off,AUTO,CTCSS,136.5,Law Dispatch,Off,2,0,Off,Auto\r\n");
    QCOMPARE(w.file("GRP-999-001-001.tmp"),
             "1,0453.100000,FD;N,Off,AUTO,All,Search,,Off,2,0,Off,Auto\r\n"
             "2,0453.200000,FD;N,Off,AUTO,All,Search,Custom 1,Off,2,0,Off,Auto\r\n"
             "3,0453.300000,FD;N,Off,AUTO,All,Search,Fire Dispatch,Off,2,0,Off,Auto\r\n");
    QCOMPARE(sys_table().at(1, 0), "1");
    QVERIFY(w.doc.sys_dirty.at({1}));
    QCOMPARE(w.host.calls, (QStringList{"load_group_controls 1", "create_browser_tree"}));
}

// The window closes while the import waits for the county of a site without a position: the
// close breaks the import's calls off at once (the service never answers), and no further
// call is made.
void TestImport245::closing_during_a_sites_county_lookup() {
    World w;
    script_sites(w.c);
    w.choose_system();
    ws().post_timeout_ms = 60000; // only a call broken off ends in time
    // Silenced only now, because choosing the county and system above still needed answers.
    w.c.f.standin.set_default("getCountyInfo", StandInReply::silent());
    // Empties the log of the browser's requests, so that what the timer and the final comparison
    // see comes from the import alone.
    w.c.f.standin.clear_log();
    bool closed = false;
    QTimer close; // the window's close, for its session among its objects
    // The import call below does not return while it waits, so the close has to come from a timer
    // that fires inside that wait.
    QObject::connect(&close, &QTimer::timeout, [&] {
        if (closed || !exchange_running() || w.c.f.standin.calls_of("getCountyInfo").isEmpty())
            return;
        closed = true;
        // Nothing is left to do once the waits have ended, hence the empty function. What counts
        // here is that the session's running call is broken off.
        put_off_until_waits_end(&w.c.session, [] {});
    });
    close.start(5);
    w.import([](ImportInput& in) { in.name_choice = BankNameChoice::Custom; });
    // Shows that the import really reached the county lookup; otherwise the checks below would not
    // be about a close.
    QVERIFY(closed);
    QStringList methods;
    for (const StandInRequest& r : w.c.f.standin.requests())
        methods << r.element;
    // Exactly one request: the unanswered lookup is not repeated, and nothing else is asked after
    // the close.
    QCOMPARE(methods, QStringList{"getCountyInfo"});
    QCOMPARE(w.c.session.status(), QLatin1String(kCallCancelled));
}

QTEST_MAIN(TestImport245)
#include "tst_import_245.moc"
