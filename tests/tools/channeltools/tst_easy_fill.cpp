// The easy fill over a model-100 document: the range and text corrections, the frequency
// run, the tag series, the tone run and the on/off fields, and the range proposals.
#include "channel_fixture.h"
#include "model/model_state.h"
#include "tools/channeltools/channel_numbers.h"
#include "tools/channeltools/easy_fill.h"

#include <QTest>

using namespace qurel::model;
using namespace qurel::tools;

namespace {

// Grid columns as the tests read them; 3 and 4, used as plain numbers below, are Delay and
// LockOut.
constexpr int kFreq = 1;
constexpr int kTag = 2;

// Ticks the frequency field alone; a test adds the stop, switches or other fields itself. The
// texts go in uncorrected, since easy_fill does the correcting and writes the result back into the
// form.
EasyFillForm frequency_form(const QString& from, const QString& to, const QString& start,
                            const QString& step) {
    EasyFillForm f;
    f.from = from;
    f.to = to;
    f.start = start;
    f.step = step;
    f.freq_on = true;
    return f;
}

} // namespace

// Each test fills in an EasyFillForm, runs easy_fill on a fresh document and reads the cells back
// by channel number across all banks. The form is also an output: the corrected range and the stop
// tick are read from it after the call. The last tests leave the fill aside and check the number
// conversions and range proposals.
class TstEasyFill : public QObject {
    Q_OBJECT
private slots:
    void frequency_runs_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("stop"); // null: "Stop:" not ticked
        QTest::addColumn<QString>("range");
        QTest::addColumn<QStringList>("cells"); // "channel=frequency", "" for untouched
        const QString none;
        // An empty "to" ends up as channel 1 and the two ends are put in order, so the run starts
        // at channel 1 and reaches channel 5 after four steps: 146.0000 + 4 x 0.0125 = 146.0500.
        QTest::newRow("from 5, to empty")
            << "5"
            << ""
            << "146.0000"
            << "12.5" << none << "1-5" << QStringList{"1=0146.0000", "5=0146.0500", "6="};
        // "To" is held to the last channel, 200, which lies 50 steps of 12.5 kHz after channel
        // 150: 146.6250.
        QTest::newRow("to past the end")
            << "150"
            << "300"
            << "146.0000"
            << "12.5" << none << "150-200" << QStringList{"149=", "150=0146.0000", "200=0146.6250"};
        QTest::newRow("second bank") << "21"
                                     << "40"
                                     << "146.0000"
                                     << "12.5" << none << "21-40"
                                     << QStringList{"20=", "21=0146.0000", "40=0146.2375", "41="};
        // The step count carries on over the bank boundary: channel 20 is the fifth step (0.0625)
        // and channel 21, row 1 of the next bank, the sixth (0.0750).
        QTest::newRow("across banks")
            << "15"
            << "25"
            << "146.0000"
            << "12.5" << none << "15-25"
            << QStringList{"14=", "20=0146.0625", "21=0146.0750", "25=0146.1250", "26="};
        QTest::newRow("12.5 kHz") << "1"
                                  << "3"
                                  << "406.0000"
                                  << "12.5" << none << "1-3"
                                  << QStringList{"1=0406.0000", "2=0406.0125", "3=0406.0250"};
        // A step of 8.33 stands for a third of 25 kHz, so the third step lands on 118.0250
        // exactly; adding 8.33 three times would give 118.0249 once cut to four decimals.
        QTest::newRow("8.33 kHz") << "1"
                                  << "4"
                                  << "118.0000"
                                  << "8.33" << none << "1-4"
                                  << QStringList{"1=0118.0000", "2=0118.0083", "3=0118.0166",
                                                 "4=0118.0250"};
        QTest::newRow("step 0 is 5 kHz") << "1"
                                         << "2"
                                         << "146.0000"
                                         << "0" << none << "1-2" << QStringList{"2=0146.0050"};
        // Steps are in kHz, so the largest one, 100000, moves the second channel up by 100 MHz.
        QTest::newRow("step 250000 is 100000")
            << "1"
            << "2"
            << "146.0000"
            << "250000" << none << "1-2" << QStringList{"2=0246.0000"};
        // 406.0250 is two steps up, so channel 3 still gets it, and channels 4 and 5 stay empty.
        QTest::newRow("inclusive stop") << "1"
                                        << "5"
                                        << "406.0000"
                                        << "12.5"
                                        << "406.0250"
                                        << "1-5" << QStringList{"3=0406.0250", "4=", "5="};
        // A stop of 0 counts as no stop, so the fifth channel gets 406.0000 + 4 x 0.0125.
        QTest::newRow("stop 0 fills all") << "1"
                                          << "5"
                                          << "406.0000"
                                          << "12.5"
                                          << "0"
                                          << "1-5" << QStringList{"5=0406.0500"};
        QTest::newRow("empty stop fills all") << "1"
                                              << "5"
                                              << "406.0000"
                                              << "12.5"
                                              << ""
                                              << "1-5" << QStringList{"5=0406.0500"};
        // Without a start no frequency is written, yet the ticked switches still are, so the run
        // gives a notice and also marks the document as modified.
        QTest::newRow("empty start") << "1"
                                     << "5"
                                     << ""
                                     << "12.5" << none << "1-5" << QStringList{"1=", "5="};
    }
    void frequency_runs() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, start);
        QFETCH(QString, step);
        QFETCH(QString, stop);
        QFETCH(QString, range);
        QFETCH(QStringList, cells);
        ChannelFixture fx;
        EasyFillForm f = frequency_form(from, to, start, step);
        f.stop = stop;
        // Null and empty differ here: a null stop leaves the box unticked, while an empty one
        // ticks it with no text in it.
        f.stop_on = !stop.isNull();
        f.switch_on[switch_delay] = true;
        f.switch_on[switch_lockout] = true;
        const EasyFillResult r = easy_fill(fx.doc, f);
        // Read after the call, because easy_fill has put the corrected ends into the form.
        QCOMPARE(f.from + u'-' + f.to, range);
        for (const QString& c : cells) {
            const int n = c.section(u'=', 0, 0).toInt();
            // For an entry such as "6=" the part after the sign is empty, which equals the text of
            // an untouched cell.
            QCOMPARE(fx.cell(n, kFreq), c.section(u'=', 1));
        }
        // Delay and LockOut cover the whole range, also past a stop.
        const int first = f.from.toInt();
        const int last = f.to.toInt();
        for (int n : {first, last}) {
            QCOMPARE(fx.cell(n, 3), QStringLiteral("On"));
            QCOMPARE(fx.cell(n, 4), QStringLiteral("On"));
        }
        // Channel 0 is left out because cell() would turn it into row 0, the heading row.
        if (first > 1) QCOMPARE(fx.cell(first - 1, 3), QString());
        QCOMPARE(r.notice, start.isEmpty() ? kNoStartFrequency : QString());
        QCOMPARE(state().data_modified, qint16(1));
    }

    // A stop that reads as 0 also loses its tick in the form, so the dialog can show that no stop
    // applied.
    void stop_box_cleared_without_a_stop() {
        ChannelFixture fx;
        EasyFillForm f = frequency_form("1", "2", "146.0000", "12.5");
        f.stop_on = true;
        f.stop = "0";
        easy_fill(fx.doc, f);
        QVERIFY(!f.stop_on);
    }

    void long_airband_run_lands_on_each_channel() {
        // 10 banks of 40 channels: every channel of a 400-channel run of 8.33 kHz steps is
        // 118 MHz plus k thirds of 25 kHz, cut (never rounded) to 100 Hz.
        qint16 sub = 0;
        // Searches upwards from sub-model 0, so the test depends on the bank size and not on a
        // fixed sub-model number.
        while (channels_for_sub_model(sub) != 40)
            ++sub;
        ChannelFixture fx(sub);
        EasyFillForm f = frequency_form("1", "400", "118.0000", "8.33");
        easy_fill(fx.doc, f);
        for (int k = 0; k < 400; ++k) {
            // Whole-number division does the cutting: k = 1 gives 1180000 + 83, or 0118.0083, and
            // k = 399 gives 1180000 + 33250, or 0121.3250. Working from k each time keeps errors
            // from adding up over the run.
            const qint64 units = 1180000 + (qint64(k) * 250) / 3; // 100 Hz
            const QString expected = QStringLiteral("%1.%2")
                                         .arg(units / 10000, 4, 10, QLatin1Char('0'))
                                         .arg(units % 10000, 4, 10, QLatin1Char('0'));
            QCOMPARE(fx.cell(k + 1, kFreq), expected);
        }
    }

    void each_grid_hears_once() {
        ChannelFixture fx;
        // Declared after the fixture, so the observers are destroyed first and can still take
        // themselves off their grids.
        CountingObserver first(fx.doc.convgrid(0));
        CountingObserver second(fx.doc.convgrid(1));
        CountingObserver untouched(fx.doc.convgrid(2));
        EasyFillForm f = frequency_form("15", "25", "146.0000", "12.5");
        f.switch_on[switch_delay] = true;
        easy_fill(fx.doc, f);
        // Channels 15 to 20 get a frequency and a switch each, twelve cells in this grid, yet its
        // observers hear one notification. A fill that notified cell by cell would fail here.
        QCOMPARE(first.calls, 1);
        QCOMPARE(second.calls, 1);
        QCOMPARE(untouched.calls, 0);
    }

    // The range is valid but no field is ticked, so neither a cell nor the modified flag may
    // change.
    void nothing_ticked_writes_nothing() {
        ChannelFixture fx;
        EasyFillForm f;
        f.from = "1";
        f.to = "200";
        const EasyFillResult r = easy_fill(fx.doc, f);
        QCOMPARE(r.cells_changed, 0);
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(fx.cell(1, kFreq), QString());
    }

    void series_tags_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("tags");
        QTest::newRow("Unit 7") << "Unit 7" << QStringList{"Unit 7", "Unit 8", "Unit 9"};
        // The number at the end is counted up as a value, so its leading zero is lost already in
        // the first tag.
        QTest::newRow("CH09") << "CH09" << QStringList{"CH9", "CH10", "CH11"};
        QTest::newRow("Alpha") << "Alpha" << QStringList{"Alpha", "Alpha", "Alpha"};
        // The result fits a count taken from the last six digits, 000099, with the first 0 kept as
        // text before it: "0" and 99, then "0" and 100.
        QTest::newRow("seven digits") << "0000099" << QStringList{"099", "0100", "0101"};
    }
    void series_tags() {
        QFETCH(QString, tag);
        QFETCH(QStringList, tags);
        ChannelFixture fx;
        EasyFillForm f;
        // Channels 19 to 21 cross from the first bank into the second, so the series must go on
        // counting there.
        f.from = "19";
        f.to = "21";
        f.tag_on = true;
        f.series = true;
        f.tag = tag;
        easy_fill(fx.doc, f);
        for (int i = 0; i < tags.size(); ++i)
            QCOMPARE(fx.cell(19 + i, kTag), tags[i]);
    }

    void auto_increase_runs_into_dcs_data() {
        QTest::addColumn<int>("tone_index");
        QTest::addColumn<QList<int>>("positions"); // list positions, -1: the cell kept
        QTest::newRow("49th tone on") << 48 << QList<int>{48, 49, 50};
        // Position 161 is the last of the 162 entries; the third channel finds nothing left and
        // keeps its old text.
        QTest::newRow("past the last tone") << 160 << QList<int>{160, 161, -1};
    }
    void auto_increase_runs_into_dcs() {
        QFETCH(int, tone_index);
        QFETCH(QList<int>, positions);
        ChannelFixture fx;
        // A model whose grids carry a tone and a "Mode" column.
        state().modelnumber = 300;
        state().mode_ctcss = kTrue;
        state().mode_dcs = kTrue;
        model_state().tone_caption = QStringLiteral("PL/DPL");
        Grid* g = fx.doc.convgrid(0);
        // The old column count is the index of the first new column; the grid has to be widened
        // before the headings can be set.
        const int tone_col = g->cols();
        g->set_cols(tone_col + 2);
        g->set_text(0, tone_col, QStringLiteral("PL/DPL"));
        g->set_text(0, tone_col + 1, QStringLiteral("Mode"));
        // Row 3 is the last channel of the run, the one that the list may not reach.
        g->set_text(3, tone_col, QStringLiteral("kept"));
        EasyFillForm f;
        f.from = "1";
        f.to = "3";
        f.tone_on = true;
        f.auto_increase = true;
        f.tone_index = tone_index;
        easy_fill(fx.doc, f);
        const QStringList tones = tone_list();
        // Checked before the loop, which uses the positions as indexes into the list.
        QCOMPARE(tones.size(), 162);
        for (int i = 0; i < 3; ++i) {
            const int pos = positions[i];
            QCOMPARE(g->text(i + 1, tone_col), pos < 0 ? QStringLiteral("kept") : tones[pos]);
            // Positions 0 to 49 are CTCSS tones and those from 50 on DCS codes, so the run from 48
            // changes mode at its third channel. A kept cell has its mode left unchecked.
            if (pos >= 0)
                QCOMPARE(g->text(i + 1, tone_col + 1),
                         pos < 50 ? QStringLiteral("CTCSS") : QStringLiteral("DCS"));
        }
    }

    // Proposals on bank 2 (page 1): the selected rows' own numbers, the bank's channels
    // for one selected row.
    void range_proposals_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("row_sel");
        QTest::addColumn<int>("chan_base");
        QTest::addColumn<QString>("range");
        // One selected row proposes its whole bank, so row 7 itself plays no part in the result.
        QTest::newRow("one cell") << 7 << 7 << 1 << "21-40";
        QTest::newRow("rows 3 to 5") << 3 << 5 << 1 << "23-25";
        // Selecting upwards gives the same range as selecting downwards, lower number first.
        QTest::newRow("rows 5 up to 3") << 5 << 3 << 1 << "23-25";
        QTest::newRow("one cell, from 0") << 7 << 7 << 0 << "20-39";
        // Row 3 of the second bank is the 23rd channel, which is number 22 when counting starts at
        // 0.
        QTest::newRow("rows 3 to 5, from 0") << 3 << 5 << 0 << "22-24";
        // A row of -1 marks the cases that call all_channels_range instead of proposed_range.
        QTest::newRow("all, from 1") << -1 << -1 << 1 << "1-200";
        QTest::newRow("all, from 0") << -1 << -1 << 0 << "0-199";
    }
    void range_proposals() {
        QFETCH(int, row);
        QFETCH(int, row_sel);
        QFETCH(int, chan_base);
        QFETCH(QString, range);
        ChannelFixture fx;
        state().chan_base = qint16(chan_base);
        // The last argument is the page counted from 0, so 1 is the second bank.
        const ChannelRange r = row < 0 ? all_channels_range() : proposed_range(row, row_sel, 1);
        QCOMPARE(r.from + u'-' + r.to, range);
    }

    // Every row's number leads the fill back to that row, in every numbering of the rows.
    void numbers_lead_back_to_their_rows_data() {
        QTest::addColumn<int>("sub_model");
        QTest::addColumn<int>("chan_base");
        QTest::addColumn<int>("chan_numbering");
        QTest::newRow("20 a bank") << 0 << 1 << 0;
        QTest::newRow("30 a bank") << 4 << 1 << 0;
        QTest::newRow("40 a bank") << 2 << 1 << 0;
        QTest::newRow("from 0") << 0 << 0 << 0;
        QTest::newRow("per bank") << 0 << 1 << 1;
        QTest::newRow("hundreds") << 0 << 0 << 2;
    }
    // Goes from a spot to its number, then through position_of_number and spot_of_position back to
    // a spot. All three must agree on the base and numbering mode held in state(), or a proposed
    // range would fill other rows than those selected.
    void numbers_lead_back_to_their_rows() {
        QFETCH(int, sub_model);
        QFETCH(int, chan_base);
        QFETCH(int, chan_numbering);
        ChannelFixture fx{qint16(sub_model)};
        state().chan_base = qint16(chan_base);
        state().chan_numbering = qint16(chan_numbering);
        const int n = state().num_chan;
        for (int bank = 0; bank < state().num_banks; ++bank) {
            auto verify_spot = [bank](int number, int row) {
                // The spot is optional, so it is verified before its bank and row are read.
                const auto spot = spot_of_position(position_of_number(number));
                QVERIFY(spot);
                QCOMPARE(spot->bank, bank);
                QCOMPARE(spot->row, row);
            };
            // The ends of the bank's proposed range must lead to its first and last row too, as
            // these are the texts a form would carry.
            const ChannelRange whole = bank_range(bank);
            verify_spot(whole.from.toInt(), 1);
            verify_spot(whole.to.toInt(), n);
            for (int row = 1; row <= n; ++row)
                verify_spot(number_of_spot({bank, row}), row);
        }
    }
};

QTEST_GUILESS_MAIN(TstEasyFill)
#include "tst_easy_fill.moc"
