// The 396 family's imports end to end: the browser lists the stand-in's world on 127.0.0.1,
// the user ticks two sites and the talkgroups of two categories (or county frequencies), the
// command's input is taken from the browser and the Import command runs the family's builders
// into a stand-in family window. The data tree and the tables are compared with golden text.
#include "browser_case.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/browser_input.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_command.h"
#include "support/fake_import_host.h"
#include "support/tree_dump.h"
#include "support/model_start.h"

#include <QTemporaryDir>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

// The model-396 program with its family window standing in, behind the Import command.
struct Family396 {
    // The builders take references to host and doc and the path of work, so they must stay
    // declared last: members are built in declaration order and destroyed in reverse.
    FakeImportHost host;
    Document doc;
    QTemporaryDir work;
    HostTrunkBuilders builders;

    // run_import is never handed the builders. It finds them through the pointer registered here,
    // so a case needs a live Family396 before it calls the command. Clearing sys_table() keeps
    // rows of an earlier case out of the table checks.
    explicit Family396(Prompter& prompter) : builders(host, doc, prompter, work.path()) {
        start_model(396);
        state().alpha_len = 16;
        sys_table().clear();
        set_trunk_tree_builders(&builders);
    }
    // The registered pointer aims into this object, so it is withdrawn before the builders are
    // destroyed and cannot dangle into the next case.
    ~Family396() { set_trunk_tree_builders(nullptr); }
};

} // namespace

