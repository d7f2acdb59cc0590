// Round trips: a document through a built image back into a document, and the factory images
// through a document back into a built image.
#include "grid/grid_access.h"
#include "image/gre100_decode.h"
#include "image/gre100_defaults.h"
#include "image/gre100_frequency.h"
#include "image/upload_build100.h"
#include "image_fixture.h"

#include <QRandomGenerator>

using namespace qurel::grid;
using namespace qurel::image;

namespace {

// A frequency text the radio can hold: an air-band channel, or a 1.25 kHz step outside the
// air band.
QString random_frequency(QRandomGenerator& rnd) {
    switch (rnd.bounded(3)) {
    case 0:
        return gre100_freq_text(kAirFirstCount100 +
                                rnd.bounded(kAirLastCount100 - kAirFirstCount100 + 1));
    case 1:
        return gre100_freq_text(20000 + rnd.bounded(kAirFirstCount100 - 20000));
    default:
        return gre100_freq_text(109600 + rnd.bounded(1040000 - 109600));
    }
}

QString on_or_empty(QRandomGenerator& rnd) {
    return rnd.bounded(2) ? QStringLiteral("On") : QString();
}

// Fills every value the image carries for the variant with random values it can hold.
void fill_document(Document& doc, QRandomGenerator& rnd, bool uk) {
    const int lockout = caption_column(*doc.convgrid(0), "LockOut");
    const int delay = caption_column(*doc.convgrid(0), "Delay");
    for (int b = 0; b < kBanks100; ++b) {
        Grid& g = *doc.convgrid(b);
        for (int row = 1; row < g.rows(); ++row) {
            if (rnd.bounded(4) == 0) continue;
            g.set_text(row, 1, random_frequency(rnd));
            g.set_text(row, lockout, on_or_empty(rnd));
            g.set_text(row, delay, on_or_empty(rnd));
        }
    }
    for (int box : {16, 17, 18, 29, 31, 32, 34})
        doc.chk_prio[size_t(box)] = qint16(rnd.bounded(2));
    for (int box = chk_bank_first; box <= chk_bank_last; ++box)
        doc.chk_prio[size_t(box)] = qint16(rnd.bounded(2));
    if (!uk) // the US radios enable bank 1 when none is
        doc.chk_prio[size_t(chk_bank_first + rnd.bounded(10))] = 1;
    doc.txt_pri[kTxtPriFrequency] = random_frequency(rnd);
    if (uk) return;
    for (auto& att : doc.Check6)
        att = qint16(rnd.bounded(2));
    for (int r = 1; r <= 7; ++r)
        doc.samegrid.set_text(r, 1,
                              rnd.bounded(5)
                                  ? QString::number(rnd.bounded(1000000)).rightJustified(6, u'0')
                                  : QString(6, u' '));
    QString marine;
    for (int k = 0; k < 60; ++k)
        marine += QChar(u'0' + rnd.bounded(10));
    SearchSettings& ss = doc.search_settings;
    ss.marine_flags = marine;
    for (int i = 0; i < 3; ++i)
        ss.sr_flags[size_t(i)] = qint16(rnd.bounded(256));
    ss.sr_masks[0] = qint16(2 * rnd.bounded(8));
    ss.sr_masks[1] = qint16(2 * rnd.bounded(4));
    ss.sr_masks[2] = qint16(2 * rnd.bounded(16));
}

void compare_documents(const Document& a, const Document& b, bool uk) {
    for (int bank = 0; bank < kBanks100; ++bank) {
        const Grid& ga = *a.convgrid(bank);
        const Grid& gb = *b.convgrid(bank);
        for (int row = 1; row < ga.rows(); ++row)
            for (int col = 1; col < ga.cols(); ++col)
                QVERIFY2(ga.text(row, col) == gb.text(row, col),
                         qPrintable(QStringLiteral("bank %1 row %2 col %3: %4 / %5")
                                        .arg(bank)
                                        .arg(row)
                                        .arg(col)
                                        .arg(ga.text(row, col), gb.text(row, col))));
    }
    for (int box = 16; box <= 34; ++box)
        if (box != 30 && box != 33) QCOMPARE(b.chk_prio[size_t(box)], a.chk_prio[size_t(box)]);
    QCOMPARE(b.txt_pri[kTxtPriFrequency], a.txt_pri[kTxtPriFrequency]);
    if (uk) return;
    QCOMPARE(b.Check6, a.Check6);
    for (int r = 1; r <= 7; ++r)
        QCOMPARE(b.samegrid.text(r, 1), a.samegrid.text(r, 1));
    QCOMPARE(b.search_settings.marine_flags, a.search_settings.marine_flags);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(b.search_settings.sr_flags[size_t(i)], a.search_settings.sr_flags[size_t(i)]);
        QCOMPARE(b.search_settings.sr_masks[size_t(i)], a.search_settings.sr_masks[size_t(i)]);
    }
}

