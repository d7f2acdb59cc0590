/*
 * Checks that the loader fills the shared table of frequency ranges from a comma separated text
 * file. Each test loads a fixture, a file written to a temporary folder or the shipped file, then
 * reads rows back from the global model state. Rows count from 1 and hold start, end and name.
 * Frequencies come back in a fixed form with four digits on each side of the point, whatever form
 * the file used.
 */
#include "model/model_state.h"
#include "model/src_table.h"
#include "support/model_reset.h"
#include "support/test_folders.h"

#include <QTest>

using namespace qurel::model;

namespace {

// Reads the global table anew at each call, so it shows the state after the latest load.
QStringList record(int r) {
    const auto& t = model_state().src_table;
    return {t.at(r, 0), t.at(r, 1), t.at(r, 2)};
}

// The file is closed when f goes out of scope, so the bytes are on disk before the caller loads
// them. A short write counts as failure too.
bool write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestSrcTable : public QObject {
    Q_OBJECT
private slots:
    // The table is global; without this reset, rows loaded by one test would show up in the next.
    void init() { reset_model_state(); }

    void readsFixture() {
        auto& t = model_state().src_table;
        // Old contents in rows 6 and 7 show how far the load writes: row 6 gets just its start,
        // row 7 nothing.
        t.set(6, 1, "old end");
        t.set(7, 0, "old start");
        QVERIFY(load_src_table(test_data(u"src_table/SRC.TXT")));
        QCOMPARE(record(1), (QStringList{"0146.5250", "0147.0000", "2 m Repeaters"}));
        QCOMPARE(record(2), (QStringList{"0025.8700", "0026.9600", "CB low"}));
        QCOMPARE(record(3), (QStringList{"0162.4000", "0162.5500", "Weather, NOAA"}));
        QCOMPARE(record(4), (QStringList{"0851.0125", "0869.0000", u"Caf\u00e9 \u2013 800"_qs}));
        QCOMPARE(record(5), (QStringList{"1240.5000", "1300.0000", "23 cm"}));
        // The file ends inside record 6: what was read is stored, the rest is kept.
        QCOMPARE(record(6), (QStringList{"0406.1000", "old end", ""}));
        QCOMPARE(t.at(7, 0), QString("old start"));
        QVERIFY(t.at(0, 0).isEmpty());
    }

    void readsAtMost200Records() {
        QTemporaryDir dir;
        QByteArray bytes;
        // Record r starts at 100 + r, so record 200 must read "0300.0000". Its end, 200, is lower
        // than its start, and the loader stores it as it is. The 50 records too many do not make
        // the load fail.
        for (int r = 1; r <= 250; ++r)
            bytes +=
                QByteArray::number(100 + r) + ",200,\"range " + QByteArray::number(r) + "\"\r\n";
        const QString path = dir.filePath("SRC.TXT");
        QVERIFY(write_file(path, bytes));
        QVERIFY(load_src_table(path));
        QCOMPARE(record(1), (QStringList{"0101.0000", "0200.0000", "range 1"}));
        QCOMPARE(record(200), (QStringList{"0300.0000", "0200.0000", "range 200"}));
    }

    void lineEndsOfAnyKind() {
        QTemporaryDir dir;
        const QString path = dir.filePath("SRC.TXT");
        // One record ends with a bare carriage return, one with a bare line feed and the last with
        // the end of the file. Names are accepted with or without quotes.
        QVERIFY(write_file(path, "1.5,2,\"cr\"\r3,4,lf\n5,6,end"));
        QVERIFY(load_src_table(path));
        QCOMPARE(record(1), (QStringList{"0001.5000", "0002.0000", "cr"}));
        QCOMPARE(record(2), (QStringList{"0003.0000", "0004.0000", "lf"}));
        QCOMPARE(record(3), (QStringList{"0005.0000", "0006.0000", "end"}));
    }

    void missingFileKeepsTable() {
        model_state().src_table.set(1, 2, "kept");
        QVERIFY(!load_src_table(test_data(u"src_table/none.txt")));
        QCOMPARE(model_state().src_table.at(1, 2), QString("kept"));
        QVERIFY(default_src_table_path().endsWith("/SRC.TXT"));
    }

    // The file shipped beside the program: complete records with frequencies in order.
    void shippedTableIsSound() {
        QVERIFY(load_src_table(test_data(u"../../data/SRC.TXT")));
        // An empty table would end the loop below at once, so this makes sure there is something
        // to check.
        QVERIFY(!record(1)[2].isEmpty());
        // The limit is tested before the row is read; an empty start marks the end of the used
        // rows.
        for (int r = 1; r <= kSrcTableRecords && !record(r)[0].isEmpty(); ++r) {
            const QStringList rec = record(r);
            QVERIFY2(!rec[2].isEmpty(), qPrintable(rec.join(',')));
            QVERIFY2(rec[0].toDouble() <= rec[1].toDouble(), qPrintable(rec.join(',')));
        }
    }
};

QTEST_GUILESS_MAIN(TestSrcTable)
#include "tst_src_table.moc"
