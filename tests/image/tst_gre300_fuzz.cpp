// Damaged JIX300 bin files and damaged images through the loader, the decoder and the image
// build: nothing crashes, nothing is read or written outside the image, the document keeps
// its shape.
#include "gre300_fixture.h"
#include "image/gre300_bin.h"
#include "image/gre300_decode.h"
#include "image/gre300_defaults.h"
#include "image/upload_build300.h"
#include "support/fakes.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace qurel::image;

namespace {

constexpr quint32 kSeed = 0x300;
constexpr int kRounds = 60;

QByteArray damaged_file(QRandomGenerator& rnd) {
    const char* tags[] = {"JIX300", "JIX301", "JIX301", "JIX100", ""};
    // Pads to a 40-byte header, and the empty tag gives 40 filler bytes. The image starts at
    // offset 40, so the header must stay exactly this long.
    QByteArray bytes = QByteArray(tags[rnd.bounded(5)]).leftJustified(40, char(rnd.bounded(256)));
    bytes += default_image_bytes300();
    // bounded(1, 400) gives 1 to 399 hits, from offset 40 on, so the header survives this step. It
    // comes before the cut below because bounded(40, size) needs a size above 40.
    for (int i = rnd.bounded(1, 400); i > 0; --i)
        bytes[rnd.bounded(40, int(bytes.size()))] = char(rnd.bounded(256));
    // About one file in three is cut to a length from 0 to one byte short of full, possibly inside
    // the header. At 40 bytes or fewer the next loop has nothing to change.
    if (rnd.bounded(3) == 0) bytes.truncate(rnd.bounded(int(bytes.size())));
    if (rnd.bounded(4) == 0) // whole sections of random bytes
        for (int i = 40; i < bytes.size(); ++i)
            if (rnd.bounded(3) == 0) bytes[i] = char(rnd.bounded(256));
    return bytes;
}

// Records of random lengths, mostly 64.
Gre300Image ragged_image(QRandomGenerator& rnd) {
    Gre300Image image;
    default_image300(image);
    for (int i = rnd.bounded(1, 20); i > 0; --i) {
        const int r = rnd.bounded(kGre300Records + 1);
        // left(n) with n from 0 to 79 keeps a 64-byte record whole for n = 64 to 79 and shortens
        // it otherwise. A record drawn twice can only get shorter; r may also be 0.
        image.set_record(r, image.record(r).left(rnd.bounded(80)));
    }
    return image;
}

// A cell is empty or has 3 or 4 decimals: "146.5250" passes, "146.52" does not.
bool frequency_text(const QString& t) {
    static const QRegularExpression kShape(QStringLiteral("^\\d{1,5}\\.\\d{3,4}$"));
    return t.isEmpty() || kShape.match(t).hasMatch();
}

// A failing QVERIFY or QCOMPARE returns from this helper only, so the caller has to ask
// QTest::currentTestFailed() before going on to the next round.
void check_shape(const Document& doc) {
    for (int b = 0; b < 10; ++b) {
        const Grid& g = *doc.convgrid(b);
        QCOMPARE(g.rows(), 101);
        QVERIFY(g.visible && g.redraw());
        for (int r = 1; r < g.rows(); ++r)
            QVERIFY2(frequency_text(g.text(r, 1)), qPrintable(g.text(r, 1)));
        QCOMPARE(doc.trunkgrid(b)->rows(), 151);
        const TrunkPanel& p = doc.trunk_panels[size_t(b)];
        QVERIFY(p.cmb_type >= 0 && p.cmb_type <= 3);
        for (qint16 v : p.cm_b)
            QVERIFY(v >= 0 && v < 16);
    }
    for (int k = 0; k < 8; ++k)
        QVERIFY(doc.lockout_counts[size_t(k)] >= 0 && doc.lockout_counts[size_t(k)] <= 50);
    QCOMPARE(doc.search_settings.marine_flags.size(), 60);
    QCOMPARE(doc.search_settings.cb_flags.size(), 40);
}

} // namespace

class TestGre300Fuzz : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void init() { start_model300(); }

    void damaged_files() {
        // The fixed seed gives the same files in the same order on every run, so a failing round
        // can be repeated.
        QRandomGenerator rnd(kSeed);
        const QString path = dir.filePath("fuzz.bin");
        for (int round = 0; round < kRounds; ++round) {
            // New fakes each round, so the prompter's count of 1 below belongs to this file alone.
            FakeServices fakes;
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damaged_file(rnd));
            f.close();
            auto doc = new_document300();
            Gre300Image image;
            const BinRead read = load_bin300(path, *doc, image);
            if (read.loaded()) {
                QCOMPARE(image.joined().size(), kImageLen300);
                check_shape(*doc);
                // What was decoded builds again.
                QStringList problems;
                Gre300Image rebuilt;
                problems = prepare_upload300(*doc, rebuilt, nullptr);
                QCOMPARE(rebuilt.joined().size(), kImageLen300);
            } else {
                QCOMPARE(fakes.prompter->shown.size(), 1);
            }
            if (QTest::currentTestFailed()) return;
        }
    }

    void ragged_images() {
        QRandomGenerator rnd(kSeed + 1);
        for (int round = 0; round < kRounds; ++round) {
            FakeServices fakes;
            auto doc = new_document300();
            Gre300Image image = ragged_image(rnd);
            const Gre300Image before = image;
            decode_image300(image, *doc);
            QCOMPARE(image, before);
            QCOMPARE(doc->convgrid(9)->rows(), 101);
            QStringList problems;
            // The damaged image is also the build's target: its short records must be filled out
            // for the joined length to come right.
            problems = prepare_upload300(*doc, image, nullptr);
            QCOMPARE(image.joined().size(), kImageLen300);
            if (QTest::currentTestFailed()) return;
        }
    }
};

QTEST_GUILESS_MAIN(TestGre300Fuzz)
#include "tst_gre300_fuzz.moc"
