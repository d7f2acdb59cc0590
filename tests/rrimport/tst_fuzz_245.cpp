// Damaged list rows and captions for the 245 family's builders, through the builders the
// Import command calls: empty and huge texts, ids that are no numbers, an LCN of 40,000, site
// rows outside the list, 10,000 rows, a full tree. No builder may crash or hang, and every
// record and group-file line keeps its fields.
#include "core/sys_table.h"
#include "core/text_file.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/host_trunk_builders.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"
#include "support/tree_dump.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <limits>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

// Feeds random damage to the 245 builders and checks the shape of what comes out rather than exact
// values. Noise supplies each random value from one fixed seed, damaged() turns them into an
// ImportInput, and run() sends that through the builders in turn. Afterwards the tree records and
// the group files are checked for field counts and stray control characters. Because all draws
// share one sequence, adding, removing or reordering a draw changes every input that follows it.
constexpr int kManyRows = 10000;

// The seed is a constant, so a failing round comes back the same on the next run.
struct Noise {
    QRandomGenerator r{20261213};
    int huge_one_in = 10; // a huge text once in so many free texts

    // The result lies between 0 and n - 1, so n must be at least 1.
    int pick(int n) { return int(r.bounded(n)); }
    QString text() {
        static const char* const odd[] = {"",       "0",  "-1",   "40000",      "1e300",    "abc",
                                          "0,0,0",  ",,", "d",    "a",          "851.0125", "&amp;",
                                          "&quot;", "\"", "RAN=", "-2147483649"};
        switch (pick(4)) {
        case 0:
            return QString::fromLatin1(odd[pick(int(std::size(odd)))]);
        case 1: {
            QString t;
            // The length is normally 0 to 39 characters; the huge case has 20,000.
            const int n = pick(huge_one_in) == 0 ? 20000 : pick(40);
            // One character in four on average is a control character below 32, line breaks and
            // tabs included. These are what check_records() and check_group_files() must not find
            // again in the output.
            for (int i = 0; i < n; ++i)
                t += QChar(char16_t(pick(4) == 0 ? pick(32) : 32 + pick(0x2000)));
            return t;
        }
        case 2:
            return QString::number(r.bounded(100000.0) - 50000, 'f', pick(8));
        default:
            return QString::number(pick(3) == 0 ? 40000 : pick(60));
        }
    }
    ImportListRow row(const QString& key, int cells) {
        ImportListRow out;
        // One key in five on average is replaced by noise, so the builders also meet rows whose
        // key matches no site or has no number in it.
        out.key = pick(5) == 0 ? text() : key;
        out.checked = pick(4) != 0;
        for (int c = 0; c < cells; ++c)
            out.cells << text();
        return out;
    }
    QList<RecordPlanEntry> plan() {
        QList<RecordPlanEntry> p;
        const int n = pick(4);
        for (int i = 0; i < n; ++i)
            p << RecordPlanEntry{text(), text(), text()};
        return p;
    }
};

// A damaged input; `many` gives every list 10,000 rows.
ImportInput damaged(Noise& noise, bool many) {
    ImportInput in;
    in.view_type = 0;
    const int rows = many ? kManyRows : noise.pick(40);
    // With 10,000 rows in three lists there are about 175,000 cells, a quarter of them free text.
    // One huge text in 10 would make over 4,000 texts of 20,000 characters; one in 2,000 leaves
    // about 22.
    noise.huge_one_in = many ? 2000 : 10;
    for (int i = 0; i < rows; ++i) {
        // Site numbers run from 0 to 5 while the sites below are keyed from 1, so some frequencies
        // belong to a site that is not in the list.
        const QString site = QString("cc1s%1").arg(noise.pick(6));
        // The cell count is drawn from 0 to 12, so many rows are too short for the columns a
        // builder looks for.
        in.list(ImportListId::Talkgroups) << noise.row(QString("t%1").arg(i), noise.pick(13));
        in.list(ImportListId::SiteFreqs) << noise.row(site + QString("d%1").arg(i), noise.pick(12));
        in.list(ImportListId::ConvFreqs) << noise.row(QString("f%1").arg(i), noise.pick(13));
    }
    // The bound is drawn again on every pass. The first pass always runs and the sixth is the last
    // possible one, so there are one to six sites, each with its own plan at the same index.
    for (int i = 0; i < 1 + noise.pick(6); ++i) {
        in.list(ImportListId::Sites) << noise.row(QString("cc1s%1").arg(i + 1), noise.pick(11));
        in.site_plans << noise.plan();
    }
    in.system_type = noise.text();
    in.flavor_number = noise.text();
    in.updated = noise.text();
    in.band = noise.pick(2) ? QString("UHF") : noise.text();
    in.county_position = {noise.text(), noise.text(), noise.text()};
    // Covers the whole qint16 range, negative ids included.
    in.sys_id = qint16(noise.pick(65536) - 32768);
    in.systekst = noise.text();
    in.name_choice = BankNameChoice(noise.pick(3));
    in.record_plan = noise.plan();
    in.untagged_tags = {noise.pick(300) - 50, noise.pick(300) - 50};
    for (int i = 0; i < noise.pick(6); ++i)
        in.led_rows << ImportLedRow{noise.pick(2) == 1, noise.text(), noise.text(), noise.text()};
    in.cc_options = {noise.pick(2) == 1, noise.pick(2) == 1, false, noise.pick(2) == 1};
    in.edacs_afs = noise.pick(2) == 1;
    in.keep_short = noise.pick(2) == 1;
    return in;
}

} // namespace

