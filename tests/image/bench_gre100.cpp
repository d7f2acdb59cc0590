// Building and decoding a full PSR-100/WS1010 image: every one of 400 channels filled.
#include "image/gre100_decode.h"
#include "image/gre100_frequency.h"
#include "image/upload_build100.h"
#include "image_fixture.h"

using namespace qurel::image;

// Times grids-to-image and image-to-grids separately, both from the one document that initTestCase
// fills once, and checks a known channel after each so that a fast but wrong run fails.
class BenchGre100 : public QObject {
    Q_OBJECT
    std::unique_ptr<Document> doc;

private slots:
    void initTestCase() {
        start_model100(2); // WS1010 US 400: ten banks of 40 channels
        doc = new_document();
        for (int b = 0; b < kBanks100; ++b)
            for (int row = 1; row <= 40; ++row) {
                // Counts 117217 to 117616, so no two of the 400 channels are alike.
                doc->convgrid(b)->set_text(row, 1,
                                           gre100_freq_text(117216 + quint32(b * 40 + row)));
                doc->convgrid(b)->set_text(row, 4, row % 2 ? "On" : "");
            }
        doc->samegrid.set_text(1, 1, "012345");
        doc->txt_pri[kTxtPriFrequency] = "121.5000";
    }

    void encode_full_image() {
        Gre100Image image;
        QBENCHMARK { prepare_upload100(kBuildImage100, *doc, image); }
        // Bank 0 row 1 is count 117217, hex 01C9E1, stored low byte first; 44 is in use (40) plus
        // the odd row's lockout (04).
        QCOMPARE(image.bytes(1, 4).value().toHex(), QByteArray("e1c90144"));
    }

    void decode_full_image() {
        Gre100Image image;
        prepare_upload100(kBuildImage100, *doc, image);
        auto out = new_document();
        QBENCHMARK { decode_image100(image, *out); }
        // The last slot of the image, so the decoder must have run to the end.
        QCOMPARE(out->convgrid(9)->text(40, 1), doc->convgrid(9)->text(40, 1));
    }
};

QTEST_GUILESS_MAIN(BenchGre100)
#include "bench_gre100.moc"
