/*
 * Checks saving and loading of .rsf documents through real files in a temporary folder. A test
 * first sets up ModelStart and the fakes, then a Document, and hands it to save_file or rsf_text
 * before it inspects the bytes, the prompts or the document read back. Where a test asserts on the
 * modified flag in the shared state(), it first sets the flag to 1, so that a 0 can only come from
 * the call under test.
 */
#include "document/rsf_reader.h"
#include "document/rsf_writer.h"
#include "document_fixture.h"
#include "support/fakes.h"
#include "support/test_folders.h"

#include <QTest>

using namespace qurel::document;

namespace {

// A file that cannot be opened reads as empty, so a missing golden file shows up as a mismatch
// with the saved bytes.
QByteArray bytes_of(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString golden(const QString& name) { return test_data(u"document/") + name; }

} // namespace

// The tests share dir_, which lives as long as the test object, so they save under different
// names.
class TestRsfFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    // The small document is written byte for byte as the golden file and reads back equal.
    void goldenRoundTrip_data() {
        QTest::addColumn<int>("subModel");
        QTest::addColumn<QString>("file");
        // The sub-model number does not rise with the channel count: 0 gives 20 channels a bank, 4
        // gives 30 and 2 gives 40.
        QTest::newRow("20 channels") << 0 << "model100_20.rsf";
        QTest::newRow("30 channels") << 4 << "model100_30.rsf";
        QTest::newRow("40 channels") << 2 << "model100_40.rsf";
    }
    void goldenRoundTrip() {
        QFETCH(int, subModel);
        QFETCH(QString, file);
        ModelStart start{qint16(subModel)};
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        state().data_modified = 1;
        QString path = dir_.filePath(file);
        QStringList status;
        QVERIFY(save_file(doc, path, [&status](const QString& t) { status << t; }));
        QCOMPARE(bytes_of(path), bytes_of(golden(file)));
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(status.last(), QString("Finished saving."));

        Document back;
        new_document(back);
        state().data_modified = 1;
        // Loading the golden file instead of the fresh copy ties the reader to the fixed
        // reference, not to whatever the writer produced.
        const RsfRead read =
            open_file(back, golden(file), [&status](const QString& t) { status << t; });
        QCOMPARE(read.outcome, RsfRead::Outcome::Loaded);
        QCOMPARE(differences(doc, back), QStringList());
        QCOMPARE(status.last(), QString("Load Ok."));
        QCOMPARE(state().data_modified, qint16(0));
        // The fakes span both the save and the load, so this is one beep for the two together.
        QCOMPARE(fakes.beeper->count, 1);
        QVERIFY(fakes.prompter->shown.isEmpty());
    }

