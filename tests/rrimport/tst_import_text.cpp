// Cleaning of imported texts, the system name, the tag of a frequency, the selection sync and
// the group numbering.
#include "core/program_state.h"
#include "rrimport/import_text.h"
#include "rrimport/selection_sync.h"
#include "support/program_reset.h"

#include <QTest>

using namespace qurel::core;
using namespace qurel::rrimport;

namespace {

// Builds a row with five cells of which only conv_group is filled, because the grouping tests need
// nothing else. The tick defaults to off, so a test has to ask for a ticked row.
ImportListRow conv_row(const QString& key, const QString& group = QString(), bool checked = false) {
    QStringList cells(5);
    cells[conv_group] = group;
    return {key, checked, cells};
}

} // namespace

// QTest runs each slot ending in _data first, then its namesake once per row, where QFETCH reads
// the columns by name. A column name or type changed in one of the two must be changed in the
// other as well.
class TstImportText : public QObject {
    Q_OBJECT
private slots:
    // Runs before each data row too, so a row cannot inherit program state, such as the tag length
    // limit, from the one before it.
    void init() { reset_state_for_model100(); }

    void filter_sp_cleans_data();
    void filter_sp_cleans();
    void import_text_drops_line_feed_and_nul();
    void create_systekst_data();
    void create_systekst();
    void tag_data();
    void tag();
    void sync_data();
    void sync();
    void groups_data();
    void groups();
};

void TstImportText::filter_sp_cleans_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("amp") << "Fire &amp; EMS"
                         << "Fire & EMS";
    // Fixes the order of decoding: &amp; becomes & first, which forms &quot;, and that ends as a
    // single quote. Decoding the quote first would leave &quot; in the text.
    QTest::newRow("amp then quot") << "&amp;quot;"
                                   << "'";
    // The decoding makes one pass: the & it produces is not read again together with the "amp;"
    // behind it.
    QTest::newRow("amp once") << "&amp;amp;"
                              << "&amp;";
    QTest::newRow("comma") << "Smith, County"
                           << "Smith; County";
    QTest::newRow("double quote") << "say \"hi\""
                                  << "say 'hi'";
    // The accented letter is dropped, not replaced by a plain e or a blank.
    QTest::newRow("upper half") << QString::fromUtf8("Café Ops") << "Caf Ops";
    QTest::newRow("tab and cr") << "a\tb\rc"
                                << "abc";
    // filter_sp keeps the line feed; import_text is the one that removes it.
    QTest::newRow("line feed stays") << "a\nb"
                                     << "a\nb";
    QTest::newRow("entity case") << "&AMP;"
                                 << "&AMP;";
    QTest::newRow("empty") << ""
                           << "";
    // Windows-1252 places these at codes 128 to 159.
    QTest::newRow("euro, quotes, dashes")
        << QString::fromUtf8("€5 ‘a’ “b” – — … ™ Œ") << "5 a b     ";
    // Not in the code page at all: kept.
    QTest::newRow("outside the code page")
        << QString::fromUtf8("Ωmega") << QString::fromUtf8("Ωmega");
}

void TstImportText::filter_sp_cleans() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(filter_sp(in), out);
}

void TstImportText::import_text_drops_line_feed_and_nul() {
    QCOMPARE(import_text(QStringLiteral("North\nZone") + QChar(0) + QStringLiteral(", A")),
             QStringLiteral("NorthZone; A"));
}

void TstImportText::create_systekst_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("systekst");
    // Blanks go, the comma becomes a semicolon, and then the text is cut: "LosAngeles;CACounty"
    // has 19 characters and keeps the first 16.
    QTest::newRow("agency name") << 1 << "Los Angeles, CA County"
                                 << "x"
                                 << "LosAngeles;CACou";
    // Brackets vanish and the equals sign becomes an underscore. Unlike the agency name above, a
    // custom text keeps its blanks.
    QTest::newRow("custom") << 2 << "x"
                            << "Main [Ops] = 1"
                            << "Main Ops _ 1";
    QTest::newRow("don't change") << 0 << "Los Angeles"
                                  << "Main"
                                  << "";
}

