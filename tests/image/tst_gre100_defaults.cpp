// The factory images against the tables typed from the radios' documentation.
#include "image/gre100_defaults.h"
#include "image/gre100_layout.h"
#include "image_fixture.h"

#include <functional>

using namespace qurel::image;

namespace {

using Routine = std::function<void(Gre100Image&)>;

// Checks the records the table names; the table must name every record 0 to 117 once.
void compare_with_table(const Gre100Image& image, const Gre100Image& before, const QString& table,
                        int first = 0, int last = kGre100ExtraRecord) {
    // Counts how often the table names each record. Rows outside first to last are counted too, so
    // a call that compares only part of the image still checks the whole table for gaps and
    // duplicates.
    std::map<int, int> seen;
    for (const FixtureRow& row : read_image_table(table)) {
        for (int r = row.first; r <= row.last; ++r) {
            ++seen[r];
            if (r < first || r > last) continue;
            // A row gives literal bytes, or says that the routine leaves the record alone, in
            // which case the copy taken beforehand is the reference. Any other kind expects an
            // empty record, not 32 zero bytes.
            const QByteArray expected = row.kind == FixtureRow::Bytes       ? row.bytes
                                        : row.kind == FixtureRow::Untouched ? before.record(r)
                                                                            : QByteArray();
            // Checked before the comparison so that a typing slip in the table is reported as such
            // and not as a wrong image. A failure here leaves only this helper; the calling test
            // goes on.
            if (row.kind == FixtureRow::Bytes)
                QVERIFY2(row.bytes.size() == kGre100RecordSize,
                         qPrintable(QStringLiteral("table row %1 is not 32 bytes").arg(r)));
            QVERIFY2(image.record(r) == expected,
                     qPrintable(QStringLiteral("record %1: %2\n  expected %3")
                                    .arg(r)
                                    .arg(dump(image.record(r)), dump(expected))));
        }
    }
    // seen[r] creates a zero entry for a record that no row named, so a gap is reported as "0
    // times" and a duplicate as 2 or more.
    for (int r = 0; r <= kGre100ExtraRecord; ++r)
        QVERIFY2(seen[r] == 1,
                 qPrintable(QStringLiteral("table names record %1 %2 times").arg(r).arg(seen[r])));
}

// The 16-bit value at 1-based bytes b and b + 1, low byte first.
int word_at(const QByteArray& bytes, int b) {
    // The quint8 casts keep bytes from 80 up from turning negative where char is signed. Bytes 75
    // 06 give 0x0675.
    return quint8(bytes[b - 1]) | (quint8(bytes[b]) << 8);
}

// Sums bytes from to to, both 1-based and both included: 1 to 28 reads indexes 0 to 27 and so
// stops just short of a word at byte 29.
int byte_sum(const QByteArray& bytes, int from, int to) {
    int sum = 0;
    for (int i = from; i <= to; ++i)
        sum += quint8(bytes[i - 1]);
    return sum;
}

} // namespace

class TestGre100Defaults : public QObject {
    Q_OBJECT
private slots:
    void routines_data() {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<QString>("table");
        // default_image100 takes a layout flag, so lambdas bind it to fit Routine; the UK routines
        // take the image alone and are wrapped directly.
        QTest::newRow("base") << Routine([](Gre100Image& i) { default_image100(i, false); })
                              << "default_base.txt";
        QTest::newRow("base WS1025") << Routine([](Gre100Image& i) { default_image100(i, true); })
                                     << "default_ws1025_us.txt";
        QTest::newRow("WS1010 UK") << Routine(default_image1010uk) << "default_ws1010_uk.txt";
        QTest::newRow("WS1025 UK") << Routine(default_image1025uk) << "default_ws1025_uk.txt";
    }
    void routines() {
        QFETCH(Routine, routine);
        QFETCH(QString, table);
        // The copy must be taken before the routine runs, because rows marked untouched are
        // compared with it.
        const Gre100Image before = marked_image();
        Gre100Image image = before;
        routine(image);
        compare_with_table(image, before, table);
    }

