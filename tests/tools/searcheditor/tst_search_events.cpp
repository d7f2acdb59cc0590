// The search events rows: canonical form, the store, the half-open refusal, and the presets
// of "SRC.TXT".
#include "model/model_state.h"
#include "model/src_table.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "tools/searcheditor/search_events.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qurel::model;
using namespace qurel::tools;

namespace {

// Writes the bytes unchanged; without the text flag, "\r\n" and non-ASCII bytes reach the disk as
// given. The file is flushed and closed when f goes out of scope, before the caller loads it. A
// failed QVERIFY leaves only this helper: the test is marked as failed, but the caller carries on.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// Rows of start, end and tag pass through three steps here: format_event_rows gives them their
// canonical text, store_event_rows writes them to the three columns of search_limits, and
// load_event_rows reads them back. Presets take a separate path, from a file into the source table
// and from there into text or a row.
class TstSearchEvents : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row, so every case starts from model 160,
    // whatever the previous one changed.
    void init() { start_model(160); }

    // The expected shape has at least three integer digits and four decimals. A row needs two
    // usable sides: if either one comes out as zero, both become "000.0000".
    void format_rows_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("startOut");
        QTest::addColumn<QString>("endOut");
        QTest::newRow("146.52") << "146.52"
                                << "146.5200"
                                << "146.5200"
                                << "146.5200";
        QTest::newRow("27.5") << "27.5"
                              << "28"
                              << "027.5000"
                              << "028.0000";
        QTest::newRow("empty") << ""
                               << ""
                               << "000.0000"
                               << "000.0000";
        // A start without an end clears the whole row, so the start that was typed is lost. That
        // is why half-open rows have their own check, tested below.
        QTest::newRow("start only") << "146.0"
                                    << ""
                                    << "000.0000"
                                    << "000.0000";
        // A start above its end is not a mistake at this level: the sides are neither swapped nor
        // cleared.
        QTest::newRow("reversed") << "150"
                                  << "140"
                                  << "150.0000"
                                  << "140.0000";
        QTest::newRow("1240.5125") << "1240.5125"
                                   << "1300"
                                   << "1240.5125"
                                   << "1300.0000";
        // Further decimals are cut, not rounded: rounding 146.52549 would give 146.5255.
        QTest::newRow("cut") << "146.52549"
                             << "147"
                             << "146.5254"
                             << "147.0000";
        // A negative or unreadable side counts as zero and takes the valid end of 10 down with it.
        QTest::newRow("negative") << "-5"
                                  << "10"
                                  << "000.0000"
                                  << "000.0000";
        QTest::newRow("letters") << "abc"
                                 << "10"
                                 << "000.0000"
                                 << "000.0000";
        // Past what the nine-character shape holds (an overflow reads as infinite): its top.
        QTest::newRow("1e900") << "146"
                               << "1e900"
                               << "146.0000"
                               << "9999.9999";
        // 1e308 still fits a double and 1e900 does not, yet both must end at the same top value.
        QTest::newRow("1e308") << "1e308"
                               << "1e900"
                               << "9999.9999"
                               << "9999.9999";
        // Written as "1000": the four-digit shape, at once.
        QTest::newRow("just below 1000") << "150"
                                         << "999.9999999999999"
                                         << "150.0000"
                                         << "1000.0000";
        // The limit applies to each side on its own, so the start may end up above the end, and
        // the row is still kept.
        QTest::newRow("five integer digits") << "12345.6"
                                             << "150"
                                             << "9999.9999"
                                             << "150.0000";
        // Only a positive overflow goes to the top. A negative one is treated like any other
        // negative number.
        QTest::newRow("-1e900") << "-1e900"
                                << "150"
                                << "000.0000"
                                << "000.0000";
        // The word "inf" is not a number the rows accept, although an overflowing number reads as
        // infinite.
        QTest::newRow("inf") << "inf"
                             << "150"
                             << "000.0000"
                             << "000.0000";
        // A side whose shape shows only zeros is a zero side.
        QTest::newRow("below the fourth decimal") << "0.00001"
                                                  << "150"
                                                  << "000.0000"
                                                  << "000.0000";
    }
    void format_rows() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        EventRows rows;
        // One row in the middle is filled and the others stay blank, so the checks below see a
        // filled and an untouched row in one pass.
        rows[3] = {start, end, QStringLiteral("tag")};
        format_event_rows(rows);
        QTEST(rows[3].start, "startOut");
        QTEST(rows[3].end, "endOut");
        QCOMPARE(rows[3].tag, QStringLiteral("tag"));
        // A row nobody filled also gets the zero text, not an empty string.
        QCOMPARE(rows[0].start, QStringLiteral("000.0000"));
        // Formatting must be stable: a second pass over its own output may not change any row, for
        // instance by cutting another decimal.
        const EventRows once = rows;
        format_event_rows(rows); // "Ok" formats what "Command3" formatted
        QCOMPARE(rows, once);
    }

    void half_open_rows_are_named() {
        EventRows rows;
        rows[1] = {QStringLiteral("150"), QStringLiteral("140"), {}};
        // Row 1 is reversed but has both sides, so it is not half open, and the blank rows do not
        // count either.
        QCOMPARE(half_open_row(rows), std::nullopt);
        rows[4] = {QStringLiteral("146.0"), QString(), {}};
        QCOMPARE(half_open_row(rows), std::optional<int>(4));
        // A typed "0" counts as a missing side, just like an empty one, so the row is still
        // reported.
        rows[4] = {QStringLiteral("0"), QStringLiteral("147"), {}};
        QCOMPARE(half_open_row(rows), std::optional<int>(4));
        // The message counts from 1 for the user, so index 4 is named as range 5.
        QCOMPARE(half_open_message(4),
                 QStringLiteral("Search range 5 needs both a start and an end frequency."));
    }

    void store_rows() {
        FakeServices fakes;
        SearchTables t;
        // Row 9 has a tag but no frequencies, and the tag must survive loading and storing. Row 12
        // is not part of what the editor stores and must come through untouched.
        t.search_limits.set(9, 2, QStringLiteral("old"));
        t.search_limits.set(12, 0, QStringLiteral("outside"));
        EventRows rows = load_event_rows(t);
        QCOMPARE(rows[9].tag, QStringLiteral("old"));
        rows[0] = {QStringLiteral("146.52"), QStringLiteral("148"),
                   QStringLiteral("A tag longer than sixteen")};
        rows[1] = {QStringLiteral("150"), QStringLiteral("140"), QStringLiteral("Reversed")};
        rows[2] = {QStringLiteral("27.5"), QStringLiteral("28"), {}};
        // The result says whether the table changed. The store also does the formatting, so raw
        // texts such as "27.5" may be passed in directly.
        QVERIFY(store_event_rows(rows, t));
        QCOMPARE(t.search_limits.at(0, 0), QStringLiteral("146.5200"));
        QCOMPARE(t.search_limits.at(0, 1), QStringLiteral("148.0000"));
        // Tags are cut to 16 characters, and the blanks within them count.
        QCOMPARE(t.search_limits.at(0, 2), QStringLiteral("A tag longer tha"));
        QCOMPARE(t.search_limits.at(1, 0), QStringLiteral("150.0000"));
        QCOMPARE(t.search_limits.at(1, 1), QStringLiteral("140.0000"));
        // Row 3 was never filled: its frequencies are written as zeros while its tag stays empty.
        QCOMPARE(t.search_limits.at(3, 0), QStringLiteral("000.0000"));
        QCOMPARE(t.search_limits.at(3, 2), QString());
        QCOMPARE(t.search_limits.at(9, 2), QStringLiteral("old"));
        QCOMPARE(t.search_limits.at(12, 0), QStringLiteral("outside"));
        QCOMPARE(t.search_limits.at(2, 0), QStringLiteral("027.5000"));
        QVERIFY(!store_event_rows(load_event_rows(t), t)); // a second "Ok" changes nothing
        QCOMPARE(fakes.beeper->count, 0);
    }

    void wide_frequency_keeps_four_decimals() {
        SearchTables t;
        EventRows rows;
        // The nine-character shape also has room for four integer digits, so no decimal is given
        // up above 1000.
        rows[0] = {QStringLiteral("1240.5125"), QStringLiteral("1240.6"), {}};
        store_event_rows(rows, t);
        QCOMPARE(t.search_limits.at(0, 0), QStringLiteral("1240.5125"));
        QCOMPARE(t.search_limits.at(0, 1), QStringLiteral("1240.6000"));
    }

    // An end too large for any band is stored at the top of the model's bands, as check_freq
    // keeps any frequency above them; a second "Ok" keeps it.
    void huge_end_goes_to_the_top_band_edge() {
        SearchTables t;
        EventRows rows;
        // The formatter alone would stop at "9999.9999", as format_rows shows. The lower value
        // expected below comes from the band check made while storing, for the model that init()
        // started.
        rows[0] = {QStringLiteral("146"), QStringLiteral("1e900"), {}};
        QVERIFY(store_event_rows(rows, t));
        QCOMPARE(t.search_limits.at(0, 0), QStringLiteral("146.0000"));
        QCOMPARE(t.search_limits.at(0, 1), QStringLiteral("1300.0000"));
        QVERIFY(!store_event_rows(load_event_rows(t), t));
    }

    // The third record's start is empty: the lists show records 1, 2, 4 ...
    void presets_from_src_file() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SRC.TXT"));
        // Each record tries one reading rule: plain fields, a comma inside quotes, an empty start,
        // blanks around a number with an overlong tag, a zero start, and a Latin-1 byte in the
        // name.
        write_file(path, "144,148,2m Ham\r\n"
                         "118.000,137.000,\"Air, civil\"\r\n"
                         ",150,No start\r\n"
                         "162.4, 162.55 ,Weather radio of the coast\r\n"
                         "0,1,Zero\r\n"
                         "430,440,Caf\xe9\r\n");
        QVERIFY(load_src_table(path));
        // Record numbers count from 1 and keep their place in the file. Record 5 is left out as
        // well: a start of "0" hides a preset just like an empty one.
        QCOMPARE(preset_records(), std::vector<int>({1, 2, 4, 6}));
        // Presets show four integer digits, one more than the shortest form of the editor's own
        // rows.
        QCOMPARE(preset_text(1), QStringLiteral("0144.0000 - 0148.0000 - 2m Ham"));
        QCOMPARE(preset_text(2), QStringLiteral("0118.0000 - 0137.0000 - Air, civil"));
        QCOMPARE(preset_text(6), QStringLiteral("0430.0000 - 0440.0000 - Caf\u00e9"));
        // Index 2 is the third visible entry, which is record 4 because record 3 is skipped. Using
        // the list index as a record number would pick the wrong preset.
        const EventRow third = preset_row(preset_records()[2]);
        QCOMPARE(third, (EventRow{QStringLiteral("0162.4000"), QStringLiteral("0162.5500"),
                                  QStringLiteral("Weather radio of")}));
    }

    // Past 200 records, broken lines and binary bytes stay inside the table.
    void damaged_src_files_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray many;
        // Record i runs from 100+i to 101+i and is named R followed by i, so any record that was
        // kept can be recognised by its content.
        for (int i = 1; i <= 260; ++i)
            many += QByteArray::number(100 + i) + "," + QByteArray::number(101 + i) + ",R" +
                    QByteArray::number(i) + "\n";
        QTest::newRow("260 records") << many;
        QTest::newRow("broken lines") << QByteArray("146\n\"unclosed,147,\n,,,,,,\n\n,\n");
        QByteArray binary;
        // 37 is odd, so each run of 256 steps yields every byte value once. The data therefore
        // holds zeros, quotes, commas and line ends, and is the same on every run.
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 37) & 0xFF);
        QTest::newRow("binary") << binary;
    }
    void damaged_src_files() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SRC.TXT"));
        write_file(path, bytes);
        // The result is ignored on purpose: whether such a file counts as loaded is not the point,
        // only that the records found stay within the table.
        load_src_table(path);
        const std::vector<int> records = preset_records();
        QVERIFY(records.size() <= size_t(kSrcTableRecords));
        for (int r : records)
            QVERIFY(r >= 1 && r <= kSrcTableRecords);
        // Only this data row has predictable content. Record 200 must still read 300 to 301, so
        // the 60 surplus records were dropped and did not overwrite earlier ones.
        if (QByteArray(QTest::currentDataTag()) == "260 records") {
            QCOMPARE(records.size(), size_t(200));
            QCOMPARE(preset_text(200), QStringLiteral("0300.0000 - 0301.0000 - R200"));
        }
    }
};

QTEST_MAIN(TstSearchEvents)
#include "tst_search_events.moc"
