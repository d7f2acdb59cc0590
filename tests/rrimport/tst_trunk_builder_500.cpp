// The 500 family's trunk-system import into a stand-in family window: the trunk-system and
// talkgroup rows appended after the rows already there, the system types, IDs and tags, the
// scan-list cells and renaming, the band plans, a full talkgroup grid, a refused import and
// no family window.
#include "model/band_plans.h"
#include "rrimport/scan_list_500.h"
#include "rrimport/trunk_builder_500.h"

#include "family500_fixture.h"

#include <QTest>
#include <memory>

using namespace qurel::model;
using namespace qurel::rrimport;

class TestTrunkBuilder500 : public QObject {
    Q_OBJECT

private:
    // The position of a string gives it its meaning: cell 1 is the talkgroup, 2 the description, 3
    // the display text, 4 the category and 5 the subfleet. ids_and_tags() keeps its own four cells
    // in another order and maps them to these parameters, so a change here must be followed there.
    static ImportListRow talkgroup(const QString& id, const QString& description,
                                   const QString& display, const QString& group,
                                   const QString& subfleet = QString()) {
        ImportListRow r;
        r.checked = true;
        r.cells = QStringList{"1", id, description, display, group, subfleet, "3", "D", "", ""};
        return r;
    }

    // A Motorola system with four ticked talkgroups in two categories and one without.
    static ImportInput motorola() {
        ImportInput in;
        in.view_type = 0;
        in.system_type = "Motorola";
        in.panel.type = "Motorola";
        in.panel.flavor = "Type II";
        in.systekst = "Metro";
        in.scan_list_choice = ScanListChoice::PerCategory;
        in.rename_scanlists = true;
        // Slots 1 and 2 stand for scan lists 1 and 2, so ticked Fire talkgroups are expected with
        // the cell -1 and Law talkgroups with -2. "Mutual Aid" has no category and gets an empty
        // cell.
        in.tg_group_filter[1] = "Fire";
        in.tg_group_filter[2] = "Law";
        // This must be a reference: the rows are appended to, and one is unticked, inside `in`
        // itself.
        auto& tgs = in.list(ImportListId::Talkgroups);
        tgs << talkgroup("1001", "Fire Dispatch Main", "Fire Disp", "Fire")
            << talkgroup("2001", "Police North", "", "Law")
            << talkgroup("3001", "Unticked", "", "Fire")
            << talkgroup("1002", "Fire Tac", "", "Fire") << talkgroup("4001", "Mutual Aid", "", "");
        // Talkgroup 3001 shares its category with two ticked rows, so it would turn up in the
        // expected grid if rows were picked by category and not by tick.
        tgs[2].checked = false;
        return in;
    }

    // The expected cells of a talkgroup row of system `sys`.
    static QString tg_row(const QString& id, const QString& tag, const QString& scan,
                          const QString& sys = "2") {
        // The list counts from 0 and the grid from 1, so c[0] is column 1, and c[20] and c[21] are
        // columns 21 and 22. Cells left unset stay empty but keep their separators, so the text
        // has 22 fields whatever is filled in.
        QStringList c(22);
        c[0] = id;
        c[1] = tag;
        c[2] = scan;
        c[3] = "Metro";
        c[4] = "Group";
        c[14] = "On";
        c[15] = "20";
        c[20] = sys;
        c[21] = sys;
        return c.join(u'|');
    }

    // Fields 1 to 5 of segments 1 to 6 of a system's band plan.
    static QString plan_text(const Document& doc, int sys) {
        QStringList segments;
        for (int s = 1; s <= 6; ++s) {
            QStringList fields;
            // Relies on band_lowest to band_spacing being consecutive numbers. A used segment
            // reads lowest, highest, offset, base, spacing, as in "0,399,0,450.0000,12.5".
            for (int f = band_lowest; f <= band_spacing; ++f)
                fields << doc.bandplan.at(sys, s, f);
            segments << fields.join(u',');
        }
        return segments.join(" / ");
    }

