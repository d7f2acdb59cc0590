// The conventional builders of the channel-memory families on a test-sized memory: the tone
// codes (k and 39 + k), where each variant starts and which slots it takes, the fields it
// writes, and the Import command's road on model code 250.
#include "builder_case.h"
#include "core/modified_flag.h"
#include "rrimport/conv250_builders.h"
#include "rrimport/import_command.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::rrimport;

namespace {

// Checks the tone coder, the three bank builders and the whole Import command on a memory small
// enough to fill up, 4 banks of 31 slots. The tests build an ImportInput with tick_rows, run one
// builder on the document, and read frequencies, codes and bank names back from its tables. Qt
// Test calls init and cleanup around each data row, so the memory is laid out again and the
// modified flag cleared before the next one.
constexpr int kBank = 2;
constexpr int kBanks = 4;
constexpr int kSlots = 31; // slots 0..30
constexpr int kFields = 13;

// n ticked rows 155.01, 155.02 ...
void tick_rows(ImportInput& in, int n) {
    // Row 3, for example, gets key cvfr-c1s1d3 and frequency 155.03. The 155. prefix matters:
    // placement uses it to tell imported slots from those filled beforehand.
    for (int i = 1; i <= n; ++i)
        in.list(ImportListId::ConvFreqs)
            << ImportListRow{QStringLiteral("cvfr-c1s1d%1").arg(i),
                             true,
                             {QStringLiteral("155.%1").arg(i, 2, 10, QChar(u'0')),
                              "North County Fire Dispatch", "Ncfd", "100.0 PL"}};
}

} // namespace

class TstConv250Builders : public QObject {
    Q_OBJECT
private slots:
    void init() {
        c.begin(250, 1250);
        // Reaches through doc, an optional held by the case, so it must come after begin.
        doc->size_channel_memory(kBanks, kSlots, kFields);
        set_data_modified(0);
    }
    void cleanup() { c.end(); }

    void tone_codes_data();
    void tone_codes();
    void placement_data();
    void placement();
    void fields_by_variant_data();
    void fields_by_variant();
    void import_road();

private:
    BuilderCase c;
    // Declared after c because members are initialised in declaration order and this reference
    // binds to a member of c.
    std::optional<Document>& doc = c.doc;
};

void TstConv250Builders::tone_codes_data() {
    QTest::addColumn<QString>("subtone");
    QTest::addColumn<QString>("code");
    QTest::newRow("first tone") << "67.0 PL"
                                << "1";
    QTest::newRow("100.0 is entry 13") << "100.0 PL"
                                       << "13";
    // Tones are coded up to entry 38. The next one, 196.6, gives an empty text and not 39, and the
    // DPL codes begin at 40.
    QTest::newRow("entry 38") << "192.8 PL"
                              << "38";
    QTest::newRow("entry 39 not coded") << "196.6 PL"
                                        << "";
    QTest::newRow("first code") << "006 DPL"
                                << "40";
    // 39 + 6 = 45.
    QTest::newRow("023 is entry 6") << "023 DPL"
                                    << "45";
    QTest::newRow("entry 112 not coded") << "754 DPL"
                                         << "";
    QTest::newRow("network access code") << "293 NAC"
                                         << "";
    // The text contains 023, yet with a letter in front it must not come out as 45.
    QTest::newRow("zero value") << "D023N"
                                << "";
    QTest::newRow("carrier squelch") << "CSQ"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TstConv250Builders::tone_codes() {
    QFETCH(QString, subtone);
    QFETCH(QString, code);
    QCOMPARE(tone_code250(subtone), code);
}

void TstConv250Builders::placement_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("used");        // first and last slot written, or "-"
    QTest::addColumn<int>("written");         // slots 1 and 2 hold frequencies before
    QTest::addColumn<QString>("start_after"); // the box afterwards
    // Slots 1 and 2 are taken, so three rows land in 3, 4 and 5, and the start box stays empty.
    QTest::newRow("250 empty start") << "250"
                                     << "" << 3 << "3-5" << 3 << "";
    // Variant 250 begins after the given number: 10 leads to slots 11, 12 and 13.
    QTest::newRow("250 from 10") << "250"
                                 << "10" << 3 << "11-13" << 3 << "10";
    // Text that is no number acts like an empty box, and is left in it.
    QTest::newRow("250 not a number") << "250"
                                      << "x" << 1 << "3-3" << 1 << "x";
    // After 27 only slots 28, 29 and 30 remain, so three of the five rows are written and the bank
    // counts as full.
    QTest::newRow("250 bank full") << "250"
                                   << "27" << 5 << "28-30" << 3 << "27";
    // Variant 433 puts 1 into an empty start box, then passes the taken slots 1 and 2.
    QTest::newRow("433 empty start") << "433"
                                     << "" << 2 << "3-4" << 2 << "1";
    // Unlike 250, variant 433 takes the given number as the first slot itself, and slot 0 is
    // allowed.
    QTest::newRow("433 from 0") << "433"
                                << "0" << 1 << "0-0" << 1 << "0";
    // The start of 10 has no effect here. Slots 3 to 20 make 18 places for 25 rows, and slots 21
    // to 30 stay unused although they are free.
    QTest::newRow("83 free slots up to 20") << "83"
                                            << "10" << 25 << "3-20" << 18 << "10";
}

