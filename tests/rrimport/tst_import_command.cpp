// The Import command: the refusals and their texts, the two beeps, "not defined", the
// model-100 road, and the tree-based families on a fake of their builders (storage limit,
// copies beyond 32 control channels).
#include "builder_case.h"
#include "core/modified_flag.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "rrimport/import_command.h"
#include "rrimport/trunk_tree_builders.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

// Records the calls of the command.
class FakeTreeBuilders final : public TrunkTreeBuilders {
public:
    // What object_count() answers; a test sets it before the run to land on either side of the
    // 30000-object storage limit.
    int objects = 0;
    // What count_cc_500() answers, so a test picks the number of control channels directly instead
    // of building that many frequency rows.
    int cc = 0;
    // Log in call order. The tests compare whole entries, so the wording and the order of the
    // arguments in each string are part of the expected values below.
    QStringList calls;
    int object_count() override { return objects; }
    int count_cc_500(const ImportInput&) override { return cc; }
    void create_data500(const ImportInput&, bool reband) override {
        // A bool goes through arg() as a number, so a call with reband set is logged as "data500
        // 1".
        calls << QStringLiteral("data500 %1").arg(reband);
    }
    void create_site500(const ImportInput&, const QString& site) override {
        calls << QStringLiteral("site500 ") + site;
    }
    void count_objects() override { calls << QStringLiteral("count_objects"); }
    // The integer argument is left out of the log, so a changed value there would not show up in
    // these tests.
    void create_data330(const ImportInput&, int) override { calls << QStringLiteral("data330"); }
    void create_site330s(const ImportInput&, int) override { calls << QStringLiteral("sites330"); }
    void create_site330(const ImportInput&, int, const QString& name) override {
        calls << QStringLiteral("site330 ") + name;
    }
    void create_data_tree(qint16 model, const ImportInput&) override {
        calls << QStringLiteral("data%1").arg(model);
    }
    void create_site_tree(qint16 model, const ImportInput&, int row, const QString& name,
                          bool reband, bool splinter) override {
        // Reads model, row, name, reband, splinter: "site245 2 South 1 1" is the second site row
        // of model 245 with both flags set.
        calls << QStringLiteral("site%1 %2 %3 %4 %5")
                     .arg(model)
                     .arg(row)
                     .arg(name)
                     .arg(reband)
                     .arg(splinter);
    }
    void create_browser_tree() override { calls << QStringLiteral("browser_tree"); }
    void maak_detemp_tree(qint16 model, const ImportInput&, const GroupTable& g) override {
        // Logs the name at index 1 of the group table, which shows that the table was filled
        // before this call; for conv_input() it is the "Fire" of the ticked row.
        calls << QStringLiteral("conv%1 %2").arg(model).arg(g.name[1]);
    }
};

// The row starts unchecked, so whatever gets imported must have been selected through the tree
// ticks.
ImportListRow row(const QString& key, const QStringList& cells) { return {key, false, cells}; }

// A county listing with two frequencies, the first ticked in the tree, bank 2 chosen.
ImportInput conv_input() {
    ImportInput in;
    in.view_type = 1;
    in.county_text = QStringLiteral("Los Angeles");
    // The prompt text stands for "no system chosen". With a real county beside it the import still
    // goes ahead; both boxes at their prompt is the case that beeps.
    in.system_text = QStringLiteral(">>>  Select  <<<");
    in.bank = 2;
    in.name_choice = BankNameChoice::AgencyName;
    auto& rows = in.list(ImportListId::ConvFreqs);
    // The row key is repeated as the key of a tree node, which is how a tick finds its row. The
    // second key has no node in tv1 and so counts as not ticked.
    rows << row("cvfr-c1s1d1", {"155.415", "Fire Dispatch", "", "", "Fire"})
         << row("cvfr-c1s1d2", {"156.000", "Police", "", "", "Police"});
    in.tv1 << TreeTick{"c1", true} << TreeTick{"cvfr-c1s1d1", true};
    return in;
}

