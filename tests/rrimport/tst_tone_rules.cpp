// The tone of an imported frequency by each family's rules, with the worked cases of the
// import's conventional builders.
#include "rrimport/tone_rules.h"

#include <QTest>

using namespace qurel::rrimport;

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once for
// each row it added, so a new case needs just a new row. The family crosses as an int, which needs
// no metatype registration of the enum.
class TestToneRules : public QObject {
    Q_OBJECT

private slots:
    void read_tone_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");

        const int f330 = int(ToneFamily::Grid330);
        const int f396 = int(ToneFamily::Tree396);
        const int f500 = int(ToneFamily::Grid500);
        QTest::newRow("330 ctcss") << f330 << "100.0 PL"
                                   << "CTCSS"
                                   << "100.0";
        // The value stays text: read as a number, 023 would come back as 23 and lose its leading
        // zero.
        QTest::newRow("330 dcs keeps zeros") << f330 << "023 DPL"
                                             << "DCS"
                                             << "023";
        QTest::newRow("330 nac") << f330 << "293 NAC"
                                 << "P25"
                                 << "293";
        // The same text gives an empty kind here but SEARCH in the 396 and 500 families, so the
        // family decides how CSQ is written.
        QTest::newRow("330 csq") << f330 << "CSQ"
                                 << ""
                                 << "";
        // A zero empties the value while the kind remains CTCSS, so a filled kind is no proof of a
        // filled value.
        QTest::newRow("330 zero") << f330 << "0 PL"
                                  << "CTCSS"
                                  << "";
        QTest::newRow("396 ctcss") << f396 << "100.0 PL"
                                   << "CTCSS"
                                   << "100.0";
        // F7E is not a decimal number; the 396 rules keep it, whereas the 500 rules empty it and
        // still report P25.
        QTest::newRow("396 hex nac kept") << f396 << "F7E NAC"
                                          << "P25"
                                          << "F7E";
        QTest::newRow("396 csq") << f396 << "CSQ"
                                 << "SEARCH"
                                 << "";
        QTest::newRow("396 line feed dropped") << f396 << "100.0\n PL"
                                               << "CTCSS"
                                               << "100.0";
        QTest::newRow("500 ctcss") << f500 << "127.3 PL"
                                   << "CTCSS"
                                   << "127.3";
        QTest::newRow("500 dcs") << f500 << "023 DPL"
                                 << "DCS"
                                 << "023";
        QTest::newRow("500 nac") << f500 << "293 NAC"
                                 << "P25"
                                 << "293";
        QTest::newRow("500 csq") << f500 << "CSQ"
                                 << "SEARCH"
                                 << "";
        QTest::newRow("500 hex nac emptied") << f500 << "F7E NAC"
                                             << "P25"
                                             << "";
        QTest::newRow("500 bare value") << f500 << "100.0"
                                        << ""
                                        << "100.0";
        // Lower-case pl isn't taken as the PL marker, so the kind is empty, but the letters are
        // still cut from the value: 100.0 pl gives 100.0.
        QTest::newRow("case matters") << f500 << "100.0 pl"
                                      << ""
                                      << "100.0";
    }
    void read_tone() {
        QFETCH(int, family);
        QFETCH(QString, text);
        QFETCH(QString, kind);
        QFETCH(QString, value);
        // The leading :: is needed because the slot has the same name: an unqualified call would
        // find the member, which takes no arguments, and fail to compile. The using directive lets
        // the global lookup reach the library function.
        const Tone tone = ::read_tone(ToneFamily(family), text);
        QCOMPARE(tone_kind_text(tone.kind), kind);
        QCOMPARE(tone.value, value);
    }

    void fields_245_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("value");

        QTest::newRow("ctcss") << "100.0 PL"
                               << ""
                               << ""
                               << "CTCSS"
                               << "100.0";
        QTest::newRow("dcs") << "023 DPL"
                             << ""
                             << ""
                             << "DCS"
                             << "023";
        QTest::newRow("nac") << "293 NAC"
                             << ""
                             << ""
                             << "P25"
                             << "293";
        QTest::newRow("ran") << "1 RAN"
                             << ""
                             << ""
                             << "RAN"
                             << "1";
        // CSQ and empty text end alike as All with Search, so the 245 fields are filled even when
        // there is no tone to name.
        QTest::newRow("csq") << "CSQ"
                             << ""
                             << ""
                             << "All"
                             << "Search";
        QTest::newRow("no tone") << ""
                                 << ""
                                 << ""
                                 << "All"
                                 << "Search";
        QTest::newRow("colour code") << "7 CC"
                                     << ""
                                     << "7"
                                     << "DMR"
                                     << "7";
        // The 7 in the text isn't used when the colour argument is empty; the value becomes
        // Search. The row above can't show this, as both sources hold 7 there.
        QTest::newRow("colour code empty") << "7 CC"
                                           << ""
                                           << ""
                                           << "DMR"
                                           << "Search";
        QTest::newRow("dmr marker") << "1 DMR"
                                    << ""
                                    << "3"
                                    << "DMR"
                                    << "3";
        // Mode 6 outranks the tone text: 100.0 PL would give CTCSS, as in the first row, but here
        // the kind is DMR and the value is the colour 2.
        QTest::newRow("mode 6") << "100.0 PL"
                                << "6"
                                << "2"
                                << "DMR"
                                << "2";
    }
    void fields_245() {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(QString, colour);
        QFETCH(QString, kind);
        QFETCH(QString, value);
        const ToneFields fields = tone_fields_245(text, mode, colour);
        QCOMPARE(fields.kind, kind);
        QCOMPARE(fields.value, value);
    }

    void mode_330_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("value");

        QTest::newRow("ctcss") << "100.0 PL"
                               << "Analog"
                               << "100.0";
        QTest::newRow("ctcss zero") << "0 PL"
                                    << ""
                                    << "";
        QTest::newRow("dcs") << "023 DPL"
                             << "Analog"
                             << "023";
        // For this text in the 330 family read_tone gives P25 with 293; mode_330 then turns it
        // into Digital and empties the value.
        QTest::newRow("nac emptied") << "293 NAC"
                                     << "Digital"
                                     << "";
        QTest::newRow("csq") << "CSQ"
                             << ""
                             << "";
    }
    void mode_330() {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(QString, value);
        // The tone is not const because mode_330 changes it in place. Its value is compared after
        // that call; checked before, the NAC row would still hold 293.
        Tone tone = ::read_tone(ToneFamily::Grid330, text);
        QCOMPARE(::mode_330(tone), mode);
        QCOMPARE(tone.value, value);
    }
};

// Runs under QCoreApplication, so no display is needed. The moc file included after it supplies
// the meta-object code for a Q_OBJECT class that is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestToneRules)
#include "tst_tone_rules.moc"
