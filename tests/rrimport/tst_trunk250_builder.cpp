// The 250 family trunk builder: the type-code table (the last matching rule wins), the plan
// of VHF and UHF systems, the setting fields, the talkgroup slots (cleared first, the warning
// at the 101st, the last slot) and the tags and IDs written.
#include "builder_case.h"
#include "rrimport/trunk250_builder.h"

#include <QTest>

using namespace qurel::rrimport;

namespace {

// Bank numbers count from 0 here: with bank_base 1, bank 2 is listed as Bank 3.
constexpr int kBank = 2;

} // namespace

// Cases start from a Type II Motorola system in bank 2, change the input, call create_data250 and
// read the document. The document lasts through a test, so a second call also shows what happens
// to data from the first.
class TstTrunk250Builder : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too. A new ImportInput is needed because rows are appended to its
    // lists; talkgroups of an earlier row would otherwise take slot 1.
    void init() {
        c.begin(250, 1250);
        in = ImportInput{};
        in.bank = kBank;
        in.bank_base = 1;
        in.system_type = QStringLiteral("Motorola");
        in.panel.flavor = QStringLiteral("Type II");
    }
    void cleanup() { c.end(); }

    void type_code_and_settings_data();
    void type_code_and_settings();
    void plan_of_banded_systems();
    void talkgroup_slots_cleared_first();
    void warning_at_the_101st_and_last_slot();
    void ids_and_tags_data();
    void ids_and_tags();
    void bank_named();

private:
    BuilderCase c;
    // These references bind to the optionals inside c, so they follow whatever begin puts there.
    // They must be declared after c, since members are initialised in order of declaration.
    std::optional<Document>& doc = c.doc;
    std::optional<FakeServices>& fakes = c.fakes;
    ImportInput in;
};

void TstTrunk250Builder::type_code_and_settings_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("flavor");
    QTest::addColumn<QString>("band");
    QTest::addColumn<bool>("rebanded");
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("tag_filters");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("settings"); // fields 0 and 7 ("9" before)
    QTest::newRow("type II") << "Motorola"
                             << "Type II"
                             << "" << false << 1250 << false << "1"
                             << "0/9";
    QTest::newRow("type II, tag filters") << "Motorola"
                                          << "Type II"
                                          << "" << false << 1250 << true << "1"
                                          << "1/9";
    QTest::newRow("rebanded 1250") << "Motorola"
                                   << "Type II"
                                   << "" << true << 1250 << true << "10"
                                   << "0/9";
    // Rebanding gives code 10 in edition 1250 but not in 1433, where the Type II code 1 remains.
    QTest::newRow("rebanded 1433") << "Motorola"
                                   << "Type II"
                                   << "" << true << 1433 << false << "1"
                                   << "0/9";
    QTest::newRow("type I") << "Motorola"
                            << "Type I"
                            << "" << false << 1250 << false << "2"
                            << "1/0";
    // The band rule comes after the flavor rule, so code 4 stands and the Hybrid flavor does not
    // show; the tag filters don't raise field 0 either.
    QTest::newRow("hybrid on UHF: the band wins") << "Motorola"
                                                  << "Type III Hybrid"
                                                  << "UHF" << false << 1250 << true << "4"
                                                  << "0/9";
    QTest::newRow("VHF") << "Motorola"
                         << "Type II"
                         << "VHF" << false << 1250 << false << "5"
                         << "0/9";
    QTest::newRow("LTR 1433") << "LTR"
                              << ""
                              << "" << false << 1433 << false << "7"
                              << "0/9";
    QTest::newRow("LTR 1008") << "LTR"
                              << ""
                              << "" << false << 1008 << false << "8"
                              << "0/9";
    QTest::newRow("EDACS narrowband") << "Edacs"
                                      << "Narrowband"
                                      << "" << false << 1250 << true << "7"
                                      << "0/9";
    QTest::newRow("EDACS wide") << "Edacs"
                                << "Wide"
                                << "" << false << 1250 << true << "6"
                                << "0/9";
    // Rebanding alone isn't enough for code 10; the same edition with a Project 25 system gives 1.
    QTest::newRow("P25 rebanded 1250") << "Project 25"
                                       << ""
                                       << "" << true << 1250 << false << "1"
                                       << "0/9";
}

