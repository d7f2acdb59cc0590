/*
 * Runs g_validate_grid over small hand-built grids and checks the cells it leaves, its refused and
 * changed reports, the cell colours, the modified mark and the busy pointer. Before each test row
 * init() prepares model 100, new fakes and a pointer hook that logs into busy_; cleanup() takes
 * the hook and the fakes away again. The rules table sends one three-row column at a time through
 * rule_grid, calls start() again for the model of its row and reads the result back with
 * column_of. The remaining tests use several columns, because an earlier column can decide what
 * happens to the ones on its right.
 */
#include "edit_fixture.h"
#include "grid/busy_pointer.h"
#include "grid/grid_validation.h"
#include "support/model_start.h"
#include "support/fakes.h"

#include <QTest>
#include <optional>

using namespace qurel::grid;

namespace {

// Rows 1 and 2 are used, row 3 is empty (its column-1 cell is empty).
Grid rule_grid(const QString& caption, const QStringList& cells) {
    // The column under test is 2, and cells[0] lands in row 1 because row 0 holds the captions.
    // The list must hold three entries, since they are indexed without a check.
    return grid_of({"#", "Key", caption}, {{"x", cells[0]}, {"x", cells[1]}, {"", cells[2]}});
}

QStringList column_of(const Grid& g, int c) {
    QStringList out;
    // Starts at 1 to leave out the caption row, so the result lines up with the cells list given
    // to rule_grid.
    for (int r = 1; r < g.rows(); ++r)
        out << g.text(r, c);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class TestGridValidation : public QObject {
    Q_OBJECT
    std::optional<FakeServices> fakes_;
    // Pointer calls in the order they arrive, so a test can check both that the pointer changed
    // and that it was put back.
    QStringList busy_;

    // The expected values in the tables depend on these lists: 7 is not a listed step and "a" is
    // not a listed bank group, so both count as wrong in a used row.
    void start(int model) {
        start_model(qint16(model));
        value_tables().step_list = {"5", "12.5"};
        value_tables().bank_group_list = {"A", "B"};
        // The text expected in an empty "Service Type" cell of a used row.
        state().options[7] = "Fire";
    }

private slots:
    void init() {
        start(100);
        fakes_.emplace();
        busy_.clear();
        // The hook captures this, so it must not outlive the test object; cleanup() replaces it
        // with an empty one.
        set_busy_pointer_hook([this](bool on) { busy_ << (on ? "busy" : "idle"); });
    }
    void cleanup() {
        set_busy_pointer_hook({});
        fakes_.reset();
    }

    // Every rule on one column: rows 1 and 2 used, row 3 empty.
    void rules_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("expected");
        // Streams the values in the order of the addColumn calls above; Qt Test checks each type
        // against its column, hence the explicit QString for the caption.
        auto row = [](const char* name, int model, const char* caption, QStringList in,
                      QStringList out) {
            QTest::newRow(name) << model << QString(caption) << in << out;
        };
        // Only the empty cell of used row 1 gets the default; the one in row 3 stays empty because
        // its row is not used.
        row("service type default", 100, "Service Type", {"", "Law", ""}, {"Fire", "Law", ""});
        // The same bad value sits in rows 2 and 3 to show the difference: it is emptied in the
        // used row and left alone in the empty one. Many rows below repeat this pattern.
        row("filter on 1500", 1500, "Filter", {"6K", "9K", "9K"}, {"6K", "", "9K"});
        row("filter elsewhere unchanged", 100, "Filter", {"6K", "9K", ""}, {"6K", "9K", ""});
        row("step fm from the list", 100, "Step FM", {"5", "7", "7"}, {"5", "5.0", "7"});
        row("lo chan rounded down", 100, "Lo Chan:", {"12.7", "-0.5", ""}, {"12", "0", ""});
        // The limits also hold in the empty row, where -3 becomes 0. Text that is no number counts
        // as 0.
        row("hi chan above", 100, "Hi Chan:", {"70000", "abc", "-3"}, {"65535", "0", "0"});
        row("offset frequency", 100, "Offset Frequency", {"5", "200", ""},
            {"5.000", "159.000", ""});
        row("step checked", 100, "Step:", {"12.5", "7", ""}, {"12.500", "5.000", ""});
        // Here a wrong step becomes "5.0" and a good one keeps its text, while model 100 above
        // rewrites both with three decimals.
        row("step of a list model", 101, "Step", {"5.0", "7", "7"}, {"5.0", "5.0", "7"});
        row("step on 1030 unchanged", 1030, "Step", {"7", "x", ""}, {"7", "x", ""});
        row("fips code unchanged", 100, "FIPS Code", {"a-1", "", "b"}, {"a-1", "", "b"});
        row("tone mode", 100, "Tone", {"tsql", "bad", "bad"}, {"tsql", "", "bad"});
        row("bank group", 100, "Bank Group", {"A", "a", "Z"}, {"A", "", "Z"});
        row("duplex", 100, "Duplex", {"+duplex", "x", "x"}, {"+duplex", "Simplex", "x"});
        // TSQL and DTCS are mirror images: TSQL keeps 100.0 and drops 023, DTCS keeps 023 and
        // drops 100.0.
        row("tsql keeps tones", 300, "TSQL", {"100.0", "023", "Search"}, {"100.0", "", "Search"});
        row("dtcs keeps codes", 300, "DTCS", {"100.0", "023", "x"}, {"", "023", ""});
        row("dtcs polarity", 100, "DTCS Polarity", {"Reverse", "normal", ""},
            {"Reverse", "Normal", "Normal"});
        // The same "zz" is emptied above "Search" and left as it is below it.
        row("sq code, Search ends the column", 300, "SQ Code", {"zz", "Search", "zz"},
            {"", "Search", "zz"});
        row("ctcss/dcs hex kept", 300, "CTCSS/DCS", {"23", "2f", "100.0"}, {"23", "2F", "100.0"});
        row("pl/dpl", 300, "PL/DPL", {"023", "F2A", "Search"}, {"023", "", "Search"});
        // The stray letter is dropped and the rest kept, so "1-2a" gives "1-2", while "x" leaves
        // nothing.
        row("scan lists", 100, "Scan Lists", {"1-2a", "x", ""}, {"1-2", "", ""});
        row("talkgroup", 100, "Talkgroup", {"12a3", "*-5", ""}, {"123", "*-5", ""});
        // The 19 letters are cut to 16, brackets are dropped and a double quote turns into an
        // underscore.
        row("tag of model 100", 100, "Tag (file only)", {"abcdefghijklmnopqrs", "[x]", "a\"b"},
            {"abcdefghijklmnop", "x", "a_b"});
        row("alpha tag of another model unchanged", 100, "Alpha Tag", {"[x]", "", ""},
            {"[x]", "", ""});
        // Case and surrounding blanks do not make a flag wrong, and an accepted cell keeps its
        // text exactly, blanks included.
        row("on/off keeps case", 100, "LockOut", {"oN", "maybe", " off "}, {"oN", "", " off "});
        row("delay flag empty stays", 100, "Delay", {"", "On", "x"}, {"", "On", ""});
        row("attenuator", 100, "Attenuator", {"on", "x", "x"}, {"on", "", ""});
        row("attenuator on 5001 unchanged", 5001, "Attenuator", {"x", "", ""}, {"x", "", ""});
        row("nac", 100, "P25NAC", {"1A", "FFFF", "Search"}, {"1A", "", "Search"});
        row("audio type", 100, "AudioType", {"analog", "x", ""}, {"analog", "All", "All"});
        row("alert light", 100, "Alert Light", {" red ", "pink", "pink"}, {" red ", "Off", "pink"});
        row("alert pattern", 100, "Alert Pattern", {"slow", "x", "x"}, {"slow", "On", "x"});
        row("alert tone", 100, "Alert Tone", {"9", "10", "10"}, {"9", "Off", "10"});
        row("alert level", 100, "Alert Level", {"15", "16", ""}, {"15", "Auto", ""});
        row("skip", 100, "Skip", {"pskip", "x", ""}, {"pskip", "Off", ""});
        row("backlight", 100, "Backlight", {"flash", "x", "x"}, {"flash", "", ""});
        row("primary", 100, "Primary", {"yes", "x", "x"}, {"yes", "", ""});
        row("volume offset", 100, "Volume Offset", {"-3", "0", "0"}, {"-3", "0", "0"});
        row("check all cc", 100, "Check All CC", {"no", "x", ""}, {"no", "No", "No"});
        row("mode on 300", 300, "Mode", {"am", "x", "x"}, {"am", "FM", "x"});
        // An empty mode in a used row is filled here as well, not only a wrong one.
        row("mode on 101", 101, "Mode", {"x", "", ""}, {"AUTO/FM", "AUTO/FM", ""});
        row("fleetmap", 100, "Fleetmap", {"e1p3", "x", ""}, {"e1p3", "Type 2", "Type 2"});
        row("search mode", 100, "SearchMode", {"am", "x", ""}, {"am", "AUTO", "AUTO"});
        row("led mode", 100, "LED Mode", {"flash", "x", ""}, {"flash", "Solid", "Solid"});
        row("led color", 100, "LED Color", {"7", "8", "8"}, {"7", "", ""});
        row("system type", 100, "System Type", {"ltr", "x", "x"}, {"ltr", "", ""});
        row("search type", 100, "Type", {"all bands", "x", "x"}, {"all bands", "", ""});
        row("srvc", 100, "SRVC", {"cb", "x", "x"}, {"cb", "", ""});
        row("ttype", 100, "TType", {"group", "x", "x"}, {"group", "", ""});
        row("sql type", 100, "SQL Type", {"nac", "x", "x"}, {"nac", "Off", "x"});
        row("sq mode", 100, "SQ Mode", {"dcs", "x", "x"}, {"dcs", "", ""});
        row("sq mode on 245", 245, "SQ Mode", {"dmr", "x", "x"}, {"dmr", "All", ""});
        row("alarm", 100, "Alarm", {"ring", "x", "x"}, {"ring", "", ""});
        row("multi-site", 100, "Multi-Site", {"roam", "x", "x"}, {"roam", "", ""});
        row("t tables", 100, "T Tables", {"custom", "x", "x"}, {"custom", "", ""});
        row("search dir", 100, "Search Dir", {"up", "x", "x"}, {"up", "", ""});
        // Zero is raised to 1, and the empty row gets the fill value 20.
        row("delay time", 100, "Delay Time", {"7", "0", ""}, {"7", "1", "20"});
        row("delay time bounds", 100, "Delay Time", {"250", "abc", "3"}, {"200", "1", "3"});
        // Model 125 has other limits: 7 comes down to 2 and -5 is accepted.
        row("delay time on 125", 125, "Delay Time", {"7", "-5", ""}, {"2", "-5", ""});
        row("dwell", 100, "Dwell", {"", "300", "-1"}, {"0", "200", "0"});
        row("car keeps zeros", 100, "Car#", {"012", "007", "0"}, {"012", "007", "0"});
        // The cap of 999 keeps the leading zero of the input: "01234" gives "0999" but "1234"
        // gives "999".
        row("car bounds", 100, "Car", {"01234", "1234", "-5"}, {"0999", "999", ""});
        row("car text", 100, "Car#", {"12ab", "", ""}, {"12", "", ""});
        row("bank channel", 100, "Bank Channel", {"100", "-1", ""}, {"99", "0", ""});
        // Both halves go to the even neighbour, so 12.5 drops to 12 while 13.5 rises to 14. The -7
        // survives because row 3 is not used.
        row("unit id halves to even", 100, "Unit ID", {"12.5", "13.5", "-7"}, {"12", "14", "-7"});
        row("unit id bounds in used rows", 100, "Unit ID", {"-7", "123456789", "123456789"},
            {"0", "99999999", "123456789"});
        row("tgid", 100, "TGID", {"70000", "-3", "70000"}, {"65535", "0", "70000"});
        row("threshold", 100, "Threshold High", {"", "100", "0"}, {"1", "99", "1"});
        row("lcn", 100, "LCN", {"", "31", "5"}, {"1", "30", "5"});
        // A negative number is emptied rather than raised, and the upper limit 999 reaches the
        // empty row too.
        row("numbertag", 100, "NumberTag", {"", "-3", "1500"}, {"", "", "999"});
        row("object-id", 100, "Object-ID", {"", "2000", "-1"}, {"0", "", ""});
        row("ctcss unchanged", 100, "CTCSS", {"x", "", ""}, {"x", "", ""});
        row("latitude kept", 100, "Latitude", {"51 30 N", "", ""}, {"51 30 N", "", ""});
        row("no rule", 100, "Comments", {"[x]", "", ""}, {"[x]", "", ""});
    }
    void rules() {
        QFETCH(int, model);
        QFETCH(QString, caption);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, expected);
        // init() has already started model 100; this replaces it with the model of the table row.
        start(model);
        Grid g = rule_grid(caption, cells);
        const GridValidation result = g_validate_grid(&g);
        QCOMPARE(column_of(g, 2), expected);
        // The key column has no rule, so a change here would mean that validation wrote outside
        // the tested column.
        QCOMPARE(column_of(g, 1), (QStringList{"x", "x", ""}));
        QVERIFY(result.valid());
        // Compares two truths: changes are reported exactly when some cell was expected to change.
        // Rows named "unchanged" therefore also prove that nothing is reported.
        QCOMPARE(result.changed.isEmpty(), cells == expected);
        QCOMPARE(state().data_modified != 0, cells != expected);
    }

