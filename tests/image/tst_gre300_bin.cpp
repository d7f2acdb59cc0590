// The JIX300 bin file and the whole road: a full document built into an image, saved, loaded
// and decoded back; both tags, damaged and short files, failed saves.
#include "gre300_fixture.h"
#include "image/gre300_bin.h"
#include "image/gre300_defaults.h"
#include "image/upload_build300.h"
#include "model/talkgroup_notation.h"
#include "model/tone_tables.h"
#include "support/fakes.h"

#include <QTemporaryDir>

using namespace qurel::model;
using namespace qurel::image;

namespace {

// QVERIFY and QCOMPARE return only from this helper when they fail. The test is then marked
// failed, but the calling function carries on with whatever is on disk.
void write_file(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened gives an empty array, so the caller's size comparison fails and no
// separate error path is needed.
QByteArray read_all(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every channel and talkgroup row filled, lockouts, names and a few settings.
void fill_full_document(Document& d) {
    const char* modes[] = {"FM", "AM", "CTCSS", "DCS", "MOT", "EDACS", "LTR"};
    for (int b = 0; b < 10; ++b) {
        Grid& g = *d.convgrid(b);
        for (int r = 1; r <= 100; ++r) {
            const int n = b * 100 + r - 1;
            // n runs from 0 to 999 across the banks: row 1 of bank 0 gets 140.0000 and row 100 of
            // bank 9 gets 152.4875.
            g.set_text(r, 1, QString::number(140 + n * 0.0125, 'f', 4));
            g.set_text(r, column(g, "Alpha Tag"), QString("Ch %1").arg(n));
            const QString mode = modes[n % 7];
            g.set_text(r, column(g, "Mode"), mode);
            // The tone has to come from the list that fits the mode. Both indexes start at 1, so
            // entry 0 of either list is not used here.
            g.set_text(r, column(g, "PL/DPL"),
                       mode == u"DCS" ? tone_tables(300).dcs_list[1 + n % 100]
                                      : tone_tables(300).ctcss_list[1 + n % 50]);
            g.set_text(r, column(g, "Delay"), n % 2 ? "On" : "");
            g.set_text(r, column(g, "LockOut"), n % 3 ? "" : "On");
            g.set_text(r, column(g, "Attenuator"), n % 5 ? "" : "On");
        }
        TrunkPanel& p = d.trunk_panels[size_t(b)];
        // Cycles through types 1, 2 and 3, so banks 0, 3, 6 and 9 are type 1. The ID notation
        // below depends on this value.
        p.cmb_type = qint16(1 + b % 3);
        Grid& t = *d.trunkgrid(b);
        for (int r = 1; r <= 150; ++r) {
            const int k = r - 1;
            // The IDs are chosen to survive the round trip. Type 1 uses multiples of 16 (16 to
            // 2400) because the image drops the remainder of a division by 16. Type 2 stays at or
            // below 7 * 149 + 1 = 1044, and type 3 runs from 1-01-001 to 1-10-150.
            const QString id = p.cmb_type == 1   ? QString::number(16 * (k + 1))
                               : p.cmb_type == 2 ? dec_to_afs(qint16(7 * k + 1))
                                                 : QString("1-%1-%2")
                                                       .arg(1 + k % 20, 2, 10, QChar(u'0'))
                                                       .arg(k + 1, 3, 10, QChar(u'0'));
            t.set_text(r, 1, id);
            t.set_text(r, 2, QString("TG %1/%2").arg(b).arg(k).leftJustified(16, u' '));
            t.set_text(r, column(t, "LockOut"), k % 4 ? "" : "On");
        }
        d.bank_names[size_t(b)] = QString("Bank name %1").arg(b);
    }
    // List k gets 10 + k entries, so the seven counts differ. The text is padded to nine
    // characters, as in 0150.0000, which is the form the decoder returns and the round trip
    // compares.
    for (int k = 0; k < 7; ++k) {
        for (int i = 0; i < 10 + k; ++i)
            d.lockout_lists.set(
                k, i, QString::number(150 + k + i * 0.025, 'f', 4).rightJustified(9, u'0'));
        d.lockout_counts[size_t(k)] = qint16(10 + k);
    }
    d.oms = {"Hello", "World", "", "PSR-300"};
    d.txt_pri[0] = "155.0000";
}

} // namespace

class TestGre300Bin : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Qt Test calls this before each test function and again for each data row.
    void init() { start_model300(); }

    // Follows one document through build, save, load and decode, then builds the result a second
    // time. The file is also checked byte for byte, so an error that saving and loading share
    // cannot cancel itself out unseen.
    void document_round_trip() {
        FakeServices fakes;
        auto doc = new_document300();
        fill_full_document(*doc);
        Gre300Image image;
        QStringList problems;
        problems = prepare_upload300(*doc, image, nullptr);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        const QString path = dir.filePath("full.bin");
        // Set to 1 first, so the 0 checked after the save must come from save_bin300.
        state().data_modified = 1;
        QVERIFY(save_bin300(path, image));
        QCOMPARE(state().data_modified, qint16(0));
        const QByteArray file = read_all(path);
        QCOMPARE(file.size(), kBin300FileSize);
        QVERIFY(file.startsWith("JIX301 "));
        // The file is a 40-byte header followed directly by the joined image records.
        QCOMPARE(file.mid(40), image.joined());

        auto out = new_document300();
        Gre300Image back;
        QVERIFY(load_bin300(path, *out, back).loaded());
        QCOMPARE(back, image);
        QVERIFY2(fakes.prompter->shown.isEmpty(), qPrintable(fakes.prompter->shown.value(0).text));
        for (int b = 0; b < 10; ++b) {
            for (int r = 1; r <= 100; ++r)
                for (int c = 1; c <= 7; ++c)
                    QCOMPARE(out->convgrid(b)->text(r, c), doc->convgrid(b)->text(r, c));
            for (int r = 1; r <= 150; ++r)
                for (int c = 1; c <= 3; ++c)
                    QCOMPARE(out->trunkgrid(b)->text(r, c), doc->trunkgrid(b)->text(r, c));
            QCOMPARE(out->bank_names[size_t(b)], doc->bank_names[size_t(b)]);
            QCOMPARE(out->trunk_panels[size_t(b)].cmb_type, doc->trunk_panels[size_t(b)].cmb_type);
        }
        for (int k = 0; k < 7; ++k) {
            // The count is compared before the entries because the loop below runs up to the
            // original count, and a mismatch ends the test here.
            QCOMPARE(out->lockout_counts[size_t(k)], doc->lockout_counts[size_t(k)]);
            for (int i = 0; i < doc->lockout_counts[size_t(k)]; ++i)
                QCOMPARE(out->lockout_lists.at(k, i), doc->lockout_lists.at(k, i));
        }
        QCOMPARE(out->oms, doc->oms);
        QCOMPARE(out->txt_pri[0], QString("155.0000"));

        // Built again from the decoded document: the same image.
        Gre300Image again;
        problems = prepare_upload300(*out, again, nullptr);
        QCOMPARE(again, image);
    }

    // A document from empty grids gives the defaults apart from the settings and lockouts.
    void empty_document_builds_defaults() {
        auto doc = new_document300();
        Gre300Image image;
        QStringList problems;
        problems = prepare_upload300(*doc, image, nullptr);
        QVERIFY(problems.isEmpty());
        const QByteArray built = image.joined(), defaults = default_image_bytes300();
        QCOMPARE(built.size(), kImageLen300);
        // 1000 channels take 4 bytes each and their labels 16 each: 4000 + 16000 = 20000.
        QCOMPARE(built.left(20000), defaults.left(20000));             // channels and labels
        // Ten banks of 150 talkgroups with 16-byte tags make 24000 bytes.
        QCOMPARE(built.mid(26968, 24000), defaults.mid(26968, 24000)); // talkgroup tags
    }

    // A JIX301 file holds 813 records of 64 bytes, a JIX300 file 798. The tag is looked for within
    // the header and need not stand at its start.
    void tags_data() {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<int>("records");
        QTest::newRow("JIX301") << QByteArray("JIX301 written elsewhere") << 813;
        QTest::newRow("JIX300") << QByteArray("JIX300") << 798;
        QTest::newRow("tag in the middle") << QByteArray("  maker JIX300 x") << 798;
    }
    void tags() {
        QFETCH(QByteArray, header);
        QFETCH(int, records);
        FakeServices fakes;
        auto doc = new_document300();
        fill_full_document(*doc);
        Gre300Image image;
        QStringList problems;
        problems = prepare_upload300(*doc, image, nullptr);
        const QString path = dir.filePath("tag.bin");
        // Cuts the image to the length that belongs to the tag: 798 * 64 = 51072 bytes for JIX300
        // and 813 * 64 = 52032 for JIX301.
        write_file(path, header.leftJustified(40, ' ') + image.joined().left(records * 64));

        // A first load after start-up: the image was never built.
        auto out = new_document300();
        Gre300Image back;
        const BinRead read = load_bin300(path, *out, back);
        QVERIFY(read.loaded());
        QCOMPARE(read.records, records);
        QVERIFY(fakes.prompter->shown.isEmpty());
        QCOMPARE(back.joined().left(records * 64), image.joined().left(records * 64));
        // The shorter file has nothing for the last 15 records, so these must come from the
        // defaults, and the band plan decoded from the image shows default values.
        if (records == 798) {
            QCOMPARE(back.joined().mid(798 * 64), default_image_bytes300().mid(798 * 64));
            QCOMPARE(out->bandplan.at(4, 1, 4), QString("851.0250"));
        }
        QCOMPARE(out->bank_names[3], QString("Bank name 3"));
        QCOMPARE(out->trunkgrid(2)->text(150, 2), doc->trunkgrid(2)->text(150, 2));
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString format("File format error, this is not a JIX300 bin file.");
        const QByteArray body = default_image_bytes300();
        QTest::newRow("no tag") << QByteArray("JIX100").leftJustified(40, ' ') + body << format;
        QTest::newRow("lower-case tag")
            << QByteArray("jix301").leftJustified(40, ' ') + body << format;
        // 51072 bytes are a complete JIX300 body but too few for JIX301, so the length has to be
        // judged by the tag. The next row is one byte below the JIX300 length.
        QTest::newRow("truncated 301")
            << QByteArray("JIX301").leftJustified(40, ' ') + body.left(51072) << format;
        QTest::newRow("one byte short")
            << QByteArray("JIX300").leftJustified(40, ' ') + body.left(51071) << format;
        QTest::newRow("header only") << QByteArray("JIX301").leftJustified(40, ' ') << format;
        QTest::newRow("empty") << QByteArray() << format;
    }
    // A refused file must leave both the document and the image as they were and show exactly one
    // message. The edits made before the load are there to detect a partial decode or a reset.
    void refused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        FakeServices fakes;
        const QString path = dir.filePath("bad.bin");
        write_file(path, bytes);
        auto doc = new_document300();
        doc->convgrid(1)->set_text(4, 1, "146.5200");
        doc->bank_names[2] = "Kept";
        Gre300Image image;
        default_image300(image);
        // Gives the image a byte of its own before the copy is taken, so the later comparison is
        // with the caller's image and not with a fresh default one.
        image.set_byte(100, 0x42);
        const Gre300Image before = image;
        const BinRead read = load_bin300(path, *doc, image);
        QVERIFY(!read.loaded());
        QCOMPARE(fakes.prompter->shown.size(), 1);
        QCOMPARE(fakes.prompter->shown[0].text, message);
        QCOMPARE(image, before);
        QCOMPARE(doc->convgrid(1)->text(4, 1), QString("146.5200"));
        QCOMPARE(doc->bank_names[2], QString("Kept"));
    }