void TstTrunk250Builder::type_code_and_settings() {
    QFETCH(QString, type);
    QFETCH(QString, flavor);
    QFETCH(QString, band);
    QFETCH(bool, rebanded);
    QFETCH(int, edition);
    QFETCH(bool, tag_filters);
    QFETCH(QString, code);
    QFETCH(QString, settings);
    model_profile().modelnumber2 = qint16(edition);
    in.system_type = type;
    in.panel.flavor = flavor;
    in.panel.band_mark = band;
    in.system_rebanded = rebanded;
    in.tag_filters = tag_filters;
    // Field 7 is filled beforehand so that a result of 9 proves the builder left it alone; an
    // empty start couldn't tell that from a field it had cleared.
    doc->trunk_settings.set(kBank, 7, QStringLiteral("9"));
    QVERIFY(create_data250(*doc, in).wrote);
    QCOMPARE(doc->trunk_type.at(kBank), code);
    QCOMPARE(doc->trunk_settings.at(kBank, 0) + u'/' + doc->trunk_settings.at(kBank, 7), settings);
}

void TstTrunk250Builder::plan_of_banded_systems() {
    in.panel.base = {"851.0125", "852.0", "853.0"};
    in.panel.spacing = {"25", "12.5", "6.25"};
    in.panel.offset = {"0", "400", "600"};
    // The panel has three plan rows; the mark in a fourth shows that the builder doesn't write or
    // clear past them.
    doc->trunk_plan.set3(kBank, 3, 0, QStringLiteral("keep"));
    create_data250(*doc, in); // no band: the plan is not touched
    QCOMPARE(doc->trunk_plan.at(kBank, 0, 0), QString());

    // The band mark alone makes the difference between the two calls: the base, spacing and offset
    // values were already there for the first and weren't stored.
    in.panel.band_mark = QStringLiteral("UHF");
    create_data250(*doc, in);
    QStringList plan;
    for (int k = 0; k < 4; ++k)
        plan << QStringList{doc->trunk_plan.at(kBank, k, 0), doc->trunk_plan.at(kBank, k, 1),
                            doc->trunk_plan.at(kBank, k, 2)}
                    .join(u'/');
    QCOMPARE(plan, (QStringList{"851.0125/25/0", "852.0/12.5/400", "853.0/6.25/600", "keep//"}));
}

void TstTrunk250Builder::talkgroup_slots_cleared_first() {
    // Slots count from 1. Five old entries stand against two ticked talkgroups: slots 3 to 5 must
    // come out empty, or old IDs would mix with the new system. The unticked C takes no slot.
    for (int n = 1; n <= 5; ++n)
        doc->trunk_talkgroups.set({kBank, n, 0}, QStringLiteral("old"));
    // The clearing must stay within the chosen bank; this entry lies in the next one.
    doc->trunk_talkgroups.set({kBank + 1, 1, 0}, QStringLiteral("other"));
    auto& rows = in.list(ImportListId::Talkgroups);
    rows << talkgroup_row("100", "A") << talkgroup_row("200", "B");
    rows << talkgroup_row("300", "C");
    rows.last().checked = false;
    QCOMPARE(create_data250(*doc, in).talkgroups, 2);
    QStringList ids;
    for (int n = 1; n <= 5; ++n)
        ids << doc->trunk_talkgroups.at({kBank, n, 0});
    QCOMPARE(ids, (QStringList{"100", "200", "", "", ""}));
    QCOMPARE(doc->trunk_talkgroups.at({kBank + 1, 1, 0}), QStringLiteral("other"));
}

void TstTrunk250Builder::warning_at_the_101st_and_last_slot() {
    auto& rows = in.list(ImportListId::Talkgroups);
    for (int i = 1; i <= 100; ++i)
        rows << talkgroup_row(QString::number(i), "TG");
    QCOMPARE(create_data250(*doc, in).talkgroups, 100);
    QVERIFY(fakes->prompter->shown.isEmpty());

    for (int i = 101; i <= 160; ++i)
        rows << talkgroup_row(QString::number(i), "TG");
    // The list now holds 1 to 160, since the second loop adds to the first hundred. The warning
    // doesn't stop the import: storing goes on to slot 150, and 160 - 150 = 10 are counted as
    // dropped. The message appears once, not for each further talkgroup.
    const Trunk250Result r = create_data250(*doc, in);
    QCOMPARE(r.talkgroups, 150);
    QCOMPARE(r.dropped, 10);
    QCOMPARE(fakes->prompter->texts(),
             QStringList{"WARNING: You are importing more than 100 trunk id's but your scanner "
                         "can only store 100 TG id's per system!"});
    QCOMPARE(doc->trunk_talkgroups.at({kBank, 150, 0}), QStringLiteral("150"));
}

