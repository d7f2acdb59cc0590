/*
 * Checks how a live channel or talkgroup grid is copied to a fixed-layout record grid and back.
 * Live columns are found by caption and record columns by number, so the tests build a live grid
 * for a chosen model, lay out a record with define_savegrid or define_tsavegrid, run the save or
 * load, and compare cells. The model must be started before either grid is built, because
 * captions, channel count and record width come from global state. Saving clears the record first,
 * and loading clears live cells that get no value.
 */
#include "edit_fixture.h"
#include "grid/grid_access.h"
#include "grid/record_layouts.h"
#include "grid/storage_mapping.h"
#include "support/model_start.h"
#include "support/fakes.h"

#include <QTest>
#include <optional>

using namespace qurel::grid;

namespace {

// Record cells given as "column=text"; every other data cell of row 1 is expected empty.
QMap<int, QString> cells_of(const QStringList& entries) {
    // Splits at the first equals sign, so "5=" gives column 5 with empty text, and a later entry
    // for the same column replaces an earlier one. Every entry needs its equals sign.
    QMap<int, QString> out;
    for (const QString& e : entries) {
        const qsizetype eq = e.indexOf(u'=');
        out.insert(e.left(eq).toInt(), e.mid(eq + 1));
    }
    return out;
}

// The live channel grid of a bank as the model's column set lays it out.
Grid bank_grid() {
    // Unused captions are skipped, so live columns are packed and their numbers differ from the
    // indexes in chan_colnames. Row 0 holds the captions, hence num_chan + 1 rows. Call it only
    // after start_model.
    QStringList captions{"#"};
    for (int c = 1; c < kColumnNames; ++c)
        if (!model_state().chan_colnames[size_t(c)].isEmpty())
            captions << model_state().chan_colnames[size_t(c)];
    Grid g(state().num_chan + 1, int(captions.size()));
    for (int c = 0; c < captions.size(); ++c)
        g.set_text(0, c, captions[c]);
    return g;
}

} // namespace

// QtTest calls init and cleanup around each test function and each data row, so a prompt recorded
// by the fakes in one case cannot show up in the next.
class TestStorageMapping : public QObject {
    Q_OBJECT
    std::optional<FakeServices> fakes_;

private slots:
    void init() {
        start_model(100);
        fakes_.emplace();
    }
    void cleanup() { fakes_.reset(); }