QList<int> differing_positions(const Gre100Image& a, const Gre100Image& b) {
    QList<int> out;
    for (int p = 1; p <= kGre100ImageBytes; ++p)
        if (a.byte(p) != b.byte(p)) out << p;
    return out;
}

void add_variant_rows() {
    QTest::addColumn<qint16>("sub_model");
    const char* names[] = {"PSR-100 20",   "WS1010 US 20", "WS1010 US 40", "WS1025 US 20",
                           "WS1025 US 30", "WS1010 UK 40", "WS1025 UK 30"};
    for (qint16 s = 0; s < 7; ++s)
        QTest::newRow(names[s]) << s;
}

} // namespace

class TestGre100RoundTrip : public QObject {
    Q_OBJECT
private slots:
    void document_image_document_data() { add_variant_rows(); }
    void document_image_document() {
        QFETCH(qint16, sub_model);
        start_model100(sub_model);
        const bool uk = sub_model >= 5;
        QRandomGenerator rnd(1000 + quint32(sub_model));
        for (int pass = 0; pass < 5; ++pass) {
            auto doc = new_document();
            QCOMPARE(doc->convgrid(0)->rows() - 1, int(gre100_variant(sub_model).num_chan));
            fill_document(*doc, rnd, uk);
            Gre100Image image;
            prepare_upload100(kBuildImage100, *doc, image);
            auto back = new_document();
            decode_image100(image, *back);
            compare_documents(*doc, *back, uk);
            if (QTest::currentTestFailed()) return;
        }
    }

    // A factory image decoded and built again changes only where the settings encoder writes
    // a value by its own rule; building from that image's document gives it back byte for
    // byte.
    void factory_image_document_image_data() {
        QTest::addColumn<qint16>("sub_model");
        QTest::addColumn<QList<int>>("rewritten");
        // Where the settings encoder writes by its own rule: the base check sum (the factory
        // field holds 00 00), the stalker groups (from the search settings, which the image
        // does not carry), the marine bytes (4 x digit: the factory 09 reads as 2 and goes
        // back as 08), the priority flags (only the delay bit is kept), the SR4 group copy the
        // variant does not read (the factory copies differ) and the FIPS fields (A0 bytes are
        // no code and go back as blanks).
        QList<int> common;
        common << kChecksumPos << kStalkerGroupsPos << 3364 << 3616;
        for (int p = 3209; p <= 3268; ++p)
            common << p;
        for (int p = 0; p < 42; ++p)
            common << 3457 + p << 3649 + p;
        auto sorted = [](QList<int> l) {
            std::sort(l.begin(), l.end());
            return l;
        };
        const QList<int> us = sorted(common + QList<int>{3372});
        const QList<int> ws1025 = sorted(common + QList<int>{3624});
        // UK: the priority flags of both copies; the WS1025 UK image keeps the base image's
        // records 111 to 116, where the far copy then overwrites base settings bytes.
        const QList<int> ws1010uk{3365, 3619};
        const QList<int> ws1025uk{3365, 3615, 3616, 3617, 3618, 3619, 3620, 3621};
        QTest::newRow("PSR-100 20") << qint16(0) << us;
        QTest::newRow("WS1010 US 20") << qint16(1) << us;
        QTest::newRow("WS1010 US 40") << qint16(2) << us;
        QTest::newRow("WS1025 US 20") << qint16(3) << ws1025;
        QTest::newRow("WS1025 US 30") << qint16(4) << ws1025;
        QTest::newRow("WS1010 UK 40") << qint16(5) << ws1010uk;
        QTest::newRow("WS1025 UK 30") << qint16(6) << ws1025uk;
    }
    void factory_image_document_image() {
        QFETCH(qint16, sub_model);
        QFETCH(QList<int>, rewritten);
        start_model100(sub_model);
        auto doc = new_document();
        Gre100Image factory;
        decode_default_image100(factory, *doc);
        Gre100Image built;
        prepare_upload100(kBuildImage100, *doc, built);
        QCOMPARE(differing_positions(factory, built), rewritten);
        QCOMPARE(built.record(117), factory.record(117));

        auto again = new_document();
        decode_image100(built, *again);
        Gre100Image rebuilt;
        prepare_upload100(kBuildImage100, *again, rebuilt);
        QCOMPARE(differing_positions(built, rebuilt), QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestGre100RoundTrip)
#include "tst_gre100_round_trip.moc"
