// The conventional builder on a model-100 document: the start row, the free rows, the
// defaults of a reused row, the full bank, the frequency form, the mode and tone columns on
// other column sets, and the bank name.
#include "builder_case.h"
#include "core/program_state.h"
#include "document/document_fixture.h"
#include "grid/grid_access.h"
#include "grid/grid_validation.h"
#include "grid/row_defaults.h"
#include "rrimport/conv_builder.h"
#include "support/fakes.h"

#include <QSignalSpy>
#include <QTest>

using namespace qurel::core;
using namespace qurel::grid;
using namespace qurel::document;
using namespace qurel::rrimport;

namespace {

// Checks how the start box is read, how ticked frequencies are placed and written into a bank's
// grid, and how the bank gets its name. Tests prepare the grid of bank 2 where needed, add rows
// made by freq_row to the input, call the builder, and compare both its result and the cells. Row
// 0 of a grid holds the captions, column 1 the frequency and column 2 the description. The input
// is a member shared by the tests, so init resets it, and the bank must be set again after that.
constexpr int kBank = 2;

ImportListRow freq_row(const QString& freq, const QString& description = QStringLiteral("Ops"),
                       bool checked = true) {
    // Twelve empty cells give the conv_ columns a place to be written by index, as tone_columns
    // does; indexing past the end of a QStringList is not allowed.
    QStringList cells(12);
    cells[conv_freq] = freq;
    cells[conv_description] = description;
    return {QStringLiteral("k"), checked, cells};
}

QList<int> numbers(const QString& csv) {
    // Skipping empty parts makes an empty text an empty list. Otherwise it would yield one entry,
    // 0, and the tests would touch the caption row.
    QList<int> out;
    for (const QString& s : csv.split(u',', Qt::SkipEmptyParts))
        out << s.toInt();
    return out;
}

} // namespace

// BuilderCase is a private base, which brings doc, fakes, begin and end into the tests directly.
// QObject has to stay first in the base list for moc.
class TstConvBuilder : public QObject, BuilderCase {
    Q_OBJECT
private slots:
    void init() {
        begin();
        in = ImportInput{};
        in.bank = kBank;
    }
    void cleanup() { end(); }

    void start_row_data();
    void start_row();
    void placement_data();
    void placement();
    void reused_row_takes_defaults();
    void frequency_form();
    void tone_columns_data();
    void tone_columns();
    void bank_name_data();
    void bank_name();

private:
    ImportInput in;
};

void TstConvBuilder::start_row_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("chan_base");
    QTest::addColumn<int>("start");
    QTest::newRow("empty") << "" << 1 << 0;
    QTest::newRow("zero") << "0" << 1 << 0;
    // Numbers wrap at the bank's 20 rows: 25 leaves 5, and 20 leaves 0.
    QTest::newRow("25 of 20") << "25" << 1 << 5;
    QTest::newRow("20 of 20") << "20" << 1 << 0;
    // A negative number is replaced by chan_base, so -3 gives 1 here and 0 in the next row.
    QTest::newRow("negative, base 1") << "-3" << 1 << 1;
    QTest::newRow("negative, base 0") << "-3" << 0 << 0;
    // 2.5 lies halfway and goes to the even neighbour 2; rounding halves up would give 3.
    QTest::newRow("half to even") << "2.5" << 1 << 2;
}

void TstConvBuilder::start_row() {
    QFETCH(QString, text);
    QFETCH(int, chan_base);
    QFETCH(int, start);
    state().chan_base = qint16(chan_base);
    in.start_text = text;
    QCOMPARE(import_start_row(in), start);
    // The box is rewritten with the row really used, so an empty text becomes 0 and 25 becomes 5.
    QCOMPARE(in.start_text, QString::number(start));
}

void TstConvBuilder::placement_data() {
    QTest::addColumn<QString>("occupied"); // rows holding a channel
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("full");
    QTest::newRow("empty bank") << ""
                                << "" << 3 << "1,2,3" << false;
    // The first free row is 6. Row 7 is taken and skipped, so the other two go to 8 and 9.
    QTest::newRow("after rows 1 to 5") << "1,2,3,4,5,7"
                                       << "" << 3 << "6,8,9" << false;
    // The start row itself is not used: 5 means that the search begins at row 6.
    QTest::newRow("after the start") << ""
                                     << "5" << 2 << "6,7" << false;
    // Rows 19 and 20 take the first two frequencies, and the third finds no place, which sets the
    // full flag.
    QTest::newRow("two free rows") << "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18"
                                   << "" << 3 << "19,20" << true;
    // Only row 20 follows the start and it is taken. The search does not wrap round to the free
    // rows 1 to 19, so nothing is written.
    QTest::newRow("last row taken") << "20"
                                    << "19" << 1 << "" << true;
}

