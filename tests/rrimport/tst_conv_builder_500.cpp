// The 500 family's conventional import into a stand-in family window: rows appended after
// the channels there (a blank row among them stays), tags, scan lists and the renaming, the
// mode and tone of each subtone text, a full grid, a refused import and no family window.
#include "rrimport/conv_builder_500.h"

#include "family500_fixture.h"

#include <QTest>
#include <memory>

using namespace qurel::rrimport;

// Runs maak_detemp500 on small hand-made inputs and compares what it leaves in a fake family
// window: grid text, scan list names, recorded window calls and prompter messages. init() builds a
// new Family500 before every test function and every data row, so no channel or message carries
// over from one case to the next. The grid cases start from an ImportInput and go through the
// builder, while the mode and tone cases call mode_and_tone() directly and never touch the grid.
class TestConvBuilder500 : public QObject {
    Q_OBJECT

private:
    // The cells must stand in this order, since the builder finds them by position. A row starts
    // ticked, so a case that wants one skipped has to clear checked afterwards, as county() does.
    static ImportListRow frequency(const QString& freq, const QString& description,
                                   const QString& display, const QString& tone,
                                   const QString& category) {
        ImportListRow r;
        r.checked = true;
        r.cells = QStringList{freq, description, display, tone, category};
        return r;
    }
    // Three ticked frequencies in two categories, one unticked, one without a category.
    static ImportInput county() {
        ImportInput in;
        in.view_type = 1;
        // Lists are handed out in the order the categories first appear: Fire gets the first and
        // Law the second, and rename_scanlists gives them those names.
        in.scan_list_choice = ScanListChoice::PerCategory;
        in.rename_scanlists = true;
        auto& rows = in.list(ImportListId::ConvFreqs);
        rows << frequency("154.4300", "Fire Dispatch North County", "Fire Disp", "127.3 PL", "Fire")
             << frequency("155.0100", "Sheriff", "", "023 DPL", "Law")
             << frequency("155.5000", "Unticked", "", "", "Law")
             << frequency("154.1000", "Fire Tac", "", "CSQ", "Fire")
             << frequency("460.1000", "Public Works", "", "100.0", "");
        // Index 2 is 155.5000. It must stay out of the grid, and also out of the message that
        // names the frequencies a full grid had no room for.
        rows[2].checked = false;
        return in;
    }
    void run(const ImportInput& in) {
        // The group table is worked out from the same input the builder reads, so a case has to
        // finish changing `in` before it calls run().
        maak_detemp500(f->host, in, build_groupienumbers250(in), *f->fakes.prompter);
    }

    std::unique_ptr<Family500> f;

private slots:
    void init() { f = std::make_unique<Family500>(); }

    void appends_after_the_channels_there() {
        // The last row with text is 3, so the import begins at row 4 and leaves the gap at row 2
        // alone. Four ticked frequencies then end at row 7, which is past the six set here, so the
        // grid also has to grow.
        f->host.channels.set_rows(6);
        f->host.channels.set_text(1, 1, "151.0000");
        f->host.channels.set_text(3, 1, "152.0000"); // a blank row 2 between
        run(county());
        QCOMPARE(f->messages(), QStringList{});
        // Scan lists are negative numbers: both Fire rows carry -1 and the Sheriff row -2. Sheriff
        // has no display text, so its description serves as the tag. The last frequency has no
        // category and so no list, and its unmarked 100.0 leaves mode and tone blank in the grid.
        QCOMPARE(grid_text(f->host.channels), "1:151.0000\n"
                                              "2:\n"
                                              "3:152.0000\n"
                                              "4:154.4300|Fire Disp|-1|CTCSS|127.3\n"
                                              "5:155.0100|Sheriff|-2|DCS|023\n"
                                              "6:154.1000|Fire Tac|-1|SEARCH\n"
                                              "7:460.1000|Public Works");
        QCOMPARE(f->host.scan_names[0], "Fire");
        QCOMPARE(f->host.scan_names[1], "Law");
        QCOMPARE(f->host.scan_boxes[1], qint16(1));
        // Three calls for four channels: one for each row that went into a scan list, none for the
        // row without a category.
        QCOMPARE(f->host.calls, (QStringList{"Command11_Click 4", "Command11_Click 4",
                                             "Command11_Click 4", "count_objects"}));
    }

