/*
 * Checks the conversions of frequencies, keys, padded texts and import rows. Each slot ending in
 * _data fills a table, and Qt Test runs the slot of the same name once per row. importRows has no
 * table and works on the object behind import_rows() instead.
 */
#include "webservice/answer_conversions.h"

#include <QLocale>
#include <QTest>

using namespace qurel::webservice;

class TestAnswerConversions : public QObject {
    Q_OBJECT
private slots:
    void frequencies_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mhz");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "154.4300" << 154.43 << "0154.4300";
        QTest::newRow("blanks") << "  460.025" << 460.025 << "0460.0250";
        QTest::newRow("trailing text") << "851.0125 MHz" << 851.0125 << "0851.0125";
        QTest::newRow("comma ends the number") << "154,43" << 154.0 << "0154.0000";
        QTest::newRow("no number") << "abc" << 0.0 << "0000.0000";
        QTest::newRow("low") << "29.7" << 29.7 << "0029.7000";
    }
    void frequencies() {
        QFETCH(QString, text);
        QFETCH(double, mhz);
        QFETCH(QString, shown);
        // The user's locale never changes how frequencies are read or written.
        for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
            // German uses a decimal comma, so code that followed the default locale would read
            // "154,43" as 154.43 instead of stopping at 154.
            QLocale::setDefault(locale);
            // Doubles are compared with a relative tolerance, which shrinks to nothing at zero, so
            // "abc" must give exactly 0.0.
            QCOMPARE(text_to_freq(text), mhz);
            QCOMPARE(freq_to_text(mhz), shown);
        }
        QLocale::setDefault(QLocale::c());
    }

    void csdKeys_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("csd");
        QTest::newRow("all three") << "c3s12d7" << QList<int>{3, 12, 7};
        QTest::newRow("no d") << "c3s12" << QList<int>{3, 12, -1};
        QTest::newRow("c only") << "c3" << QList<int>{3, -1, -1};
        QTest::newRow("capitals are not letters of the key") << "C3S4D5" << QList<int>{-1, -1, -1};
        // 99999 exceeds 32767, the largest qint16, so s stays -1, yet the d after it is still
        // read.
        QTest::newRow("too large for 16 bits") << "c3s99999d2" << QList<int>{3, -1, 2};
    }
    void csdKeys() {
        QFETCH(QString, key);
        QFETCH(QList<int>, csd);
        qint16 c = -1, s = -1, d = -1;
        parse_csd_key(key, c, s, d);
        QCOMPARE(QList<int>({c, s, d}), csd);
    }

    void centredTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("centred");
        QTest::newRow("empty") << "" << QString(12, u' ');
        QTest::newRow("eleven") << "ABCDEFGHIJK"
                                << "ABCDEFGHIJK ";
        QTest::newRow("ten") << "ABCDEFGHIJ"
                             << " ABCDEFGHIJ ";
        // Seven characters need five spaces to reach 12: two go in front and three behind, so the
        // odd one falls on the right.
        QTest::newRow("seven") << "Fire TG"
                               << "  Fire TG   ";
        QTest::newRow("twelve and more") << "ABCDEFGHIJKLMN"
                                         << "ABCDEFGHIJKLMN";
    }
    void centredTexts() {
        QFETCH(QString, text);
        QFETCH(QString, centred);
        QCOMPARE(center_text12(text), centred);
    }

    void importRows() {
        // Emptied first because the counts checked below are absolute.
        import_rows() = ImportRows{};
        QVERIFY(add_import_row(5, "-", "a,b,c", "d,e", "e,f", 9));
        QVERIFY(add_import_row(6, "tag, x", "c", "d", "e", 1));
        const ImportRows& r = import_rows();
        QCOMPARE(r.count, qint16(2));
        // Two added rows give a size of 3: the first sits at index 1, and count leaves out index
        // 0.
        QCOMPARE(r.rows.size(), 3);
        QCOMPARE(r.rows[1].text_a, QStringLiteral("d-e"));
        QCOMPARE(r.rows[1].text_b, QStringLiteral("a-b-c"));
        // The second argument was "-", so the third one's text stands in for it; row 2 keeps its
        // own, with the comma made a dash.
        QCOMPARE(r.rows[1].text_c, QStringLiteral("a-b-c"));
        QCOMPARE(r.rows[1].text_d, QStringLiteral("e,f"));
        QCOMPARE(r.rows[1].number_a, 5);
        QCOMPARE(r.rows[1].number_b, 9);
        QCOMPARE(r.rows[2].text_c, QStringLiteral("tag- x"));
    }
};

QTEST_GUILESS_MAIN(TestAnswerConversions)
#include "tst_answer_conversions.moc"
