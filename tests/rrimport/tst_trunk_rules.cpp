// Rules the trunk import builders share: the system kind with its band refinement, the
// talkgroup ID forms, and the band-plan record with its computed segment edges.
#include "core/lenient_number.h"
#include "rrimport/trunk_rules.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::rrimport;

// Registers the type with Qt's meta-type system, so that a band plan can be a column of a test
// table and be read back with QFETCH. It has to stand before the first use in the class below.
Q_DECLARE_METATYPE(BandPlan)

class TestTrunkRules : public QObject {
    Q_OBJECT

private slots:
    // The last column tells whether tag filters stay available: true for Motorola and Project 25
    // rows, false for LTR, EDACS, DMR and NXDN.
    void system_kind_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("filters");

        QTest::newRow("motorola") << "Motorola"
                                  << ""
                                  << ""
                                  << "MOT 800/900" << true;
        QTest::newRow("motorola vhf") << "Motorola"
                                      << ""
                                      << "VHF"
                                      << "MOT VHF/UHF" << true;
        QTest::newRow("motorola uhf") << "Motorola"
                                      << ""
                                      << "UHF"
                                      << "MOT VHF/UHF" << true;
        // Unlike the type, which matches in any case ("ltr" below), the band must be in capitals.
        // A lower-case "vhf" counts as no band and leaves the 800/900 kind.
        QTest::newRow("band compared exactly") << "Motorola"
                                               << ""
                                               << "vhf"
                                               << "MOT 800/900" << true;
        QTest::newRow("ltr") << "ltr"
                             << ""
                             << ""
                             << "LTR" << false;
        QTest::newRow("edacs") << "Edacs"
                               << ""
                               << ""
                               << "EDACS STANDARD" << false;
        // In these rules the numeric flavors 10 and 11 select the narrow kind. They mean nothing
        // for other types, which the Motorola row with flavor 10 checks.
        QTest::newRow("edacs flavor 10") << "EDACS"
                                         << "10"
                                         << ""
                                         << "EDACS NARROW" << false;
        QTest::newRow("edacs flavor 11") << "Edacs"
                                         << "11"
                                         << ""
                                         << "EDACS NARROW" << false;
        QTest::newRow("flavor 10 on motorola") << "Motorola"
                                               << "10"
                                               << ""
                                               << "MOT 800/900" << true;
        QTest::newRow("dmr") << "DMR"
                             << ""
                             << ""
                             << "MotoTRBO" << false;
        QTest::newRow("nxdn") << "NXDN"
                              << ""
                              << ""
                              << "Nxdn" << false;
        QTest::newRow("p25") << "Project 25"
                             << ""
                             << ""
                             << "P25 AUTO" << true;
        // Guards the order of the decisions: once the type has given P25 AUTO, the band can no
        // longer turn it into a VHF/UHF kind.
        QTest::newRow("p25 vhf: the type wins") << "Project 25"
                                                << ""
                                                << "VHF"
                                                << "P25 AUTO" << true;
        // The band refines only a Motorola kind.
        QTest::newRow("edacs uhf keeps its kind") << "Edacs"
                                                  << ""
                                                  << "UHF"
                                                  << "EDACS STANDARD" << false;
        QTest::newRow("ltr vhf keeps its kind") << "LTR"
                                                << ""
                                                << "VHF"
                                                << "LTR" << false;
        QTest::newRow("dmr uhf keeps its kind") << "DMR"
                                                << ""
                                                << "UHF"
                                                << "MotoTRBO" << false;
        QTest::newRow("nxdn uhf keeps its kind") << "NXDN"
                                                 << ""
                                                 << "UHF"
                                                 << "Nxdn" << false;
        // An unknown type falls back to the Motorola kind, and the band then refines that kind as
        // usual, so UHF gives MOT VHF/UHF with tag filters on.
        QTest::newRow("other type") << "iDEN"
                                    << ""
                                    << "UHF"
                                    << "MOT VHF/UHF" << true;
    }
    void system_kind() {
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(QString, band);
        QFETCH(QString, kind);
        QFETCH(bool, filters);

        // The leading :: is needed because this slot has the same name as the function under test;
        // without it the call would find the member instead.
        const SystemKind chosen = ::system_kind(type, flavor, band);
        QCOMPARE(chosen.kind, kind);
        QCOMPARE(chosen.tag_filters, filters);
        // Ties the two tables together: every kind chosen in these rows must also have a record,
        // so a new kind needs an entry in both places.
        QVERIFY(kind_record(chosen.kind).has_value());
    }

    // A record holds two type names and a code, and the names need not agree: LTR is paired with
    // Motorola, and MotoTRBO with DMR. The code is compared as text.
    void kind_records_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("type2");
        QTest::addColumn<QString>("code");

        QTest::newRow("ltr") << "LTR"
                             << "LTR"
                             << "Motorola"
                             << "4";
        QTest::newRow("edacs") << "EDACS NARROW"
                               << "Edacs Narrow/Wide"
                               << "Edacs Narrow/Wide"
                               << "2";
        QTest::newRow("p25") << "P25 AUTO"
                             << "P25 Standard"
                             << "P25 Standard"
                             << "5";
        QTest::newRow("dmr") << "MotoTRBO"
                             << "MotoTRBO"
                             << "DMR"
                             << "8";
        QTest::newRow("nxdn") << "Nxdn"
                              << "Nxdn"
                              << "Nxdn"
                              << "10";
        QTest::newRow("motorola") << "MOT VHF/UHF"
                                  << "Motorola"
                                  << "Motorola"
                                  << "1";
    }
    void kind_records() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, type2);
        QFETCH(QString, code);
        const std::optional<KindRecord> record = kind_record(kind);
        QVERIFY(record);
        QCOMPARE(record->sin_type, type);
        QCOMPARE(record->sin_type2, type2);
        QCOMPARE(record->type_code, code);
        // The lookup is exact in case, so a lower-case kind finds no record. Callers have to pass
        // the spelling that system_kind() returns.
        QVERIFY(!kind_record(QStringLiteral("mot 800/900")));
    }

    // The rules build on each other: an empty or zero talkgroup is first replaced by the subfleet,
    // then LTR numbers are padded, and flavor 36 puts in its dash last. The AFS form needs both an
    // EDACS type and the flag.
    void talkgroup_id_data() {
        QTest::addColumn<QString>("talkgroup");
        QTest::addColumn<QString>("subfleet");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<bool>("afs");
        QTest::addColumn<QString>("id");

        QTest::newRow("plain") << "1234"
                               << "9"
                               << "Motorola"
                               << "" << false << "1234";
        QTest::newRow("zero takes subfleet") << "0"
                                             << "9"
                                             << "Motorola"
                                             << "" << false << "9";
        // Two rules in a row: the subfleet 12345 takes the place of the empty talkgroup, then
        // flavor 36 pads it to six digits and splits it as 01-2345.
        QTest::newRow("empty takes subfleet") << ""
                                              << "12345"
                                              << "Motorola"
                                              << "36" << false << "01-2345";
        QTest::newRow("ltr 4 digits") << "1234"
                                      << ""
                                      << "LTR"
                                      << "" << false << "001234";
        QTest::newRow("ltr 5 digits") << "12345"
                                      << ""
                                      << "Ltr"
                                      << "" << false << "012345";
        // Six digits are already the full LTR length, so nothing is added.
        QTest::newRow("ltr 6 digits") << "123456"
                                      << ""
                                      << "LTR"
                                      << "" << false << "123456";
        QTest::newRow("ltr 3 digits") << "123"
                                      << ""
                                      << "LTR"
                                      << "" << false << "123";
        // The dash stands before the last four digits, and a five-digit number first gets a
        // leading zero so that two digits stand in front. With four digits or fewer there is
        // nothing to split off, as the "flavor 36, 4" row shows.
        QTest::newRow("flavor 36, 5") << "12345"
                                      << ""
                                      << "Motorola"
                                      << "36" << false << "01-2345";
        QTest::newRow("flavor 36, 6") << "123456"
                                      << ""
                                      << "Motorola"
                                      << "36" << false << "12-3456";
        QTest::newRow("flavor 36, 4") << "1234"
                                      << ""
                                      << "Motorola"
                                      << "36" << false << "1234";
        // Shows that the order matters: on its own, flavor 36 leaves 1234 alone, but LTR padding
        // has already made it 001234, which then splits into 00-1234.
        QTest::newRow("ltr then flavor 36") << "1234"
                                            << ""
                                            << "LTR"
                                            << "36" << false << "00-1234";
        // 138 / 128 is 1 with 10 left over, and 10 / 8 is 1 with 2 left over, so the parts 1, 1
        // and 2 are written as 01-012.
        QTest::newRow("afs") << "138"
                             << ""
                             << "EDACS"
                             << "" << true << "01-012";
        // The highest value of the form: 2047 is 15 * 128 + 127, and 127 is 15 * 8 + 7. The fleet
        // is written in decimal, hence 157 and not the octal 177.
        QTest::newRow("afs high") << "2047"
                                  << ""
                                  << "Edacs"
                                  << "" << true << "15-157";
        // The talkgroup 0 is replaced by the subfleet, which is 0 as well, and the result is still
        // formatted and not treated as missing.
        QTest::newRow("afs zero") << "0"
                                  << "0"
                                  << "Edacs"
                                  << "" << true << "00-000";
        QTest::newRow("afs off") << "2047"
                                 << ""
                                 << "Edacs"
                                 << "" << false << "2047";
        // 40000 is above 32767, the largest signed 16-bit number, and must come back unchanged
        // rather than wrapped or cut. The next row asks the same of text that is no number.
        QTest::newRow("afs beyond 16 bits") << "40000"
                                            << ""
                                            << "Edacs"
                                            << "" << true << "40000";
        QTest::newRow("afs not a number") << "12a"
                                          << ""
                                          << "Edacs"
                                          << "" << true << "12a";
        QTest::newRow("afs only on edacs") << "138"
                                           << ""
                                           << "Motorola"
                                           << "" << true << "138";
    }
    void talkgroup_id() {
        QFETCH(QString, talkgroup);
        QFETCH(QString, subfleet);
        QFETCH(QString, type);
        QFETCH(QString, flavor);
        QFETCH(bool, afs);
        QFETCH(QString, id);
        // Qualified with :: since the slot's own name would otherwise hide the free function.
        QCOMPARE(::talkgroup_id(talkgroup, subfleet, type, flavor, afs), id);
    }

    // Numbers are written without an exponent, without trailing zeros and with at most 15
    // significant digits, because the text goes into records as it is.
    void number_text_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("edge") << 869.9875 << "869.9875";
        // 379 steps of 12.5 kHz are 4.7375 MHz, which added to 851.0125 gives 855.75. The same
        // edge comes up in the two-entry band plan below.
        QTest::newRow("sum of steps") << (379 * 12.5 / 1000 + 851.0125) << "855.75";
        QTest::newRow("whole") << 25.0 << "25";
        QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("small, no exponent") << 0.000125 << "0.000125";
        // In binary floating point the sum is 0.30000000000000004; rounding to 15 digits removes
        // the tail.
        QTest::newRow("15 digits") << (0.1 + 0.2) << "0.3";
        QTest::newRow("negative") << -75.25 << "-75.25";
    }
    void number_text() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(written_as_text(value), text);
    }

    void computed_mcp_data() {
        QTest::addColumn<BandPlan>("plan");
        QTest::addColumn<QString>("record"); // empty: none

        // An entry lists base, spacing and offset, while the record puts the computed upper edge
        // right after the base. A last entry reaches up to channel 759: 851.0125 + 759 * 25 / 1000
        // is 869.9875.
        QTest::newRow("one entry")
            << BandPlan{{"851.0125", "25", "0"}} << "MCP,type,851.0125,869.9875,25,0";
        // The first segment ends one channel below the next offset: 851.0125 + 379 * 12.5 / 1000
        // is 855.75. The second runs from 380 to 759, again 379 steps, so 866 + 379 * 25 / 1000 is
        // 875.475.
        QTest::newRow("two entries")
            << BandPlan{{"851.0125", "12.5", "0"}, {"866.0000", "25", "380"}}
            << "MCP,type,851.0125,855.75,12.5,0,866.0000,875.475,25,380";
        // Only the upper edge is reformatted: 851.025 + 18.975 is written as 870, while the given
        // 851.0250 and 25.0 keep their zeros.
        QTest::newRow("texts copied as they are")
            << BandPlan{{"851.0250", "25.0", "0"}} << "MCP,type,851.0250,870,25.0,0";
        QTest::newRow("empty plan") << BandPlan{} << "";
        // The edge cannot be computed from a spacing that is no number, and then there is no
        // record at all, not one with a gap.
        QTest::newRow("no number") << BandPlan{{"851", "wide", "0"}} << "";
        // Commas separate the fields of the record, so a text that contains one must not get into
        // it.
        QTest::newRow("comma in a text") << BandPlan{{"851", "25", "0,5"}} << "";
    }
    void computed_mcp() {
        QFETCH(BandPlan, plan);
        QFETCH(QString, record);
        const BandPlan before = plan;
        const std::optional<QString> built = ::computed_mcp(plan);
        // A missing record is compared as an empty string, which is what the rows without a result
        // expect.
        QCOMPARE(built.value_or(QString()), record);
        QCOMPARE(plan.size(), before.size());
    }

    // The rows check an order of precedence: the rebanded flag comes first, then a site plan with
    // a site row above 0, then the system plan, which gives way to the fixed record if its bases
    // match. The source is kept as an int so that the enum needs no meta-type of its own.
    void mcp_choice_data() {
        QTest::addColumn<int>("site_row");
        QTest::addColumn<BandPlan>("site");
        QTest::addColumn<BandPlan>("system");
        QTest::addColumn<bool>("rebanded");
        QTest::addColumn<int>("source");

        const BandPlan one{{"851.0125", "25", "0"}};
        const BandPlan fixed_bases{{"851.025", "25", "0"}, {"851.0125", "25", "440"}};
        // Differs from fixed_bases only in the trailing zero of the first base. The two are equal
        // as numbers, so this row shows that the bases are compared as text.
        const BandPlan padded_bases{{"851.0250", "25", "0"}, {"851.0125", "25", "440"}};
        QTest::newRow("site plan") << 1 << one << one << false << int(McpSource::Site);
        // Site row 0 means no site is chosen, so the system plan is taken although a site plan was
        // passed in.
        QTest::newRow("site row 0") << 0 << one << one << false << int(McpSource::System);
        QTest::newRow("system plan") << 2 << BandPlan{} << one << false << int(McpSource::System);
        QTest::newRow("fixed bases")
            << 2 << BandPlan{} << fixed_bases << false << int(McpSource::Fixed);
        QTest::newRow("851.0250 is computed")
            << 2 << BandPlan{} << padded_bases << false << int(McpSource::System);
        // The flag overrides both plans, even with a valid site row.
        QTest::newRow("rebanded") << 1 << one << one << true << int(McpSource::Fixed);
        QTest::newRow("nothing") << 1 << BandPlan{} << BandPlan{} << false << int(McpSource::None);
    }
    void mcp_choice() {
        QFETCH(int, site_row);
        QFETCH(BandPlan, site);
        QFETCH(BandPlan, system);
        QFETCH(bool, rebanded);
        QFETCH(int, source);
        const McpSource chosen = choose_mcp(site_row, site, system, rebanded);
        QCOMPARE(int(chosen), source);
        // The choice and the record must agree: each source other than None has to yield a record
        // for the plans it was chosen from, and None must yield nothing.
        QCOMPARE(mcp_record(chosen, site, system).has_value(), chosen != McpSource::None);
    }
};

// No GUI application is needed, as the rules work on plain texts and numbers.
QTEST_GUILESS_MAIN(TestTrunkRules)
#include "tst_trunk_rules.moc"