void TstConvBuilder::placement() {
    QFETCH(QString, occupied);
    QFETCH(QString, start);
    QFETCH(int, ticked);
    QFETCH(QString, written);
    QFETCH(bool, full);
    Grid* g = doc->convgrid(kBank);
    for (int r : numbers(occupied))
        g->set_text(r, 1, QStringLiteral("460.0000"));
    in.start_text = start;
    auto& rows = in.list(ImportListId::ConvFreqs);
    // An unticked row comes first: it must neither use up a grid row nor count in r.ticked, or the
    // F0, F1 order checked below would shift.
    rows << freq_row("151.0", "Unticked", false);
    for (int i = 0; i < ticked; ++i)
        rows << freq_row(QStringLiteral("15%1.0").arg(i + 2), QStringLiteral("F%1").arg(i));
    const ConvImportResult r = maak_detemp(*doc, in);
    QCOMPARE(r.rows, numbers(written));
    QCOMPARE(r.bank_full, full);
    QCOMPARE(r.ticked, ticked);
    // Rows that held a channel before the import must still hold it.
    for (int r2 : numbers(occupied))
        QCOMPARE(g->text(r2, 1), QStringLiteral("460.0000"));
    for (int i = 0; i < r.rows.size(); ++i)
        QCOMPARE(g->text(r.rows[i], 2), QStringLiteral("F%1").arg(i));
    // A full bank brings exactly one message, and an import that fits brings none. For two free
    // rows the message begins with 2 of the 3 ticked.
    QCOMPARE(fakes->prompter->shown.size(), full ? 1 : 0);
    if (full)
        QVERIFY(fakes->prompter->texts().first().startsWith(
            QStringLiteral("%1 of the %2 ticked").arg(r.written).arg(ticked)));
}

void TstConvBuilder::reused_row_takes_defaults() {
    Grid* g = doc->convgrid(kBank);
    const int lockout = g_get_colnum(g, QStringLiteral("LockOut"));
    // Without this check a missing column would make the comparisons below meaningless.
    QVERIFY(lockout > 0);
    g->set_text(1, lockout, QStringLiteral("On"));
    // A frequency of 0 marks the row as free, so the import reuses row 1 while the old lockout
    // setting is still in it.
    g->set_text(1, 1, QStringLiteral("0"));
    Grid* blank = doc->convgrid(kBank + 1);
    // Row 1 of the next bank receives plain channel defaults and serves as the expected value.
    g_fill_defaults(blank, DefaultsChannel, 1);
    in.list(ImportListId::ConvFreqs) << freq_row("155.415");
    QCOMPARE(maak_detemp(*doc, in).rows, QList<int>{1});
    QCOMPARE(g->text(1, lockout), blank->text(1, lockout));
    // Rules out a default that is itself On, with which the comparison above would pass even if
    // nothing had been reset.
    QVERIFY(g->text(1, lockout) != QStringLiteral("On"));
}

void TstConvBuilder::frequency_form() {
    // German writes a decimal comma. The cell must still get a point, whatever the default locale
    // is.
    QLocale::setDefault(QLocale(QLocale::German));
    in.list(ImportListId::ConvFreqs) << freq_row("155.415") << freq_row("5000.0");
    const ConvImportResult r = maak_detemp(*doc, in);
    // Restored before the first check, because a failing QCOMPARE leaves the function at once and
    // later tests would then run in German.
    QLocale::setDefault(QLocale::c());
    Grid* g = doc->convgrid(kBank);
    QVERIFY(g->text(1, 1).contains(u'.'));
    QCOMPARE(g->text(1, 1).toDouble(), 155.415);
    QCOMPARE(r.not_held, 1);
    // A frequency the scanner cannot hold is still written to its row as given. It is counted in
    // not_held and its cell is coloured.
    QCOMPARE(g->text(2, 1), QStringLiteral("5000.0"));
    QCOMPARE(g->cell_back_color(2, 1) & 0xFFFFFF, kRefusedCellColor);
}