// A trunked system with two sites, the second ticked with its frequency and a talkgroup.
ImportInput trunk_input(const QString& type) {
    // No bank is set here, which the "250 trunk, no bank" case relies on to get the bank message
    // without a change of its own.
    ImportInput in;
    in.view_type = 0;
    in.system_text = QStringLiteral("County Trunk");
    in.county_text = QStringLiteral("Los Angeles");
    in.system_type = type;
    // South carries 1 in its last two cells and North 0, so the flags in the expected "site245 2
    // South 1 1" also prove that the ticked row was the one read.
    in.list(ImportListId::Sites) << row("cc1s1", {"1", "North", "", "", "0", "0"})
                                 << row("cc1s2", {"2", "South", "", "", "1", "1"});
    // The frequency key extends the key of its site, cc1s2 plus d1; both nodes are ticked below.
    in.list(ImportListId::SiteFreqs) << row("cc1s2d1", {"851.0125"});
    in.list(ImportListId::TalkgroupCats) << row("c2s1", {"Fire"});
    in.tv1 << TreeTick{"cc1s2", true} << TreeTick{"cc1s2d1", true};
    in.tv2 << TreeTick{"c2s1", true};
    return in;
}

} // namespace

// BuilderCase supplies the document and the fake services used here as doc and fakes. They are set
// up and torn down around each test, so no test sees the bank contents of another.
class TstImportCommand : public QObject, BuilderCase {
    Q_OBJECT
private slots:
    void init() {
        begin();
        // Start from "not modified", so that a later 1 can only come from the command under test.
        set_data_modified(0);
    }
    void cleanup() {
        // The fakes are locals of the test functions and are gone by now, so the registered
        // pointer must not outlive them. The "tree family without builders" case also depends on
        // finding none registered.
        set_trunk_tree_builders(nullptr);
        end();
    }

    void refusals_data();
    void refusals();
    void main_road_writes_and_names_the_bank();
    void prompts_beep_twice();
    void tree_families_data();
    void tree_families();
    void control_channel_copies_data();
    void control_channel_copies();
    void free_qkey();
};

void TstImportCommand::refusals_data() {
    QTest::addColumn<int>("model");
    // A keyword that refusals() turns into an input. An empty string leaves conv_input() as it is,
    // so that the model alone causes the refusal.
    QTest::addColumn<QString>("what"); // the change made to the county input
    QTest::addColumn<QString>("message");
    QTest::newRow("trunk view on 100") << 100 << "trunk"
                                       << "Not supported by this scanner model";
    QTest::newRow("no bank") << 100 << "no bank"
                             << "Please select a bank for import";
    QTest::newRow("no frequency") << 100 << "no tick"
                                  << "Please select at least one frequency for import.";
    // Shows the order of the checks: this trunk input on model 100 would also earn "Not supported
    // by this scanner model", but the missing site is reported first. The same holds for the
    // disabled filters below.
    QTest::newRow("no site") << 100 << "no site"
                             << "Please select at least one site.";
    QTest::newRow("filters off") << 100 << "filters off"
                                 << "Error: all tg filters are disabled";
    QTest::newRow("ltr on 96") << 96 << "ltr"
                               << "trunk system type not supported by this scanner model";
    QTest::newRow("not defined") << 4242 << ""
                                 << "not defined 4242";
    QTest::newRow("83 family, no bank") << 83 << "no bank"
                                        << "Please select a bank for import";
    QTest::newRow("250 trunk, no bank") << 250 << "trunk"
                                        << "Please select a bank for import";
    // No fake is registered in refusals(), so a tree-based model ends in this message instead of a
    // builder call.
    QTest::newRow("tree family without builders") << 330 << "" << kNotAvailableYet;
}

