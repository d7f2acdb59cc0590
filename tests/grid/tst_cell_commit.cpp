/*
 * Types texts into a one-row grid through g_commit_cell() and checks the cell text that results,
 * the data_modified flag and the messages shown. The caption above the cell picks the rule, so the
 * bulk of the cases are rows of a table that commit() runs one by one. Two further tests cover a
 * selection filled in one go and the places a commit must not write. The flag and the messages
 * live in shared state, which is why init() rebuilds the model state and the fakes before a test
 * or table row starts.
 */
#include "core/freq_check.h"
#include "edit_fixture.h"
#include "grid/cell_commit.h"
#include "support/model_start.h"
#include "support/fakes.h"

#include <QTest>
#include <optional>

using namespace qurel::core;
using namespace qurel::grid;

namespace {
// The cell's text before the commit; a row that expects it says the typed text must not reach the
// cell.
const QString kOld = QStringLiteral("old");
// A marker, not a cell text: commit() replaces it by what check_freq() returns, so the table does
// not fix the frequency format itself.
const QString kByFreqCheck = QStringLiteral("<check_freq>");
} // namespace

class TestCellCommit : public QObject {
    Q_OBJECT
    std::optional<FakeServices> fakes_;

private slots:
    // Qt Test calls this before each test function and again before each table row, so a
    // data_modified flag raised by one row cannot satisfy the next.
    void init() {
        start_model(100);
        fakes_.emplace();
    }
    // Runs after a failed check too, although QCOMPARE leaves the test function early, so the
    // fakes do not outlive their row.
    void cleanup() { fakes_.reset(); }

