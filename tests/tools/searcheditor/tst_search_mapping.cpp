// Loading and storing the search settings through the editor's state: flag digits per model,
// a store without edits, the words' unconnected bits, the lock-out lists and the range.
#include "model/search_defaults.h"
#include "support/fakes.h"
#include "support/model_start.h"
#include "tools/searcheditor/search_mapping.h"

#include <QTest>

using namespace qurel::model;
using namespace qurel::tools;

// Lets the enum travel through QVariant as a test data column. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(ServiceTable)

namespace {

// Gives each test its own tables with the reset values. The tests call it after start_model, so
// the model is set before the reset runs.
SearchTables defaults() {
    SearchTables t;
    reset_search_settings(t);
    return t;
}

// The flags of a row as "A", "D", "L" for each "On" of "Attenuator", "Delay", "Lock Out".
QString shown(const FlagRow& row) {
    // The letter comes from the column's position in "ADL", so a row with only the first and third
    // flags on gives "AL". The cell must equal kFlagOn exactly.
    QString out;
    for (int c = 0; c < kFlagColumns; ++c)
        if (row[size_t(c)] == kFlagOn) out += QStringLiteral("ADL")[c];
    return out;
}

// Returns a reference, so a test can change one digit in place. Whatever is neither Marine nor Cb
// is taken as Frs.
QString& flags_of(SearchSettings& s, ServiceTable t) {
    return t == ServiceTable::Marine ? s.marine_flags
           : t == ServiceTable::Cb   ? s.cb_flags
                                     : s.frs_flags;
}

// Reads every slot without looking at the stored count and drops only the empty ones at the end. A
// gap between entries stays visible, so two lists with the same entries in different slots compare
// as different.
QStringList list_entries(const SearchTables& t, int list) {
    QStringList out;
    for (int e = 0; e < kLockoutEntries; ++e)
        out << t.lockout_lists.at(list, e);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// A failing QCOMPARE returns from this helper only, so the first difference is reported, the rest
// are not compared, and the calling test goes on.
void compare_tables(const SearchTables& a, const SearchTables& b) {
    const SearchSettings &x = a.search_settings, &y = b.search_settings;
    QCOMPARE(x.marine_flags, y.marine_flags);
    QCOMPARE(x.cb_flags, y.cb_flags);
    QCOMPARE(x.frs_flags, y.frs_flags);
    QCOMPARE(x.sr_flags, y.sr_flags);
    QCOMPARE(x.sr_masks, y.sr_masks);
    QCOMPARE(x.sr_extra, y.sr_extra);
    QCOMPARE(x.limit_low, y.limit_low);
    QCOMPARE(x.limit_high, y.limit_high);
    QCOMPARE(x.limit_name, y.limit_name);
    QCOMPARE(a.lockout_counts, b.lockout_counts);
    for (int list = 0; list < kLockoutLists; ++list)
        QCOMPARE(list_entries(a, list), list_entries(b, list));
}

} // namespace

// The tests make the round trip of the editor: vul_marine turns the tables into an editable state,
// and bewaar_data writes that state back and tells whether anything changed.
class TstSearchMapping : public QObject {
    Q_OBJECT
private slots:
    // In general the digit is a sum: 1 for "A", 2 for "D" and 4 for "L", so 5 gives "AL" and 6
    // gives "DL". Marine on model 100 has no "A" and uses 1 for "L" and 2 for "D", so 5 shows just
    // "L" and is stored as 1.
    void flag_digits_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<ServiceTable>("table");
        QTest::addColumn<QChar>("digit");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QChar>("stored");
        const auto M = ServiceTable::Marine;
        QTest::newRow("100 marine 5") << 100 << M << QChar('5') << "L" << QChar('1');
        QTest::newRow("100 marine 3") << 100 << M << QChar('3') << "DL" << QChar('3');
        QTest::newRow("100 marine 4") << 100 << M << QChar('4') << "" << QChar('0');
        QTest::newRow("300 marine 5") << 300 << M << QChar('5') << "AL" << QChar('5');
        QTest::newRow("96 marine 5") << 96 << M << QChar('5') << "AL" << QChar('5');
        QTest::newRow("100 cb 7") << 100 << ServiceTable::Cb << QChar('7') << "ADL" << QChar('7');
        QTest::newRow("100 frs 7") << 100 << ServiceTable::Frs << QChar('7') << "ADL" << QChar('7');
        QTest::newRow("300 cb 7") << 300 << ServiceTable::Cb << QChar('7') << "ADL" << QChar('7');
        QTest::newRow("96 frs 6") << 96 << ServiceTable::Frs << QChar('6') << "DL" << QChar('6');
        // 9 is 8 + 1. No flag uses the 8, so only "A" shows and the digit is stored as 1. A letter
        // or a blank has no bits at all and becomes 0.
        QTest::newRow("300 marine 9") << 300 << M << QChar('9') << "A" << QChar('1');
        QTest::newRow("letter") << 300 << ServiceTable::Cb << QChar('x') << "" << QChar('0');
        QTest::newRow("blank") << 100 << M << QChar(' ') << "" << QChar('0');
    }
    void flag_digits() {
        QFETCH(int, model);
        QFETCH(ServiceTable, table);
        QFETCH(QChar, digit);
        start_model(qint16(model));
        SearchTables t = defaults();
        // Rows count from 1, so row - 1 is the changed row and index row is the one after it. That
        // neighbour must still show its default "D", which catches a shift by one.
        const int row = 17; // channel 20, whose coast row follows
        flags_of(t.search_settings, table)[row - 1] = digit;
        const SearchEditorState st = vul_marine(t, qint16(model));
        QTEST(shown(st.flags[size_t(table)][row - 1]), "flags");
        QCOMPARE(shown(st.flags[size_t(table)][row]), QStringLiteral("D"));
        bewaar_data(st, t, qint16(model));
        QTEST(flags_of(t.search_settings, table)[row - 1], "stored");
        // One digit per table row is a fixed rule: a shorter or longer text would move the flags
        // to other channels.
        QCOMPARE(flags_of(t.search_settings, table).size(), service_rows(table).size());
    }

