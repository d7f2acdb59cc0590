// The 396 family's builders fed damaged window values: short and missing cells, huge and
// non-numeric texts, an LCN of 40,000, site rows outside the list, and 10,000 rows. Nothing
// breaks a record, and the limits hold.
#include "core/program_state.h"
#include "core/sys_table.h"
#include "core/tree_items.h"
#include "document/document.h"
#include "rrimport/host_trunk_builders.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"
#include "support/program_reset.h"

#include <QStandardItem>
#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

// One test feeds the same damaged input to three builders in turn, all working on one host, and
// checks limits and record shape more than exact text.
class Test396Damaged : public QObject {
    Q_OBJECT

private:
    // Row i of a damaged list: cells cut short or not numbers by turns; row 2 has huge cells.
    static ImportListRow damaged(int i, const QString& key) {
        static const QString huge(100000, QChar('9'));
        const QStringList shapes[] = {
            {},
            {"", "x"},
            {huge, huge, huge, huge, huge, huge, huge, huge, huge, huge},
            {"abc", "-1", "1e308", "40000", "d", key, "", "\n", ",", "\"", ""},
            {"851.0125", "Site 1", "851.0125", "40000", "a", key, "", "CC", "CH", "RAN=", ""},
        };
        // Row 7 would give shape 2 and is moved to shape 3, as are 12, 17 and so on. The ten cells
        // of 100,000 digits therefore occur in row 2 alone, even with 10,000 rows.
        const int shape = i % 5 == 2 && i != 2 ? 3 : i % 5;
        return {key, true, shapes[shape]};
    }

    static ImportInput damaged_input(int rows) {
        ImportInput in;
        in.view_type = 0;
        in.system_type = QStringLiteral("Motorola");
        in.panel.flavor = QStringLiteral("Type I");
        in.panel.fleet_blocks = {"99", "-3", "x", "", "1e9", "14", "", ""};
        in.flavor_number = QStringLiteral("nan");
        in.record_plan = {{"x", "", "40000"}, {"", "y", "-5"}};
        in.site_plans = {{{"1e308", "1e308", "0"}}};
        for (int i = 0; i < rows; ++i) {
            const QString key = QStringLiteral("cc1s1d%1").arg(i);
            in.list(ImportListId::Talkgroups) << damaged(i, key);
            in.list(ImportListId::SiteFreqs) << damaged(i, key);
            in.list(ImportListId::ConvFreqs) << damaged(i, key);
        }
        // The keys of the rows above begin with cc1s1, the key of the first site. The second site
        // is a row with no cells and no key.
        in.list(ImportListId::Sites) = {damaged(4, "cc1s1"), damaged(0, QString())};
        return in;
    }

    // QVERIFY returns from this helper only, so a failure here is recorded while the calling test
    // goes on.
    static void check_records_whole(const FakeImportHost& host) {
        for (const QStandardItem* node : tree_nodes(host.data_model)) {
            QVERIFY(!node->text().contains(QChar('\n')));
            QVERIFY(!node->text().contains(QChar('"')));
        }
    }

private slots:
    void init() {
        reset_state();
        state().alpha_len = 16;
        sys_table().clear();
    }

    void builders_stay_within_their_limits_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0;
        QTest::newRow("a few") << 10;
        QTest::newRow("10,000") << 10000;
    }
    void builders_stay_within_their_limits() {
        QFETCH(int, rows);
        FakeServices fakes;
        FakeImportHost host;
        Document doc;
        HostTrunkBuilders builders(host, doc, *fakes.prompter, QString());
        const ImportInput in = damaged_input(rows);

        builders.create_data_tree(396, in);
        const int system_nodes = host.data.count();
        // This is an upper bound, so it serves all three row counts; with 10,000 rows it holds
        // only if the builder stops adding records.
        QVERIFY(system_nodes <= 3 + 20 + 500);
        // The site list has two rows, so -5 and 99999 are outside it however rows are counted.
        for (int row : {1, 2, 0, -5, 99999})
            builders.create_site_tree(396, in, row, QStringLiteral("Site 1"), false, true);
        QVERIFY(host.data.count() - system_nodes <= 5 * 2 + 100);
        builders.maak_detemp_tree(396, in, GroupTable{});
        check_records_whole(host);
        const QString sin = tree_node_text(QStringLiteral("SYS-001"), host.data_model);
        // A comma let through from a damaged cell would raise the number of fields.
        QCOMPARE(sin.split(',').size(), 23);
        // Each of the eight fleet blocks becomes one hex digit. Only the 14 in sixth place is
        // usable and gives E; 99, -3, x, 1e9 and the blanks become 0.
        QVERIFY(tree_node_text(QStringLiteral("TRN-001"), host.data_model)
                    .contains(QStringLiteral(",Custom,00000E00,")));
    }
};

QTEST_GUILESS_MAIN(Test396Damaged)
#include "tst_396_damaged.moc"
