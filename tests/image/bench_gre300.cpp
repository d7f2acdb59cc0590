// Building and decoding a full PSR-300 image: 1,000 channels, 1,500 talkgroups, lockouts.
#include "gre300_fixture.h"
#include "image/upload_build300.h"
#include "image/gre300_decode.h"
#include "support/fakes.h"

using namespace qurel::image;

// Times the build of an image from a full document and the decoding of such an image into a second
// document, with initTestCase filling the source once for both.
class BenchGre300 : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    void initTestCase() {
        start_model300();
        doc = new_document300();
        for (int b = 0; b < 10; ++b) {
            Grid& g = *doc->convgrid(b);
            for (int r = 1; r <= 100; ++r) {
                // Steps of 12.5 kHz from 150.0125 (bank 0, row 1) to 162.5000 (bank 9, row 100),
                // so each channel has its own frequency.
                g.set_text(r, 1, QString::number(150 + (b * 100 + r) * 0.0125, 'f', 4));
                g.set_text(r, column(g, "Alpha Tag"), QString("Channel %1").arg(r));
                g.set_text(r, column(g, "Mode"), "FM");
            }
            doc->trunk_panels[size_t(b)].cmb_type = 1;
            Grid& t = *doc->trunkgrid(b);
            for (int r = 1; r <= 150; ++r) {
                t.set_text(r, 1, QString::number(16 * r));
                t.set_text(r, 2, QString("Group %1").arg(r));
            }
        }
        for (int i = 0; i < 50; ++i)
            doc->lockout_lists.set(0, i, QString::number(150 + i * 0.025, 'f', 4));
        // The list's length is kept apart from its entries and has to match the 50 set above.
        doc->lockout_counts[0] = 50;
    }

    void build_full_image() {
        Gre300Image image;
        QStringList problems;
        // The body may run many times; the check below sees the problems of the last run.
        QBENCHMARK { problems = prepare_upload300(*doc, image, nullptr); }
        QVERIFY(problems.isEmpty());
    }

    void decode_full_image() {
        FakeServices fakes;
        Gre300Image image;
        QStringList problems;
        problems = prepare_upload300(*doc, image, nullptr);
        auto out = new_document300();
        QBENCHMARK { decode_image300(image, *out); }
        // Row 150 of the last bank holds 16 x 150 = 2400.
        QCOMPARE(out->trunkgrid(9)->text(150, 1), QString("2400"));
    }
};

QTEST_GUILESS_MAIN(BenchGre300)
#include "bench_gre300.moc"
