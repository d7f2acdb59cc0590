// A 396 trunk import through the Import command into a stand-in family window: 500 talkgroups
// in 20 categories and 20 sites of 100 frequencies each. Run by hand; goal under 30 ms.
#include "core/program_state.h"
#include "core/sys_table.h"
#include "document/document.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_command.h"
#include "support/fake_import_host.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

// Runs the whole trunk import on one large system, and checks the number of records in each pass,
// so that a fast run that drops data does not count as a good one.
class BenchImport396 : public QObject {
    Q_OBJECT

private:
    // Builds the input once, outside the measured part. The ticks are set in the trees only, 20 *
    // 101 = 2,020 in the first and 500 in the second, while the list rows stay unticked.
    static ImportInput big_system() {
        ImportInput in;
        in.view_type = 0;
        in.system_text = QStringLiteral("Bench Metro");
        in.system_type = QStringLiteral("Motorola");
        in.panel.flavor = QStringLiteral("Type II");
        in.cc_options = {false, false, false, false};
        in.record_plan = {{"851.0125", "12.5", "0"}, {"866.0000", "25", "380"}};
        for (int s = 1; s <= 20; ++s) {
            const QString key = QStringLiteral("cc1s%1").arg(s);
            const QString name = QStringLiteral("Site %1").arg(s);
            // The key stands both as the key of the row and in its fourth cell, and once more in
            // the tree tick below; the three have to agree.
            in.list(ImportListId::Sites) << ImportListRow{
                key,
                false,
                {QString::number(s), name, "", key, "0", "0", "40.5", "-75.1", "10", "", ""}};
            in.tv1 << TreeTick{key, true};
            for (int j = 1; j <= 100; ++j) {
                const QString fkey = key + QStringLiteral("d%1").arg(j);
                in.list(ImportListId::SiteFreqs)
                    << ImportListRow{fkey,
                                     false,
                                     {"", name, QStringLiteral("%1.%2").arg(851 + s).arg(j * 125),
                                      QString::number(j), "", fkey, "", "", "", "RAN=", ""}};
                in.tv1 << TreeTick{fkey, true};
            }
        }
        for (int t = 0; t < 500; ++t) {
            // Talkgroups go 25 to a category, and the last number runs on across categories: t =
            // 499 gives "tgc2s20d499". The category name further down uses the same division,
            // without the 1 added.
            const QString key = QStringLiteral("tgc2s%1d%2").arg(t / 25 + 1).arg(t);
            in.list(ImportListId::Talkgroups) << ImportListRow{
                key,
                false,
                {"", QString::number(1000 + t), QStringLiteral("Fire &amp; EMS dispatch %1").arg(t),
                 "", QStringLiteral("Category %1").arg(t / 25), "", "", "D", "", "0,0,0", "", ""}};
            in.tv2 << TreeTick{key, true};
        }
        return in;
    }

private slots:
    void trunk_import_500_talkgroups_20_sites() {
        FakeServices fakes;
        // Model and text length are global, so they are set before the first pass and hold for all
        // of them.
        state().modelnumber = 396;
        state().alpha_len = 16;
        const ImportInput input = big_system();
        // Each pass starts afresh: an emptied system table, a new host and document, and its own
        // copy of the input. The builders are registered through a pointer to a local object,
        // which is why it is set back to null before the pass ends. The expected total is 1 + 2 +
        // 20 + 500 + 20 * 102 = 2,563 records.
        QBENCHMARK {
            sys_table().clear();
            FakeImportHost host;
            Document doc;
            HostTrunkBuilders builders(host, doc, *fakes.prompter, QString());
            set_trunk_tree_builders(&builders);
            ImportInput in = input;
            run_import(doc, in);
            set_trunk_tree_builders(nullptr);
            QCOMPARE(host.data.count(), 1 + 2 + 20 + 500 + 20 * (1 + 1 + 100));
        }
    }
};

QTEST_GUILESS_MAIN(BenchImport396)
#include "bench_import_396.moc"