void TstConv250Builders::placement() {
    QFETCH(QString, variant);
    QFETCH(QString, start);
    QFETCH(int, ticked);
    QFETCH(QString, used);
    QFETCH(int, written);
    QFETCH(QString, start_after);
    for (int s = 1; s <= 2; ++s)
        doc->mem_channels.set({kBank, s, mem_freq}, QStringLiteral("146.52"));
    ImportInput in;
    in.bank = kBank;
    in.start_text = start;
    tick_rows(in, ticked);
    const TableImportResult r = variant == u"250"   ? maak_detemp250(*doc, in)
                                : variant == u"433" ? maak_detemp433(*doc, in)
                                                    : maak_detemp83(*doc, in);
    QList<int> slots_written;
    for (int s = 0; s < kSlots; ++s)
        if (doc->mem_channels.at({kBank, s, mem_freq}).startsWith(u"155.")) slots_written << s;
    QCOMPARE(r.written, written);
    // Must precede the first() and last() calls below: the data rows expect at least one slot, so
    // a failed import stops here before an empty list is read.
    QCOMPARE(int(slots_written.size()), written);
    QCOMPARE(QStringLiteral("%1-%2").arg(slots_written.first()).arg(slots_written.last()), used);
    QCOMPARE(doc->mem_channels.at({kBank, slots_written.first(), mem_freq}),
             QStringLiteral("155.01"));
    QCOMPARE(r.bank_full, written < ticked);
    QCOMPARE(in.start_text, start_after);
    // An occupied slot keeps its frequency.
    QCOMPARE(doc->mem_channels.at({kBank, 1, mem_freq}), QStringLiteral("146.52"));
}

void TstConv250Builders::fields_by_variant_data() {
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("fields"); // tag | tone code | channel kind | bank name
    // The short text Ncfd in upper case, tone entry 13 for 100.0, the kind 7, and the agency name
    // without its blank.
    QTest::newRow("250") << "250"
                         << "NCFD|13|7|SmithCounty";
    // The tag is the description without blanks, cut to 16 characters. It keeps its case although
    // upper_case is set, and no tone code is written.
    QTest::newRow("433") << "433"
                         << "NorthCountyFireD||7|SmithCounty";
    QTest::newRow("83") << "83"
                        << "NorthCountyFireD|||";
}

void TstConv250Builders::fields_by_variant() {
    QFETCH(QString, variant);
    QFETCH(QString, fields);
    ImportInput in;
    in.bank = kBank;
    in.upper_case = true;
    in.name_choice = BankNameChoice::AgencyName;
    in.name_text = QStringLiteral("Smith County");
    tick_rows(in, 1);
    // Cleared first, so that the empty name expected for 83 shows that this builder wrote none.
    doc->bank_names[kBank].clear();
    if (variant == u"250") maak_detemp250(*doc, in);
    if (variant == u"433") maak_detemp433(*doc, in);
    if (variant == u"83") maak_detemp83(*doc, in);
    const QStringList got{doc->mem_channels.at({kBank, 1, mem_tag}),
                          doc->mem_channel_codes.at({kBank, 1, mem_tone_code}),
                          doc->mem_channel_codes.at({kBank, 1, mem_channel_kind}),
                          doc->bank_names[kBank]};
    QCOMPARE(got.join(u'|'), fields);
    QCOMPARE(in.bank, kBank); // the bank stays chosen
}

void TstConv250Builders::import_road() {
    ImportInput in;
    in.view_type = 1;
    in.county_text = QStringLiteral("Smith");
    in.system_text = QStringLiteral(">>>  Select  <<<");
    in.bank = kBank;
    in.bank_base = 1;
    tick_rows(in, 2);
    // The command carries the tree's ticks over to the rows by key, so the tree needs a tick under
    // the key of every row.
    for (const ImportListRow& r : in.list(ImportListId::ConvFreqs))
        in.tv1 << TreeTick{r.key, true};
    in.list(ImportListId::ConvFreqs)[1].cells[1] = QStringLiteral("Fire\nDispatch");
    // Makes the description the source of the tag. The line break set above has to vanish from it,
    // which gives FireDispatch.
    in.short_tag = false;
    ImportOutcome out = run_import(*doc, in);
    // Bank index 2 plus the bank_base of 1 is shown as bank 3.
    QCOMPARE(out.status, QStringLiteral("2 of 2 frequencies imported into bank 3"));
    QCOMPARE(doc->mem_channels.at({kBank, 2, mem_tag}), QStringLiteral("FireDispatch"));
    QCOMPARE(state().data_modified, qint16(1));

    set_data_modified(0); // a bank the memory does not lay out: nothing written
    // Index 4 is one past the last bank, 3, and shows as bank 5 in the status. The modified flag
    // must stay 0 because nothing was written.
    in.bank = kBanks;
    out = run_import(*doc, in);
    QVERIFY(!out.wrote);
    QCOMPARE(out.status, QStringLiteral("0 of 2 frequencies imported into bank 5; bank 5 has no "
                                        "channel memory on this scanner model"));
    QCOMPARE(state().data_modified, qint16(0));
}

QTEST_MAIN(TstConv250Builders)
#include "tst_conv250_builders.moc"
