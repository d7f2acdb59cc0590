// Random and damaged images through the decoder and the encoders: nothing crashes, nothing is
// read or written outside the image, and the document keeps its shape.
#include "image/gre100_decode.h"
#include "image/gre100_defaults.h"
#include "image/gre100_encode_settings.h"
#include "image_fixture.h"

#include <QRandomGenerator>

using namespace qurel::image;

namespace {

constexpr quint32 kSeed = 0x1010;
constexpr int kRounds = 300;

QByteArray random_bytes(QRandomGenerator& rnd, int n) {
    QByteArray out(n, '\0');
    for (char& c : out)
        c = char(rnd.bounded(256));
    return out;
}

// A record of random length (mostly 32), or random bytes over a factory image.
Gre100Image random_image(QRandomGenerator& rnd, qint16 sub_model) {
    Gre100Image image;
    if (rnd.bounded(2)) {
        for (int r = 0; r < kGre100RecordCount; ++r) {
            const int len = rnd.bounded(8) ? kGre100RecordSize : int(rnd.bounded(40));
            image.set_record(r, random_bytes(rnd, len));
        }
        return image;
    }
    default_image_for(image, sub_model);
    for (int i = rnd.bounded(1, 60); i > 0; --i) { // flip bytes
        const int pos = rnd.bounded(1, kGre100ImageBytes + 1);
        image.set_byte(pos, quint8(rnd.bounded(256)));
    }
    for (int i = rnd.bounded(4); i > 0; --i) { // cut or drop records
        const int r = rnd.bounded(kGre100RecordCount);
        image.set_record(r, image.record(r).left(rnd.bounded(kGre100RecordSize)));
    }
    return image;
}

bool frequency_text(const QString& t) {
    static const QRegularExpression kShape(QStringLiteral("^\\d{1,5}\\.\\d{3,4}$"));
    return t.isEmpty() || kShape.match(t).hasMatch();
}

} // namespace

class TestGre100Fuzz : public QObject {
    Q_OBJECT
private slots:
    void decode_and_encode_damaged_images() {
        QRandomGenerator rnd(kSeed);
        for (int round = 0; round < kRounds; ++round) {
            const auto sub_model = qint16(rnd.bounded(7));
            start_model100(sub_model);
            auto doc = new_document();
            Gre100Image image = random_image(rnd, sub_model);
            const Gre100Image before = image;
            decode_image100(image, *doc);
            QCOMPARE(image, before);

            for (int b = 0; b <= kBanks100; ++b) {
                const Grid& g = *doc->convgrid(b);
                QCOMPARE(g.rows(), state().num_chan + 1);
                QVERIFY(g.visible && g.redraw());
                for (int row = 1; row < g.rows(); ++row) {
                    QVERIFY2(frequency_text(g.text(row, 1)), qPrintable(g.text(row, 1)));
                    for (int col = 3; col < g.cols(); ++col)
                        QVERIFY(g.text(row, col).isEmpty() || g.text(row, col) == u"On");
                }
            }
            QCOMPARE(doc->search_settings.marine_flags.size(), 60);
            QVERIFY(frequency_text(doc->txt_pri[kTxtPriFrequency]));

            // The encoders on the damaged image: short records keep their length.
            const bool ws1025 = rnd.bounded(2);
            encode_settings100(image, *doc, ws1025);
            encode_settings100uk(image, *doc);
            for (int r = 0; r < kGre100RecordCount; ++r)
                if (!ws1025 || r != kWs1025FixedRecord) // that record is replaced whole
                    QCOMPARE(image.record(r).size(), before.record(r).size());
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_GUILESS_MAIN(TestGre100Fuzz)
#include "tst_gre100_fuzz.moc"