class Test396EndToEnd : public QObject {
    Q_OBJECT

private slots:
    // The ticks in tv1 choose the sites and those in tv2 the categories. A category tick brings in
    // its talkgroups: c2s2 alone yields 201, 202 and 203 under GRP-001-01.
    void trunkedSystem() {
        BrowserCase c;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        tick_node(c.b.tv1, "cc1s1");
        tick_node(c.b.tv1, "cc1s2");
        tick_node(c.b.tv2, "c2s1");
        tick_node(c.b.tv2, "c2s2");
        // Built on the browser's own prompter, so the single check of texts() below covers
        // messages from the browser as well as from the import.
        Family396 family(*c.f.fakes.prompter);
        ImportInput in = import_input_from(c.b);
        // In a trunked import the quick key lands in the site records (SIF,type,Valley,2,...),
        // while the system record holds a dot in that place. The conventional case below has it in
        // the system record instead.
        in.quick_key = QStringLiteral("2");
        in.import_gps = true;
        in.name_choice = BankNameChoice::AgencyName;

        const ImportOutcome out = run_import(family.doc, in);
        QCOMPARE(out.status, QStringLiteral("Import done"));
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{});
        // A comma inside a name would split the record, so "Law, City" style names appear with a
        // semicolon. The system name LARegional/Motor is exactly 16 characters, the alpha_len set
        // in Family396.
        QCOMPARE(tree_outline(family.host.data_model).toUtf8().constData(),
                 "SYS-001 [1,1] SIN,Motorola,LARegional/Motor,.,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,"
                 "0,0,400\n"
                 "  TRN-001 [1,2] TRN,type,False,0,Ignore,False,RSV1,RSV2,Off,Auto,Custom,00000000,"
                 "1,2,3,4,5,6,7,8,9,10,False,Off,On,,0\n"
                 "  QGL-001 [1,2] QGL data:\n"
                 "  GRP-001-00 [1,2] GIN,type,Fire,.,0,\n"
                 "    TID-001-00-0001 [1,2] TID,100,ABC,,,,,,,Analog,,,,Any\n"
                 "  GRP-001-01 [1,2] GIN,type,Law; City,.,0,\n"
                 "    TID-001-01-0001 [1,2] TID,201,ABC,,,,,,,Digital,,,,Any\n"
                 "    TID-001-01-0002 [1,2] TID,202,ABC,,,,,,,All,,,,Any\n"
                 "    TID-001-01-0003 [1,2] TID,203,ABC,,,,,,,All,,,,Any\n"
                 "  SIT-001-001 [1,2] SIF,type,Hill; North,2,0,0,AUTO,0,1,rsv,rsv,None,,,30,1,rsv,"
                 "Custom,Wide(standard),400,\n"
                 "    TFQ-001-001-001 [1,2] TFQ,type3,0851.0125\n"
                 "    TFQ-001-001-002 [1,2] TFQ,type3,0852.2375\n"
                 "  MCP-001-001 [1,2] MCP,type,851.0125,860.4875,25,380\n"
                 "  SIT-001-002 [1,2] SIF,type,Valley,2,0,0,AUTO,0,1,rsv,rsv,None,,rsv,Custom,"
                 "Wide(standard),400,\n"
                 "    TFQ-001-002-001 [1,2] TFQ,type3,0851.0125\n"
                 "    TFQ-001-002-002 [1,2] TFQ,type3,0852.2375\n"
                 "  MCP-001-002 [1,2] MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,"
                 ",,,,,,,,,,,,,,,,\n");
        // One entry for the whole import, although a system and two sites were built: the window's
        // tree is rebuilt once, not after each builder.
        QCOMPARE(family.host.calls, QStringList{"create_browser_tree"});
        QCOMPARE(sys_table().at(1, 0), QStringLiteral("1"));
        // Column 10 holds the code of the system kind, 1 for Motorola. The other codes are in the
        // kinds_and_ids table of the system test.
        QCOMPARE(sys_table().at(1, 10), QStringLiteral("1"));
        QVERIFY(family.doc.sys_dirty.at({1}));
        QVERIFY(QDir(family.work.path()).isEmpty()); // this family writes no work files
    }

    void countyFrequencies() {
        BrowserCase c;
        c.script_county_freqs(2);
        c.choose_county();
        c.b.choose_view(1);
        // A tick on the group node c1s1 yields both records of GRP-001-00, whereas a key ending in
        // d and a number brings in that one frequency.
        tick_node(c.b.tv1, "c1s1");        // both Dispatch frequencies
        tick_node(c.b.tv1, "cvfr-c2s1d2"); // one of Tac
        tick_node(c.b.tv1, "cvfr-c2s3d2"); // one of Fire, Main
        Family396 family(*c.f.fakes.prompter);
        ImportInput in = import_input_from(c.b);
        in.quick_key = QStringLiteral("7");

        const ImportOutcome out = run_import(family.doc, in);
        QCOMPARE(c.f.fakes.prompter->texts(), QStringList{});
        // Without a trunked system the name is made up from the system number, "New System: 1",
        // and the TRN and QGL nodes stay bare placeholders. The quick key 7 follows the name.
        QCOMPARE(tree_outline(family.host.data_model).toUtf8().constData(),
                 "SYS-001 [1,1] SIN,Conventional,New System: 1,7,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,"
                 "NONE,0,0,400\n"
                 "  TRN-001 [1,2] TRN data:\n"
                 "  QGL-001 [1,2] QGL data:\n"
                 "  GRP-001-00 [1,2] GIN,type,Dispatch,1,0,34.5,-118.25,25\n"
                 "    FRQ-001-00-0001 [1,2] FRQ,46.54,FD;N,,,,,Auto,,,,,,All,,,0,On\n"
                 "    FRQ-001-00-0002 [1,2] FRQ,154.235,FD;N,,136.5,,,Auto,,,,,,Analog,,,0,On\n"
                 "  GRP-001-01 [1,2] GIN,type,Tac,1,0,34.5,-118.25,25\n"
                 "    FRQ-001-01-0001 [1,2] FRQ,453.2,FD;N,,,,,Auto,,,,,,All,,,0,On\n"
                 "  GRP-001-02 [1,2] GIN,type,Fire; Main,1,0,34.5,-118.25,25\n"
                 "    FRQ-001-02-0001 [1,2] FRQ,460.025,FD;N,,,,,Auto,,,,,,All,,,0,On\n");
        QCOMPARE(family.host.calls, QStringList{"create_browser_tree"});
        QCOMPARE(sys_table().at(1, 0), QStringLiteral("1"));
        QVERIFY(family.doc.sys_dirty.at({1}));
        // The outcome also has to report that something was written, not just leave the nodes in
        // the tree.
        QVERIFY(out.wrote);
    }
};

QTEST_GUILESS_MAIN(Test396EndToEnd)
#include "tst_396_end_to_end.moc"