class TestFuzz245 : public QObject {
    Q_OBJECT

private:
    // Every node a single line; the records of a kind keep their number of fields.
    static void check_records(const FakeImportHost& host) {
        for (const QString& line : tree_dump(host.data_model)) {
            // Cuts off the parent and key in front of the first blank. Later blanks belong to the
            // record and stay.
            const QString text = line.section(' ', 1);
            for (QChar c : text)
                QVERIFY2(c.unicode() >= 32, qPrintable(line.left(80)));
            const QString kind = text.section(',', 0, 0);
            // Fields are counted by commas, so a comma from an outside text that reached the
            // record unchanged would show up here as an extra field.
            const qsizetype fields = text.count(',') + 1;
            if (kind == "SIF") QCOMPARE(fields, 26);
            if (kind == "TFQ") QCOMPARE(fields, 5);
            if (kind == "GIN") QVERIFY(fields == 12 || fields == 9);
            if (kind == "SIN") QVERIFY(fields == 24 || fields == 8);
        }
    }
    static void check_group_files(const QString& folder) {
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            const QString text = QString::fromLatin1(read_file_bytes(folder + "/" + name).bytes);
            // Splitting on the full CR LF pair leaves a lone CR or LF inside its line, where the
            // next check finds it.
            for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts)) {
                QVERIFY2(!line.contains('\n') && !line.contains('\r'), qPrintable(name));
                const qsizetype fields = line.count(',') + 1;
                // Talkgroup lines have 15 fields. Conventional lines have 13, or more in steps of
                // two.
                QVERIFY2(fields == 15 || (fields >= 13 && fields % 2 == 1), qPrintable(line));
            }
        }
    }

    static void run(const ImportInput& in, FakeImportHost& host, Document& doc, FakeServices& fakes,
                    const QString& folder, Noise& noise) {
        HostTrunkBuilders builders(host, doc, *fakes.prompter, folder);
        // The lookup draws from the same noise: about one answer in three is missing, and the rest
        // hold a NaN, a huge value and a number that is zero or negative.
        builders.set_county_lookup([&noise](qint32) -> std::optional<CountyPosition> {
            if (noise.pick(3) == 0) return std::nullopt;
            return CountyPosition{std::numeric_limits<double>::quiet_NaN(), 1e300,
                                  -noise.r.bounded(100.0)};
        });
        builders.create_data_tree(245, in);
        const int sites = int(in.list(ImportListId::Sites).size());
        // Tries rows before the list, at its start, on both sides of its end and far beyond it.
        for (int row : {-1, 0, 1, sites, sites + 1, 40000})
            builders.create_site_tree(245, in, row, noise.text(), noise.pick(2) == 1,
                                      noise.pick(2) == 1);
        builders.create_browser_tree();
        builders.maak_detemp_tree(245, in, GroupTable{});
    }

private slots:
    void init() {
        reset_state();
        state().alpha_len = 16;
        sys_table().clear();
    }

    void damaged_rows_and_captions_data() {
        QTest::addColumn<bool>("many");
        QTest::addColumn<int>("filled"); // nodes in the tree before the import
        QTest::addColumn<int>("rounds");
        QTest::newRow("small lists") << false << 0 << 12;
        QTest::newRow("10,000 rows") << true << 0 << 1;
        QTest::newRow("full tree") << false << 30000 << 2;
    }
    void damaged_rows_and_captions() {
        QFETCH(bool, many);
        QFETCH(int, filled);
        QFETCH(int, rounds);
        // Made once per data row, outside the loop, so each round continues the sequence and gets
        // different damage, while the host, document and folder start empty every time.
        Noise noise;
        for (int round = 0; round < rounds; ++round) {
            FakeServices fakes;
            FakeImportHost host;
            Document doc;
            QTemporaryDir dir;
            for (int i = 0; i < filled; ++i)
                host.data.add(QString("X-%1").arg(i), "x", 1, 1);
            const ImportInput in = damaged(noise, many);
            run(in, host, doc, fakes, dir.path() + "/tmp/", noise);
            // For each data row the ceiling comes to 31,415 nodes, since filled is never above
            // 30,000. It catches a builder that keeps adding nodes to a full tree or for every one
            // of 10,000 rows.
            QVERIFY(host.data.count() <= qMax(filled, 30000) + 1 + 2 + 400 + 6 * 102 + 400);
            check_records(host);
            check_group_files(dir.path() + "/tmp");
            // QVERIFY and QCOMPARE only leave the function they stand in. A failure inside the two
            // check helpers returns here, and without this test the remaining rounds would run on.
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_GUILESS_MAIN(TestFuzz245)
#include "tst_fuzz_245.moc"