    // A bank of 40 channels goes through savegrid and back: the four live columns return,
    // nothing else is stored.
    void model100RoundTrip() {
        // Rows 1, 4, 7 and so on up to 40 are filled and the rest stay empty, so a shifted row
        // would show in the comparison.
        start_model(100, 2);
        Grid live = bank_grid();
        QCOMPARE(live.rows(), 41);
        QCOMPARE(data_of(live).first().count(u'|'), 3);
        for (int r = 1; r < live.rows(); r += 3)
            for (int c = 1; c < live.cols(); ++c)
                live.set_text(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        live.set_text(7, 1, QString()); // an empty row keeps its other cells too
        live.set_col_width(2, 0);       // the hidden tag column is stored like the others
        Grid save, open;
        define_savegrid(state().num_chan, &save);
        define_savegrid(state().num_chan, &open);
        // Column 20 has no live counterpart on this model; the save must wipe this text, not
        // merely write over the mapped columns.
        save.set_text(3, 20, "left over");

        g_save_convgrid(&live, save);
        QCOMPARE(save.rows(), live.rows());
        QCOMPARE(save.cols(), 31);
        // Record column to live column: live column 3, for instance, is stored in record column 7.
        // All other cells, and the whole of row 0, must come back empty.
        const QMap<int, int> stored{{1, 1}, {2, 2}, {7, 3}, {8, 4}};
        for (int r = 0; r < save.rows(); ++r)
            for (int c = 0; c < save.cols(); ++c) {
                const QString expected =
                    r > 0 && stored.contains(c) ? live.text(r, stored[c]) : QString();
                QCOMPARE(save.text(r, c), expected);
            }

        open.copy_from(save);
        Grid back = bank_grid();
        // Live row 5 was never filled, so this text survives only if the load fails to blank the
        // cell.
        back.set_text(5, 3, "stale");
        g_load_convgrid(&back, open);
        QCOMPARE(data_of(back), data_of(live));
        QVERIFY(back.redraw());
    }

    // Which record column receives which live column, where captions share one.
    void saveMap_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("record");
        // Both captions share record column 5. Tone stands last in the live grid, yet the empty SQ
        // Code replaces its "TSQL", so the order of the field map decides, not the order of the
        // live columns.
        QTest::newRow("last caption present wins, even empty")
            << 100 << QStringList{"Frequency", "SQ Code", "Tone"} << QStringList{"1", "", "TSQL"}
            << QStringList{"1=1", "5="};
        // Select stands left of LockOut here and still ends up in column 8.
        QTest::newRow("Select after LockOut")
            << 100 << QStringList{"Select", "LockOut", "Frequency"} << QStringList{"Off", "On", "2"}
            << QStringList{"1=2", "8=Off"};
        QTest::newRow("caption case ignored, leftmost of two")
            << 100 << QStringList{"FREQUENCY", "Frequency", "Car#"} << QStringList{"3", "4", "12"}
            << QStringList{"1=3"};
        QTest::newRow("P25NAC in res3 elsewhere")
            << 100 << QStringList{"Frequency", "P25NAC"} << QStringList{"5", "1A"}
            << QStringList{"1=5", "17=1A"};
        QTest::newRow("P25NAC in res5 on 101")
            << 101 << QStringList{"Frequency", "P25NAC"} << QStringList{"5", "1A"}
            << QStringList{"1=5", "19=1A"};
        QTest::newRow("101 stores NR, not NB")
            << 101 << QStringList{"Frequency", "NB", "NR"} << QStringList{"6", "On", "Low"}
            << QStringList{"1=6", "32=Low"};
        QTest::newRow("5001 stores AutoMode, not Trunk")
            << 5001 << QStringList{"Frequency", "Trunk", "AutoMode"}
            << QStringList{"7", "On", "Off"} << QStringList{"1=7", "9=Off"};
        QTest::newRow("GPS stored on a wide model")
            << 2300 << QStringList{"Frequency", "GPS", "Comments"} << QStringList{"8", "On", "x"}
            << QStringList{"1=8", "36=On", "31=x"};
        // A 31-column record has columns 0 to 30, while Comments belongs in 31. The save has to
        // drop it without writing out of range.
        QTest::newRow("Comments has no room in a 31-column record")
            << 100 << QStringList{"Frequency", "Comments"} << QStringList{"9", "note"}
            << QStringList{"1=9"};
    }
    void saveMap() {
        QFETCH(int, model);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, record);
        start_model(qint16(model));
        Grid live = grid_of(QStringList{"#"} + captions, {cells});
        Grid save;
        define_savegrid(1, &save);
        g_save_convgrid(&live, save);
        const QMap<int, QString> expected = cells_of(record);
        // value(c) yields an empty string for columns not listed, so a cell written to the wrong
        // column fails too.
        for (int c = 1; c < save.cols(); ++c)
            QCOMPARE(save.text(1, c), expected.value(c));
    }

    // The load fills every caption of a shared column; rows restored only on model 1030
    // stay blank elsewhere.
    void loadMap_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("record");
        QTest::addColumn<QString>("expected");
        // Column 11 holds 9 in the record, but Car# stays blank on model 100.
        QTest::newRow("shared column into both captions")
            << 100 << QStringList{"Frequency", "Tone", "SQ Code", "Car#"}
            << QStringList{"1=1", "5=23", "11=9"} << "1|23|23|";
        QTest::newRow("GPS not restored on 2300")
            << 2300 << QStringList{"Frequency", "GPS"} << QStringList{"1=2", "36=On"} << "2|";
        QTest::newRow("GPS restored on 1030")
            << 1030 << QStringList{"Frequency", "GPS"} << QStringList{"1=2", "36=On"} << "2|On";
    }
    void loadMap() {
        QFETCH(int, model);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, record);
        QFETCH(QString, expected);
        start_model(qint16(model));
        Grid open;
        define_savegrid(1, &open);
        const QMap<int, QString> cells = cells_of(record);
        for (auto it = cells.begin(); it != cells.end(); ++it)
            open.set_text(1, it.key(), it.value());
        // Live cells start as "old", so an empty field in the expected text means the load blanked
        // that cell.
        Grid live = grid_of(QStringList{"#"} + captions, {{"old", "old", "old", "old"}});
        g_load_convgrid(&live, open);
        QCOMPARE(data_of(live), QStringList{expected});
    }

    // Talkgroups: the field map both ways, rows keeping their places, and a stage shorter
    // or longer than the live grid.
    void talkgroupMap() {
        model_state().alpha_caption = "Alpha Tag";
        const QStringList captions{"#",        "Talkgroup",   "Alpha Tag", "LOCKOUT", "Delay",
                                   "Priority", "Alert Light", "DMR Tslot", "Comments"};
        // List index 6 becomes grid row 7. The empty rows around it show that the save does not
        // close gaps.
        QList<QStringList> rows(20);
        rows[6] = {"1234", "Fire", "On", "On", "Off", "Red", "2", "note"};
        Grid live = grid_of(captions, rows);
        Grid tsave;
        define_tsavegrid(20, &tsave);
        // Delay is "On" in the live row but has no place in the record, so column 4 must end up
        // empty instead of keeping either text.
        tsave.set_text(7, 4, "stale");
        g_save_trunkgrid(&live, tsave);
        QCOMPARE(tsave.rows(), 21);
        QStringList saved;
        for (int c = 1; c < tsave.cols(); ++c)
            saved << tsave.text(7, c);
        QCOMPARE(saved.join(u'|'), QString("1234|Fire|On|||Off||Red||||||||2||note"));
        QCOMPARE(tsave.text(0, 1), QString()); // keys and labels go with the Clear

        // The stage has 10 rows against 20 live ones. Live rows past its end must be blanked,
        // which is why row 11 is empty and the count is 10.
        Grid short_stage;
        define_tsavegrid(10, &short_stage);
        for (int r = 1; r <= 10; ++r)
            short_stage.set_text(r, 1, QString::number(r));
        short_stage.set_text(7, 2, "Fire");
        short_stage.set_text(7, 4, "ignored");
        g_load_trunkgrid(&live, short_stage);
        QCOMPARE(live.text(7, 1), QString("7"));
        QCOMPARE(live.text(7, 2), QString("Fire"));
        QCOMPARE(live.text(7, 4), QString()); // "Delay" has no record column
        QCOMPARE(live.text(11, 1), QString());
        QCOMPARE(g_count_rows(&live), 10);

        // The only filled row of tsave is 7 and this grid ends at row 5, so nothing arrives and
        // the grid must not grow.
        Grid small = grid_of(captions, QList<QStringList>(5));
        g_load_trunkgrid(&small, tsave);
        QCOMPARE(small.rows(), 6);
        QCOMPARE(g_count_rows(&small), 0);
    }

    // A null live grid makes all four functions log the same line and return before touching the
    // record, so the "freq" key from define_savegrid is still in row 0.
    void guardsAndMessages() {
        Grid save;
        define_savegrid(1, &save);
        g_save_convgrid(nullptr, save);
        g_load_convgrid(nullptr, save);
        g_save_trunkgrid(nullptr, save);
        g_load_trunkgrid(nullptr, save);
        QCOMPARE(engine_state().List5.size(), 4);
        for (const QString& line : engine_state().List5)
            QVERIFY(line.endsWith("g_r_elines no_invoer"));
        QCOMPARE(save.text(0, 1), QString("freq"));

        // With an empty loutstring the save prompts and leaves LockOut out, but still stores the
        // frequency; the "On" never reaches column 8.
        model_state().loutstring.clear();
        Grid live = grid_of({"#", "Frequency", "LockOut"}, {{"1", "On"}});
        g_save_convgrid(&live, save);
        QCOMPARE(fakes_->prompter->texts(), QStringList{"set loutstring"});
        QCOMPARE(save.text(1, 1), QString("1"));
        QCOMPARE(save.text(1, 8), QString());
    }
};

// Needs no display, since only a core application is created. The moc include below is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestStorageMapping)
#include "tst_storage_mapping.moc"