    // A bank of model 100: a refused frequency, a mixed-case flag, an over-long tag and an
    // empty delay, and what validation reports.
    void model100Bank() {
        Grid g = grid_of(
            {"#", "Frequency", "Tag (file only)", "Delay", "LockOut"},
            rows_of({"146.52|Tower|On|oN", "abc|Kept|On|Off", "155.1|Fire Dispatch North|Off|",
                     "162.55||maybe|On", "|Orphan|On|On"}));
        // Puts the cursor away from the cells that get refused or changed, so the check at the end
        // shows that validation leaves it in place.
        g.set_row(4);
        g.set_col(3);
        g.set_redraw(true);
        const GridValidation result = g_validate_grid(&g);

        QVERIFY(!result.valid());
        QCOMPARE(result.refused.size(), 1);
        const CellReport& refused = result.refused.first();
        // Row 2 is the second data row, "abc", as row 0 holds the captions.
        QCOMPARE(refused.row, 2);
        QCOMPARE(refused.col, 1);
        QCOMPARE(refused.caption, QString("Frequency"));
        QCOMPARE(refused.old_text, QString("abc"));
        QCOMPARE(g.text(2, 1), QString("abc"));
        QCOMPARE(g.cell_back_color(2, 1), kRefusedCellColor);
        QCOMPARE(fakes_->beeper->count, 0); // "abc" holds no digit: nothing to beep about

        QStringList changes;
        for (const CellReport& c : result.changed)
            changes << QString("%1,%2:%3>%4").arg(c.row).arg(c.col).arg(c.old_text, c.new_text);
        // Reports come column by column, and by row within a column. The refused "abc" is not
        // among them, and neither is "oN", whose case is kept. The 19-character tag is cut to 16.
        QCOMPARE(changes,
                 (QStringList{"1,1:146.52>146.5200", "3,1:155.1>155.1000", "4,1:162.55>162.5500",
                              "3,2:Fire Dispatch North>Fire Dispatch No", "4,3:maybe>"}));
        QCOMPARE(data_of(g),
                 (QStringList{"146.5200|Tower|On|oN", "abc|Kept|On|Off",
                              "155.1000|Fire Dispatch No|Off|", "162.5500|||On", "|Orphan|On|On"}));
        QCOMPARE(state().data_modified, qint16(1));
        QVERIFY(g.redraw());
        // One busy and one idle call for the whole run, not a pair per column.
        QCOMPARE(busy_, (QStringList{"busy", "idle"}));
        QCOMPARE(QPoint(g.col(), g.row()), QPoint(3, 4));

        // Once the user corrects the frequency the mark goes and the grid is valid.
        g.set_text(2, 1, "146.6");
        const GridValidation again = g_validate_grid(&g);
        QVERIFY(again.valid());
        // The mark is replaced by the stripe colour of the row, not by a plain background.
        QCOMPARE(g.cell_back_color(2, 1), engine_state().stripe_color); // an even row
    }