    // Only "On" itself is on: other cases and blanks around it are off.
    void only_exact_on_is_on() {
        start_model(300);
        SearchTables t = defaults();
        SearchEditorState st = vul_marine(t, 300);
        st.flags[size_t(ServiceTable::Cb)][0] = {QStringLiteral("on"), QStringLiteral(" On"),
                                                 QStringLiteral("On")};
        st.flags[size_t(ServiceTable::Cb)][1] = {QStringLiteral("ON"), QStringLiteral("Off"),
                                                 QStringLiteral("On ")};
        QVERIFY(bewaar_data(st, t, 300));
        // The first row has only an exact "On" in its third column, giving 4, and the second has
        // none, giving 0. The third was not touched and keeps its default 2.
        QCOMPARE(t.search_settings.cb_flags.left(3), QStringLiteral("402"));
    }

    // "Ok" straight after opening changes nothing, bits without a box and list 7 included.
    void store_without_edit_keeps_everything_data() {
        QTest::addColumn<int>("model");
        QTest::newRow("100") << 100;
        QTest::newRow("96") << 96;
        QTest::newRow("300") << 300;
    }
    void store_without_edit_keeps_everything() {
        QFETCH(int, model);
        start_model(qint16(model));
        FakeServices fakes;
        // The first pass uses plain defaults, the second values that a careless rewrite would
        // alter.
        for (bool odd : {false, true}) {
            SearchTables t = defaults();
            if (odd) {
                SearchSettings& s = t.search_settings;
                s.marine_flags = QString(60, QChar('3'));
                // These words set many different bits, and -1 sets them all, so any bit the state
                // cannot carry would be lost if the words were rebuilt from the boxes alone.
                s.sr_flags = {4 | 16 | 128, 1 | 8, 2 | 32 | 256, 3 | 64, -1};
                s.sr_masks = {1 | 64, 0, 254, 0, 128};
                s.sr_extra = {1, 2, 255};
                // Neither text is in the form an edit would give it: "146" has no decimals, and
                // "=" is replaced in an edited tag. Untouched texts have to skip that conversion.
                s.limit_low = QStringLiteral("146");
                s.limit_name = QStringLiteral("a=b");
                t.lockout_lists.set(0, 0, QStringLiteral("0160.0000"));
                t.lockout_lists.set(0, 1, QStringLiteral("0162.0000"));
                t.lockout_counts[0] = 2;
                // The entry sits in slot 3 behind empty slots. List 7 must not be packed together
                // on storing.
                t.lockout_lists.set(7, 3, QStringLiteral("0460.0125"));
                t.lockout_counts[7] = 1;
            }
            const SearchTables before = t;
            QVERIFY(!bewaar_data(vul_marine(t, qint16(model)), t, qint16(model)));
            compare_tables(t, before);
        }
        QCOMPARE(fakes.beeper->count, 0);
    }