void TstImportText::create_systekst() {
    QFETCH(int, choice);
    QFETCH(QString, name);
    QFETCH(QString, custom);
    QFETCH(QString, systekst);
    ImportInput in;
    in.name_choice = BankNameChoice(choice);
    in.name_text = name;
    in.custom_text = custom;
    // The leading :: is needed because the test slot of the same name hides the function under
    // test inside this class.
    QCOMPARE(::create_systekst(in), systekst);
    // The call also writes its result back into the input field it was taken from; with choice 0
    // it returns an empty text and leaves the name alone.
    if (choice == 1) QCOMPARE(in.name_text, systekst);
    if (choice == 2) QCOMPARE(in.custom_text, systekst);
    if (choice == 0) QCOMPARE(in.name_text, name);
}

void TstImportText::tag_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("short_tag");
    QTest::addColumn<bool>("remove_spaces");
    QTest::addColumn<bool>("use_short");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("tag");
    // Blanks are removed before the cut to 16. Cutting first would give "Fire Dispatch No" and end
    // as "FireDispatchNo". The short tag "FD" is ignored because use_short is off.
    QTest::newRow("blanks removed") << "Fire Dispatch North Zone"
                                    << "FD" << true << false << false << "FireDispatchNort";
    // An empty short tag falls back to the description, here cut to 16 characters with its blanks
    // counted.
    QTest::newRow("blanks kept") << "Fire Dispatch North Zone"
                                 << "" << false << true << false << "Fire Dispatch No";
    QTest::newRow("empty short tag") << "Police"
                                     << "" << true << true << false << "Police";
    // The blank survives although remove_spaces is on: with use_short on, blanks are kept. The
    // "upper case" row shows the same for a description used as fallback.
    QTest::newRow("short tag") << "Police Dispatch"
                               << "PD Disp" << true << true << false << "PD Disp";
    // The raw text has 18 characters, the decoded one 14, so decoding first lets it fit whole.
    // Cutting first would lose the final "23".
    QTest::newRow("entity before the cut")
        << "x"
        << "Fire &amp; EMS 123" << true << true << false << "Fire & EMS 123";
    // Decoded, the sixteenth character is the blank after the &, and it is kept. A cut of the raw
    // text would split the entity and leave "&a".
    QTest::newRow("entity at the cut")
        << "x"
        << "Sheriff North &amp; Fire" << true << true << false << "Sheriff North & ";
    QTest::newRow("upper case") << "Fire Ops"
                                << "" << true << true << true << "FIRE OPS";
    QTest::newRow("line feed") << "Ops\nNorth"
                               << "" << true << false << false << "OpsNorth";
}

void TstImportText::tag() {
    QFETCH(QString, description);
    QFETCH(QString, short_tag);
    QFETCH(bool, remove_spaces);
    QFETCH(bool, use_short);
    QFETCH(bool, upper);
    QFETCH(QString, tag);
    ImportInput in;
    in.remove_spaces = remove_spaces;
    in.short_tag = use_short;
    in.upper_case = upper;
    // The cells are read by position: frequency, description, short tag.
    ImportListRow row{"k", true, {"155.0", description, short_tag}};
    const QString got = import_tag(row, in);
    QCOMPARE(got, tag);
    QVERIFY(got.size() <= state().alpha_len);
}

void TstImportText::sync_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("ticked_tv1");
    QTest::addColumn<QStringList>("ticked_tv2");
    QTest::addColumn<QStringList>("checked"); // "list:key" of every checked row afterwards
    QTest::newRow("one frequency")
        << 1 << QStringList{"cvfr-c1s1d2"} << QStringList{} << QStringList{"3:cvfr-c1s1d2"};
    // A ticked category does not pass its tick on to the rows below it; "c1" is a key in the trees
    // but in none of the lists.
    QTest::newRow("category node checks nothing")
        << 1 << QStringList{"c1"} << QStringList{} << QStringList{};
    // In view 0 the first tree's ticks reach lists 1 and 2, the second tree's lists 0 and 4, and
    // list 3 ends with nothing checked.
    QTest::newRow("trunked view") << 0 << QStringList{"cc1s1", "cc1s1d1"}
                                  << QStringList{"c2s1", "tgr-c2s1d0"}
                                  << QStringList{"0:c2s1",    "0:tgr-c2s1d0", "1:cc1s1",
                                                 "1:cc1s1d1", "2:cc1s1",      "2:cc1s1d1",
                                                 "4:c2s1",    "4:tgr-c2s1d0"};
    QTest::newRow("nothing ticked") << 0 << QStringList{} << QStringList{} << QStringList{};
}

