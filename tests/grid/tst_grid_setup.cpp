/*
 * Checks that staging, channel, list, talkgroup and limit grids are laid out to suit the active
 * model: row and column counts, captions, row labels and widths. A test starts a model, may change
 * a setting or a state field, and then calls a setup function, which reads that state; the order
 * matters because the layout is made at the time of the call. Results are read from the grid, the
 * shared width table, the fake prompter and the List5 log. The settings file lives in a temporary
 * directory and is deleted after every case.
 */
#include "core/program_state.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/grid_setup.h"
#include "grid/record_layouts.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "support/fakes.h"
#include "support/model_start.h"

#include <QTest>
#include <optional>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;

namespace {

// Covers all columns, so comparing with a full list also checks the column count.
QStringList row_texts(const Grid& g, int r) {
    QStringList out;
    for (int c = 0; c < g.cols(); ++c)
        out << g.text(r, c);
    return out;
}

} // namespace

class TestGridSetup : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Optional, so that the fakes can be made anew for every case while the temporary directory
    // lasts as long as the test object.
    std::optional<FakeServices> fakes_;

private slots:
    // Model 100 is the starting point; tests needing another one call start_model again.
    void init() {
        start_model(100);
        set_settings_file(dir_.filePath("settings.ini"));
        fakes_.emplace();
    }
    // Qt Test also calls this after a failed case. Deleting the file keeps a width stored by one
    // case from reaching the next.
    void cleanup() {
        fakes_.reset();
        set_settings_file(QString());
        QFile::remove(dir_.filePath("settings.ini"));
    }

    // Rows are the channels plus the caption row. Model 96 adds 150 talkgroups, so 151 rows; the
    // others keep a talkgroup grid of captions alone.
    void recordLayouts_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("subModel");
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("tgRows");
        QTest::newRow("100, 20 channels") << 100 << 0 << 31 << 21 << 1;
        QTest::newRow("100, 30 channels") << 100 << 4 << 31 << 31 << 1;
        QTest::newRow("100, 40 channels") << 100 << 2 << 31 << 41 << 1;
        QTest::newRow("1030 wide record") << 1030 << 0 << 55 << 21 << 1;
        QTest::newRow("96 talkgroups") << 96 << 0 << 31 << 21 << 151;
    }
    void recordLayouts() {
        QFETCH(int, model);
        QFETCH(int, subModel);
        start_model(qint16(model), qint16(subModel));
        // save starts with the wrong size and some old text, the other three empty, so both a
        // fresh and a used grid are laid out.
        Grid save(3, 3), open, tsave, topen;
        save.set_text(2, 2, "old data");
        define_staging_grids(&save, &open, &tsave, &topen);
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(int, tgRows);
        for (const Grid* g : {&save, &open}) {
            QCOMPARE(g->cols(), cols);
            QCOMPARE(g->rows(), rows);
        }
        QCOMPARE(tsave.cols(), 19);
        QCOMPARE(tsave.rows(), tgRows);
        QCOMPARE(topen.rows(), tgRows);
        QVERIFY(save.text(2, 2).isEmpty());
        // Records are labelled from 0, one below their row: with 21 rows the last one, row 20,
        // reads "19".
        QCOMPARE(save.text(1, 0), QString("0"));
        QCOMPARE(save.text(rows - 1, 0), QString::number(rows - 2));
        QCOMPARE(save.col_width(cols - 1), 500);

        // Built in column order: 15 names here, then res1 to res10, then 6 more make the 31
        // columns of the short record.
        QStringList keys = {"",     "freq",  "name", "mode", "sub",     "submode", "att",    "dly",
                            "lout", "trunk", "pri",  "car",  "primary", "preset1", "preset2"};
        for (int i = 1; i <= 10; ++i)
            keys << "res" + QString::number(i);
        keys << "dupl"
             << "offset"
             << "filter"
             << "vsc"
             << "group"
             << "channel";
        // The wide record adds "comments" in column 31, "aor1" in columns 32 to 40 and blank
        // captions in 41 to 54, which makes 55.
        if (cols == 55) {
            keys << "comments";
            for (int c = 32; c < 55; ++c)
                keys << (c <= 40 ? "aor1" : "");
        }
        QCOMPARE(row_texts(save, 0), keys);
        QCOMPARE(row_texts(tsave, 0),
                 (QStringList{"", "tgid", "name", "lout", "dly", "trunk", "pri", "list", "res1",
                              "res2", "res3", "res4", "res5", "res6", "res7", "res8", "res9",
                              "res10", "comments"}));
    }

    // A change of bank size lays the staging grids out again with the new row count.
    void stagingGridsFollowBankSize() {
        Grid save, open, tsave, topen;
        define_staging_grids(&save, &open, &tsave, &topen);
        QCOMPARE(save.rows(), 21);
        // Changes the bank size without restarting the model. The same grids are then laid out
        // again and must grow from 21 to 41 rows.
        state().num_chan = channels_for_sub_model(2);
        define_staging_grids(&save, &open, &tsave, &topen);
        QCOMPARE(save.rows(), 41);
        QCOMPARE(open.rows(), 41);
        QCOMPARE(save.text(40, 0), QString("39"));
        define_savegrid(20, nullptr); // no grid: guarded
        QVERIFY(engine_state().List5.last().endsWith("define_savegrid no_invoer"));
    }

    // The first label is bank * channels + 1: for bank 9 with 40 channels that is 361, and the
    // last is 361 + 39 = 400.
    void channelGridModel100_data() {
        QTest::addColumn<int>("subModel");
        QTest::addColumn<int>("bank");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("20, bank 0") << 0 << 0 << "1"
                                    << "20";
        QTest::newRow("20, bank 1") << 0 << 1 << "21"
                                    << "40";
        QTest::newRow("30, bank 1") << 4 << 1 << "31"
                                    << "60";
        QTest::newRow("40, bank 9") << 2 << 9 << "361"
                                    << "400";
    }
    void channelGridModel100() {
        QFETCH(int, subModel);
        QFETCH(int, bank);
        QFETCH(QString, first);
        QFETCH(QString, last);
        start_model(100, qint16(subModel));
        // Larger than needed, with a hidden row and old text, so that setup has to shrink it,
        // clear it and show row 5 again.
        Grid g(50, 9);
        g.set_row_height(5, 0);
        g.set_text(3, 3, "old");
        setup_grid(&g, bank);
        const int channels = channels_for_sub_model(qint16(subModel));
        QCOMPARE(g.rows(), channels + 1);
        QCOMPARE(row_texts(g, 0),
                 (QStringList{"#", "Frequency", "Tag (file only)", "Delay", "LockOut"}));
        QCOMPARE(g.text(1, 0), first);
        QCOMPARE(g.text(channels, 0), last);
        QVERIFY(g.text(3, 3).isEmpty());
        QVERIFY(!g.row_hidden(5));
        QCOMPARE(g.row_height(0), 400);
        QCOMPARE(g.col_width(0), 700);
        QCOMPARE(g.col_width(1), 1200);
        QCOMPARE(g.col_width(2), 0); // the tag column is hidden
        QCOMPARE(g.col_width(4), 1200);
        // The tag column is hidden in the grid, yet the table keeps its usual width of 1200, so
        // the two must not be expected to agree.
        QCOMPARE(engine_state().col_widths[0][2], qint16(1200));
        QVERIFY(g.visible);
        QVERIFY(g.redraw());
        QVERIFY(fakes_->prompter->shown.isEmpty());
    }

    // A stored width counts from 101 up; anything else falls back to 1200. 99999 does not fit the
    // qint16 of the width table, whose limit is 32767.
    void storedWidths_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("90 counts as absent") << "90" << 1200;
        QTest::newRow("100 counts as absent") << "100" << 1200;
        QTest::newRow("101") << "101" << 101;
        QTest::newRow("1500") << "1500" << 1500;
        QTest::newRow("not a number") << "wide" << 1200;
        QTest::newRow("beyond a width") << "99999" << 1200;
    }
    void storedWidths() {
        QFETCH(QString, stored);
        QFETCH(int, width);
        // The channel grid reads the "ccol" key and the talkgroup grid the "tcol" key. Both get
        // the same value, so one expected width serves for both.
        settings_change([&] { write_setting("ccol_width3", stored, "colwidth"); });
        settings_change([&] { write_setting("tcol_width3", stored, "colwidth"); });
        Grid g;
        setup_grid(&g, 0);
        QCOMPARE(g.col_width(3), width);
        QCOMPARE(int(engine_state().col_widths[0][3]), width);

        // The same Grid is set up a second time, now as a talkgroup grid under another model.
        start_model(160);
        setup_tgrid(&g);
        QCOMPARE(g.col_width(3), width);
    }

    void numberingSchemes() {
        // Scheme 2 gives bank * 100 + row, so bank 3, row 7 reads 307. Scheme 1 gives the row
        // alone, whatever the bank.
        state().chan_numbering = 2;
        Grid g;
        setup_grid(&g, 3);
        QCOMPARE(g.text(7, 0), QString("307"));
        state().chan_numbering = 1;
        setup_grid(&g, 3);
        QCOMPARE(g.text(7, 0), QString("7"));
    }

    void listGrid() {
        Grid g(30, 3);
        // With scheme 0 the bank grid would show 1 * 20 + 1 = 21 for this row. The list has 10
        // data rows, though the grid came with 30 rows.
        state().chan_numbering = 0;
        setup_grid_tv(&g, 1);
        QCOMPARE(g.rows(), 11);
        QCOMPARE(g.text(1, 0), QString("22")); // one higher than the bank grid
        QCOMPARE(g.col_width(2), 0);

        // Under model 200 the tag column is shown and column 6 is hidden instead, so the hidden
        // column depends on the model.
        start_model(200);
        setup_grid_tv(&g, 0);
        QCOMPARE(g.cols(), 8);
        QCOMPARE(g.col_width(6), 0);
        QCOMPARE(g.col_width(7), 1200);
        QCOMPARE(g.col_width(2), 1200);
    }

    void talkgroupGrid() {
        start_model(96);
        Grid g;
        setup_tgrid(&g);
        QCOMPARE(g.rows(), 151);
        QCOMPARE(g.text(1, 0), QString("0-00"));
        // Groups of 30 counted from 0: row 31 is index 30, so "1-00", and row 150 is index 149 = 4
        // * 30 + 29, so "4-29".
        QCOMPARE(g.text(31, 0), QString("1-00"));
        QCOMPARE(g.text(150, 0), QString("4-29"));
        QCOMPARE(row_texts(g, 0),
                 (QStringList{"#", "Talkgroup", "Alpha Tag", "LockOut", "Comments"}));
    }

    void limitGrid() {
        start_model(200);
        // Written before setup_lgrid, which reads it: column 2 takes 1750 while columns 1 and 8
        // keep the default of 1300.
        settings_change([&] { write_setting("lcol_width2", "1750", "colwidth"); });
        Grid g;
        setup_lgrid(&g);
        QVERIFY(state().lgrid_on != 0);
        QCOMPARE(g.cols(), 9);
        QCOMPARE(g.rows(), 41);
        QCOMPARE(g.text(1, 0), QString("1"));
        QCOMPARE(g.text(40, 0), QString("40"));
        QCOMPARE(g.text(0, 1), QString("Start Frequency"));
        QCOMPARE(g.col_width(1), 1300);
        QCOMPARE(g.col_width(2), 1750);
        QCOMPARE(g.col_width(8), 1300);
        QVERIFY(fakes_->prompter->shown.isEmpty());
    }

    void missingCaptionsAreReported() {
        // Carries text of its own, to show that a failed setup leaves the grid's contents alone.
        Grid lim(4, 4);
        lim.set_text(1, 1, "kept");
        setup_lgrid(&lim); // model 100: no search ranges, no limit captions
        QCOMPARE(fakes_->prompter->texts(),
                 (QStringList{"define searchranges", "setup_tgrid error"}));
        QCOMPARE(state().lgrid_on, kFalse);
        QCOMPARE(lim.text(1, 1), QString("kept"));

        // Without captions for this model, setup_grid still makes the 20 channel rows but keeps
        // just the "#" column, and it prompts.
        start_model(8200);
        Grid g;
        setup_grid(&g, 0);
        QCOMPARE(fakes_->prompter->texts().last(), QString("setup_grid error"));
        QCOMPARE(g.cols(), 1);
        QCOMPARE(g.rows(), 21);
        QCOMPARE(g.text(0, 0), QString("#"));

        setup_tgrid(nullptr);
        QVERIFY(engine_state().List5.last().endsWith("setup_tgrid no_invoer"));
    }
};

// QTEST_MAIN chooses the application class from the Qt modules in use, whereas QTEST_GUILESS_MAIN
// always creates a QCoreApplication.
QTEST_MAIN(TestGridSetup)
#include "tst_grid_setup.moc"
