/*
 * Checks the conversions between decimal talkgroup ids, their AFS notation and packed LTR words.
 * An AFS text is two digits of agency, a dash, two digits of fleet and one of subfleet, and its id
 * is agency * 128 + fleet * 8 + subfleet, which ends at 2047. Each conversion is a function from
 * one value to one text, tested by a table of rows, and one test runs the two AFS directions
 * against each other over the whole range.
 */
#include "model/talkgroup_notation.h"

#include <QTest>

using namespace qurel::model;

class TestTalkgroupNotation : public QObject {
    Q_OBJECT
private slots:
    // Ids outside 0 to 2047 are held at the nearest end. Inside, 138 = 1 * 128 + 1 * 8 + 2 gives
    // agency 01, fleet 01, subfleet 2, written "01-012".
    void decToAfs_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("afs");
        QTest::newRow("0") << 0 << "00-000";
        QTest::newRow("-5") << -5 << "00-000";
        QTest::newRow("1") << 1 << "00-001";
        QTest::newRow("130") << 130 << "01-002";
        QTest::newRow("138") << 138 << "01-012";
        QTest::newRow("2046") << 2046 << "15-156";
        QTest::newRow("2047") << 2047 << "15-157";
        QTest::newRow("5000") << 5000 << "15-157";
    }
    void decToAfs() {
        QFETCH(int, id);
        QFETCH(QString, afs);
        QCOMPARE(dec_to_afs(qint16(id)), afs);
    }

    // Results have four digits with leading zeros. Missing digits count as zero: "01-" is 128, and
    // "01-01" has a fleet but no subfleet, so 128 + 8 = 136. Letters count as zero as well.
    void afsToDec_data() {
        QTest::addColumn<QString>("afs");
        QTest::addColumn<QString>("dec");
        QTest::newRow("01-012") << "01-012"
                                << "0138";
        QTest::newRow("15-157") << "15-157"
                                << "2047";
        QTest::newRow("held at the top") << "20-209"
                                         << "2047";
        QTest::newRow("01-") << "01-"
                             << "0128";
        QTest::newRow("01-01") << "01-01"
                               << "0136";
        QTest::newRow("01-002") << "01-002"
                                << "0130";
        QTest::newRow("letters") << "ab-cde"
                                 << "0000";
        QTest::newRow("empty") << ""
                               << "0000";
    }
    void afsToDec() {
        QFETCH(QString, afs);
        // Kept from before the call, so the last check shows that the argument comes back
        // unchanged.
        const QString before = afs;
        QFETCH(QString, dec);
        QCOMPARE(afs_to_dec(afs), dec);
        QCOMPARE(afs, before);
    }

    void roundTrip() {
        // Runs over exactly the ids that are not held at an end; -5 or 5000 could not come back as
        // themselves. toInt drops the leading zeros.
        for (int id = 0; id <= 2047; ++id)
            QCOMPARE(afs_to_dec(dec_to_afs(qint16(id))).toInt(), id);
    }

    // Text with a dash is tidied as AFS, and asterisks fill places left open; text without one is
    // taken as a decimal id, kept up to 2047 and otherwise turned into "0".
    void checkAfs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("one agency digit, no subfleet") << "5-12"
                                                       << "05-12*";
        QTest::newRow("agency only") << "01-"
                                     << "01-***";
        QTest::newRow("one fleet digit") << "01-2"
                                         << "01-02";
        // Each part is held at its own top: agency 123 becomes 15, fleet 45 becomes 15, and
        // subfleet 6 fits.
        QTest::newRow("three agency digits") << "123-456"
                                             << "15-156";
        QTest::newRow("dashes only") << "00----"
                                     << "";
        QTest::newRow("dash at position 6") << "12345-6"
                                            << "";
        QTest::newRow("leading dash") << "-3"
                                      << "00-03";
        // A subfleet digit goes up to 7, so the 9 is lowered while agency and fleet stay.
        QTest::newRow("subfleet held") << "02-039"
                                       << "02-037";
        QTest::newRow("letters kept") << "ab-cde"
                                      << "ab-cde";
        QTest::newRow("decimal too large") << "2048"
                                           << "0";
        QTest::newRow("decimal letters") << "abc"
                                         << "0";
        QTest::newRow("empty") << ""
                               << "0";
        QTest::newRow("decimal kept") << "100"
                                      << "100";
    }
    void checkAfs() {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(check_afs(text), result);
    }

    // Bit 13 is the area, bits 8 to 12 the repeater and bits 0 to 7 the group. The first row is
    // 0x2000 + 0x0500 + 0x12 = 0x2512, read back as 1, 5 and 18.
    void packedToLtr_data() {
        QTest::addColumn<int>("word");
        QTest::addColumn<QString>("ltr");
        QTest::newRow("area 1, repeater 5, group 18") << (0x2000 | 5 << 8 | 18) << "1-05-018";
        QTest::newRow("zero") << 0 << "0-00-000";
        // 0xC0FF is negative as a 16 bit number, so this row also shows that the sign does not
        // leak into the fields.
        QTest::newRow("bits 14 and 15 ignored") << int(qint16(0xC0FF)) << "0-00-255";
        QTest::newRow("repeater 31") << (31 << 8 | 7) << "0-31-007";
    }
    void packedToLtr() {
        QFETCH(int, word);
        QFETCH(QString, ltr);
        QCOMPARE(packed_to_ltr(qint16(word)), ltr);
    }
};

QTEST_GUILESS_MAIN(TestTalkgroupNotation)
#include "tst_talkgroup_notation.moc"
