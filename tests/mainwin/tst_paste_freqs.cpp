// The frequency paste list: cleaning, checking and de-duplicating copied frequencies, telling
// tones from frequencies, and the single and multi paste.
#include "edit_fixture.h"
#include "support/test_folders.h"

#include "mainwin/paste_freqs.h"

#include <QFile>

using namespace qurel::mainwin;

// The list slot tests the text cleaning alone; the others go through paste_frequencies() with a
// clipboard, a grid and the menu caption that selects the mode.
class TestPasteFreqs : public QObject {
    Q_OBJECT
private slots:
    void list_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("words and units")
            << "Fire 154.430, Police 155.550 MHz" << QStringList{"154.4300", "155.5500"};
        QTest::newRow("begins with a frequency")
            << "154.430 155.550" << QStringList{"154.4300", "155.5500"};
        // Values are compared after being brought to four decimals, so both spellings become
        // 154.4300 and one entry remains.
        QTest::newRow("same value once") << "154.43 then 154.430" << QStringList{"154.4300"};
        // A comma is no decimal point here, so this text yields no frequency at all.
        QTest::newRow("decimal comma") << "154,430" << QStringList{};
        QTest::newRow("tone after PL") << "154.430 PL 151.4" << QStringList{"154.4300"};
        QTest::newRow("tone before PL") << "154.430 100.0 PL" << QStringList{"154.4300"};
        // How a number is written matters: 151.4 with one decimal is taken for a tone and dropped,
        // while 156.700 in the next row is kept.
        QTest::newRow("bare tone form") << "151.4 154.430" << QStringList{"154.4300"};
        QTest::newRow("marine frequency equal to a tone")
            << "156.700 Port ops" << QStringList{"156.7000"};
        QTest::newRow("ham frequency equal to a tone")
            << "146.200 repeater" << QStringList{"146.2000"};
        QTest::newRow("zero") << "0.0 and 0.000" << QStringList{};
        QTest::newRow("nothing") << "" << QStringList{};
    }
    void list() {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        EditStart start;
        QCOMPARE(paste_freqs(text), expected);
    }

    void scannerListing() {
        EditWindow w;
        QFile f(test_data(u"mainwin/listing.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        w.fakes.clipboard->contents = QString::fromLatin1(f.readAll());
        const QStringList expected = {"154.4300", "155.5500", "156.7000", "146.2000",
                                      "146.8000", "453.2500", "162.4000"};
        // From row 18 of 20 there is room for 20 - 18 + 1 = 3 values, so three of the seven
        // entries are written.
        w.grid->set_row(18);
        QString caption = QString::fromLatin1(kPasteSingle);
        const FreqPasteResult r = paste_frequencies(w.grid, caption);
        QCOMPARE(r.entries, expected);
        QCOMPARE(w.cell(18, 1), expected[0]); // rows 18 to 20 of a 20-row bank
        QCOMPARE(w.cell(20, 1), expected[2]);
        QCOMPARE(r.written, 3);
        QCOMPARE(state().data_modified, qint16(1));
        // The clipboard receives all seven entries, including the four that did not fit, with a
        // line end after the last one too.
        QCOMPARE(w.fakes.clipboard->contents, expected.join("\r\n") + "\r\n");
    }

    void multiModeOnlyFillsTheClipboard() {
        EditStart start;
        FakeServices fakes;
        fakes.clipboard->contents = "Air 121.500 and 155.000";
        QString caption = QString::fromLatin1(kPasteMulti);
        const FreqPasteResult r = paste_frequencies(start.doc.convgrid(1), caption);
        QCOMPARE(r.entries.size(), 2);
        // The caption is passed by reference and comes back changed, so the variable must be a
        // string the call can modify.
        QCOMPARE(caption, QStringLiteral("single"));
        QCOMPARE(start.doc.convgrid(1)->text(1, 1), QString());
        QCOMPARE(state().data_modified, qint16(0));
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("121.5000\r\n155.0000\r\n"));
    }

    void nothingFoundLeavesAll() {
        EditStart start;
        FakeServices fakes;
        fakes.clipboard->contents = "no numbers here";
        QString caption = QString::fromLatin1(kPasteSingle);
        QCOMPARE(paste_frequencies(start.doc.convgrid(1), caption).entries.size(), 0);
        // With no entries the clipboard keeps its old text and is not replaced by an empty list.
        QCOMPARE(fakes.clipboard->contents, QStringLiteral("no numbers here"));
    }
};

QTEST_MAIN(TestPasteFreqs)
#include "tst_paste_freqs.moc"