    // A refused frequency that gives a beep (zero) is refused the same way.
    void zeroFrequencyRefused() {
        Grid g = grid_of({"#", "Frequency"}, rows_of({"0", "146.52"}));
        const GridValidation result = g_validate_grid(&g);
        QCOMPARE(result.refused.size(), 1);
        QCOMPARE(g.text(1, 1), QString("0"));
        // Unlike "abc" in the bank test, "0" does hold a digit, so one beep is expected.
        QCOMPARE(fakes_->beeper->count, 1);
    }

    // Without a used row nothing changes, not even the drawing flag or the pointer.
    void emptyGridUntouched() {
        // These captions were seen above to fill empty cells, either in used rows (Dwell,
        // Object-ID) or in empty ones (Delay Time, DTCS Polarity), so any filling would show.
        const QStringList captions{"#", "Key", "Delay Time", "Dwell", "Object-ID", "DTCS Polarity"};
        Grid g = grid_of(captions, rows_of({"|", "|"}));
        // Off beforehand, so a run that switched drawing on at its end would be noticed.
        g.set_redraw(false);
        const GridValidation result = g_validate_grid(&g);
        QCOMPARE(data_of(g), (QStringList{"||||", "||||"}));
        QVERIFY(!g.redraw());
        QVERIFY(busy_.isEmpty());
        QVERIFY(result.valid() && result.changed.isEmpty());
        QCOMPARE(state().data_modified, qint16(0));
    }

