// The record image every family shares: positions across records, checked and typed access,
// and the ".bin" file with tagged variants.
#include "image/bin_file.h"
#include "image/record_image.h"
#include "support/fakes.h"

#include <QTemporaryDir>
#include <QTest>

using namespace qurel::image;

namespace {

// Records 0 to 5 of 8 bytes, the joined image from record 0 (as the PRO-96 image counts).
constexpr RecordShape kFromZero{8, 5, 0, 5};
// Records 0 to 4 of 8 bytes, the joined image records 1 to 3 (record 4 lies outside it).
constexpr RecordShape kFromOne{8, 4, 1, 3};

// Records outside the joined image are filled too, so record 0 and record 4 of kFromOne also have
// their full length.
RecordImage filled(const RecordShape& shape, char fill) {
    RecordImage image(shape);
    for (int r = 0; r <= shape.last_record; ++r)
        image.set_record(r, QByteArray(shape.record_size, fill));
    return image;
}

// A tag goes with the number of records its file must hold: two for TAG300, three for TAG301.
constexpr BinVariant kVariants[] = {{"TAG300", 2}, {"TAG301", 3}};
const BinFormat kFormat{.header_size = 16,
                        .write_tag = "TAG301",
                        .notice = "test image",
                        .first_record = 1,
                        .records = 3,
                        .variants = kVariants,
                        .format_error = "not a test file"};

// A failed check returns from this helper only; the calling test goes on, already marked as
// failed. The file is closed when f goes out of scope, so the caller can read it at once.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestRecordImage : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Positions and bytes count from 1. With 8-byte records joined from record 1, position 24 lies
    // in record 1 + 23 / 8 = 3, at byte 23 % 8 + 1 = 8.
    void positions_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("byte");
        QTest::newRow("from 0, first") << 0 << 1 << 0 << 1;
        QTest::newRow("from 0, record end") << 0 << 8 << 0 << 8;
        QTest::newRow("from 0, next record") << 0 << 9 << 1 << 1;
        QTest::newRow("from 1, first") << 1 << 1 << 1 << 1;
        QTest::newRow("from 1, last") << 1 << 24 << 3 << 8;
    }
    void positions() {
        QFETCH(int, which);
        QFETCH(int, pos);
        QFETCH(int, record);
        QFETCH(int, byte);
        const RecordShape& s = which == 0 ? kFromZero : kFromOne;
        QCOMPARE(s.record_of(pos), record);
        QCOMPARE(s.byte_in_record(pos), byte);
        QCOMPARE(s.position_of(record, byte), pos);
    }

    void writes_cross_records_and_keep_lengths() {
        RecordImage image = filled(kFromOne, '\0');
        // Position 7 is byte 7 of record 1, so two letters end that record and two begin record 2.
        QVERIFY(image.set_bytes(7, "abcd"));
        // The length is given because the literal starts with null bytes, where a plain C string
        // would end.
        QCOMPARE(image.record(1), QByteArray("\0\0\0\0\0\0ab", 8));
        QCOMPARE(image.record(2), QByteArray("cd\0\0\0\0\0\0", 8));
        QCOMPARE(image.joined().size(), 24);
        // Past the joined records, before position 1, or over a short record: nothing changes.
        const RecordImage before = image;
        // A write is all or nothing: this one needs positions 23 to 25, and the joined image ends
        // at 24.
        QVERIFY(!image.set_bytes(23, "xyz"));
        QVERIFY(!image.set_byte(0, 1));
        image.set_record(3, "short");
        // Positions 15 and 16 lie in the full record 2, position 17 in the short record 3. The
        // refusal must leave record 2 untouched as well.
        QVERIFY(!image.set_bytes(15, "xyz"));
        QCOMPARE(image.record(2), before.record(2));
        QVERIFY(!image.byte(25));
        QVERIFY(!image.bytes(21, 2)); // record 3 holds 5 bytes
        QVERIFY(!image.set_record(5, "x"));
        QVERIFY(!image.set_record(-1, "x"));
        QCOMPARE(image.record(99), QByteArray());
    }

    void typed_fields() {
        RecordImage image = filled(kFromZero, '\0');
        // A field is a first position and a length in bytes: word covers positions 7 and 8, code
        // 20 to 22.
        const ByteField word{7, 2}, code{20, 3};
        QVERIFY(image.set_number(word, 0x1234));
        // Numbers are stored low byte first, so 0x34 is at position 7 and 0x12 at position 8.
        QCOMPARE(image.bytes(7, 2).value(), QByteArray("\x34\x12"));
        QCOMPARE(image.number(word).value(), 0x1234u);
        QVERIFY(!image.set_number(word, 0x10000)); // does not fit: nothing written
        QCOMPARE(image.number(word).value(), 0x1234u);
        QVERIFY(image.set_number(code, 0xABCDEF));
        QCOMPARE(image.number(code).value(), 0xABCDEFu);
        QVERIFY(!image.write(word, "abc")); // wrong length
        QVERIFY(!image.number({1, 5}));     // wider than a number

        // A bit is a position and a mask. Byte 7 holds 0x34, where 0x40 is clear; setting it gives
        // 0x74 and clearing it gives 0x34 again, the other bits kept.
        const BitField b{7, 0x40};
        QCOMPARE(image.bit(b).value(), false);
        QVERIFY(image.set_bit(b, true));
        QCOMPARE(image.byte(7).value(), quint8(0x74));
        QVERIFY(image.set_bit(b, false));
        QCOMPARE(image.byte(7).value(), quint8(0x34));
        QVERIFY(!image.bit({49, 1}));

        const ImageText text(image);
        QCOMPARE(text.number(code).value(), 0xABCDEFu);
        QCOMPARE(text.bit({7, 0x04}).value(), true);
        QVERIFY(!text.number({47, 3}));
        // Text is cut at the end of the image, here position 48, while a number with a missing
        // byte has no value.
        QCOMPARE(text.text({47, 5}).size(), 2);
    }

    void bin_variants_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("body_records");
        QTest::addColumn<int>("loaded"); // records read; -1 refused
        QTest::newRow("written tag") << QByteArray("TAG301 x") << 3 << 3;
        QTest::newRow("older tag") << QByteArray("TAG300") << 2 << 2;
        QTest::newRow("tag further in") << QByteArray("  xx TAG300") << 2 << 2;
        QTest::newRow("lower case") << QByteArray("tag301") << 3 << -1;
        QTest::newRow("no tag") << QByteArray("hello") << 3 << -1;
        QTest::newRow("short for its tag") << QByteArray("TAG301") << 2 << -1;
        // The tag decides how much is read: two records are taken and the third is ignored.
        QTest::newRow("longer file") << QByteArray("TAG300") << 3 << 2;
    }
    void bin_variants() {
        QFETCH(QByteArray, header);
        QFETCH(int, body_records);
        QFETCH(int, loaded);
        FakeServices fakes;
        const QString path = dir.filePath("v.bin");
        const RecordImage source = filled(kFromOne, 'S');
        write_file(path, header.leftJustified(16, ' ') + QByteArray(8 * body_records, 'F'));
        // The 'M' shows what the file did not supply: after a TAG300 file, records 1 and 2 hold
        // 'F' and record 3 still 'M'.
        RecordImage image = filled(kFromOne, 'M');
        const RecordImage before = image;
        const BinRead read = read_bin(path, image, kFormat);
        QCOMPARE(read.loaded(), loaded >= 0);
        if (loaded < 0) {
            QCOMPARE(read.error, QString("not a test file"));
            QCOMPARE(image, before);
            return;
        }
        QCOMPARE(read.records, loaded);
        for (int r = 1; r <= 3; ++r)
            QCOMPARE(image.record(r), QByteArray(8, r <= loaded ? 'F' : 'M'));
    }

    void bin_save_writes_full_records() {
        FakeServices fakes;
        RecordImage image = filled(kFromOne, 'S');
        image.set_record(2, "ab");
        image.set_record(3, QByteArray(12, 'L'));
        const QString path = dir.filePath("s.bin");
        QVERIFY(save_bin(path, image, kFormat));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Tag, blank and notice make 17 characters, cut to the header's 16. Record 2 is padded
        // with blanks to 8 bytes and record 3 cut from 12 to 8; records 0 and 4 are not written.
        QCOMPARE(f.readAll(), QByteArray("TAG301 test imag") + QByteArray(8, 'S') +
                                  QByteArray("ab      ") + QByteArray(8, 'L'));
        RecordImage back(kFromOne);
        QVERIFY(read_bin(path, back, kFormat).loaded());
        QCOMPARE(back.record(2), QByteArray("ab      "));
    }
};

QTEST_GUILESS_MAIN(TestRecordImage)
#include "tst_record_image.moc"