void TstConvBuilder::tone_columns_data() {
    QTest::addColumn<QStringList>("captions"); // from column 3 on
    QTest::addColumn<QString>("tone");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("cells"); // "caption=text" of every written tone/mode cell
    const QStringList sq{"CTCSS", "DCS", "SQ Mode"};
    QTest::newRow("ctcss") << sq << "100.0 PL"
                           << ""
                           << ""
                           << "" << QStringList{"CTCSS=100.0", "SQ Mode=CTCSS"};
    QTest::newRow("dcs") << sq << "023 DPL"
                         << ""
                         << ""
                         << "" << QStringList{"DCS=023", "SQ Mode=DCS"};
    // With CC after PL the text no longer counts as a tone, so even SQ Mode stays empty.
    QTest::newRow("later cc hides pl") << sq << "100.0 PL CC"
                                       << ""
                                       << ""
                                       << "" << QStringList{};
    // 99.9 has the form of a tone but is not in the list, so no cell is written.
    QTest::newRow("not a tone") << sq << "99.9 PL"
                                << ""
                                << ""
                                << "" << QStringList{};
    QTest::newRow("pl/dpl marked") << QStringList{"PL/DPL"} << "100.0 PL"
                                   << ""
                                   << ""
                                   << "" << QStringList{"PL/DPL=100.0"};
    QTest::newRow("pl/dpl plain") << QStringList{"PL/DPL"} << "100.0"
                                  << ""
                                  << ""
                                  << "" << QStringList{"PL/DPL=100.0"};
    const QStringList yaesu{"Mode", "Tone", "TSQL", "DTCS"};
    // The tone goes to TSQL and the Tone column stays empty. An empty mode cell gives FM.
    QTest::newRow("tsql") << yaesu << "100.0 PL"
                          << ""
                          << ""
                          << "" << QStringList{"Mode=FM", "TSQL=100.0"};
    QTest::newRow("dtcs") << yaesu << "023 DPL"
                          << ""
                          << ""
                          << "" << QStringList{"Mode=FM", "DTCS=023"};
    const QStringList dmr{"Mode", "SQ Mode", "DMR Color", "DMR Slot"};
    // Without a colour code the cell reads Search, and slot value 3 leaves DMR Slot empty, whereas
    // 2 in the next row is written.
    QTest::newRow("dmr search") << dmr << ""
                                << "6"
                                << ""
                                << "3" << QStringList{"Mode=FM", "SQ Mode=All", "DMR Color=Search"};
    QTest::newRow("dmr slot") << dmr << ""
                              << "6"
                              << "5"
                              << "2"
                              << QStringList{"Mode=FM", "SQ Mode=All", "DMR Color=5", "DMR Slot=2"};
    // The number between the two words is joined to the first: RAN7.
    QTest::newRow("nxdn") << QStringList{"NXDN"} << "RAN 7 RAN"
                          << ""
                          << ""
                          << "" << QStringList{"NXDN=RAN7"};
    QTest::newRow("p25") << QStringList{"P25NAC"} << "293 NAC"
                         << ""
                         << ""
                         << "" << QStringList{"P25NAC=293"};
    QTest::newRow("am mode") << QStringList{"Mode"} << ""
                             << "3"
                             << ""
                             << "" << QStringList{"Mode=AM"};
}

void TstConvBuilder::tone_columns() {
    QFETCH(QStringList, captions);
    QFETCH(QString, tone);
    QFETCH(QString, mode);
    QFETCH(QString, color);
    QFETCH(QString, slot);
    QFETCH(QStringList, cells);
    state().mode_am = kTrue;
    // Bank 0 gets the same captions as the target bank, so the result does not depend on which of
    // these two grids a column is looked up in.
    for (int b : {0, kBank}) {
        Grid* g = doc->convgrid(b);
        g->set_cols(3 + int(captions.size()));
        for (int c = 0; c < captions.size(); ++c)
            g->set_text(0, 3 + c, captions[c]);
    }
    ImportListRow row = freq_row("155.415");
    row.cells[conv_tone] = tone;
    row.cells[conv_mode] = mode;
    row.cells[conv_color_code] = color;
    row.cells[conv_slot] = slot;
    in.list(ImportListId::ConvFreqs) << row;
    maak_detemp(*doc, in);
    const Grid* g = doc->convgrid(kBank);
    QStringList got;
    // Collects every filled cell from column 3 on, so a value written to a wrong column fails the
    // test just as a missing one does.
    for (int c = 3; c < g->cols(); ++c)
        if (!g->text(1, c).isEmpty()) got << g->text(0, c) + u'=' + g->text(1, c);
    QCOMPARE(got, cells);
}

void TstConvBuilder::bank_name_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("bank_name");
    // The entity is decoded to a plain ampersand, and blanks and the line break are dropped.
    QTest::newRow("county name") << 1 << "Los Angeles &amp; Co\n"
                                 << ""
                                 << "LosAngeles&Co";
    // A custom name keeps its blanks. Brackets are removed, the equals sign becomes an underscore,
    // and the 18 characters left are cut to 16.
    QTest::newRow("custom") << 2 << ""
                            << "Main [Ops] = 1 North"
                            << "Main Ops _ 1 Nor";
    // Both texts are filled in, to show that choice 0 uses neither.
    QTest::newRow("don't change") << 0 << "County"
                                  << "Custom"
                                  << "";
}

void TstConvBuilder::bank_name() {
    QFETCH(int, choice);
    QFETCH(QString, name);
    QFETCH(QString, custom);
    QFETCH(QString, bank_name);
    const QString before = doc->bank_names[kBank];
    in.name_choice = BankNameChoice(choice);
    in.name_text = name;
    in.custom_text = custom;
    // A marker entry: it must survive when nothing changes, and be replaced by a full list of
    // num_banks entries otherwise.
    in.bank_list = {QStringLiteral("old")};
    // The spy only counts signals sent after it exists, so it has to be set up before the call.
    QSignalSpy spy(&doc->notifier, &DocumentNotifier::bank_names_changed);
    QCOMPARE(banknames96(*doc, in), choice != 0);
    if (choice == 0) {
        QCOMPARE(doc->bank_names[kBank], before);
        QCOMPARE(in.bank_list, QStringList{QStringLiteral("old")});
        QCOMPARE(spy.count(), 0);
        return;
    }
    QCOMPARE(doc->bank_names[kBank], bank_name);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(in.bank_list.size(), int(state().num_banks));
    QCOMPARE(in.bank_list[kBank], QStringLiteral("Bank 2: ") + bank_name);
}

QTEST_MAIN(TstConvBuilder)
#include "tst_conv_builder.moc"