    // A used row gives empty rows their fill values; already valid cells mark nothing.
    void fillsEmptyRowsOnce() {
        Grid g = grid_of({"#", "Key", "Delay Time", "Alert Light", "DTCS Polarity"},
                         rows_of({"x|5|Red|Normal", "|||"}));
        g_validate_grid(&g);
        QCOMPARE(data_of(g), (QStringList{"x|5|Red|Normal", "|20||Normal"}));
        // Cleared so that the second run alone decides the mark; its fill values are already in
        // place by then.
        state().data_modified = 0;
        const GridValidation second = g_validate_grid(&g);
        QVERIFY(second.changed.isEmpty());
        QCOMPARE(state().data_modified, qint16(0));
    }

    // A refused frequency ahead of the other columns keeps the row used; an emptied one
    // (blanks only) makes it empty for the rules to its right.
    void frequencyDecidesUsedRows() {
        // The wrong "pink" acts as a probe: it becomes "Off" where the row counts as used and
        // stays where it does not.
        Grid g = grid_of({"#", "Frequency", "Alert Light"}, rows_of({"abc|pink", "  |pink"}));
        g_validate_grid(&g);
        QCOMPARE(data_of(g), (QStringList{"abc|Off", "|pink"}));
    }

    // The tone columns fill an empty mode of their row.
    void toneFillsMode_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("captions");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("pl/dpl on 300")
            << 300 << "Key|PL/DPL|Mode" << QStringList{"x|023|", "x|100.0|", "x|023|AM"}
            << QStringList{"x|023|DCS", "x|100.0|CTCSS", "x|023|AM"};
        // The same code that gives DCS on model 300 gives FM on this one.
        QTest::newRow("pl/dpl on 160")
            << 160 << "Key|PL/DPL|Mode" << QStringList{"x|023|"} << QStringList{"x|023|FM"};
        // The mode follows the kind of code: 023 gives DCS, 100.0 gives CTCSS and 2f gives P25. A
        // mode already present, such as NONE, is kept. Here the filled column stands left of the
        // code column.
        QTest::newRow("sq code") << 300 << "Key|SQ Mode|SQ Code"
                                 << QStringList{"x||023", "x||100.0", "x||2f", "x|NONE|2f"}
                                 << QStringList{"x|DCS|023", "x|CTCSS|100.0", "x|P25|2F",
                                                "x|NONE|2F"};
    }
    void toneFillsMode() {
        QFETCH(int, model);
        QFETCH(QString, captions);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, expected);
        start(model);
        // The "#" caption goes in front because the data columns start at 1.
        Grid g = grid_of(QStringList{"#"} + captions.split(u'|'), rows_of(rows));
        g_validate_grid(&g);
        QCOMPARE(data_of(g), expected);
    }

    void keepModes() {
        start(300);
        Grid g = grid_of({"#", "Key", "Mode"}, rows_of({"x|bad"}));
        // With -1 as second argument the wrong mode stays; by default the rules table expects FM
        // for one on this model.
        g_validate_grid(&g, -1);
        QCOMPARE(g.text(1, 2), QString("bad"));
    }

    // What validation cannot judge stays as it is, and the rest goes on: a missing step or
    // bank-group list leaves its column, a "Unit ID" that is no number is refused.
    void unjudgedCells() {
        start(101);
        // Must follow start(), which fills both lists.
        value_tables().step_list.clear();
        value_tables().bank_group_list.clear();
        Grid g = grid_of({"#", "Key", "Step", "Bank Group", "Unit ID", "TGID"},
                         rows_of({"x|7|Z|12x|70000", "x|5|A|7|1"}));
        const GridValidation result = g_validate_grid(&g);
        // TGID stands right of the refused "Unit ID" and still comes down from 70000 to 65535, so
        // a refusal does not stop the later columns.
        QCOMPARE(data_of(g), (QStringList{"x|7|Z|12x|65535", "x|5|A|7|1"}));
        QCOMPARE(result.refused.size(), 1);
        QCOMPARE(result.refused.first().caption, QString("Unit ID"));
        QCOMPARE(g.cell_back_color(1, 4), kRefusedCellColor);
        QVERIFY(g.redraw());
    }

    void noGrid() {
        const GridValidation result = g_validate_grid(nullptr);
        QVERIFY(result.valid());
        QCOMPARE(engine_state().List5.size(), 1);
        // A null grid gives an empty, valid result and one log line; only the end of that line is
        // compared.
        QVERIFY(engine_state().List5.first().endsWith("g_r_elines no_invoer"));
    }
};

// The guiless main creates no GUI application. The moc include after it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestGridValidation)
#include "tst_grid_validation.moc"
