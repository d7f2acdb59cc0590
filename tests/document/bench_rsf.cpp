/*
 * Times the writing and reading of a full data file on the variant with 40 channels per bank. Each
 * slot sets up its own program state and fakes, fills a document through fill() and times a single
 * call. Preparation and checks stand outside QBENCHMARK, so they add nothing to the figures.
 */
#include "core/text_file.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "document_fixture.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;

// Saving and opening a full document: ten banks of 40 channels, every row used.
class BenchRsf : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    // Overwrites columns 1 to 4 on top of the small document, whose names, limits and lock-outs
    // stay. Bank 3, row 8 gets 146 + 3 + 8 * 0.0125, written as "149.1000". Row 40 exists only if
    // the model was started with variant 2 beforehand.
    static void fill(Document& doc) {
        fill_small_document(doc);
        for (int b = 0; b < 10; ++b)
            for (int r = 1; r <= 40; ++r)
                set_row(doc.convgrid(b), r,
                        {QString::number(146.0 + b + r * 0.0125, 'f', 4),
                         QString("Bank %1, row %2").arg(b).arg(r), "On", r % 2 ? "On" : ""});
    }

private slots:
    // The text alone, without the file system.
    void text() {
        ModelStart start{2};
        FakeServices fakes;
        Document doc;
        fill(doc);
        QBENCHMARK { rsf_text(doc); }
    }
    void save() {
        ModelStart start{2};
        FakeServices fakes;
        Document doc;
        fill(doc);
        QString path = dir_.filePath("full.rsf");
        QBENCHMARK { save_file(doc, path); }
        QVERIFY(QFileInfo(path).size() > 10 * 40 * 100);
    }
    // The floor of save(): a durable write of the same bytes, built beforehand.
    void durableWriteOfTheSameBytes() {
        ModelStart start{2};
        FakeServices fakes;
        Document doc;
        fill(doc);
        const QByteArray bytes = to_windows1252(rsf_text(doc));
        const QString path = dir_.filePath(QStringLiteral("floor.rsf"));
        QBENCHMARK { write_file_bytes(path, bytes); }
        QCOMPARE(QFileInfo(path).size(), bytes.size());
    }

    // QBENCHMARK may run its body several times, so the same document can be loaded over and over;
    // the comparison then also shows that repeated loads leave nothing extra behind.
    void open() {
        ModelStart start{2};
        FakeServices fakes;
        Document doc;
        fill(doc);
        QString path = dir_.filePath("full.rsf");
        QVERIFY(save_file(doc, path));
        Document back;
        new_document(back);
        QBENCHMARK { open_file(back, path); }
        QCOMPARE(differences(doc, back), QStringList());
    }
};

QTEST_GUILESS_MAIN(BenchRsf)
#include "bench_rsf.moc"