void TstImportCommand::refusals() {
    QFETCH(int, model);
    QFETCH(QString, what);
    QFETCH(QString, message);
    state().modelnumber = qint16(model);
    // Bank 2 is the target and the county input asks for naming, so a refusal that came too late
    // would show as a changed name.
    const QString name_before = doc->bank_names[2];
    ImportInput in = conv_input();
    // These four cases need the trunk view, so the whole input is replaced before the smaller
    // changes below are applied to it.
    if (what == u"trunk" || what == u"no site" || what == u"filters off" || what == u"ltr")
        in = trunk_input(what == u"ltr" ? QStringLiteral("LTR") : QStringLiteral("Motorola"));
    if (what == u"no bank") in.bank = -1;
    if (what == u"no tick") in.tv1.clear();
    if (what == u"no site") in.tv1.clear();
    if (what == u"filters off") in.tg_filters.fill(false);
    const ImportOutcome out = run_import(*doc, in);
    // Comparing the full list also proves that one refusal stops the command: a second message
    // would fail the test.
    QCOMPARE(fakes->prompter->texts(), QStringList{message});
    QVERIFY(!out.wrote);
    QCOMPARE(state().data_modified, qint16(0));
    // Row 1, column 1 is where the first imported frequency would land.
    QCOMPARE(doc->convgrid(2)->text(1, 1), QString());
    QCOMPARE(doc->bank_names[2], name_before);
}

void TstImportCommand::main_road_writes_and_names_the_bank() {
    ImportInput in = conv_input();
    // The list row is checked by hand while the tree has no tick for it. The tree must win,
    // otherwise Police would be written to channel 2.
    in.lists[std::size_t(ImportListId::ConvFreqs)][1].checked = true; // not ticked in the tree
    const ImportOutcome out = run_import(*doc, in);
    QVERIFY(out.wrote);
    QCOMPARE(state().data_modified, qint16(1));
    QCOMPARE(doc->convgrid(2)->text(1, 2), QStringLiteral("Fire Dispatch"));
    QCOMPARE(doc->convgrid(2)->text(2, 1), QString()); // the sync cleared the hand tick
    // The bank name loses its blank, while the description above keeps the one in "Fire Dispatch".
    QCOMPARE(doc->bank_names[2], QStringLiteral("LosAngeles"));
    // The total counts ticked frequencies, not listed ones: two rows are listed, one is ticked,
    // hence 1 of 1.
    QCOMPARE(out.status, QStringLiteral("1 of 1 frequencies imported into bank 2"));
    QVERIFY(fakes->prompter->shown.isEmpty());
}

void TstImportCommand::prompts_beep_twice() {
    ImportInput in = conv_input();
    // Spaced differently from the county prompt on purpose: leading blanks and single spaces must
    // still be recognised as the prompt.
    in.system_text = QStringLiteral("   >>> Select <<<");
    in.county_text = QStringLiteral(">>>  Select  <<<");
    QVERIFY(!run_import(*doc, in).wrote);
    // Two beeps from one run, and no message box with them.
    QCOMPARE(fakes->beeper->count, 2);
    QVERIFY(fakes->prompter->shown.isEmpty());
    QCOMPARE(state().data_modified, qint16(0));
}

void TstImportCommand::tree_families_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QStringList>("calls");
    // An empty message means the import is expected to succeed; tree_families() derives the
    // expected wrote and modified values from it.
    QTest::addColumn<QString>("message");
    // Model 330 hands over its sites in one call, whereas 996 makes a call for the ticked site by
    // name.
    QTest::newRow("330 trunk") << 330 << 0 << 0 << QStringList{"data330", "sites330"} << "";
    QTest::newRow("996 trunk") << 996 << 0 << 0 << QStringList{"data330", "site330 South"} << "";
    // Exactly 30000 objects still passes, 30001 does not. The browser tree comes last, after the
    // data and site trees.
    QTest::newRow("245 at the limit")
        << 245 << 0 << 30000 << QStringList{"data245", "site245 2 South 1 1", "browser_tree"} << "";
    QTest::newRow("396 over the limit")
        << 396 << 0 << 30001 << QStringList{}
        << "Out of storage space, reached storage limit (30000 objects).";
    QTest::newRow("0 conventional") << 0 << 1 << 0 << QStringList{"conv0 Fire"} << "";
}

