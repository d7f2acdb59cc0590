/*
 * Checks how one grid row is filled with default texts, kind by kind. The tables pair each column
 * caption with the flag entry that switches it on and the text it should get. The tests set flags
 * and values in the program state, build a small grid with matching captions, call
 * g_fill_defaults() and read the cells back. Flag and value numbers are positions in the shared
 * default_flags and default_values, so the tables must follow the layout that the fill uses.
 */
#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid.h"
#include "grid/row_defaults.h"
#include "model/model_state.h"
#include "support/model_start.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::model;
using namespace qurel::grid;

namespace {

const QString kTag = QStringLiteral("Tag (file only)");

// One field of a kind: its caption, flag entry and the text it gets while value entry n
// holds "v<n>".
struct Field {
    QString caption;
    int flag;
    QString text;
};
using Fields = QList<Field>;

// The value entries of a kind start at ten times its number: 0 here, 30 for kind 3. A Scan Lists
// text carries a dash in front of its value, and Delay and Delay Time share one flag.
const Fields kChannel{
    {"Scan Lists", 1, "-v0"}, {"SQ Mode", 2, "v1"},      {"SQ Code", 3, "v2"},
    {"LockOut", 4, "On"},     {"Priority", 5, "On"},     {"LED Mode", 6, "v3"},
    {"LED Color", 7, "v4"},   {"Latch LED", 8, "On"},    {"Backlight", 9, "On"},
    {"Alarm", 10, "v5"},      {"Favorite", 11, "On"},    {"Skywarn", 12, "On"},
    {"Mode", 13, "v6"},       {"Attenuator", 14, "On"},  {"Delay", 15, "On"},
    {"Delay Time", 15, "v7"}, {"Digital AGC", 16, "On"}, {"SuperTrack", 17, "On"},
    {"AudioBoost", 18, "On"},
};
const Fields kTalkgroup{
    {"Scan Lists", 21, "v10"}, {"TType", 22, "v11"},     {"LockOut", 23, "On"},
    {"Priority", 24, "On"},    {"LED Mode", 25, "v12"},  {"LED Color", 26, "v13"},
    {"Latch LED", 27, "On"},   {"Backlight", 28, "On"},  {"Alarm", 29, "v14"},
    {"Favorite", 30, "On"},    {"Skywarn", 31, "On"},    {"Delay", 32, "On"},
    {"Delay Time", 32, "v15"}, {"AudioBoost", 33, "On"},
};
// The flags are not one block here: they run from 41 to 48 and go on at 110 to 114.
const Fields kTrunk{
    {"LockOut", 41, "On"},          {"Attenuator", 42, "On"},  {"Narrow FM", 43, "On"},
    {"AudioBoost", 44, "On"},       {"Dwell", 45, "v20"},      {"Digital AGC", 46, "On"},
    {"SuperTrack", 47, "On"},       {"Multi-Site", 48, "v21"}, {"Threshold Low", 110, "v22"},
    {"Threshold High", 111, "v23"}, {"Fleetmap", 112, "v24"},  {"Edacs Invert", 113, "On"},
    {"LTR Automove HR", 114, "On"},
};
const Fields kSearch3{
    {"Scan Lists", 51, "v30"}, {"LockOut", 52, "On"},     {"LED Mode", 53, "v31"},
    {"LED Color", 54, "v32"},  {"Latch LED", 55, "On"},   {"Backlight", 56, "On"},
    {"Alarm", 57, "v33"},      {"Favorite", 58, "On"},    {"Mode", 59, "v34"},
    {"Attenuator", 60, "On"},  {"Delay", 61, "On"},       {"Delay Time", 61, "v35"},
    {"ZeroMatic", 62, "On"},   {"Search Dir", 63, "v36"},
};
// The captions equal those of kSearch3, with flags 20 higher and value entries 10 higher, so only
// the numbers tell the two kinds apart.
const Fields kSearch4{
    {"Scan Lists", 71, "v40"}, {"LockOut", 72, "On"},     {"LED Mode", 73, "v41"},
    {"LED Color", 74, "v42"},  {"Latch LED", 75, "On"},   {"Backlight", 76, "On"},
    {"Alarm", 77, "v43"},      {"Favorite", 78, "On"},    {"Mode", 79, "v44"},
    {"Attenuator", 80, "On"},  {"Delay", 81, "On"},       {"Delay Time", 81, "v45"},
    {"ZeroMatic", 82, "On"},   {"Search Dir", 83, "v46"},
};
const Fields kSpecial{
    {"Scan Lists", 91, "v50"}, {"LockOut", 92, "On"},      {"LED Mode", 93, "v51"},
    {"LED Color", 94, "v52"},  {"Latch LED", 95, "On"},    {"Backlight", 96, "On"},
    {"Alarm", 97, "v53"},      {"Favorite", 98, "On"},     {"Attenuator", 99, "On"},
    {"Delay", 100, "On"},      {"Delay Time", 100, "v54"}, {"ZeroMatic", 101, "On"},
    {"Special", 102, "On"},    {"Search Dir", 103, "v55"},
};

// The position in this list is the kind number passed to g_fill_defaults(), so the order matters.
const QList<Fields> kKinds{kChannel, kTalkgroup, kTrunk, kSearch3, kSearch4, kSpecial};

// Captions in row 0, two data rows; row 1 holds the given cells.
Grid row_grid(const QStringList& captions, const QStringList& cells = {}) {
    // Column 0 stays unused, hence one column more than there are captions. Valid data rows are 1
    // and 2; row 3 is already past the end.
    Grid g(3, int(captions.size()) + 1);
    for (int c = 0; c < captions.size(); ++c)
        g.set_text(0, c + 1, captions[c]);
    for (int c = 0; c < cells.size(); ++c)
        g.set_text(1, c + 1, cells[c]);
    return g;
}

QStringList captions_of(const Fields& fields) {
    QStringList out;
    for (const Field& f : fields)
        out << f.caption;
    return out;
}

void fill_value_entries() {
    // A different text in each entry makes a value read from the wrong position visible in the
    // compared cell.
    for (int i = 0; i < kDefaultSlots; ++i)
        state().default_values[size_t(i)] = "v" + QString::number(i);
}

} // namespace

