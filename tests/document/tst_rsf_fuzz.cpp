#include "document/rsf_reader.h"
#include "document_fixture.h"
#include "support/fakes.h"
#include "support/test_folders.h"

#include <QRandomGenerator>
#include <QTest>

using namespace qurel::document;

namespace {

constexpr int kRounds = 3000;
constexpr quint32 kSeed = 20240307;

// Texts a damaged or crafted file might carry in place of a field.
const char* const kNasty[] = {"-1",     "0",           "41",       "101",      "32768",
                              "-32769", "1e300",       "&HFFFF",   "\"",       ",,,",
                              ";",      "99999999999", "[C-BANK]", "[C-CHAN]", "nan"};

QByteArray mutate(QByteArray b, QRandomGenerator& rng) {
    const int kinds = rng.bounded(1, 4);
    for (int k = 0; k < kinds && !b.isEmpty(); ++k) {
        const int at = rng.bounded(int(b.size()));
        switch (rng.bounded(6)) {
        case 0: // flip a byte
            b[at] = char(rng.bounded(256));
            break;
        case 1: // cut the file
            b.truncate(at);
            break;
        case 2: // drop a stretch
            b.remove(at, rng.bounded(1, 200));
            break;
        case 3: // a nasty field after a comma
        {
            const qsizetype comma = b.indexOf(',', at);
            if (comma >= 0) b.insert(comma + 1, kNasty[rng.bounded(int(std::size(kNasty)))]);
            break;
        }
        case 4: // a line repeated
        {
            const qsizetype start = b.lastIndexOf('\n', at) + 1;
            const qsizetype end = b.indexOf('\n', at);
            if (end > start)
                b.insert(start, b.mid(start, end - start + 1).repeated(rng.bounded(1, 120)));
            break;
        }
        default: // a line with a random tag and numbers
            b.insert(b.lastIndexOf('\n', at) + 1, QByteArray(kNasty[rng.bounded(12, 14)]) + "," +
                                                      QByteArray::number(rng.bounded(-100, 200)) +
                                                      ",\"x\"\r\n");
        }
    }
    return b;
}

} // namespace

class TestRsfFuzz : public QObject {
    Q_OBJECT

private slots:
    // Mutated copies of the golden file never crash the reader, never change the shape of
    // a grid and never leave a value outside its table.
    void mutatedFiles() {
        ModelStart start;
        FakeServices fakes;
        QFile f(test_data(u"document/model100_40.rsf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray golden = f.readAll();
        Document doc;
        new_document(doc);
        const int rows = doc.convgrid(0)->rows(), cols = doc.convgrid(0)->cols();
        QRandomGenerator rng(kSeed);
        int outcomes[3] = {};
        for (int i = 0; i < kRounds; ++i) {
            const RsfRead read = open_rsf_bytes(doc, mutate(golden, rng));
            ++outcomes[int(read.outcome)];
            QCOMPARE(doc.bank_grid_count(), 11);
            for (int b = 0; b < doc.bank_grid_count(); ++b) {
                QCOMPARE(doc.convgrid(b)->rows(), rows);
                QCOMPARE(doc.convgrid(b)->cols(), cols);
            }
            QCOMPARE(doc.samegrid.rows(), kFipsRows + 1);
            for (qint16 n : doc.lockout_counts)
                QVERIFY(n >= 0 && n <= kLockoutEntries);
        }
        // The mutations reach every outcome.
        for (int n : outcomes)
            QVERIFY(n > 0);
    }
};

QTEST_GUILESS_MAIN(TestRsfFuzz)
#include "tst_rsf_fuzz.moc"
