// The 396 family's conventional import into a stand-in family window: the system with its
// subcategory groups and frequency records as golden text (grouped whatever "Convert Edacs To
// AFS" says), the tone codes, the system name, subcategories beyond 20 named and left out, an
// empty subcategory keeping its own group, and no family window.
#include "host_case_396.h"
#include "rrimport/conv_builder_396.h"
#include "rrimport/import_input.h"

#include <QTest>

using namespace qurel::rrimport;

// Each test takes the county() input, changes what it needs, runs it through maak_detemp396 and
// reads the records back from the host's data model, by key or as a whole outline. init() gives
// every test and data row a fresh case.
class Test396Conv : public QObject {
    Q_OBJECT

private:
    // The frequency doubles as the row's key. Subcategory sits in cell 6 and the position in cell
    // 8; the cells left blank are not used by these tests.
    static ImportListRow row(const QString& mhz, const QString& description, const QString& display,
                             const QString& tone, const QString& subcategory,
                             const QString& gps = QString()) {
        return {mhz, true, {mhz, description, display, tone, "", "", subcategory, "", gps}};
    }

    // Fire's first row carries its own position, while the EMS position is 0,0,0 and the P25 one
    // is only commas, so those two groups fall back to the county position. row() ticks each row
    // it makes, so row 4 is unticked afterwards, and its subcategory Other must get no group.
    static ImportInput county() {
        ImportInput in;
        in.name_choice = BankNameChoice::Custom;
        in.custom_text = "Fire, \"Main\"";
        in.quick_key = "3";
        in.county_position = {"40.1", "-75.2", "25"};
        in.list(ImportListId::ConvFreqs) = {
            row("154.4300", "County Fire Dispatch Channel", "", "100.0 PL", "Fire",
                "40.5,-75.5,10"),
            row("155.1000", "EMS", "EMS 1", "754 DPL", "EMS", "0,0,0"),
            row("154.2800", "Fire Tac", "", "CSQ", "Fire"),
            row("460.5000", "P25 Ops", "", "F7E NAC", "A Very Long Subcategory Name", ",,"),
            row("151.0000", "Not ticked", "", "", "Other"),
            row("453.1000", "Plain", "", "", "EMS")};
        in.list(ImportListId::ConvFreqs)[4].checked = false;
        return in;
    }

    void run(const ImportInput& in) { maak_detemp396(f->host, f->doc, in, prompter()); }
    FakePrompter& prompter() { return f->prompter(); }
    QString node(const QString& key) { return f->node(key); }

    std::unique_ptr<HostCase396> f;

private slots:
    void init() { f = std::make_unique<HostCase396>(); }

    // Both settings share one expected text, which shows that the box has no effect on
    // conventional groups.
    void builds_groups_by_subcategory_data() {
        QTest::addColumn<bool>("edacs_afs");
        QTest::newRow("afs box clear") << false;
        QTest::newRow("afs box ticked") << true;
    }
    void builds_groups_by_subcategory() {
        QFETCH(bool, edacs_afs);
        ImportInput in = county();
        in.edacs_afs = edacs_afs;
        run(in);
        QCOMPARE(prompter().texts(), QStringList{});
        // Groups are numbered from 00 by first appearance and frequencies restart at 0001 in each,
        // so 154.2800 moves up beside 154.4300. Names are cut to 16 characters: a description that
        // is too long loses its blanks first, giving CountyFireDispat, while a subcategory keeps
        // them, giving A Very Long Subc.
        QCOMPARE(
            tree_outline(f->host.data_model).toUtf8().constData(),
            "SYS-001 [1,1] SIN,Conventional,Fire; _Main_,3,0,0,2,r,r,r,r,r,.,r,r,r,r,r,r,NONE,0,0,"
            "400\n"
            "  TRN-001 [1,2] TRN data:\n"
            "  QGL-001 [1,2] QGL data:\n"
            "  GRP-001-00 [1,2] GIN,type,Fire,1,0,40.5,-75.5,10\n"
            "    FRQ-001-00-0001 [1,2] FRQ,154.4300,CountyFireDispat,,100.0,,,Auto,,,,,,Analog,,,0,"
            "On\n"
            "    FRQ-001-00-0002 [1,2] FRQ,154.2800,Fire Tac,,Search,,,Auto,,,,,,Analog,,,0,On\n"
            "  GRP-001-01 [1,2] GIN,type,EMS,1,0,40.1,-75.2,25\n"
            "    FRQ-001-01-0001 [1,2] FRQ,155.1000,EMS 1,,,,,Auto,,,,,,Analog,,,0,On\n"
            "    FRQ-001-01-0002 [1,2] FRQ,453.1000,Plain,,,,,Auto,,,,,,All,,,0,On\n"
            "  GRP-001-02 [1,2] GIN,type,A Very Long Subc,1,0,40.1,-75.2,25\n"
            "    FRQ-001-02-0001 [1,2] FRQ,460.5000,P25 Ops,,,,,Auto,,,,,,Digital,F7E,,0,On\n");
        QCOMPARE(sys_table().at(1, 0), "1");
        QVERIFY(sys_table().at(1, 10).isEmpty());
        QVERIFY(f->doc.sys_dirty.at({1}));
        QCOMPARE(f->host.calls, QStringList{"create_browser_tree"});
    }