    void run(const ImportInput& in, bool rebanded = false) {
        // Host, document, window and prompter all come from the one fixture, so a second run()
        // within a test meets whatever the first one left.
        create_data500(f->host, f->doc, in, rebanded, f->window, *f->fakes.prompter);
    }

    std::unique_ptr<Family500> f;

private slots:
    // QTest calls this before each test function and again for each data row, so no grid rows,
    // scan-list names or recorded calls carry over.
    void init() { f = std::make_unique<Family500>(); }

    // The new rows go after the last filled row and not into the first gap: row 3 is the last one
    // in use, so the four ticked talkgroups land in rows 4 to 7 and blank row 2 stays blank. The
    // grid grows from 6 to 8 rows, a count that includes row 0.
    void appends_system_and_talkgroups_after_the_rows_there() {
        f->host.ts.set_text(1, 1, "LTR");
        // Column 11 holds the system's number; the imported row below is expected to carry 2 in
        // the same column.
        f->host.ts.set_text(1, 11, "1");
        f->host.talkgroups.set_rows(6);
        f->host.talkgroups.set_text(1, 1, "500");
        f->host.talkgroups.set_text(3, 1, "501"); // a blank row 2 between
        run(motorola());
        QCOMPARE(f->messages(), QStringList{});
        QCOMPARE(f->window.cur_system, qint16(2));
        QCOMPARE(row_text(f->host.ts, 2),
                 "MOT 800/900|Metro|double click|On|On|0|Roam|Default||double click|2|95|75");
        QCOMPARE(f->host.talkgroups.rows(), 8);
        QCOMPARE(grid_text(f->host.talkgroups),
                 QStringList({"1:500", "2:", "3:501", "4:" + tg_row("1001", "Fire Disp", "-1"),
                              "5:" + tg_row("2001", "Police North", "-2"),
                              "6:" + tg_row("1002", "Fire Tac", "-1"),
                              "7:" + tg_row("4001", "Mutual Aid", "")})
                     .join(u'\n'));
        QCOMPARE(f->doc.ts_info_table.at({2, 2}), "1");
        QCOMPARE(f->host.scan_names[0], "Fire");
        QCOMPARE(f->host.scan_names[1], "Law");
        QCOMPARE(f->host.scan_boxes[0], qint16(1));
        QCOMPARE(f->host.scan_boxes[1], qint16(1));
        QCOMPARE(f->host.scan_boxes[2], qint16(0));
        // One Command11_Click is recorded for each ticked talkgroup whose category matched a list:
        // 1001, 2001 and 1002. The second Fire talkgroup triggers it again although the list
        // already has its name, and 4001 triggers none. The combo call comes once, after all of
        // them.
        QCOMPARE(f->host.calls, (QStringList{"Command11_Click 4", "Command11_Click 4",
                                             "Command11_Click 4", "maak_tscombo"}));
        QCOMPARE(f->window.use_tag_filters, qint16(1));
    }

