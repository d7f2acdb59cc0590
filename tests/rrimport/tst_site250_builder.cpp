// The 250 family site builder on a test-sized channel memory: placement into free slots (a
// taken slot kept), by channel number (EDACS, LTR: no valid LCN, repeated and taken LCNs
// reported, the same frequency at its LCN accepted) and of control channels into free slots;
// the edition fields; and the Import command's road through both builders.
#include "builder_case.h"
#include "rrimport/import_command.h"
#include "rrimport/site250_builder.h"

#include <QTest>

using namespace qurel::rrimport;

namespace {

// Bank 1 has a laid-out neighbour on either side, 0 and 2; kBanks is the first number past them
// and serves below as a bank without memory.
constexpr int kBank = 1;
constexpr int kBanks = 3;
// Sixty slots are more than the 49 one import fills, so the limit tested below is the builder's
// and not the size of the memory.
constexpr int kSlots = 60;
constexpr int kFields = 13;

// "freq/lcn/use", ticked.
ImportListRow site_freq_row(const QString& fields) {
    // split keeps empty parts, so "851.5125//d" gives an empty LCN and the use d. value() returns
    // an empty string past the end, which lets a bare "851.0125" stand for a row with neither.
    const QStringList p = fields.split(u'/');
    return {QStringLiteral("cc1s1d"), true, {QString(), QString(), p[0], p.value(1), p.value(2)}};
}

// Slots 1..6: the frequency, "*" when the channel kind is written, "-" when free.
QString memory_slots(const Document& doc) {
    QStringList out;
    for (int s = 1; s <= 6; ++s) {
        const QString f = doc.mem_channels.at({kBank, s, mem_freq});
        // The star needs a frequency as well as the kind code: a code left in an empty slot still
        // prints "-", and the seeded slot 2 stays unstarred until an import rewrites it.
        const bool kind = doc.mem_channel_codes.at({kBank, s, mem_channel_kind}) == u"7";
        out << (f.isEmpty() ? QStringLiteral("-") : f + (kind ? QStringLiteral("*") : QString()));
    }
    return out.join(u' ');
}

} // namespace

class TstSite250Builder : public QObject {
    Q_OBJECT
private slots:
    // QTest runs init before each data row too, so no row sees slots filled by another. begin has
    // to come first, because the optional doc is dereferenced on the line after it.
    void init() {
        c.begin(250, 1250);
        doc->size_channel_memory(kBanks, kSlots, kFields);
    }
    void cleanup() { c.end(); }

    void placement_data();
    void placement();
    void counter_limit_and_edition_fields();
    void import_road();

private:
    // The two references below bind to members of c, so c is declared before them. They name the
    // optionals themselves and stay valid through each begin and end.
    BuilderCase c;
    std::optional<Document>& doc = c.doc;
    std::optional<FakeServices>& fakes = c.fakes;
};

