// Listing 2,000 hits of 300 counties whose names are already known (run by hand).
#include "rrsearch/result_list.h"
#include "webservice/lookup_tables.h"

#include <QStandardItemModel>
#include <QTest>

using namespace qurel::webservice;
using namespace qurel::rrsearch;

namespace {

// More hits than counties on purpose: 2000 over 300 makes each county id come up six or seven
// times.
constexpr int kHits = 2000;
constexpr int kCounties = 300;

} // namespace

class BenchListing : public QObject {
    Q_OBJECT
private slots:
    void listTwoThousandHits() {
        fill_rr_modes();
        fill_rr_service_tags();
        QList<RrSearchHit> hits;
        for (int i = 0; i < kHits; ++i) {
            RrSearchHit h;
            // The last hit lies at 150 + 1999 * 0.00625 = 162.49375, so no two rows share a
            // frequency.
            h.out = 150 + i * 0.00625;
            h.descr = QStringLiteral("Dispatch %1").arg(i);
            h.mode = QStringLiteral("1");
            h.tags = {RrTag{3, QString()}};
            h.tag_count = 1;
            // Ids run from 1 to 300, the range remembered below, and id 0 does not occur.
            h.ctid = 1 + i % kCounties;
            hits << h;
        }
        QStandardItemModel list;
        set_result_columns(list);
        int look_ups = 0;
        // The block may run many times, so it starts by emptying the list; that and remembering
        // the names are part of the measured time.
        QBENCHMARK {
            list.removeRows(0, list.rowCount());
            CountyNames counties([&](qint32) -> std::optional<QString> {
                ++look_ups;
                return QString();
            });
            for (qint32 ctid = 1; ctid <= kCounties; ++ctid)
                counties.remember(ctid, QStringLiteral("County %1").arg(ctid));
            list_hits(
                list, hits, kHits,
                HitListing{
                    QStringLiteral("result"), QStringLiteral("CA"), 0, QStringLiteral("None"), {}},
                counties);
        }
        QCOMPARE(list.rowCount(), kHits);
        // The counter adds up over all runs, so one county missed in one run would show here.
        QCOMPARE(look_ups, 0);
    }
};

QTEST_GUILESS_MAIN(BenchListing)
#include "bench_listing.moc"