    // One typed text committed into a cell holding "old", by the caption of its column.
    void commit_data() {
        // The names and types here must match the QFETCH lines in commit(), which looks the values
        // up by name at run time.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("modified");
        // 21 characters. The bracket has to go before the cut to 16: cutting first would leave
        // "abc[defghijklmno" and then 15 letters, not the 16 expected below.
        const QString long_tag = "abc[defghijklmnopqrst";
        QTest::newRow("frequency") << "Frequency"
                                   << "146.52" << kByFreqCheck << true;
        // A text that is no number still goes through check_freq(), and the grid counts as
        // modified.
        QTest::newRow("frequency refused") << "Base:"
                                           << "abc" << kByFreqCheck << true;
        // The three key rows share the range 1 to 32767: 40000 comes down to the top, while 0 and
        // an empty text go up to 1.
        QTest::newRow("key above") << "NXDN Enc. Key"
                                   << "40000"
                                   << "32767" << true;
        QTest::newRow("key zero") << "DCR Enc. Key"
                                  << "0"
                                  << "1" << true;
        QTest::newRow("key empty") << "dPMR Scr. Key"
                                   << ""
                                   << "1" << true;
        QTest::newRow("offset") << "Offset Frequency"
                                << "5"
                                << "5.000" << true;
        QTest::newRow("latitude as typed") << "Latitude"
                                           << "51.5 N"
                                           << "51.5 N" << true;
        QTest::newRow("step") << "Step:"
                              << "12.5"
                              << "12.500" << true;
        // The letter is dropped, and the remaining 70000 stays although the TGID row below is cut
        // to 65535.
        QTest::newRow("talkgroup not capped") << "Talkgroup"
                                              << "70a000"
                                              << "70000" << true;
        QTest::newRow("fips") << "FIPS Code"
                              << "12-3*a"
                              << "123*a" << true;
        QTest::newRow("tag cleaned and cut")
            << "Tag (file only)" << long_tag << "abcdefghijklmnop" << true;
        QTest::newRow("name") << "Name" << long_tag << "abcdefghijklmnop" << true;
        QTest::newRow("comments cut at 60")
            << "Comments" << QString(80, u'x') << QString(60, u'x') << true;
        // Car numbers up to 999 keep their leading zeros, so 0500 stays four characters long while
        // 1234 becomes 999.
        QTest::newRow("car 007") << "Car#"
                                 << "007"
                                 << "007" << true;
        QTest::newRow("car 0500") << "Car"
                                  << "0500"
                                  << "0500" << true;
        QTest::newRow("car 1234") << "Car#"
                                  << "1234"
                                  << "999" << true;
        QTest::newRow("car -3") << "Car#"
                                << "-3"
                                << "0" << true;
        QTest::newRow("car empty") << "Car#"
                                   << ""
                                   << "0" << true;
        // A typed "0" becomes "00", whereas an empty or negative text gives a single "0".
        QTest::newRow("car 0") << "Car#"
                               << "0"
                               << "00" << true;
        QTest::newRow("delay time empty") << "Delay Time"
                                          << ""
                                          << "0" << true;
        QTest::newRow("dwell 250") << "Dwell"
                                   << "250"
                                   << "200" << true;
        QTest::newRow("lcn 5000") << "LCN"
                                  << "5000"
                                  << "4094" << true;
        // The leading number counts and the rest is dropped; Unit ID below refuses such a text
        // altogether.
        QTest::newRow("lcn 12abc") << "LCN"
                                   << "12abc"
                                   << "12" << true;
        // The flag is expected even though the cell keeps its text, so an unchanged cell does not
        // imply an unset flag.
        QTest::newRow("lcn empty keeps cell") << "LCN"
                                              << "" << kOld << true;
        QTest::newRow("numbertag 0012") << "NumberTag"
                                        << "0012"
                                        << "12" << true;
        QTest::newRow("bank channel 3.50") << "Bank Channel"
                                           << "3.50"
                                           << "3.5" << true;
        QTest::newRow("rf gain -1") << "RF Gain"
                                    << "-1"
                                    << "0" << true;
        QTest::newRow("tgid 70000") << "TGID"
                                    << "70000"
                                    << "65535" << true;
        QTest::newRow("unit id 0") << "Unit ID"
                                   << "0"
                                   << "1" << true;
        QTest::newRow("unit id nine digits") << "Unit ID"
                                             << "123456789"
                                             << "99999999" << true;
        QTest::newRow("unit id 12.5") << "Unit ID"
                                      << "12.5"
                                      << "12" << true;
        // The one row with a known caption that leaves both the cell and the flag alone.
        QTest::newRow("unit id letters") << "Unit ID"
                                         << "12x" << kOld << false;
        QTest::newRow("color code 16") << "ColorCode"
                                       << "16"
                                       << "15" << true;
        QTest::newRow("nac 29a") << "NAC"
                                 << "29a"
                                 << "29A" << true;
        // Characters that are no hex digits are dropped: x and g go, 1 and 2 stay.
        QTest::newRow("p25nac x1g2") << "P25NAC"
                                     << "x1g2"
                                     << "12" << true;
        // Captions are matched with case, so the lower-case one finds no rule; commit() expects a
        // message for this row.
        QTest::newRow("no rule: case counts") << "frequency"
                                              << "146.52" << kOld << false;
    }
    void commit() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QFETCH(bool, modified);
        // grid_of() writes the cells from column 1 on, so "x" lands under "Key" and the old text
        // under the tested caption, at row 1, column 2.
        Grid g = grid_of({"#", "Key", caption}, {{"x", kOld}});
        g.set_row(1);
        g.set_col(2);
        if (cell == kByFreqCheck) {
            // check_freq() gets a copy, so the commit below still sees the text as typed.
            QString copy = typed;
            cell = check_freq(copy);
        }
        g_commit_cell(&g, typed, 0);
        QCOMPARE(g.text(1, 2), cell);
        QCOMPARE(state().data_modified != 0, modified);
        // The comparison is exact, so the other captions must produce no message, even when the
        // text is corrected or refused.
        const QStringList expected_messages =
            caption == "frequency" ? QStringList{"define table cgrid"} : QStringList{};
        QCOMPARE(fakes_->prompter->texts(), expected_messages);
    }

    // The multi-cell editor: one commit writes every selected cell.
    void repeatFillsSelection() {
        Grid g = grid_of({"#", "LCN"}, {{"1"}, {"2"}, {"3"}, {"4"}});
        // Rows 1 to 3 are selected and row 4 is not, so its "4" shows that the fill stops at the
        // selection. The limit of 4094 applies to the filled cells as well.
        g.select(1, 1, 3, 1);
        g.set_fill_style(Grid::FillStyle::Repeat);
        QVERIFY(g_commit_cell(&g, "5000"));
        QCOMPARE(data_of(g), (QStringList{"4094", "4094", "4094", "4"}));
    }

    // Captions are never written over, and no grid changes nothing.
    void captionRowAndNoGrid() {
        Grid g = grid_of({"#", "LCN"}, {{"1"}});
        g.set_row(0);
        g.set_col(1);
        QVERIFY(!g_commit_cell(&g, "7"));
        QVERIFY(!g_commit_cell(nullptr, "7"));
        QCOMPARE(g.text(0, 1), QString("LCN"));
        QCOMPARE(state().data_modified, qint16(0));

        // A block selected up into the captions and labels fills only its data cells.
        Grid block = make_grid({"#", "LCN", "LCN"}, {{"1", "5", "6"}, {"2", "7", "8"}});
        // The cursor is at row 2, column 1 and the corner at 0, 0, so the block spans rows 0 to 2
        // and columns 0 to 1. Its data cells are the 5 and the 7; the 6 and the 8 lie outside.
        block.select(2, 1, 0, 0);
        block.set_fill_style(Grid::FillStyle::Repeat);
        QVERIFY(g_commit_cell(&block, "9"));
        QCOMPARE(block.text(0, 1), QString("LCN"));
        QCOMPARE(block.text(2, 0), QString("2"));
        QCOMPARE(data_of(block), (QStringList{"9|6", "9|8"}));
        // Leaving out captions and labels must not shrink the selection itself.
        QCOMPARE(selection_of(block), (QList<int>{2, 1, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TestCellCommit)
#include "tst_cell_commit.moc"
