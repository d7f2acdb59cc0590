// The PRO-96 family site builder: free rows and duplicates on Motorola, LCN rows on EDACS and
// LTR, the control-channel ways, and the Import command's road through both PRO-96 builders.
#include "builder_case.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "rrimport/import_command.h"
#include "rrimport/site96_builder.h"
#include "support/fakes.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

constexpr int kBank = 1;

// "freq/lcn/use", ticked.
ImportListRow site_freq_row(const QString& fields) {
    const QStringList p = fields.split(u'/');
    return {QStringLiteral("cc1s1d"), true, {QString(), QString(), p[0], p.value(1), p.value(2)}};
}

// Column 1 is the frequency and column 3 the mode; column 2, the name, is checked apart in
// placement. A row prints "-" on an empty frequency alone, whatever its other cells hold.
QString cells(const Grid& g, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        out << (g.text(r, 1).isEmpty() ? QStringLiteral("-") : g.text(r, 1) + u'|' + g.text(r, 3));
    return out.join(u' ');
}

} // namespace

// QObject has to stay the first base, as moc requires it. BuilderCase is inherited privately and
// supplies doc, fakes, begin_trunk and end to the tests.
class TstSite96Builder : public QObject, BuilderCase {
    Q_OBJECT
private slots:
    void init() { begin_trunk(); }
    void cleanup() { end(); }

    void placement_data();
    void placement();
    void import_road();
};

void TstSite96Builder::placement_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("options");  // "0123" of the ticked control-channel options
    QTest::addColumn<QStringList>("rows"); // "freq/lcn/use"
    QTest::addColumn<QString>("bank");     // rows 1..6 afterwards
    QTest::addColumn<QStringList>("not_placed");
    QTest::addColumn<bool>("cc_on");
    // Row 3 holds 852.0000 before each case.
    const QStringList five{"851.0125", "851.5125", "852.0000", "853.0125", "853.5125"};
    // On model 160 a frequency that the bank already holds is not stored again: 852.0000 is found
    // in row 3, and the other four take rows 1, 2, 4 and 5.
    QTest::newRow("motorola free rows") << "Motorola" << 160 << "" << five
                                        << "851.0125|MOT 851.5125|MOT 852.0000|FM 853.0125|MOT "
                                           "853.5125|MOT -"
                                        << QStringList{} << false;
    // On model 96 the same rows store 852.0000 a second time, in row 4, which pushes the last two
    // to rows 5 and 6. Option 2 filters nothing and leaves the control-channel box off.
    QTest::newRow("duplicates allowed on 96") << "Motorola" << 96 << "2" << five
                                              << "851.0125|MOT 851.5125|MOT 852.0000|FM "
                                                 "852.0000|MOT 853.0125|MOT 853.5125|MOT"
                                              << QStringList{} << false;
    // The row is the LCN plus one: 0 goes to row 1 and 4 to row 5. LCN 2 finds its own frequency
    // in row 3 and turns FM into EDACS; the second LCN 2 brings another frequency and is reported,
    // as is 99.
    QTest::newRow("edacs lcn") << "Edacs" << 160 << "0"
                               << QStringList{"851.0125/0", "851.5125/4", "852.0000/2",
                                              "853.0125/2", "854.0125/99"}
                               << "851.0125|EDACS - 852.0000|EDACS - 851.5125|EDACS -"
                               << QStringList{"2", "99"} << false;
    QTest::newRow("primary only") << "Motorola" << 160 << "0"
                                  << QStringList{"851.0125//d", "851.5125//a", "853.0125",
                                                 "853.5125"}
                                  << "851.0125|MOT - 852.0000|FM - - -" << QStringList{} << true;
    QTest::newRow("primary and alternate")
        << "Motorola" << 160 << "01" << QStringList{"851.0125//d", "851.5125//a", "853.0125"}
        << "851.0125|MOT 851.5125|MOT 852.0000|FM - - -" << QStringList{} << true;
    // Option 0 without a d row stores nothing and leaves the box off. Option 1 in the same
    // position, the next case, falls back to placing the plain rows.
    QTest::newRow("primary, none marked")
        << "Motorola" << 160 << "0" << QStringList{"851.0125", "851.5125"}
        << "- - 852.0000|FM - - -" << QStringList{} << false;
    QTest::newRow("alternate alone, none marked")
        << "Motorola" << 160 << "1" << QStringList{"851.0125", "851.5125"}
        << "851.0125|MOT 851.5125|MOT 852.0000|FM - - -" << QStringList{} << false;
    // Option 3 takes unmarked rows as well. The copy of 852.0000 in row 3 does not stop it from
    // entering row 1, unlike the plain Motorola import on this model.
    QTest::newRow("all control channels")
        << "Motorola" << 160 << "03" << QStringList{"852.0000", "851.5125//a"}
        << "852.0000|MOT 851.5125|MOT 852.0000|FM - - -" << QStringList{} << true;
}

