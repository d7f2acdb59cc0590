// The JIX100 ".bin" file: writing, reading back, foreign headers, and files that are refused.
#include "image/gre100_bin.h"
#include "image/gre100_decode.h"
#include "image/gre100_defaults.h"
#include "image/gre100_frequency.h"
#include "image_fixture.h"
#include "support/fakes.h"
#include "support/full_disk.h"

#include <QTemporaryDir>

using namespace qurel::image;

namespace {

// Records 1 to 116 holding every byte value 00 to FF in turn.
Gre100Image every_byte_image() {
    Gre100Image image;
    for (int r = kGre100FirstRecord; r <= kGre100LastRecord; ++r) {
        // The values run on from record to record and start again after eight: record 1 holds 00
        // to 1F, record 8 ends with FF. Zero bytes and line ends are among them, so any text
        // conversion in the file code would show.
        QByteArray rec;
        for (int b = 0; b < kGre100RecordSize; ++b)
            rec.append(char(((r - 1) * kGre100RecordSize + b) & 0xFF));
        image.set_record(r, rec);
    }
    return image;
}

void write_file(const QString& path, const QByteArray& bytes) {
    // Opening for writing alone empties an existing file, so data rows can reuse a name. The file
    // is closed on return, which puts the bytes on disk before the test reads them.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// Each test saves or loads through the temporary folder and then looks at three things: the bytes,
// the data_modified flag and the messages that the fake prompter collected. The folder lasts for
// the whole run, so files of earlier tests are still there.
class TestGre100Bin : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Runs before each test and each data row, so no row sees the state another one left.
    void init() { start_model100(0); }

    void save_and_load_byte_for_byte() {
        FakeServices fakes;
        const Gre100Image image = every_byte_image();
        // Set beforehand so that the 0 below can only come from the successful save.
        state().data_modified = 1;
        QVERIFY(save_bin100(path("all.bin"), image));
        QCOMPARE(state().data_modified, qint16(0));

        QFile f(path("all.bin"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.size(), kBin100FileSize);
        QVERIFY(bytes.startsWith("JIX100 "));
        QVERIFY(!bytes.left(kBin100HeaderSize).contains('\0'));
        QVERIFY(bytes.left(kBin100HeaderSize).endsWith(' ')); // the notice fits, blank-padded

        // The file holds records 1 to 116 only. With markers everywhere, the checks on records 0
        // and 117 show that reading leaves the records outside that range alone.
        Gre100Image back = marked_image();
        QVERIFY(read_bin100(path("all.bin"), back).loaded());
        for (int r = kGre100FirstRecord; r <= kGre100LastRecord; ++r)
            QCOMPARE(back.record(r), image.record(r));
        QCOMPARE(back.record(0), marked_image().record(0));
        QCOMPARE(back.record(117), marked_image().record(117));
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    void records_are_padded_or_cut() {
        Gre100Image image = every_byte_image();
        image.set_record(5, "abc");
        image.set_record(6, QByteArray(40, 'x'));
        const QByteArray bytes = bin100_bytes(image);
        QCOMPARE(bytes.size(), kBin100FileSize);
        // Record r starts at byte 40 + (r - 1) x 32 of the file, so record 5 is at 168. Its three
        // bytes are filled up with blanks, not zeros.
        QCOMPARE(bytes.mid(40 + 4 * 32, 32), QByteArray("abc").leftJustified(32, ' '));
        QCOMPARE(bytes.mid(40 + 5 * 32, 32), QByteArray(32, 'x'));
        // Record 7 is still in its place, so neither the short nor the long record shifted what
        // follows.
        QCOMPARE(bytes.mid(40 + 6 * 32, 32), image.record(7));
    }

    // Other tools write other tags: any 40 bytes load, and bytes past 3,752 are ignored.
    void foreign_header_and_long_file_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("other tag") << QByteArray("XYZ999").leftJustified(40, '\0') << QByteArray();
        QTest::newRow("binary header") << QByteArray(40, '\xFF') << QByteArray();
        // 3,752 + 248 makes a file of 4,000 bytes.
        QTest::newRow("longer file")
            << QByteArray("JIX100").leftJustified(40, ' ') << QByteArray(248, '\x55');
    }
    void foreign_header_and_long_file() {
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, tail);
        FakeServices fakes;
        const Gre100Image image = every_byte_image();
        // Only the 40 header bytes are exchanged; the records behind them are the ones a normal
        // save writes.
        write_file(path("foreign.bin"), header + bin100_bytes(image).mid(40) + tail);
        auto doc = new_document();
        Gre100Image back;
        QVERIFY(load_bin100(path("foreign.bin"), *doc, back).loaded());
        for (int r = kGre100FirstRecord; r <= kGre100LastRecord; ++r)
            QCOMPARE(back.record(r), image.record(r));
        QVERIFY(fakes.prompter->shown.isEmpty());
        // The fourth byte, 03, lacks the in-use bit 40, so the row stays blank.
        QCOMPARE(doc->convgrid(0)->text(1, 1), QString()); // slot 00 01 02 03: not in use
        // Row 17 is slot 16, the first of record 3, which begins with byte value 40. The count is
        // read low byte first, and 43 has the in-use bit.
        QCOMPARE(doc->convgrid(0)->text(17, 1), gre100_freq_text(0x424140)); // 40 41 42 43
    }

    // A file too short or unreadable is reported; the image and the document stay as they were.
    void refused_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size"); // -1: no such file; -2: a folder
        QTest::addColumn<QString>("message");
        const QString format("File format error, this is not a JIX100 bin file.");
        // The header and a single record: 40 + 32 bytes.
        QTest::newRow("one record") << "short.bin" << 72 << format;
        QTest::newRow("one byte short") << "short.bin" << kBin100FileSize - 1 << format;
        QTest::newRow("empty") << "empty.bin" << 0 << format;
        QTest::newRow("missing") << "missing.bin" << -1 << "This file cannot be read: ";
        QTest::newRow("folder") << "folder.bin" << -2 << "This file cannot be read: ";
    }
    void refused() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, message);
        FakeServices fakes;
        const QString file = dir.filePath(name);
        // The front part of a good file, so its length is the only thing to refuse.
        if (size >= 0)
            write_file(file, bin100_bytes(every_byte_image()).left(size));
        else if (size == -2)
            QVERIFY(QDir(dir.path()).mkpath(name));

        auto doc = new_document();
        Gre100Image image;
        decode_default_image100(image, *doc);
        // These edits come after the decoding, so document and image disagree. A refused load that
        // still decoded the image would wipe them, and the checks below would fail.
        doc->convgrid(2)->set_text(3, 1, "146.5200");
        doc->chk_prio[chk_scan_down] = 1;
        doc->txt_pri[kTxtPriFrequency] = "155.0000";
        const Gre100Image image_before = image;

        QVERIFY(!load_bin100(file, *doc, image).loaded());
        QCOMPARE(fakes.prompter->shown.size(), 1);
        // Only the beginning is compared, as the read error goes on after the colon.
        QVERIFY2(fakes.prompter->shown[0].text.startsWith(message),
                 qPrintable(fakes.prompter->shown[0].text));
        QCOMPARE(image, image_before);
        QCOMPARE(doc->convgrid(2)->text(3, 1), QString("146.5200"));
        QCOMPARE(doc->chk_prio[chk_scan_down], qint16(1));
        QCOMPARE(doc->txt_pri[kTxtPriFrequency], QString("155.0000"));
    }

    void failed_save_is_reported() {
        FakeServices fakes;
        state().data_modified = 1;
        QVERIFY(!save_bin100(dir.filePath("no such folder/x.bin"), every_byte_image()));
        // The edits are not on disk, so they must still count as unsaved.
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(fakes.prompter->shown.size(), 1);
        QVERIFY(fakes.prompter->shown[0].text.startsWith("The file could not be saved: "));
    }

    // A .bin fits in the write buffer, so a full disk shows only at the final flush.
    void full_disk_keeps_old_file() {
        FakeServices fakes;
        FullDisk disk;
        QUREL_NEED_FULL_DISK(disk);
        // The old file has to exist before the disk is filled.
        QVERIFY(disk.put("old.bin", "old image"));
        disk.fill();
        state().data_modified = 1;
        QVERIFY(!save_bin100(disk.path("old.bin"), every_byte_image()));
        QCOMPARE(state().data_modified, qint16(1));
        QFile old(disk.path("old.bin"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old image"));
        QCOMPARE(fakes.prompter->shown.size(), 1);
        // Looks for the one word in either case, leaving the rest of the wording free.
        QVERIFY(fakes.prompter->shown[0].text.contains("space", Qt::CaseInsensitive));
    }

    // Saving over a longer file leaves a file of exactly 3,752 bytes.
    void save_replaces_a_longer_file() {
        FakeServices fakes;
        // Longer than an image by 1,248 bytes, which would remain at the end if the save wrote
        // over the old file without cutting it.
        write_file(path("long.bin"), QByteArray(5000, 'z'));
        QVERIFY(save_bin100(path("long.bin"), every_byte_image()));
        QCOMPARE(QFileInfo(path("long.bin")).size(), qint64(kBin100FileSize));
    }
};

QTEST_GUILESS_MAIN(TestGre100Bin)
#include "tst_gre100_bin.moc"