    // The image a build or New starts from: the base image in the variant's layout, then the
    // UK image over it; for the WS1025 UK records 111 to 116 stay those of the base image.
    void variants_data() {
        QTest::addColumn<qint16>("sub_model");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("rest_table"); // records the first table leaves untouched
        QTest::newRow("PSR-100") << qint16(0) << "default_base.txt"
                                 << "";
        QTest::newRow("WS1010 US 200") << qint16(1) << "default_base.txt"
                                       << "";
        QTest::newRow("WS1010 US 400") << qint16(2) << "default_base.txt"
                                       << "";
        QTest::newRow("WS1025 US 200") << qint16(3) << "default_ws1025_us.txt"
                                       << "";
        QTest::newRow("WS1025 US 300") << qint16(4) << "default_ws1025_us.txt"
                                       << "";
        QTest::newRow("WS1010 UK") << qint16(5) << "default_ws1010_uk.txt"
                                   << "";
        QTest::newRow("WS1025 UK") << qint16(6) << "default_ws1025_uk.txt"
                                   << "default_ws1025_us.txt";
        // A number that belongs to no variant gets the plain base image, the same as variant 0.
        QTest::newRow("unknown variant") << qint16(9) << "default_base.txt"
                                         << "";
    }
    void variants() {
        QFETCH(qint16, sub_model);
        QFETCH(QString, table);
        QFETCH(QString, rest_table);
        const Gre100Image before = marked_image();
        Gre100Image image = before;
        default_image_for(image, sub_model);
        if (rest_table.isEmpty()) {
            compare_with_table(image, before, table);
        } else {
            // Each call filters by record number but still requires its own table to name every
            // record once, so both tables have to be complete.
            compare_with_table(image, before, table, 0, 110);
            compare_with_table(image, before, rest_table, 111, kGre100LastRecord);
        }
    }

    // The UK images carry byte sums of their own; the base image's check sum field is 00 00.
    void internal_sums() {
        Gre100Image image;
        default_image1010uk(image);
        const QByteArray r113 = image.record(113);
        // The sum runs up to the byte before the field, so the field does not count itself. 28
        // bytes add up to at most 7140, which fits the 16-bit word without wrapping.
        const int sum113 = byte_sum(r113, 1, 28);
        QCOMPARE(word_at(r113, 29), sum113);
        QCOMPARE(sum113, 0x0675);
        // Guards the difference between the two UK images: here the last word of record 105 is not
        // a sum of the bytes before it, while in the WS1025 UK image below it is.
        QVERIFY(word_at(image.record(105), 31) != byte_sum(image.record(105), 1, 30));

        default_image1025uk(image);
        const QByteArray r105 = image.record(105);
        QCOMPARE(word_at(r105, 31), byte_sum(r105, 1, 30));
        QCOMPARE(byte_sum(r105, 1, 30), 0x06F7);

        default_image100(image, false);
        QCOMPARE(image.bytes(kChecksumPos, 2).value(), hex_bytes("0000"));
        // The bytes do add up to 0C although the field says 0. The settings tests build on this
        // value: three option bytes of 04 raise it to 18 hex.
        QCOMPARE(byte_sum(image.record(113), 1, 25), 0x0C);
    }

    void ws1025_form_changes_record_103_only() {
        Gre100Image base, ws;
        default_image100(base, false);
        default_image100(ws, true);
        for (int r = 0; r < kGre100RecordCount; ++r)
            if (r != kWs1025FixedRecord) QCOMPARE(ws.record(r), base.record(r));
        // The first four bytes are marine channels 57 to 60, which both layouts share; the
        // difference has to lie in the bytes after them.
        QCOMPARE(ws.record(103).left(4), base.record(103).left(4));
        QVERIFY(ws.record(103).mid(4) != base.record(103).mid(4));
    }
};

QTEST_GUILESS_MAIN(TestGre100Defaults)
#include "tst_gre100_defaults.moc"