void TstSite96Builder::placement() {
    QFETCH(QString, type);
    QFETCH(int, model);
    QFETCH(QString, options);
    QFETCH(QStringList, rows);
    QFETCH(QString, bank);
    QFETCH(QStringList, not_placed);
    QFETCH(bool, cc_on);
    state().modelnumber = qint16(model);
    Grid* g = doc->convgrid(kBank);
    // The seeded mode FM shows whether a row was touched: a rewritten row reads MOT or EDACS.
    g->set_text(3, 1, QStringLiteral("852.0000"));
    g->set_text(3, 3, QStringLiteral("FM"));
    // Cleared first, so that a 1 afterwards can only come from the import.
    doc->trunk_panels[kBank].chk_cc = 0;
    ImportInput in;
    in.bank = kBank;
    in.system_type = type;
    in.system_text = QStringLiteral("County, Trunked System");
    // Each option is looked up as a single digit in the text, so "03" ticks options 0 and 3.
    for (int i = 0; i < kControlChannelOptions; ++i)
        in.cc_options[std::size_t(i)] = options.contains(QChar(u'0' + i));
    for (const QString& r : rows)
        in.list(ImportListId::SiteFreqs) << site_freq_row(r);
    const Site96Result r = create_site96(*doc, in);
    QCOMPARE(cells(*g, 6), bank);
    QCOMPARE(r.lcns_not_placed, not_placed);
    QCOMPARE(doc->trunk_panels[kBank].chk_cc, qint16(cc_on ? 1 : 0));
    // The comma becomes a semicolon and the name is cut to 16 characters, trailing space included.
    // Row 1 is empty before each case, so a Motorola import that writes anything has its first
    // frequency there.
    if (r.written > 0 && type == u"Motorola")
        QCOMPARE(g->text(1, 2), QStringLiteral("County; Trunked "));
}

void TstSite96Builder::import_road() {
    ImportInput in;
    in.view_type = 0;
    in.bank = kBank;
    in.system_type = QStringLiteral("Edacs");
    in.system_text = QStringLiteral("County EDACS");
    in.list(ImportListId::Sites) << ImportListRow{"cc1s1", false, {"1", "North"}};
    // LCN 1 lands in row 2 and is the one frequency counted in the status; 99 is beyond the bank
    // and goes to the prompt.
    in.list(ImportListId::SiteFreqs) << site_freq_row("851.0125/1") << site_freq_row("852.0125/99");
    in.list(ImportListId::Talkgroups) << ImportListRow{"tgr-c2s1d0", false, {"", "2046", "Fire"}};
    in.tv2 << TreeTick{"tgr-c2s1d0", true};
    // With this set, talkgroup 2046 is written in parts: 2046 is 15 * 128 + 126, and 126 is 15 * 8
    // + 6, which gives "15-156".
    in.edacs_afs = true;
    const ImportOutcome out = run_import(*doc, in);
    QCOMPARE(out.status,
             QStringLiteral("1 site frequencies and 1 talkgroups imported into bank 1"));
    QCOMPARE(doc->convgrid(kBank)->text(2, 3), QStringLiteral("EDACS"));
    QCOMPARE(doc->trunkgrid(kBank)->text(1, 1), QStringLiteral("15-156"));
    QCOMPARE(state().data_modified, qint16(1));
    QCOMPARE(fakes->prompter->texts(),
             QStringList{"Channels not placed (row taken or beyond the bank), LCN: 99"});
}

QTEST_MAIN(TstSite96Builder)
#include "tst_site96_builder.moc"
