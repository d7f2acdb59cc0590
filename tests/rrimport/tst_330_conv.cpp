// The 230/330/996 family's conventional import into a stand-in family window: the system and
// its groups in the navigation tree, the group slots, the system row and the temp grid file
// byte for byte; the abbreviations and tones; a frequency without a category written once;
// an unknown edition refused once.
#include "case_330.h"
#include "rrimport/conv_builder_330.h"
#include "rrimport/selection_sync.h"
#include "support/tree_dump.h"

#include <QDir>
#include <QTest>

using namespace qurel::rrimport;

namespace {

// Most tests fill the input's frequency list, run the conventional builder through run() and
// compare what it leaves behind: the return value, the prompts, the tree, the system and group
// tables and the grid file. init() makes a new fixture for each test and data row, but the edition
// comes from the global model profile, which two tests change before running. The abbreviation and
// tone tests call their functions directly, with no import. The row helper takes the display tag
// after the group, though its cell comes third.
ImportListRow frequency(const QString& freq, const QString& description, const QString& tone,
                        const QString& group, const QString& display = QString(),
                        bool ticked = true) {
    return {QString(), ticked, {freq, description, display, tone, group}};
}

QString c_line(const QStringList& counts, int rest) {
    return counts_line("C", counts, QString::number(rest));
}

} // namespace

class Test330Conv : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Case330> f;

    QString work() const { return f->work(); }
    QStringList file_lines(int system) const { return f->file_lines(system); }

    // The group table is built from the input at the time of the call, so the rows must be in
    // place first. The result is the system number, or -1 when the import is refused.
    int run() {
        return maak_detemp330(f->host, f->doc, f->in, build_groupienumbers250(f->in), work(),
                              *f->fakes.prompter);
    }