void TstSite250Builder::placement_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("options"); // "01" of the ticked control-channel options
    QTest::addColumn<int>("edition");
    QTest::addColumn<QStringList>("rows"); // "freq/lcn/use"
    QTest::addColumn<QString>("memory");   // slots 1..6 afterwards
    QTest::addColumn<int>("index");        // site_freq_index afterwards
    QTest::addColumn<QString>("reported"); // no LCN | repeated | not placed
    // Slot 2 holds 852.0000 before each case.
    const QStringList three{"851.0125", "851.5125//d", "853.0125"};
    // The rows go to slots 1, 3 and 4, stepping over slot 2, and the index counts three. "0||"
    // means that no row lacked an LCN and that both lists are empty.
    QTest::newRow("free slots: the taken slot 2 kept")
        << "Motorola"
        << ""
        << "" << 1250 << three << "851.0125* 852.0000 851.5125* 853.0125* - -" << 3 << "0||";
    // Option 0 lets only the d rows through, so the alternate and the unmarked row get no slot.
    // The index ends at 4 although three frequencies are stored: do not read it as the number
    // written.
    QTest::newRow("primary only, free slots")
        << "Motorola"
        << ""
        << "0" << 1250
        << QStringList{"851.0125//d", "851.5125//a", "853.0125//d", "854.0125", "855.0125//d"}
        << "851.0125* 852.0000 853.0125* 855.0125* - -" << 4 << "0||";
    // With option 1 alone and no marked row there is nothing to select, and the plain rows are
    // placed as if no option were ticked.
    QTest::newRow("alternate alone, none marked")
        << "Motorola"
        << ""
        << "1" << 1250 << QStringList{"851.0125", "853.0125"}
        << "851.0125* 852.0000 853.0125* - - -" << 2 << "0||";
    // Option 0 is ticked, yet the two unmarked rows are stored too: the UHF band mark switches the
    // selection off.
    QTest::newRow("UHF: no control-channel mode")
        << "Motorola"
        << "UHF"
        << "0" << 1250 << three << "851.0125* 852.0000 851.5125* 853.0125* - -" << 3 << "0||";
    // The LCN is the slot number. The empty LCN, "x" and 0 make the 3 rows without one, the second
    // 3 is a repeat, and 99 lies beyond the 60 slots. The index counts all 7 rows, stored or not.
    QTest::newRow("edacs by channel number")
        << "Edacs"
        << ""
        << "0" << 1250 << QStringList{"851.0125/5", "851.5125/3",  "852.5125/", "853.0125/x",
                                      "854.0125/3", "855.0125/99", "856.0125/0"}
        << "- 852.0000 851.5125* - 851.0125* -" << 7 << "3|3|99";
    QTest::newRow("ltr on 1008: no channel kind")
        << "LTR"
        << ""
        << "" << 1008 << QStringList{"451.0125/1", "452.0125/4"}
        << "451.0125 852.0000 - 452.0125 - -" << 2 << "0||";
    // LCN 2 meets a different frequency in the seeded slot, so the row is reported and the slot
    // kept. The row after it is still placed.
    QTest::newRow("edacs: the taken LCN slot kept and reported")
        << "EDACS"
        << ""
        << "" << 1250 << QStringList{"857.0125/2", "851.0125/1"} << "851.0125* 852.0000 - - - -"
        << 2 << "0||2";
    // 852.00000 and 852.0000 are the same number in different text. The slot counts as a match and
    // is rewritten with the row's own text and the channel kind.
    QTest::newRow("ltr: the same frequency at its LCN accepted")
        << "LTR"
        << ""
        << "" << 1250 << QStringList{"852.00000/2", "853.0125/3"} << "- 852.00000* 853.0125* - - -"
        << 2 << "0||";
}

void TstSite250Builder::placement() {
    QFETCH(QString, type);
    QFETCH(QString, band);
    QFETCH(QString, options);
    QFETCH(int, edition);
    QFETCH(QStringList, rows);
    QFETCH(QString, memory);
    QFETCH(int, index);
    QFETCH(QString, reported);
    model_profile().modelnumber2 = qint16(edition);
    doc->mem_channels.set({kBank, 2, mem_freq}, QStringLiteral("852.0000"));
    ImportInput in;
    in.bank = kBank;
    in.system_type = type;
    in.panel.band_mark = band;
    for (int i = 0; i < 2; ++i)
        in.cc_options[std::size_t(i)] = options.contains(QChar(u'0' + i));
    for (const QString& r : rows)
        in.list(ImportListId::SiteFreqs) << site_freq_row(r);
    int site_freq_index = 0;
    const Site250Result r = create_site250(*doc, in, site_freq_index);
    QCOMPARE(memory_slots(*doc), memory);
    QCOMPARE(site_freq_index, index);
    // The first part is a count and the other two are LCN lists joined by commas, so one string
    // checks all three kinds of report.
    QCOMPARE(QStringLiteral("%1|%2|%3")
                 .arg(r.no_lcn)
                 .arg(r.lcns_repeated.join(u','), r.lcns_not_placed.join(u',')),
             reported);
}

