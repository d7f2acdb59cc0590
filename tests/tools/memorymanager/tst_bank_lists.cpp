// The entry texts of the memory manager's bank lists: number, name, empty mark, type tag.
#include "bank_fixture.h"
#include "tools/memorymanager/bank_lists.h"

#include <QTest>

using namespace qurel::tools;

// Checks the texts that list_banks builds from a document, one for each of its ten banks. The
// entry test writes a name, a frequency, a tag and a trunk type into bank 2 and compares the text
// at index 2. The numbering test changes the model and the bank offset in the shared state() and
// compares the first and last texts. Each data row builds its own BankFixture before it alters
// anything, so the document of one row does not reach the next.
class TstBankLists : public QObject {
    Q_OBJECT
private slots:
    void entry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("freq");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("entry");
        // A tag alone does not fill a bank: row 4 holds "Tower", but with no frequency in any row
        // the mark still appears.
        QTest::newRow("empty with a tag") << "Airport"
                                          << ""
                                          << "Tower"
                                          << "0"
                                          << "3: Airport  -  EMPTY";
        // The emptiness check does not trim, so a single blank in the frequency column is enough
        // to keep the mark away.
        QTest::newRow("blank frequency") << "Fire"
                                         << " "
                                         << ""
                                         << "0"
                                         << "3: Fire ";
        // The name is followed by one blank and the type tag brings its own, hence two blanks
        // before "/Mot".
        QTest::newRow("Motorola") << "County"
                                  << "851.0125"
                                  << ""
                                  << "1"
                                  << "3: County  /Mot";
        QTest::newRow("EDACS empty") << "State"
                                     << ""
                                     << ""
                                     << "2"
                                     << "3: State  -  EMPTY /Edacs";
        QTest::newRow("LTR") << "X"
                             << "1"
                             << ""
                             << "3"
                             << "3: X  /Ltr";
        // The type is matched as exact text. Read as numbers, " 1" and the "01" of the next row
        // would both give "/Mot"; here they give no tag, just like "0".
        QTest::newRow("leading blank") << "X"
                                       << "1"
                                       << ""
                                       << " 1"
                                       << "3: X ";
        QTest::newRow("leading zero") << "X"
                                      << "1"
                                      << ""
                                      << "01"
                                      << "3: X ";
        QTest::newRow("empty type") << "X"
                                    << "1"
                                    << ""
                                    << ""
                                    << "3: X ";
        // With no name the three blanks are the one after the colon, the one after the name and
        // the one that starts the mark.
        QTest::newRow("empty name") << ""
                                    << ""
                                    << ""
                                    << "0"
                                    << "3:   -  EMPTY";
        QTest::newRow("name kept as stored") << " Pad "
                                             << "1"
                                             << ""
                                             << "0"
                                             << "3:  Pad  ";
    }
    void entry() {
        QFETCH(QString, name);
        QFETCH(QString, freq);
        QFETCH(QString, tag);
        QFETCH(QString, type);
        QFETCH(QString, entry);
        BankFixture f(false);
        Grid* g = f.doc.convgrid(2);
        // Column 1 is cleared from row 1 down, so the frequency set in row 4 alone decides whether
        // the bank is empty.
        for (int r = 1; r < g->rows(); ++r)
            g->set_text(r, 1, QString());
        g->set_text(4, 1, freq);
        g->set_text(4, 2, tag);
        f.doc.bank_names[2] = name;
        f.doc.trunk_type.set(2, 0, type);
        const QStringList entries = list_banks(f.doc);
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries[2], entry);
    }

    // The lists number the banks as the tree does.
    void numbering_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The number is the index plus the offset: index 9 reads 10 with offset 1 and 9 with
        // offset 0, while the names count from 0 in both cases.
        QTest::newRow("model 100") << 100 << 1 << "1: Name0 "
                                   << "10: Name9 ";
        QTest::newRow("model 75") << 75 << 1 << "1: Name0 "
                                  << "10: Name9 ";
        QTest::newRow("from zero") << 245 << 0 << "0: Name0 "
                                   << "9: Name9 ";
    }
    void numbering() {
        QFETCH(int, model);
        QFETCH(int, offset);
        QFETCH(QString, first);
        QFETCH(QString, last);
        BankFixture f(false);
        // Set after the fixture, so that its set-up cannot replace these values, and before
        // list_banks, whose numbers depend on them.
        state().modelnumber = qint16(model);
        state().bank_offset = qint16(offset);
        const QStringList entries = list_banks(f.doc);
        QCOMPARE(entries.size(), 10);
        QCOMPARE(entries.first(), first);
        QCOMPARE(entries.last(), last);
    }
};

// This main starts a QCoreApplication only, so no test here may create a widget.
QTEST_GUILESS_MAIN(TstBankLists)
#include "tst_bank_lists.moc"
