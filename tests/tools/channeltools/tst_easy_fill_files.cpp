// End to end: a new model-100 document filled by easy fill and named with the bank-names
// work, saved as a data file and as a memory image, compared with the golden files and
// opened again.
#include "channel_fixture.h"
#include "core/lenient_number.h"
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "image/gre100_bin.h"
#include "image/gre100_decode.h"
#include "image/gre100_layout.h"
#include "image/upload_build100.h"
#include "support/fakes.h"
#include "tools/channeltools/bank_names.h"
#include "tools/channeltools/easy_fill.h"
#include "support/test_folders.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::image;
using namespace qurel::tools;

namespace {

// Fills a new document from one easy fill form, renames its banks, and writes it as a data file
// and as a memory image, each compared byte for byte with a golden file. The golden files are then
// opened into new documents, and their channels are checked against the filled one. content()
// turns a document into a list of strings for these comparisons; its loops take the bank and
// channel counts from the shared program state, not from the document.
constexpr int kDelayCol = 3;

// A file that cannot be opened reads as empty, so a missing golden file shows up as a mismatch
// with the file just written.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden(const QString& name) { return test_data(u"channeltools/") + name; }

// The channels as numbers with their delay, and the bank names where the file keeps them.
QStringList content(const Document& doc, bool names) {
    // Column 1 is compared by its numeric value, so leading zeros do not count, while the delay is
    // compared as text.
    QStringList out;
    for (int b = 0; b < state().num_banks; ++b) {
        if (names) out << doc.bank_names[size_t(b)];
        for (int r = 1; r <= state().num_chan; ++r)
            out << written_as_text(leading_number(doc.convgrid(b)->text(r, 1))) +
                       doc.convgrid(b)->text(r, kDelayCol);
    }
    return out;
}

} // namespace

class TstEasyFillFiles : public QObject {
    Q_OBJECT
private slots:
    void filled_document_through_both_files() {
        ChannelFixture fx;
        FakeServices fakes;
        EasyFillForm fill;
        fill.from = "1";
        fill.to = "200";
        fill.start = "146.0000";
        fill.step = "12.5";
        fill.freq_on = true;
        fill.switch_on[switch_delay] = true;
        easy_fill(fx.doc, fill);
        // Channel 200 lies 199 steps of 12.5 kHz above the start: 146.0000 + 2.4875 = 148.4875,
        // stored with a leading zero.
        QCOMPARE(fx.cell(200, 1), QStringLiteral("0148.4875"));
        BankNamesForm names = load_bank_names(fx.doc);
        for (int b = 0; b < state().num_banks; ++b)
            names.names[size_t(b)] = QStringLiteral("2m band %1").arg(b + 1);
        store_bank_names(fx.doc, names);
        // Taken before either save, so the reopened data file is measured against the document as
        // it was filled.
        const QStringList expected = content(fx.doc, true);

        QString rsf = fx.start.dir.filePath(QStringLiteral("filled.rsf"));
        QVERIFY(save_file(fx.doc, rsf));
        const QString bin = fx.start.dir.filePath(QStringLiteral("filled.bin"));
        // The shared image has to be built from the document first, because save_bin100 is given
        // only the image.
        prepare_upload100(kBuildImage100, fx.doc, gre100_image());
        QVERIFY(save_bin100(bin, gre100_image()));
        // With this variable set, the run replaces the golden files with its own output. They are
        // removed first because QFile::copy does not overwrite an existing file.
        if (qEnvironmentVariableIsSet("QUREL_WRITE_GOLDEN")) {
            QFile::remove(golden("easy_fill_200.rsf"));
            QFile::remove(golden("easy_fill_200.bin"));
            QFile::copy(rsf, golden("easy_fill_200.rsf"));
            QFile::copy(bin, golden("easy_fill_200.bin"));
        }
        QCOMPARE(bytes_of(rsf), bytes_of(golden("easy_fill_200.rsf")));
        QCOMPARE(bytes_of(bin), bytes_of(golden("easy_fill_200.bin")));

        Document from_rsf;
        new_document(from_rsf);
        QCOMPARE(open_file(from_rsf, golden("easy_fill_200.rsf")).outcome,
                 RsfRead::Outcome::Loaded);
        QCOMPARE(content(from_rsf, true), expected);

        Document from_bin;
        new_document(from_bin);
        Gre100Image image;
        QVERIFY(read_bin100(golden("easy_fill_200.bin"), image).loaded());
        decode_image100(image, from_bin);
        // The memory image holds no bank names.
        QCOMPARE(content(from_bin, false), content(fx.doc, false));
    }
};

QTEST_GUILESS_MAIN(TstEasyFillFiles)
#include "tst_easy_fill_files.moc"