private slots:
    void init() {
        f = std::make_unique<Case330>(1246);
        f->host.free_system = 2;
        // Longer than the system name may be: the tree and the system row keep the first 16
        // characters, "Westfield County".
        f->in.name_text = "Westfield County Sheriff Office";
        f->in.short_tag = true;
        // This concerns descriptions only; group names lose their blanks all the same, so "Fire
        // Depts" becomes "FireDepts".
        f->in.remove_spaces = false;
    }

    void builds_system_groups_and_file() {
        // Groups take their slots in order of first appearance: Fire Depts 1, Law 2 and the row
        // without a category 3. The unticked 151.0000 reaches neither the counts nor the file. The
        // double quotes round Tac are dropped, as they would end the quoted field early.
        f->in.list(ImportListId::ConvFreqs) = {
            frequency("155.4750", "Westfield Fire Dispatch", "156.7 PL", "Fire Depts"),
            frequency("460.1250", "West Sheriff", "023 DPL", "Law", "SO"),
            frequency("151.0000", "x", "CSQ", "Fire Depts", "", false),
            frequency("154.3000", "Fire \"Tac\"", "293 NAC", "Fire Depts"),
            frequency("453.0000", "Misc", "CSQ", "")};
        QCOMPARE(run(), 2);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{});
        QCOMPARE(tree_outline_rows(f->host.navigation_model),
                 (QStringList{"SYSTEM2|Westfield County|1|2", "  group-2- 1|FireDepts|7|8",
                              "  group-2- 2|Law|7|8", "  group-2- 3||7|8"}));
        // The second line counts the frequencies of each group, and the first has each number five
        // higher: 2, 1, 1 become 7, 6, 6, and the 0 of the rest becomes 5. The rows follow group
        // by group, so 154.3000 comes before 460.1250 although it was listed after it.
        QCOMPARE(
            file_lines(2),
            (QStringList{
                c_line({"7", "6", "6"}, 5), c_line({"2", "1", "1"}, 0),
                R"(CHN,"155.4750","Wfield FD Disp.","","156.7","","","","Auto","Auto","","Wfield FD Disp./Wfield FD Disp.")",
                R"(CHN,"154.3000","Fire Tac","","","","","","Auto","Auto","","Fire Tac/Fire Tac")",
                R"(CHN,"460.1250","SO","","023","","","","Auto","Auto","","SO/West Sheriff")",
                R"(CHN,"453.0000","Misc","","","","","","Auto","Auto","","Misc/Misc")"}));
        const QStringList row{
            "",   "Westfield County", "", "0", "2", "2", "0", "0", "0", "0", "0", "1", "",
            "10", "1111111111",       "", "0", "8"};
        for (int c = 0; c < row.size(); ++c)
            QCOMPARE(sys_table().at(2, c), row[c]);
        // Slot 3 has an empty name but is in use: its "10", its running number and its last "1"
        // tell it from the unused slot 4.
        const QList<QStringList> groups{{"FireDepts", "10", "1", "0", "1"},
                                        {"Law", "10", "2", "0", "1"},
                                        {"", "10", "3", "0", "1"},
                                        {"", "0", "", "0", "0"}};
        // Slots and attributes count from 1 in the table and from 0 in the expected lists.
        for (int g = 0; g < groups.size(); ++g)
            for (int a = 0; a < 5; ++a)
                QCOMPARE(f->doc.sys_group_table.at({2, g + 1, a + 1}), groups[g][a]);
    }

    void editions_data() {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("line");
        QTest::newRow("1996")
            << 1996
            << R"(CHN,"460.1250","SO","","023","","","","","","","","","Analog","SO/Sheriff")";
        QTest::newRow("1396")
            << 1396 << R"(CHN,"460.1250","SO","","023","","","","","","","","SO/Sheriff")";
        QTest::newRow("1230")
            << 1230 << R"(CHN,"460.1250","SO","","023","","","","","Auto","Auto","","SO/Sheriff")";
    }
    void editions() {
        QFETCH(int, edition);
        // Replaces the edition set up in init(); it must come before run(), because the layout of
        // the row follows it.
        model_profile().modelnumber2 = qint16(edition);
        f->in.list(ImportListId::ConvFreqs) = {
            frequency("460.1250", "Sheriff", "023 DPL", "Law", "SO")};
        run();
        // Index 2 is the first frequency row, after the two counts lines. value() gives an empty
        // text if the file is shorter, so the test fails instead of reading out of range.
        QTEST(file_lines(2).value(2), "line");
    }

    void abbreviations_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("remove_spaces");
        QTest::addColumn<QString>("shorter");
        // Parts of words are replaced too: Westfield becomes Wfield.
        QTest::newRow("inside words") << "Westfield Fire Dispatch" << false << "Wfield FD Disp.";
        QTest::newRow("capitals stay")
            << "EAST SIDE FIRE DEPARTMENT" << false << "EAST SIDE FIRE DEPARTMENT";
        QTest::newRow("channel before chan.")
            << "County Channel 1 Chan. 2" << false << "County Ch. 1 Ch. 2";
        QTest::newRow("chan without point")
            << "Police Chan 2 Operations" << false << "PD Chan 2 Ops.";
        // The words are still found once they have run together as "NorthTacticalChannel".
        QTest::newRow("blanks removed first") << "North Tactical Channel" << true << "NTacCh.";
        // Only the capitalised South is shortened; the "east" inside the same word does not match.
        QTest::newRow("lower case east stays") << "Southeast Police" << false << "Seast PD";
    }
    void abbreviations() {
        QFETCH(QString, description);
        QFETCH(bool, remove_spaces);
        QTEST(abbreviated_description(description, remove_spaces), "shorter");
    }

    void tones_data() {
        QTest::addColumn<QString>("subtone");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("mode");
        QTest::newRow("ctcss") << "156.7 PL"
                               << "156.7"
                               << "Analog";
        QTest::newRow("dcs keeps leading zeros") << "023 DPL"
                                                 << "023"
                                                 << "Analog";
        // A NAC gives a mode but no tone, so its number does not reach the tone field.
        QTest::newRow("nac") << "293 NAC"
                             << ""
                             << "Digital";
        QTest::newRow("carrier squelch") << "CSQ"
                                         << ""
                                         << "";
        QTest::newRow("ctcss of zero") << "0 PL"
                                       << ""
                                       << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // The number is still taken as the tone, but without an upper-case PL no mode is set.
        QTest::newRow("case matters") << "156.7 pl"
                                      << "156.7"
                                      << "";
    }
    void tones() {
        QFETCH(QString, subtone);
        const Tone330 t = tone_330(subtone);
        QTEST(t.tone, "tone");
        QTEST(t.mode, "mode");
    }

    void uncategorised_frequencies_written_once() {
        f->in.list(ImportListId::ConvFreqs) = {frequency("151.0000", "a", "CSQ", ""),
                                               frequency("152.0000", "b", "CSQ", "Fire"),
                                               frequency("153.0000", "c", "CSQ", "")};
        run();
        const QStringList lines = file_lines(2);
        // The two rows without a category share slot 1, because the first of them opens the list.
        // They are written together ahead of 152.0000, and the total of 2 + 3 lines shows that
        // neither comes a second time.
        QCOMPARE(lines[1], c_line({"2", "1"}, 0));
        QCOMPARE(lines.size(), 2 + 3);
        QVERIFY(lines[2].startsWith(R"(CHN,"151.0000")"));
        QVERIFY(lines[3].startsWith(R"(CHN,"153.0000")"));
        QVERIFY(lines[4].startsWith(R"(CHN,"152.0000")"));
    }

    void running_numbers_start_again_after_ten() {
        auto& rows = f->in.list(ImportListId::ConvFreqs);
        for (int g = 1; g <= 12; ++g)
            rows << frequency("151.0000", "a", "CSQ", QStringLiteral("G %1").arg(g));
        run();
        // Only the running number wraps: slot 11 gets 1 and slot 12 gets 2, while slots and names
        // go on counting.
        QCOMPARE(f->doc.sys_group_table.at({2, 10, 3}), "10");
        QCOMPARE(f->doc.sys_group_table.at({2, 11, 3}), "1");
        QCOMPARE(f->doc.sys_group_table.at({2, 12, 3}), "2");
        QCOMPARE(f->doc.sys_group_table.at({2, 12, 1}), "G12");
    }

    void unknown_edition_refused_once() {
        model_profile().modelnumber2 = 1000;
        // Three ticked rows in two categories: a message for each row or each group would show up
        // more than once.
        f->in.list(ImportListId::ConvFreqs) = {frequency("151.0000", "a", "CSQ", "A"),
                                               frequency("152.0000", "b", "CSQ", "A"),
                                               frequency("153.0000", "c", "CSQ", "B")};
        QCOMPARE(run(), -1);
        QCOMPARE(f->fakes.prompter->texts(), QStringList{"not defined"});
        // The refusal comes before anything is stored: no node, no system row, and not even the
        // working folder.
        QCOMPARE(f->host.navigation.count(), 0);
        QVERIFY(sys_table().at(2, 1).isEmpty());
        QVERIFY(!QDir(work()).exists());
    }
};

QTEST_GUILESS_MAIN(Test330Conv)
#include "tst_330_conv.moc"