void TstTrunk250Builder::ids_and_tags_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("subfleet");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("options"); // s short tag, r remove spaces, u upper case
    QTest::addColumn<QString>("stored");  // ID and tag
    const QString north = QStringLiteral("North County Fire Dispatch");
    // LTR IDs of four or five digits are padded with zeros to six, while three digits stay as they
    // are. The blanks go before the cut to 16 characters, so NorthCountyFireDispatch still keeps
    // its D.
    QTest::newRow("ltr 4") << "LTR"
                           << "1234"
                           << "" << north << ""
                           << "r"
                           << "001234|NorthCountyFireD";
    QTest::newRow("ltr 5") << "LTR"
                           << "12345"
                           << "" << north << ""
                           << ""
                           << "012345|North County Fir";
    // Short Name has 10 characters and fits, so its blank stays although removal is on.
    QTest::newRow("ltr 3") << "LTR"
                           << "123"
                           << ""
                           << "Short Name"
                           << ""
                           << "r"
                           << "123|Short Name";
    // An ID of 0 isn't stored; the subfleet text takes its place. With the short tag on, the
    // display text is the tag.
    QTest::newRow("subfleet") << "Motorola"
                              << "0"
                              << "02-051" << north << "NCFD"
                              << "s"
                              << "02-051|NCFD";
    // With an empty display text the description steps in, cut at 16 characters. Its blanks stay
    // even though r is set together with s.
    QTest::newRow("short tag empty") << "Motorola"
                                     << "7"
                                     << "" << north << ""
                                     << "sr"
                                     << "7|North County Fir";
    // Cut first, the text would end in &a. Decoded first, it is Sheriff North & Fire, whose first
    // 16 characters end with a blank that is kept.
    QTest::newRow("entity before the cut") << "Motorola"
                                           << "8"
                                           << ""
                                           << "Sheriff North &amp; Fire"
                                           << ""
                                           << ""
                                           << "8|Sheriff North & ";
    QTest::newRow("line feed and upper case") << "Motorola"
                                              << "9"
                                              << ""
                                              << "Fire\nDispatch"
                                              << ""
                                              << "u"
                                              << "9|FIREDISPATCH";
}

void TstTrunk250Builder::ids_and_tags() {
    QFETCH(QString, type);
    QFETCH(QString, id);
    QFETCH(QString, subfleet);
    QFETCH(QString, description);
    QFETCH(QString, display);
    QFETCH(QString, options);
    QFETCH(QString, stored);
    in.system_type = type;
    in.short_tag = options.contains(u's');
    in.remove_spaces = options.contains(u'r');
    in.upper_case = options.contains(u'u');
    in.list(ImportListId::Talkgroups) << talkgroup_row(id, description, display, subfleet);
    create_data250(*doc, in);
    QCOMPARE(doc->trunk_talkgroups.at({kBank, 1, 0}) + u'|' +
                 doc->trunk_talkgroups.at({kBank, 1, 1}),
             stored);
}

void TstTrunk250Builder::bank_named() {
    in.name_choice = BankNameChoice::AgencyName;
    // The comma becomes a semicolon and the blanks go, which brings 18 characters down to 16.
    in.name_text = QStringLiteral("Smith County, Fire");
    create_data250(*doc, in);
    QCOMPARE(doc->bank_names[kBank], QStringLiteral("SmithCounty;Fire"));
    QCOMPARE(in.bank_list.value(kBank), QStringLiteral("Bank 3: SmithCounty;Fire"));

    // A negative bank makes the builder return with wrote false, so the name from the first call
    // must still be there.
    in.bank = -1; // no bank: nothing written
    in.name_text = QStringLiteral("Other");
    QVERIFY(!create_data250(*doc, in).wrote);
    QCOMPARE(doc->bank_names[kBank], QStringLiteral("SmithCounty;Fire"));
}

QTEST_MAIN(TstTrunk250Builder)
#include "tst_trunk250_builder.moc"