void TstSite250Builder::counter_limit_and_edition_fields() {
    model_profile().modelnumber2 = 1433;
    ImportInput in;
    in.bank = kBank;
    in.system_type = QStringLiteral("Motorola");
    in.cc_options = {false, false, false, false};
    // The texts run from "851.1" to "851.60", so some are equal as numbers, such as 851.1 and
    // 851.10. Both are stored, since row i is expected in slot i up to 49.
    for (int i = 1; i <= 60; ++i)
        in.list(ImportListId::SiteFreqs) << site_freq_row(QStringLiteral("851.%1").arg(i));
    int index = 0;
    Site250Result r = create_site250(*doc, in, index);
    // Of the 60 rows 49 are stored and 11 dropped, while the index still advances by all 60. Slot
    // 50 stays empty although the memory has room for it.
    QCOMPARE(r.written, 49);
    QCOMPARE(r.dropped, 11);
    QCOMPARE(index, 60);
    QCOMPARE(doc->mem_channels.at({kBank, 49, mem_freq}), QStringLiteral("851.49"));
    QCOMPARE(doc->mem_channels.at({kBank, 50, mem_freq}), QString());
    QCOMPARE(doc->mem_channels.at({kBank, 1, mem_flag}), QStringLiteral("1"));
    QCOMPARE(doc->mem_channels.at({kBank, 1, mem_flag_1433}), QStringLiteral("1"));
    QCOMPARE(doc->mem_channel_codes.at({kBank, 1, mem_tone_code}), QStringLiteral("1"));

    // A second import finds slots 1..49 taken: every row reported, none of them overwritten.
    index = 0;
    r = create_site250(*doc, in, index);
    QCOMPARE(r.written, 0);
    QCOMPARE(r.dropped, 60);
    QCOMPARE(doc->mem_channels.at({kBank, 1, mem_freq}), QStringLiteral("851.1"));
    QCOMPARE(doc->mem_channels.at({kBank, 50, mem_freq}), QString());

    in.bank = kBanks; // not laid out: nothing stored, the rows still counted
    index = 0;
    r = create_site250(*doc, in, index);
    QVERIFY(r.no_memory);
    QCOMPARE(r.written, 0);
    QCOMPARE(index, 60);
}

void TstSite250Builder::import_road() {
    ImportInput in;
    in.view_type = 0;
    in.bank = kBank;
    // The base is added to the bank in the status text: bank 1 with base 1 is reported as bank 2,
    // while the data goes to index 1.
    in.bank_base = 1;
    in.system_type = QStringLiteral("Edacs");
    in.system_text = QStringLiteral("County EDACS");
    in.list(ImportListId::Sites) << ImportListRow{"cc1s1", false, {"1", "North"}};
    // One row for each outcome: LCN 1 is stored, the second row has no LCN, and LCN 3 meets the
    // slot filled below.
    in.list(ImportListId::SiteFreqs)
        << site_freq_row("851.0125/1") << site_freq_row("852.0125/") << site_freq_row("853.0125/3");
    doc->mem_channels.set({kBank, 3, mem_freq}, QStringLiteral("860.0000")); // the user's
    in.list(ImportListId::Talkgroups) << ImportListRow{"tgr-c2s1d0", false, {"", "2046", "Fire"}};
    // The talkgroup's own row is unticked; the tick is given here under the same key.
    in.tv2 << TreeTick{"tgr-c2s1d0", true};
    const ImportOutcome out = run_import(*doc, in);
    QCOMPARE(out.status,
             QStringLiteral("1 site frequencies and 1 talkgroups imported into bank 2"));
    QCOMPARE(doc->mem_channels.at({kBank, 1, mem_freq}), QStringLiteral("851.0125"));
    QCOMPARE(doc->mem_channels.at({kBank, 3, mem_freq}), QStringLiteral("860.0000"));
    QCOMPARE(doc->trunk_talkgroups.at({kBank, 1, tgf_id}), QStringLiteral("2046"));
    QCOMPARE(doc->trunk_type.at(kBank), QStringLiteral("6"));
    QCOMPARE(state().data_modified, qint16(1));
    // Both reports arrive in a single prompt: the two adjacent literals form one string, and so
    // one list entry.
    QCOMPARE(fakes->prompter->texts(),
             QStringList{"1 site frequencies have no channel number (LCN) and were not imported.\n"
                         "Channels not placed (slot taken or beyond the bank), LCN: 3"});
}

// The class is declared in this .cpp, so the moc output must be included after it, or the linker
// finds no meta-object code.
QTEST_MAIN(TstSite250Builder)
#include "tst_site250_builder.moc"