class TestRowDefaults : public QObject {
    Q_OBJECT
private slots:
    void init() {
        reset_state();
        reset_engine_state();
        reset_model_state();
        // Set after the resets so that they cannot replace it. The tag column is recognised by
        // this caption, which the test grids use as well.
        model_state().alpha_caption = kTag;
    }

    // With the start contents of the tables no kind writes anything.
    void startContentsWriteNothing() {
        for (int kind = 0; kind < kKinds.size(); ++kind) {
            // Both key columns and the tag column are present for each kind, so an unwanted alpha
            // tag would show up too.
            Grid g =
                row_grid(QStringList{"Frequency", "Talkgroup", kTag} + captions_of(kKinds[kind]));
            const Grid before = g;
            g_fill_defaults(&g, kind, 1);
            for (int c = 1; c < g.cols(); ++c)
                QCOMPARE(g.text(1, c), before.text(1, c));
        }
        QCOMPARE(state().data_modified, qint16(0));
    }

    // Each field of each kind: its flag alone fills its empty cell with its default, and no
    // other field; a cell with text, even a blank, stays.
    void eachField_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("field");
        for (int k = 0; k < kKinds.size(); ++k)
            for (int f = 0; f < kKinds[k].size(); ++f)
                QTest::addRow("kind %d %s", k, qPrintable(kKinds[k][f].caption)) << k << f;
    }
    void eachField() {
        QFETCH(int, kind);
        QFETCH(int, field);
        const Fields& fields = kKinds[kind];
        const Field& f = fields[field];
        fill_value_entries();
        // For Delay Time of kind 0 this is flag 15, so row 1 must get "On" under Delay and "v7"
        // under Delay Time while its other cells stay empty.
        state().default_flags[size_t(f.flag)] = 1;
        Grid g = row_grid(captions_of(fields));
        // The blank goes into row 2 so that row 1 can still show the same field being filled from
        // empty.
        g.set_text(2, field + 1, " ");
        g_fill_defaults(&g, kind, 1);
        for (int c = 0; c < fields.size(); ++c) {
            const bool same_flag = fields[c].flag == f.flag;
            QCOMPARE(g.text(1, c + 1), same_flag ? fields[c].text : QString());
        }
        QCOMPARE(state().data_modified, qint16(1));
        g_fill_defaults(&g, kind, 2);
        QCOMPARE(g.text(2, field + 1), QString(" "));
    }

    void onlyOneMeansOn_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("filled");
        QTest::newRow("1") << 1 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("2") << 2 << false;
    }
    void onlyOneMeansOn() {
        QFETCH(int, flag);
        QFETCH(bool, filled);
        // Entry 4 is the LockOut flag of kind 0. The values -1 and 2 are tried because a plain
        // check for non-zero would take them as on.
        state().default_flags[4] = flag;
        Grid g = row_grid({"LockOut"});
        g_fill_defaults(&g, DefaultsChannel, 1);
        QCOMPARE(g.text(1, 1), filled ? QString("On") : QString());
    }

    // Delay Time is filled under the delay flag also where the grid has no Delay column; a
    // value entry that is empty leaves the cell empty and the document unchanged.
    void sharedDelayFlagAndEmptyValues() {
        state().default_flags[15] = 1;
        state().default_values[7] = "5";
        Grid g = row_grid({"Delay Time", "SQ Mode"});
        g_fill_defaults(&g, DefaultsChannel, 1);
        QCOMPARE(g.text(1, 1), QString("5"));
        // Cleared so that the last check sees the second call alone. That call finds Delay Time
        // already holding "5" and an empty value entry 1 for SQ Mode, so it has nothing to write.
        state().data_modified = 0;
        state().default_flags[2] = 1;
        g_fill_defaults(&g, DefaultsChannel, 1);
        QCOMPARE(g.text(1, 2), QString());
        QCOMPARE(state().data_modified, qint16(0));
        // Scan Lists differs from the other value fields: its dash is written even when the value
        // entry is empty.
        state().default_flags[1] = 1;
        Grid lists = row_grid({"Scan Lists"});
        g_fill_defaults(&lists, DefaultsChannel, 1);
        QCOMPARE(lists.text(1, 1), QString("-"));
    }

    void alphaTags_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QStringList conv{"Frequency", kTag, "LockOut"};
        const QStringList tg{"Talkgroup", kTag, "LockOut"};
        QTest::newRow("frequency") << 0 << conv << "146.5200"
                                   << "FR;146.5200";
        QTest::newRow("frequency kept as is") << 0 << conv << " 146.52x"
                                              << "FR; 146.52x";
        QTest::newRow("empty frequency") << 0 << conv << ""
                                         << "FR;";
        // The key column must have the full caption; with "Freq" not even the bare "FR;" of an
        // empty frequency is written.
        QTest::newRow("no frequency column")
            << 0 << QStringList{"Freq", kTag, "LockOut"} << "146.5200"
            << "";
        // 130 = 1 * 128 + 0 * 8 + 2, written as 01, a dash, 00 and 2.
        QTest::newRow("talkgroup 130") << 1 << tg << "130"
                                       << "TG 01-002";
        // 129.5 is rounded to 130 and so gives the same tag.
        QTest::newRow("talkgroup rounded") << 1 << tg << "129.5"
                                           << "TG 01-002";
        // Text that is not a number gives no tag, even if it already has the dashed form, whereas
        // an empty cell below counts as 0.
        QTest::newRow("talkgroup in afs form") << 1 << tg << "01-002"
                                               << "";
        QTest::newRow("empty talkgroup") << 1 << tg << ""
                                         << "TG 00-000";
        // 15 * 128 + 15 * 8 + 7 = 2047, so 5000 is shown as the largest number the form can hold
        // and does not wrap round.
        QTest::newRow("talkgroup 5000") << 1 << tg << "5000"
                                        << "TG 15-157";
        // 70000 is not capped like 5000 but gives no tag at all.
        QTest::newRow("talkgroup beyond 16 bits") << 1 << tg << "70000"
                                                  << "";
        QTest::newRow("no talkgroup column")
            << 1 << QStringList{"Frequency", kTag, "LockOut"} << "130"
            << "";
    }
    void alphaTags() {
        QFETCH(int, kind);
        QFETCH(QStringList, captions);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // Flags 0 and 20 switch the tags on, 4 and 23 the LockOut of kinds 0 and 1. Setting both
        // pairs lets one test body serve both kinds.
        state().default_flags[0] = 1;
        state().default_flags[20] = 1;
        state().default_flags[4] = 1;
        state().default_flags[23] = 1;
        Grid g = row_grid(captions, {key});
        g_fill_defaults(&g, kind, 1);
        QCOMPARE(g.text(1, 2), expected);
        QCOMPARE(g.text(1, 3), QString("On")); // later fields are handled all the same
    }

    void refusedCalls_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("row");
        // Valid kinds run from 0 to 5, so -1 and 6 lie just outside. Row 0 is refused because it
        // holds the captions.
        QTest::newRow("kind -1") << -1 << 1;
        QTest::newRow("kind 6") << 6 << 1;
        QTest::newRow("row 0") << 0 << 0;
        QTest::newRow("row past the end") << 0 << 3;
        QTest::newRow("row -1") << 0 << -1;
    }
    void refusedCalls() {
        QFETCH(int, kind);
        QFETCH(int, row);
        // With every flag on, and LockOut present in all six kinds, a call that was not refused
        // would write "On" and be noticed.
        state().default_flags.fill(1);
        Grid g = row_grid({"LockOut"});
        g_fill_defaults(&g, kind, row);
        g_fill_defaults(nullptr, 0, 1);
        for (int r = 0; r < g.rows(); ++r)
            QCOMPARE(g.text(r, 1), r == 0 ? QString("LockOut") : QString());
        QCOMPARE(state().data_modified, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestRowDefaults)
#include "tst_row_defaults.moc"