    // A box carries its bit only; the bits beside it stay.
    void boxes_write_their_bits_only() {
        start_model(100);
        SearchTables t = defaults();
        // The word is 148: 4 is the attenuator box, while 16 and 128 have no part in this edit and
        // must survive. The mode sits in the lowest two bits, so it reads as 0.
        t.search_settings.sr_flags[1] = qint16(16 | 128 | 4);
        SearchEditorState st = vul_marine(t, 100);
        QCOMPARE(st.mode[1], 0);
        QVERIFY(st.options[kOptionBoxIndex[1][opt_attenuator]]);
        st.groups[1] = false;  // SR3 group 1: value 4 of search_groups[0]
        st.groups[49] = false; // Stalker group 9: value 2 of stalker_groups[1]
        st.att[17] = true;     // SR5 group 0 "ATT": value 2 of group_att[2]
        st.mode[1] = 3;
        st.options[kOptionBoxIndex[1][opt_attenuator]] = false;
        st.options[kOptionBoxIndex[1][opt_zeromatic]] = true;
        QVERIFY(bewaar_data(st, t, 100));
        const SearchSettings& s = t.search_settings;
        // Each cleared box takes its own value off a full mask: 255 - 4 = 251 here and 255 - 2 =
        // 253 in the next check.
        QCOMPARE(s.sr_masks[0], qint16(251));
        QCOMPARE(s.sr_masks[4], qint16(253));
        QCOMPARE(s.sr_extra[2], qint16(2));
        // The attenuator's 4 is gone, 64 comes from the zeromatic box and 3 from the mode, with 16
        // and 128 kept.
        QCOMPARE(s.sr_flags[1], qint16(16 | 128 | 64 | 3));
        // The mask next to the edited one stays full, so a group box does not spill into another
        // word.
        QCOMPARE(s.sr_masks[1], qint16(255));
    }

    void lockout_lists() {
        start_model(100);
        SearchTables t = defaults();
        // List 1 is out of order and has a gap in slot 1, which its count of 3 includes. Loading
        // closes the gap and sorts the entries.
        t.lockout_lists.set(1, 0, QStringLiteral("0162.0000"));
        t.lockout_lists.set(1, 2, QStringLiteral("0151.0000"));
        t.lockout_counts[1] = 3;
        // The test sets no count for list 6, yet its entry must load: the slots decide, not the
        // count. Storing then writes the matching count of 1.
        t.lockout_lists.set(6, 5, QStringLiteral("0155.5000"));
        t.lockout_lists.set(7, 0, QStringLiteral("0460.0125"));
        t.lockout_counts[7] = 1;
        SearchEditorState st = vul_marine(t, 100);
        QCOMPARE(st.lockouts[1], QStringList({"0151.0000", "0162.0000"}));
        QCOMPARE(st.lockouts[6], QStringList({"0155.5000"}));
        // Added at the end although it is the lowest value; the store has to put it first. The
        // count stays 3, now for three real entries.
        st.lockouts[1] << QStringLiteral("0140.0000");
        QVERIFY(bewaar_data(st, t, 100));
        QCOMPARE(list_entries(t, 1), QStringList({"0140.0000", "0151.0000", "0162.0000"}));
        QCOMPARE(t.lockout_counts[1], qint16(3));
        QCOMPARE(list_entries(t, 6), QStringList({"0155.5000"}));
        QCOMPARE(t.lockout_counts[6], qint16(1));
        QCOMPARE(list_entries(t, 7), QStringList({"0460.0125"}));
        QCOMPARE(t.lockout_counts[7], qint16(1));
    }

    void custom_range_texts() {
        start_model(300);
        FakeServices fakes;
        SearchTables t = defaults();
        SearchEditorState st = vul_marine(t, 300);
        QCOMPARE(st.start, QStringLiteral("144.000"));
        QCOMPARE(st.tag, QStringLiteral("Search Limit"));
        // A stop of "0" fails the frequency check, so the stored limit becomes empty and the user
        // hears one beep.
        st.stop = QStringLiteral("0");
        st.tag = QStringLiteral("Air=\"band\"\t");
        QVERIFY(bewaar_data(st, t, 300));
        QCOMPARE(t.search_settings.limit_low, QStringLiteral("144.000")); // unchanged, kept
        QCOMPARE(t.search_settings.limit_high, QString());                // refused by the check
        // The "=" and both quotes turn into underscores, and the tab at the end disappears without
        // leaving one.
        QCOMPARE(t.search_settings.limit_name, QStringLiteral("Air__band_"));
        QCOMPARE(fakes.beeper->count, 1);
    }
};

QTEST_MAIN(TstSearchMapping)
#include "tst_search_mapping.moc"