void TstImportCommand::tree_families() {
    QFETCH(int, model);
    QFETCH(int, view);
    QFETCH(int, objects);
    QFETCH(QStringList, calls);
    QFETCH(QString, message);
    FakeTreeBuilders fake;
    fake.objects = objects;
    set_trunk_tree_builders(&fake);
    state().modelnumber = qint16(model);
    ImportInput in = view == 0 ? trunk_input(QStringLiteral("Motorola")) : conv_input();
    const ImportOutcome out = run_import(*doc, in);
    QCOMPARE(fake.calls, calls);
    QCOMPARE(fakes->prompter->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(out.wrote, message.isEmpty());
    QCOMPARE(state().data_modified, qint16(message.isEmpty() ? 1 : 0));
    // The command fills this filter in the caller's input, starting at index 1. The over-limit
    // case checks it too, so the filling happens before the storage refusal.
    if (view == 0) QCOMPARE(in.tg_group_filter[1], QStringLiteral("Fire"));
}

void TstImportCommand::control_channel_copies_data() {
    QTest::addColumn<int>("cc");
    QTest::addColumn<int>("answer"); // Prompter::Answer
    // One copy per started block of 32 control channels: 32 gives 1, 33 gives 2 and 65 gives 3.
    QTest::addColumn<int>("copies");
    QTest::addColumn<QStringList>("messages");
    const QString question =
        QStringLiteral("Warning: You selected more then 32 trunk frequencies.");
    QTest::newRow("32") << 32 << int(Prompter::Answer::Yes) << 1 << QStringList{};
    QTest::newRow("33 yes") << 33 << int(Prompter::Answer::Yes) << 2 << QStringList{question};
    QTest::newRow("65 yes") << 65 << int(Prompter::Answer::Yes) << 3 << QStringList{question};
    // Declining builds nothing and adds a second message, so both texts are expected in this
    // order.
    QTest::newRow("33 no") << 33 << int(Prompter::Answer::No) << 0
                           << QStringList{question,
                                          "Please decrease the number of sites and try again."};
}

void TstImportCommand::control_channel_copies() {
    QFETCH(int, cc);
    QFETCH(int, answer);
    QFETCH(int, copies);
    QFETCH(QStringList, messages);
    FakeTreeBuilders fake;
    fake.cc = cc;
    set_trunk_tree_builders(&fake);
    state().modelnumber = 0;
    // Queued in the 32 case as well, where no question is asked and the answer stays unused.
    fakes->prompter->answers.enqueue(Prompter::Answer(answer));
    ImportInput in = trunk_input(QStringLiteral("Motorola"));
    run_import(*doc, in);
    // The 2 belongs to South, the ticked site. A copy consists of a site call and a data call, so
    // both counts must match.
    QCOMPARE(fake.calls.count(QStringLiteral("site500 2")), copies);
    QCOMPARE(fake.calls.count(QStringLiteral("data500 1")), copies);
    QStringList firsts;
    for (const QString& t : fakes->prompter->texts())
        firsts << t.section(u'\r', 0, 0);
    QCOMPARE(firsts, messages);
}

void TstImportCommand::free_qkey() {
    std::array<QString, kQuickKeys + 1> table{};
    // Empty entries count as free, so a fresh table gives its first index.
    QCOMPARE(find_free_qkey(table), 0);
    for (int i = 0; i < 5; ++i)
        table[std::size_t(i)] = QStringLiteral("1");
    // Entries 0 to 4 are "1" except 3, which is "0". The result 3 rather than the empty 5 shows
    // that "0" is free too and that the lowest index wins.
    table[3] = QStringLiteral("0");
    QCOMPARE(find_free_qkey(table), 3);
    table.fill(QStringLiteral("1"));
    // A table without a free entry gives -1, which a caller must test before using the result as
    // an index.
    QCOMPARE(find_free_qkey(table), -1);
}

QTEST_MAIN(TstImportCommand)
#include "tst_import_command.moc"