void TstImportText::sync() {
    QFETCH(int, view);
    QFETCH(QStringList, ticked_tv1);
    QFETCH(QStringList, ticked_tv2);
    QFETCH(QStringList, checked);
    ImportInput in;
    in.view_type = qint16(view);
    const QStringList keys{"cvfr-c1s1d1", "cvfr-c1s1d2", "cc1s1", "cc1s1d1", "c2s1", "tgr-c2s1d0"};
    // Every list gets the same six keys, so a tick that lands in the wrong list shows up in the
    // result.
    for (auto& rows : in.lists)
        for (const QString& k : keys)
            rows.append({k, true, {}}); // ticked by hand: the sync must clear them
    for (const QString& k : keys + QStringList{"c1"}) {
        in.tv1.append({k, ticked_tv1.contains(k)});
        in.tv2.append({k, ticked_tv2.contains(k)});
    }
    sync_listviews(in);
    QStringList got;
    for (int l = 0; l < kImportLists; ++l)
        for (const ImportListRow& r : in.lists[std::size_t(l)])
            if (r.checked) got << QStringLiteral("%1:%2").arg(l).arg(r.key);
    QCOMPARE(got, checked);
}

void TstImportText::groups_data() {
    QTest::addColumn<QStringList>("ticked"); // the group of each ticked row, in list order
    QTest::addColumn<QStringList>("names");  // groups 1.. with "name=count"
    QTest::addColumn<QStringList>("left_out");
    // Groups are numbered by first appearance, not by count or place of the last row.
    QTest::newRow("A B A C B") << QStringList{"A", "B", "A", "C", "B"}
                               << QStringList{"A=2", "B=2", "C=1"} << QStringList{};
    QStringList many;
    QStringList first20;
    for (int i = 1; i <= 22; ++i)
        many << QStringLiteral("G%1").arg(i);
    for (int i = 1; i <= 20; ++i)
        first20 << QStringLiteral("G%1=1").arg(i);
    // G1 to G20 fill the table. The second G1 still counts, giving 2, while G21 comes twice but is
    // listed once among those left out.
    QTest::newRow("more than 20")
        << (many + QStringList{"G21", "G1"})
        << QStringList(first20).replaceInStrings("G1=1", "G1=2").replaceInStrings("G1=20", "G1=1")
        << QStringList{"G21", "G22"};
}

void TstImportText::groups() {
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, names);
    QFETCH(QStringList, left_out);
    ImportInput in;
    auto& rows = in.list(ImportListId::ConvFreqs);
    for (const QString& g : ticked) {
        rows.append(conv_row("k", g, true));
        // An unticked row follows each ticked one; its group must neither take a number nor appear
        // in left_out.
        rows.append(conv_row("k", "unticked"));
    }
    const GroupTable t = build_groupienumbers250(in);
    QStringList got;
    // Group numbers start at 1, so slot 0 is not looked at. A slot without a name must have a
    // count of 0.
    for (int j = 1; j <= kManagedGroups; ++j)
        if (!t.name[std::size_t(j)].isEmpty())
            got << QStringLiteral("%1=%2").arg(t.name[std::size_t(j)]).arg(t.count[std::size_t(j)]);
        else
            QCOMPARE(t.count[std::size_t(j)], 0);
    QCOMPARE(got, names);
    QCOMPARE(t.left_out, left_out);
}

QTEST_GUILESS_MAIN(TstImportText)
#include "tst_import_text.moc"