    // The parent folder does not exist and QFile does not create it, so opening fails. The
    // modified flag must stay 1, since the changes are still unsaved.
    void failed_save_is_reported() {
        FakeServices fakes;
        Gre300Image image;
        default_image300(image);
        state().data_modified = 1;
        QVERIFY(!save_bin300(dir.filePath("no such folder/x.bin"), image));
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(fakes.prompter->shown.size(), 1);
        // Only the fixed beginning is compared, not the text that follows the colon.
        QVERIFY(fakes.prompter->shown[0].text.startsWith("The file could not be saved: "));
    }

    // Records count from 1, so record 5 starts after 4 * 64 = 256 image bytes, at offset 296 of
    // the file. Without the padding to 64 bytes, the later records would shift forward by 61.
    void short_records_are_saved_padded() {
        FakeServices fakes;
        Gre300Image image;
        default_image300(image);
        image.set_record(5, "abc");
        const QByteArray bytes = bin300_bytes(image);
        QCOMPARE(bytes.size(), kBin300FileSize);
        QCOMPARE(bytes.mid(40 + 4 * 64, 64), QByteArray("abc").leftJustified(64, ' '));
    }
};

// The Q_OBJECT class is defined in this .cpp file, so its moc output has to be included here,
// after the class.
QTEST_GUILESS_MAIN(TestGre300Bin)
#include "tst_gre300_bin.moc"