    // A failed save is reported, leaves the old file whole and the document unsaved.
    void failedSave() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        fill_small_document(doc);
        const QString old = dir_.filePath("old.rsf");
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old content\r\n");
        f.close();
        state().data_modified = 1;
        QString bad = old + "/inside.rsf"; // a file cannot hold a folder
        QVERIFY(!save_file(doc, bad));
        QCOMPARE(state().data_modified, qint16(1));
        QCOMPARE(bytes_of(old), QByteArray("old content\r\n"));
        QCOMPARE(fakes.prompter->shown.size(), 1);
        QVERIFY(fakes.prompter->shown[0].text.startsWith("The file could not be saved:"));
    }

    // Name rules: ".rsf" alone becomes "radioshack.rsf"; an empty name writes nothing.
    void nameRules() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        // The name is relative, hence the switch of the current folder to dir_; save_file also
        // writes the completed name back into its argument.
        QString name = ".rsf";
        QVERIFY(save_file(doc, name));
        QCOMPARE(name, QString("radioshack.rsf"));
        QVERIFY(QFile::exists(dir_.filePath("radioshack.rsf")));
        QString empty;
        QVERIFY(!save_file(doc, empty));
        QDir::setCurrent(cwd);
    }

    // A cell's commas and line breaks never split its field or its line.
    void cellBreaksStayInTheirField() {
        ModelStart start;
        FakeServices fakes;
        Document doc;
        new_document(doc);
        set_row(doc.convgrid(1), 2, {"146.5200", "a,b\r\nc\rd\ne,"});
        const QString text = rsf_text(doc);
        // A comma becomes a semicolon and CR and LF become one space each, so "b\r\nc" turns into
        // "b  c" with two spaces.
        QVERIFY(text.contains("[C-CHAN],2,\"146.5200\",\"a;b  c d e;\",\"\""));
        // Equal counts mean that no LF stands without a CR before it.
        QCOMPARE(text.count("\r\n"), text.count("\n"));
    }

    // On a trunk-capable model the talkgroup banks, systems and plans go through the file.
    void trunkRoundTrip() {
        ModelStart start;
        FakeServices fakes;
        // The trunk model must be chosen before new_document, or the document would not be set up
        // for talkgroups.
        use_trunk_model();
        Document doc;
        new_document(doc);
        set_row(doc.trunkgrid(0), 1, {"1234", "Dispatch, main"});
        set_row(doc.trunkgrid(3), 7, {"77", "Fire"});
        doc.trunk_type.set(3, 0, "1");
        // Slot n holds 2n, so slots 0 to 2 give the "0","2","4" expected in the [T-SYS] line; slot
        // 9 is then replaced by a text with a comma, which must also survive.
        for (int slot = 0; slot < 13; ++slot)
            doc.trunk_settings.set(3, slot, QString::number(slot * 2));
        doc.trunk_settings.set(3, 9, "text, slot");
        doc.trunk_plan.set3(3, 4, 1, "851.0125");
        doc.trunk_plan.set3(3, 4, 2, "25");
        doc.trunk_plan.set3(3, 4, 3, "12.5");
        doc.bandplan.set3(2, 9, 4, "851.0000");
        doc.bandplan.set3(2, 9, 1, "100");
        QString path = dir_.filePath("trunk.rsf");
        QVERIFY(save_file(doc, path));
        const QByteArray text = bytes_of(path);
        QVERIFY(text.contains("[T-SYS],3,1,,\"0\",\"2\",\"4\""));
        // The middle index 4 becomes the first field, fields 1 to 3 follow, and the two unset ones
        // are written as empty quotes.
        QVERIFY(text.contains("[T-PLAN],\"4\",\"851.0125\",\"25\",\"12.5\",\"\",\"\"\r\n"));

        Document back;
        new_document(back);
        QCOMPARE(open_file(back, path).outcome, RsfRead::Outcome::Loaded);
        // Only banks 0 and 3 were filled; row 0 and column 0 are left out of the comparison.
        for (int b : {0, 3})
            for (int r = 1; r < doc.trunkgrid(b)->rows(); ++r)
                for (int c = 1; c < doc.trunkgrid(b)->cols(); ++c)
                    QCOMPARE(back.trunkgrid(b)->text(r, c), doc.trunkgrid(b)->text(r, c));
        for (int slot = 0; slot <= 10; ++slot) // slots 11 and 12 are read on model 96 only
            QCOMPARE(back.trunk_settings.at(3, slot), doc.trunk_settings.at(3, slot));
        // Slot 11 held "22" in the saved document, so an empty text shows that the reader passed
        // it over.
        QCOMPARE(back.trunk_settings.at(3, 11), QString());
        QCOMPARE(back.trunk_type.at(3), QString("1"));
        for (int f = 1; f <= 3; ++f)
            QCOMPARE(back.trunk_plan.at(3, 4, f), doc.trunk_plan.at(3, 4, f));
        QCOMPARE(back.bandplan.at(2, 9, 4), QString("851.0000"));
        QCOMPARE(back.bandplan.at(2, 9, 1), QString("100"));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below it.
QTEST_GUILESS_MAIN(TestRsfFile)
#include "tst_rsf_file.moc"