    // PL and DPL make the record Analog even when the value itself is not accepted: 101.0, 754 and
    // 0.0 leave the tone blank. A NAC goes into its own field with Digital, and an empty tone
    // gives All.
    void tone_codes_data() {
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("fields"); // fields 5, 14 and 15
        QTest::newRow("standard ctcss") << "100.0 PL"
                                        << "100.0|Analog|";
        QTest::newRow("other ctcss") << "101.0 PL"
                                     << "|Analog|";
        QTest::newRow("dcs") << "023 DPL"
                             << "023|Analog|";
        QTest::newRow("dcs beyond the list") << "754 DPL"
                                             << "|Analog|";
        QTest::newRow("nac") << "293 NAC"
                             << "|Digital|293";
        QTest::newRow("zero tone") << "0.0 PL"
                                   << "|Analog|";
        QTest::newRow("none") << ""
                              << "|All|";
    }
    void tone_codes() {
        QFETCH(QString, tone);
        ImportInput in = county();
        in.list(ImportListId::ConvFreqs) = {row("154.4300", "x", "", tone, "Fire")};
        run(in);
        const QStringList fields = node("FRQ-001-00-0001").split(',');
        // QCOMPARE leaves the test on a mismatch, so the indexes up to 14 below stay in range.
        QCOMPARE(fields.size(), 18);
        QTEST(QStringList({fields[4], fields[13], fields[14]}).join('|'), "fields");
    }

    // Commas separate the fields of the record, so in a name they become semicolons. The agency
    // name also loses its blanks, while the custom text keeps its blank and has its quotes turned
    // into underscores.
    void system_names_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("name");
        QTest::newRow("don't change") << int(BankNameChoice::DontChange) << "New System: 1";
        QTest::newRow("agency") << int(BankNameChoice::AgencyName) << "CookCounty;IL";
        QTest::newRow("custom") << int(BankNameChoice::Custom) << "Fire; _Main_";
    }
    void system_names() {
        QFETCH(int, choice);
        ImportInput in = county();
        in.name_choice = BankNameChoice(choice);
        in.name_text = "Cook County, IL";
        run(in);
        QFETCH(QString, name);
        QVERIFY(node("SYS-001").startsWith("SIN,Conventional," + name + ",3,0,0,2,"));
    }

    // The blank subcategory takes group 00, which row c joins later, and Fire takes 01. S3 to S20
    // then fill 02 to 19, so S21 and S22 find no room and are listed in the message with their
    // frequencies.
    void subcategories_beyond_twenty_are_named_not_merged() {
        ImportInput in = county();
        QList<ImportListRow>& rows = in.list(ImportListId::ConvFreqs);
        rows = {row("151.0000", "a", "", "", ""), row("152.0000", "b", "", "", "Fire"),
                row("153.0000", "c", "", "", "")};
        for (int c = 3; c <= 22; ++c)
            rows << row(QString("160.%1").arg(c, 4, 10, QChar('0')), "t", "", "",
                        QString("S%1").arg(c));
        run(in);
        QCOMPARE(node("GRP-001-00"), "GIN,type,,1,0,40.1,-75.2,25");
        QVERIFY(node("FRQ-001-00-0002").startsWith("FRQ,153.0000,c,"));
        QCOMPARE(node("GRP-001-01"), "GIN,type,Fire,1,0,40.1,-75.2,25");
        QCOMPARE(node("GRP-001-19"), "GIN,type,S20,1,0,40.1,-75.2,25");
        QCOMPARE(prompter().texts(),
                 QStringList{"Only 20 categories fit in a system; these were not imported: "
                             "S21: 160.0021; S22: 160.0022"});
        // Three system-level records, 20 groups and 21 frequencies: a, b, c and the 18 from S3 to
        // S20.
        QCOMPARE(f->host.data.count(), 3 + 20 + 21);
    }

    // The full county input is passed, so the empty system row and the clear dirty flag are due to
    // the missing window alone.
    void no_family_window_writes_nothing() {
        NullImportHost none;
        maak_detemp396(none, f->doc, county(), prompter());
        QCOMPARE(prompter().texts(), QStringList{"not available for this scanner model"});
        QVERIFY(sys_table().at(1, 0).isEmpty());
        QVERIFY(!f->doc.sys_dirty.at({1}));
    }
};

QTEST_GUILESS_MAIN(Test396Conv)
#include "tst_396_conv.moc"