    // The type is matched without regard to case, as the "MOTOROLA" row shows. The band matters
    // only for a Motorola system: LTR, EDACS and Project 25 rows keep their type with VHF or UHF
    // set. The last column is true for the LTR and EDACS rows alone.
    void system_types_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("clears");
        QTest::newRow("motorola") << "Motorola"
                                  << "Type II"
                                  << ""
                                  << "MOT 800/900" << false;
        QTest::newRow("motorola vhf") << "Motorola"
                                      << ""
                                      << "VHF"
                                      << "MOT VHF/UHF" << false;
        QTest::newRow("motorola uhf") << "MOTOROLA"
                                      << ""
                                      << "UHF"
                                      << "MOT VHF/UHF" << false;
        QTest::newRow("ltr") << "LTR"
                             << ""
                             << ""
                             << "LTR" << true;
        QTest::newRow("edacs") << "Edacs"
                               << "Wideband"
                               << ""
                               << "EDACS STANDARD" << true;
        // The flavor decides between the two EDACS types: "narrowband", here in lower case,
        // selects the narrow one, while "Wideband" or an empty flavor gives the standard one.
        QTest::newRow("edacs narrow") << "Edacs"
                                      << "narrowband"
                                      << ""
                                      << "EDACS NARROW" << true;
        QTest::newRow("edacs vhf keeps") << "Edacs"
                                         << ""
                                         << "VHF"
                                         << "EDACS STANDARD" << true;
        QTest::newRow("ltr uhf keeps") << "LTR"
                                       << ""
                                       << "UHF"
                                       << "LTR" << true;
        QTest::newRow("p25 vhf") << "Project 25"
                                 << ""
                                 << "VHF"
                                 << "P25 AUTO" << false;
        // DMR ends up as MOT 800/900 in this family, whereas the shared system_kind() gives
        // MotoTRBO for the same type.
        QTest::newRow("dmr") << "DMR"
                             << ""
                             << ""
                             << "MOT 800/900" << false;
    }
    void system_types() {
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(QString, band);
        const SystemType500 t = system_type500(type, flavor, band);
        QTEST(t.type, "expected");
        QTEST(t.clears_tag_filters, "clears");
    }

    void ids_and_tags_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("cells"); // talkgroup, subfleet, description, display
        QTest::addColumn<bool>("short_tag");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tag");
        // A talkgroup of "0" or an empty one is replaced by the subfleet, so 77 and 78 become the
        // IDs in these two rows.
        QTest::newRow("subfleet for 0")
            << "Motorola" << QStringList{"0", "77", "Fire", ""} << true << false << "77"
            << "Fire";
        QTest::newRow("subfleet for empty")
            << "Motorola" << QStringList{"", "78", "Fire", ""} << true << false << "78"
            << "Fire";
        // LTR IDs of four or five digits are filled with leading zeros to six, 1234 giving 001234.
        // Shorter ones stay as they are, which the three-digit row checks.
        QTest::newRow("ltr four") << "LTR" << QStringList{"1234", "", "a", ""} << true << false
                                  << "001234"
                                  << "a";
        QTest::newRow("ltr five") << "LTR" << QStringList{"12345", "", "a", ""} << true << false
                                  << "012345"
                                  << "a";
        QTest::newRow("ltr three")
            << "LTR" << QStringList{"123", "", "a", ""} << true << false << "123"
            << "a";
        // The number is split into agency, fleet and subfleet: 138 is 1 * 128 + 10, and 10 is 1 *
        // 8 + 2, which is written 01-012. The last three digits are a two-digit fleet and one
        // subfleet digit, not an octal number.
        QTest::newRow("edacs afs")
            << "Edacs" << QStringList{"138", "", "a", ""} << true << false << "01-012"
            << "a";
        // Without the short tag the description is used, and its blanks go before it is cut to 16
        // characters. Cutting first would leave "Fire Dispatch Ma" and so a shorter tag.
        QTest::newRow("long description loses blanks")
            << "Motorola" << QStringList{"1", "", "Fire Dispatch Main North", "Fire Disp"} << false
            << false << "1"
            << "FireDispatchMain";
        QTest::newRow("short tag keeps blanks")
            << "Motorola" << QStringList{"1", "", "Fire Dispatch Main North", "Fire Disp"} << true
            << true << "1"
            << "FIRE DISP";
        // The display text is empty, so the description serves even with the short tag. Entities
        // are decoded first, then the quotes and the line break vanish and the comma becomes a
        // semicolon. The result has 15 characters and fits, while a cut of the raw text at 16
        // would have split the second entity.
        QTest::newRow("entities before the cut")
            << "Motorola" << QStringList{"1", "", "A&amp;B &quot;Ops&quot;, North\nX", ""} << true
            << false << "1"
            << "A&B Ops; NorthX";
    }
    void ids_and_tags() {
        QFETCH(QString, type);
        QFETCH(QStringList, cells);
        QFETCH(bool, short_tag);
        QFETCH(bool, upper);
        ImportInput in = motorola();
        in.system_type = type;
        in.short_tag = short_tag;
        in.upper_case = upper;
        // Replaces all five rows of motorola() by one, so that the talkgroup under test lands in
        // row 1 of the empty grid.
        in.list(ImportListId::Talkgroups) = {talkgroup(cells[0], cells[2], cells[3], "", cells[1])};
        run(in);
        QTEST(f->host.talkgroups.text(1, 1), "id");
        QTEST(f->host.talkgroups.text(1, 2), "tag");
    }

    // The choice is 0 for all ticked lists, 1 for a list per category and 2 for a single list.
    // `list` is the single list counted from 0, with -1 for none.
    void scan_list_cells_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("name2"); // the name of scan list 2 afterwards
        QTest::newRow("all ticked lists") << 0 << -1 << true << "Law"
                                          << "-1-3"
                                          << "";
        // The list index counts from 0 and the cell from 1, so 4 gives -5. Nothing is renamed,
        // although renaming is switched on, because the category plays no part in this choice.
        QTest::newRow("single list") << 2 << 4 << true << "Law"
                                     << "-5"
                                     << "";
        QTest::newRow("category renamed") << 1 << -1 << true << "Law"
                                          << "-2"
                                          << "Law";
        QTest::newRow("category kept") << 1 << -1 << false << "Law"
                                       << "-2"
                                       << "";
        // The category arrives with a semicolon but is stored with a comma, and the two must still
        // match. It is list 3 that gets renamed, so the name of list 2 stays empty.
        QTest::newRow("comma shown as semicolon") << 1 << -1 << true << "Law; City"
                                                  << "-3"
                                                  << "";
        QTest::newRow("unlisted category") << 1 << -1 << true << "Other"
                                           << ""
                                           << "";
        QTest::newRow("no category") << 1 << -1 << true << ""
                                     << ""
                                     << "";
    }
    void scan_list_cells() {
        QFETCH(int, choice);
        QFETCH(int, list);
        QFETCH(bool, rename);
        QFETCH(QString, category);
        QFETCH(QString, cell);
        ImportInput in;
        in.scan_list_choice = ScanListChoice(choice);
        in.bank = list;
        in.rename_scanlists = rename;
        // For the choice 0 this caption is expected back unchanged as the cell; the other choices
        // must not let it through.
        in.scan_list_caption = "-1-3";
        ScanListCategories categories;
        categories[1] = "Fire";
        categories[2] = "Law";
        categories[3] = "Law, City";
        QCOMPARE(scan_list_cell(f->host, in, categories, category), cell);
        QTEST(f->host.scan_names[1], "name2");
        // A rename is reported to the host exactly once, and only if the category was found,
        // renaming is on and lists are chosen per category.
        QCOMPARE(f->host.calls.size(), rename && cell.startsWith('-') && choice == 1 ? 1 : 0);
    }

    void band_plans_data() {
        QTest::addColumn<bool>("rebanded");
        QTest::addColumn<QStringList>("bases");
        QTest::addColumn<QStringList>("offsets");
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("ttables");
        // This is how an unused segment reads once a plan has been written. When no plan is
        // written at all, the fields stay blank instead, as in the "no plan" row.
        const QString empty = "65535,65535,0,000.0000,25.0";
        QTest::newRow("rebanded") << true << QStringList{"", "", ""} << QStringList{"", "", ""}
                                  << "440,559,440,851.025,25.0 / 0,719,0,851.0125,25.0 / "
                                     "720,759,0,848.000,25.0 / 815,831,0,846.625,25.0 / "
                                     "958,958,958,868.975,25.0 / 961,1022,0,843.400,25.0"
                                  << "Custom";
        QTest::newRow("vhf split at 380")
            << false << QStringList{"151.0000", "152.0000", ""} << QStringList{"0", "380", ""}
            << "0,759,0,151.0000,12.5 / 380,759,380,152.0000,12.5 / " + empty + " / " + empty +
                   " / " + empty + " / " + empty
            << "Custom";
        // Each segment ends one channel below the next offset, giving 399 and 599, and the last
        // one ends at 759. The three segments without a base are filled with the empty pattern.
        QTest::newRow("uhf split at 400")
            << false << QStringList{"450.0000", "460.0000", "470.0000"}
            << QStringList{"0", "400", "600"}
            << "0,399,0,450.0000,12.5 / 400,599,400,460.0000,12.5 / 600,759,600,470.0000,12.5 / " +
                   empty + " / " + empty + " / " + empty
            << "Custom";
        // The rebanded flag must not win over a 450 base: the panel's own plan is written, and
        // segments 2 to 6 hold the empty pattern, with nothing left from the rebanded table.
        QTest::newRow("rebanded on uhf cleared first")
            << true << QStringList{"450.0000", "", ""} << QStringList{"0", "", ""}
            << "0,759,0,450.0000,12.5 / " + empty + " / " + empty + " / " + empty + " / " + empty +
                   " / " + empty
            << "Custom";
        QTest::newRow("no plan") << false << QStringList{"", "", ""} << QStringList{"", "", ""}
                                 << ",,,, / ,,,, / ,,,, / ,,,, / ,,,, / ,,,,"
                                 << "Default";
    }
    void band_plans() {
        QFETCH(bool, rebanded);
        QFETCH(QStringList, bases);
        QFETCH(QStringList, offsets);
        ImportInput in = motorola();
        for (int i = 0; i < 3; ++i) {
            in.panel.base[std::size_t(i)] = bases[i];
            in.panel.offset[std::size_t(i)] = offsets[i];
            // A slot without a base gets no spacing either, so it counts as wholly empty.
            in.panel.spacing[std::size_t(i)] = bases[i].isEmpty() ? "" : "12.5";
        }
        run(in, rebanded);
        QTEST(plan_text(f->doc, 1), "plan");
        QTEST(f->host.ts.text(1, 8), "ttables");
    }

    // With four rows, row 0 included, and talkgroup 500 in row 1, there is room for two more: 1001
    // goes to row 2 and 2001 to row 3. The import stops short instead of growing the grid, and the
    // message lists the remaining ticked talkgroups in list order.
    void full_grid_names_the_talkgroups_left_out() {
        f = std::make_unique<Family500>(4);
        f->host.talkgroups.set_text(1, 1, "500");
        run(motorola());
        QCOMPARE(f->host.talkgroups.rows(), 4);
        QCOMPARE(f->host.talkgroups.text(3, 1), "2001");
        QCOMPARE(f->messages(),
                 QStringList{"The talkgroup grid is full. These talkgroups were not imported: "
                             "1002, 4001"});
    }

    void single_scan_list_without_choice_asks_once() {
        ImportInput in = motorola();
        in.scan_list_choice = ScanListChoice::Single;
        run(in);
        // Both calls share the fixture, so the refusal has to be remembered from the first to the
        // second for the message to appear only once.
        run(in); // the second copy of the system
        QCOMPARE(f->messages(), QStringList{"Please select a scan list for import"});
        QCOMPARE(f->window.cur_system, qint16(-1));
        QCOMPARE(row_text(f->host.ts, 1), "");
        QCOMPARE(row_text(f->host.talkgroups, 1), "");
    }

    void no_family_window_writes_nothing() {
        NullImportHost none;
        // Passes the rebanded flag as true on purpose: an import that went ahead would fill the
        // first band-plan segment, so the blank field checked below really shows that nothing was
        // written.
        create_data500(none, f->doc, motorola(), true, f->window, *f->fakes.prompter);
        QCOMPARE(f->messages(), QStringList{"not available for this scanner model"});
        QCOMPARE(f->window.cur_system, qint16(-1));
        QCOMPARE(f->doc.ts_info_table.written(), 0);
        QCOMPARE(f->doc.bandplan.at(1, 1, band_lowest), "");
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTrunkBuilder500)
#include "tst_trunk_builder_500.moc"