    void modes_and_tones_data() {
        QTest::addColumn<QString>("subtone");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("tone");
        // The marker after the number chooses the mode: PL gives CTCSS, DPL gives DCS, NAC gives
        // P25. The number in front of it becomes the tone.
        QTest::newRow("ctcss") << "127.3 PL"
                               << "CTCSS"
                               << "127.3";
        // Tones are compared as text, so a conversion through a number, which would turn 023 into
        // 23, fails here.
        QTest::newRow("dcs keeps its zero") << "023 DPL"
                                            << "DCS"
                                            << "023";
        QTest::newRow("nac") << "293 NAC"
                             << "P25"
                             << "293";
        // The marker alone decides the mode, so P25 is set even though a code starting with a
        // letter gives no tone.
        QTest::newRow("nac with a letter first") << "F7E NAC"
                                                 << "P25"
                                                 << "";
        QTest::newRow("carrier squelch") << "CSQ"
                                         << "SEARCH"
                                         << "";
        QTest::newRow("no marker") << "100.0"
                                   << ""
                                   << "100.0";
        QTest::newRow("colour code") << "1 DMR"
                                     << ""
                                     << "1D";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void modes_and_tones() {
        QFETCH(QString, subtone);
        const ModeTone mt = mode_and_tone(subtone);
        QTEST(mt.mode, "mode");
        QTEST(mt.tone, "tone");
    }

    void tags_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("display");
        QTest::addColumn<bool>("short_tag");
        QTest::addColumn<bool>("remove_spaces");
        QTest::addColumn<QString>("tag");
        // Without its blanks the text still has 17 characters, so it is cut at 16 and loses the
        // final h.
        QTest::newRow("long description loses blanks") << "Fire Dispatch North"
                                                       << "" << true << true << "FireDispatchNort";
        // At 13 characters this fits within 16, so the blanks stay although remove_spaces is set.
        QTest::newRow("short description keeps them") << "Fire Dispatch"
                                                      << "" << true << true << "Fire Dispatch";
        QTest::newRow("blanks kept when not asked") << "Fire Dispatch North"
                                                    << "" << true << false << "Fire Dispatch No";
        QTest::newRow("description without short tag") << "Sheriff Ops"
                                                       << "SO" << false << true << "Sheriff Ops";
        QTest::newRow("short tag") << "Sheriff Ops"
                                   << "SO" << true << true << "SO";
        // A comma becomes a semicolon, the line break disappears and the HTML entity turns back
        // into a plain ampersand.
        QTest::newRow("outside text") << "A,B\n&amp;C"
                                      << "" << true << true << "A;B&C";
    }
    void tags() {
        QFETCH(QString, description);
        QFETCH(QString, display);
        ImportInput in;
        QFETCH(bool, short_tag);
        QFETCH(bool, remove_spaces);
        in.short_tag = short_tag;
        in.remove_spaces = remove_spaces;
        in.list(ImportListId::ConvFreqs) = {frequency("151.0", description, display, "", "")};
        run(in);
        QTEST(f->host.channels.text(1, 2), "tag");
    }

    void full_grid_names_the_frequencies_left_out() {
        // Row 1 is taken, so only row 2 receives a frequency. The other three ticked ones are
        // named in list order in one message, and the closing count_objects call still has to
        // come.
        f = std::make_unique<Family500>(3);
        f->host.channels.set_text(1, 1, "151.0000");
        run(county());
        QCOMPARE(f->host.channels.rows(), 3);
        QCOMPARE(f->host.channels.text(2, 1), "154.4300");
        QCOMPARE(f->messages(),
                 QStringList{"The channel grid is full. These frequencies were not imported: "
                             "155.0100, 154.1000, 460.1000"});
        QVERIFY(f->host.calls.contains("count_objects"));
    }

    void single_scan_list_without_choice_asks() {
        ImportInput in = county();
        // county() names no particular list, so the builder must ask and stop before it writes a
        // row or calls the window.
        in.scan_list_choice = ScanListChoice::Single;
        run(in);
        QCOMPARE(f->messages(), QStringList{"Please select a scan list for import"});
        QCOMPARE(row_text(f->host.channels, 1), "");
        QCOMPARE(f->host.calls, QStringList{});
    }

    void no_family_window_writes_nothing() {
        NullImportHost none;
        const ImportInput in = county();
        maak_detemp500(none, in, build_groupienumbers250(in), *f->fakes.prompter);
        QCOMPARE(f->messages(), QStringList{"not available for this scanner model"});
    }
};

QTEST_GUILESS_MAIN(TestConvBuilder500)
#include "tst_conv_builder_500.moc"
