#include "core/text_file.h"
#include "support/full_disk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace qurel::core;

namespace {

QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // A write on a full disk fails with the system's reason and keeps the old file, for a
    // small content (held back in the buffer until the flush) and a large one.
    void fullDiskKeepsOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("small") << 100;
        QTest::newRow("large") << 40000;
    }
    void fullDiskKeepsOldFile() {
        QFETCH(int, size);
        FullDisk disk;
        QUREL_NEED_FULL_DISK(disk);
        QVERIFY(disk.put("data.rsf", "old content"));
        disk.fill();
        const FileWrite w = write_file_bytes(disk.path("data.rsf"), QByteArray(size, 'n'));
        QVERIFY(!w.ok);
        QVERIFY(w.opened);
        QVERIFY2(w.error.contains("space", Qt::CaseInsensitive), qPrintable(w.error));
        QCOMPARE(bytes_of(disk.path("data.rsf")), QByteArray("old content"));
    }

    void writeAndReadBack() {
        const QString path = dir_.filePath("text.txt");
        const FileWrite w = write_text_file(path, QString("Caf\u00e9 \u20ac"));
        QVERIFY(w.ok);
        QVERIFY(!w.lossy);
        const FileRead r = read_file_bytes(path);
        QVERIFY(r.ok());
        QCOMPARE(r.bytes, QByteArray("Caf\xe9 \x80"));
        QCOMPARE(from_windows1252(r.bytes), QString("Caf\u00e9 \u20ac"));
    }

    // A file beyond the limit is refused before reading, with its name and size.
    void refusesTooLarge() {
        const QString path = dir_.filePath("huge.rsf");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(kMaxReadBytes + 1)); // sparse: takes no room
        f.close();
        const FileRead r = read_file_bytes(path);
        QCOMPARE(r.outcome, FileRead::Outcome::TooLarge);
        QVERIFY(r.bytes.isEmpty());
        QCOMPARE(r.size, kMaxReadBytes + 1);
        QVERIFY(r.error.contains("huge.rsf"));
        QVERIFY(r.error.contains("too large"));
        QCOMPARE(read_file_bytes(path, kMaxReadBytes + 1).outcome, FileRead::Outcome::Read);
        QCOMPARE(read_file_bytes(dir_.filePath("missing")).outcome, FileRead::Outcome::CannotRead);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_text_file.moc"
