// The value list of every field key, on this edition's model and its siblings.
#include "core/program_state.h"
#include "model/value_lists.h"
#include "support/fakes.h"
#include "support/model_reset.h"
#include "value_list_expectations.h"

#include <QTest>
#include <memory>

using namespace qurel::core;
using namespace qurel::model;

namespace {

using namespace expected_lists;

// Drops the ids and keeps the order, for tests that look at the visible texts alone.
QStringList texts_of(const QList<ComboItem>& items) {
    QStringList out;
    for (const ComboItem& i : items)
        out << i.text;
    return out;
}

// An expectation may have a null pointer instead of a text, which becomes a null QString here.
QString text_or_null(const char* t) { return t ? QString::fromLatin1(t) : QString(); }

} // namespace

// Calls value_list for the field keys under different models, flags and program tables. The
// function reads its input from global state, so each test first sets that state with use_model
// and then changes what it needs.
class TestValueLists : public QObject {
    Q_OBJECT
    std::unique_ptr<FakeServices> fakes;

    // The model number is written last so that the resets cannot undo it. Value tables filled
    // before this call are lost, so a test has to fill them afterwards.
    void use_model(int model) {
        reset_state_for_model100();
        reset_value_tables();
        state().modelnumber = qint16(model);
    }

private slots:
    // Runs before each data row too. The fake services come first, so they are in place for
    // whatever follows, and a row that needs another model calls use_model again.
    void init() {
        fakes = std::make_unique<FakeServices>();
        use_model(100);
    }
    // Ending the fakes after each test gives the next one an empty list of messages.
    void cleanup() { fakes.reset(); }

    void keysInDispatchOrder() {
        QStringList expected;
        for (const Expect& e : kModel100)
            expected << QString::fromLatin1(e.key);
        // Checks the expectation table itself, so that dropping a key from both sides is noticed.
        QCOMPARE(expected.size(), 182);
        // Compares the lists in order: a key moved to another place fails just like a missing one.
        QCOMPARE(field_keys(), expected);
    }

    void everyKeyOnEachModel_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // Makes one row for each pair of model and key. The base list is that of model 100, and a
        // sibling lists just the keys on which it differs.
        for (const ModelRows& m : sibling_models())
            for (const Expect& base : kModel100) {
                // Works on a copy, so the change for one sibling does not reach the next. If a
                // sibling had two rows for one key, the later would win.
                Expect e = base;
                for (const Expect& o : m.rows)
                    if (QLatin1String(o.key) == QLatin1String(base.key)) e = o;
                // Model and key together make the row name, as in "300 Mode", so a failure can be
                // traced to one list.
                QTest::addRow("%d %s", m.model, e.key)
                    << m.model << QString::fromLatin1(e.key) << e.count << text_or_null(e.first)
                    << text_or_null(e.last);
            }
    }
    void everyKeyOnEachModel() {
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        use_model(model);
        const QList<ComboItem> items = value_list(key);
        QCOMPARE(items.size(), count);
        // first() and last() may not be called on an empty list, so the end items are compared
        // just when some are expected.
        if (count > 0) {
            QCOMPARE(items.first().text, first);
            QCOMPARE(items.last().text, last);
        }
    }

    // Whole lists or single places that the lists above do not pin down.
    void modelSpecificItems_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("key");
        // Positions count from 0, so the "ninth" item is at 8.
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("expected"); // a whole list joined by "|" when position < 0
        auto row = [](const char* name, int model, const char* key, int pos, const char* text) {
            QTest::newRow(name) << model << QString::fromLatin1(key) << pos
                                << QString::fromLatin1(text);
        };
        row("mode 125", 125, "Mode", -1, "AUTO|AM|NFM|FM");
        row("mode 370", 370, "Mode", -1, "Auto|FM|WFM|AM");
        row("mode 200", 200, "Mode", -1, "NFM|WFM|SFM|AM");
        row("mode 1500", 1500, "Mode", -1, "LSB|USB|CW|AM|WFM|FM|DV|P25");
        row("mode 2300 ninth", 2300, "Mode", 8, "AIQ");
        row("mode 2300 tenth", 2300, "Mode", 9, "WFM1(100k)");
        row("tone 1006", 1006, "Tone", -1, "Off|TSQL|TSQL-R|DTCS|DTCS-R");
        row("tone 1020", 1020, "Tone", -1, "Off|TSQL|DTCS|VSC");
        row("bank group 1005 J after H", 1005, "Bank Group", 9, "J");
        // The combined list on model 100 is laid out by fixed places: "Search" at 0, 50 tones at 1
        // to 50, 112 codes at 51 to 162, an empty item at 163 and the numbers 0 to 16 at 164 to
        // 180. A tone more or less would shift everything after it.
        row("pl/dpl search", 100, "PL/DPL", 0, "Search");
        row("pl/dpl first tone", 100, "PL/DPL", 1, "67.0");
        row("pl/dpl tone 50", 100, "PL/DPL", 50, "254.1");
        row("pl/dpl first code", 100, "PL/DPL", 51, "006");
        row("pl/dpl last code", 100, "PL/DPL", 162, "754");
        row("pl/dpl gap", 100, "PL/DPL", 163, "");
        row("pl/dpl zero", 100, "PL/DPL", 164, "0");
        row("pl/dpl sixteen", 100, "PL/DPL", 180, "16");
        // This model has 52 tones, but the list takes 50, so it ends at 241.8 instead of 254.1.
        // There are no digital codes to follow, so place 51 is empty.
        row("pl/dpl 5001 stops at 50 tones", 5001, "PL/DPL", 50, "241.8");
        row("pl/dpl 5001 no codes", 5001, "PL/DPL", 51, "");
        row("ctcss 5001 60.0", 5001, "CTCSS", 1, "60.0");
        row("ctcss 5001 120.0", 5001, "CTCSS", 20, "120.0");
        row("dcs 100 first codes", 100, "DCS", 1, "006");
        row("dcs 101 000", 101, "DCS", 1, "000");
        row("dcs 104 first", 160, "DCS", 1, "023");
        row("dcs 104 last code", 160, "DCS", 104, "754");
        // The list keeps its length when a model has 104 codes; the places after the last one are
        // empty items.
        row("dcs 104 empty tail", 160, "DCS", 105, "");
        // Hexadecimal digits shifted by one place: "9" is at 10 and "A" at 11.
        row("nac_s tenth", 100, "NAC_S", 10, "9");
        row("nac_s eleventh", 100, "NAC_S", 11, "A");
        row("system type xt 245", 245, "System Type XT", 3, "reserved");
        row("system type xt 100", 100, "System Type XT", 3, "Edacs Scat");
        row("system type xt ltr", 245, "System Type XT", 4, "LTR");
        row("step160 third", 100, "step160", 2, "12.5");
        row("step300 code 7", 100, "step300", 7, "25.0");
        row("cmap fifteen", 100, "Cmap", 15, "dummy");
        row("fmts 8.33", 100, "TS", 5, "8.33k");
        row("group A", 100, "Group", 1, "Bank-A");
        row("volume offset middle", 100, "Volume Offset", 3, "0");
        row("sq mode 1030", 1030, "SQ Mode", 7, "Common ID");
        row("sq code_dmr 101 first", 101, "SQ Code_dmr", 0, "Off");
        row("range99 no leading zero", 100, "range99", 5, "5");
    }
    void modelSpecificItems() {
        QFETCH(int, model);
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(QString, expected);
        use_model(model);
        const QStringList items = texts_of(value_list(key));
        // A whole list is joined with the same mark that separates the items in the expected text,
        // so extra, missing or swapped items all show.
        if (position < 0) {
            QCOMPARE(items.join(u'|'), expected);
        } else {
            // Stops the test with the key as message before at() is asked for a place beyond the
            // end.
            QVERIFY2(position < items.size(), qPrintable(key));
            QCOMPARE(items.at(position), expected);
        }
    }

    void flagsChooseItems_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("model");
        // These are short names used in this test alone; the function below turns them into the
        // state flags.
        QTest::addColumn<QStringList>("flags"); // flags set before filling
        QTest::addColumn<QString>("expected");
        QTest::newRow("300type plain")
            << "300type" << 100 << QStringList{} << "Not Trunked|Motorola|Edacs";
        // The items keep their fixed order whatever the order of the flags: LTR comes before Edacs
        // SCAT, and with "scat" alone the SCAT item moves up behind Edacs.
        QTest::newRow("300type both") << "300type" << 100 << QStringList{"ltr", "scat"}
                                      << "Not Trunked|Motorola|Edacs|LTR|Edacs SCAT";
        QTest::newRow("300type scat")
            << "300type" << 100 << QStringList{"scat"} << "Not Trunked|Motorola|Edacs|Edacs SCAT";
        QTest::newRow("mode p25") << "Mode" << 300 << QStringList{"p25", "ltr", "ctcss", "dcs"}
                                  << "AM|FM/P25|MOT|EDACS|LTR|CTCSS|DCS";
        QTest::newRow("ctcss off and search")
            << "CTCSS" << 100 << QStringList{"ctcss_off"} << "Off|Search|67.0";
        // Without the search the list begins directly with 67.0, whereas "PL/DPL" below begins
        // with an empty item, so its tones stay at their places.
        QTest::newRow("ctcss no search")
            << "CTCSS" << 100 << QStringList{"no_search"} << "67.0|69.3|71.9";
        QTest::newRow("dcs no search") << "DCS" << 100 << QStringList{"no_search"} << "006|007|015";
        QTest::newRow("pl/dpl no search")
            << "PL/DPL" << 100 << QStringList{"no_search"} << "|67.0|69.3";
    }
    void flagsChooseItems() {
        QFETCH(QString, key);
        QFETCH(int, model);
        QFETCH(QStringList, flags);
        QFETCH(QString, expected);
        use_model(model);
        // Every flag is written in both directions, so a row does not depend on what the reset
        // left. The order matters: use_model resets the state and has to come before.
        ProgramState& s = state();
        s.mode_ltr = flags.contains("ltr") ? kTrue : kFalse;
        s.mode_scat = flags.contains("scat") ? kTrue : kFalse;
        s.mode_p25 = flags.contains("p25") ? kTrue : kFalse;
        s.mode_ctcss = flags.contains("ctcss") ? kTrue : kFalse;
        s.mode_dcs = flags.contains("dcs") ? kTrue : kFalse;
        s.ctcss_off = flags.contains("ctcss_off") ? kTrue : kFalse;
        // Turned around compared with the others: searching is on unless the row asks for
        // "no_search".
        s.tone_search = flags.contains("no_search") ? kFalse : kTrue;
        // split keeps empty parts, so "|67.0|69.3" gives three items, the first of them empty.
        const QStringList want = expected.split(u'|');
        const QStringList items = texts_of(value_list(key));
        // Compares the head of the list, as many items as the row names; what follows is left
        // open, since tone lists are long.
        QCOMPARE(items.mid(0, want.size()), want);
        if (key == "PL/DPL")
            QCOMPARE(items.size(), 182); // the empty item keeps the place of "Search"
    }

    // Model 300 builds its modes from flags, and with none set it tells the user. Model 201 has no
    // modes either but stays silent, so the count is still 1 at the end. use_model does not touch
    // the fakes, so messages add up over the three models.
    void modelWithoutModesWarns() {
        use_model(300);
        value_list("Mode");
        QCOMPARE(fakes->prompter->texts(), QStringList{"set mode!!!"});
        use_model(100);
        value_list("Mode");
        use_model(201);
        QVERIFY(value_list("Mode").isEmpty());
        QCOMPARE(fakes->prompter->texts().size(), 1);
    }

    // The second argument of value_list chooses what goes in front of the list. "Skip" has three
    // items of its own, shown by code 8, which adds nothing. One added item makes 4, and code 3
    // adds "None" and "Search" for 5.
    void firstItemsAndSelection_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("firstItem");
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << "Skip" << 1 << "None|Off" << 4;
        QTest::newRow("empty item") << "Skip" << 2 << "|Off" << 4;
        QTest::newRow("none search") << "Skip" << 3 << "None|Search|Off" << 5;
        // The added "Off" stands before the list's own "Off"; equal texts are not merged.
        QTest::newRow("off") << "Skip" << 4 << "Off|Off" << 4;
        QTest::newRow("five") << "Skip" << 5 << "None|Off" << 4;
        QTest::newRow("zero") << "Skip" << 6 << "0|Off" << 4;
        QTest::newRow("eight") << "Skip" << 8 << "Off|Skip" << 3;
        QTest::newRow("101") << "Alert Light" << 101 << "None|Off" << 9;
        // Keys are compared with regard to case: "mode" is not "Mode". An unknown key has no
        // items, but the chosen first item is still added.
        QTest::newRow("unknown key") << "mode" << 1 << "None" << 1;
        QTest::newRow("trailing blank") << "Alarm " << 0 << "None|Default" << 6;
        QTest::newRow("sq mode after none search")
            << "SQ Mode" << 3 << "None|Search|Search|None" << 7;
        // Two added items, "Not scanned" and 22 numbered lists make 25.
        QTest::newRow("scan list choice") << "Scanlijst" << 3 << "None|Search|Not scanned|1" << 25;
    }
    void firstItemsAndSelection() {
        QFETCH(QString, key);
        QFETCH(int, firstItem);
        QFETCH(QString, head);
        QFETCH(int, count);
        const QStringList items = texts_of(value_list(key, qint16(firstItem)));
        const QStringList want = head.split(u'|');
        QCOMPARE(items.size(), count);
        QCOMPARE(items.mid(0, want.size()), want);
    }

    void scanListExtrasAtTheEnd() {
        const QStringList items = texts_of(value_list("Scanlijst", 3));
        // The last two of the numbered lists carry a name behind their number.
        QCOMPARE(items.mid(items.size() - 2), (QStringList{"21: Favorite", "22: Skywarn"}));
    }

    // List indexes start at 100 for the top item, so the position is the index minus 100. Anything
    // below 0 or not below the count gives -1: 105 with five items would be position 5, one past
    // the last.
    void selectedPosition_data() {
        QTest::addColumn<int>("listIndex");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::newRow("below 100") << 99 << 5 << -1;
        QTest::newRow("top") << 100 << 5 << 0;
        QTest::newRow("second") << 101 << 5 << 1;
        QTest::newRow("past the end") << 105 << 5 << -1;
        QTest::newRow("empty list") << 100 << 0 << -1;
    }
    void selectedPosition() {
        QFETCH(int, listIndex);
        QFETCH(int, count);
        QFETCH(int, position);
        QCOMPARE(selected_position(qint16(listIndex), count), position);
    }

    // The prefix goes in front of the numbers for "range7" and "NXDN". The other three keys accept
    // the argument and give their usual texts.
    void prefixOnRanges() {
        QCOMPARE(texts_of(value_list("range7", 0, "P")).first(), QString("P0"));
        QCOMPARE(texts_of(value_list("NXDN", 0, "R")).last(), QString("R64"));
        QCOMPARE(texts_of(value_list("range19", 0, "P")).first(), QString("com/usb: 1"));
        QCOMPARE(texts_of(value_list("range", 0, "P")).first(), QString("1"));
        QCOMPARE(texts_of(value_list("Threshold", 0, "P")).first(), QString("1"));
    }

    void serviceTagsCarryTheirIds() {
        // The place in this list is the id of the tag, so 218 places are needed for ids 0 to 217;
        // ids without a name stay empty.
        QStringList tags(218);
        const std::pair<int, const char*> names[] = {
            {1, "Multi-Dispatch"},  {2, "Law Dispatch"},   {3, "Fire Dispatch"},
            {4, "EMS Dispatch"},    {6, "Multi-TAC"},      {7, "Law TAC"},
            {8, "Fire-Tac"},        {9, "EMS-Tac"},        {11, "Interop"},
            {12, "Hospital"},       {13, "Ham"},           {14, "Public Works"},
            {15, "Aircraft"},       {16, "Federal"},       {17, "Business"},
            {20, "Railroad"},       {21, "Other"},         {22, "Multi-Talk"},
            {23, "Law-Talk"},       {24, "Fire-Talk"},     {25, "EMS-Talk"},
            {26, "Transportation"}, {29, "Emergency Ops"}, {30, "Military"},
            {31, "Media"},          {32, "Schools"},       {33, "Security"},
            {34, "Utilities"},      {37, "Corrections"},   {216, "Racing Officials"},
            {217, "Racing Teams"}};
        for (const auto& [id, name] : names)
            tags[id] = name;
        // Fills ids 208 to 215, so together with 216 and 217 there are ten tags at the high end.
        for (int n = 1; n <= 8; ++n)
            tags[207 + n] = QString("Custom %1").arg(n);
        value_tables().rr_service_tags = tags;

        const QList<ComboItem> items = value_list("Service Type");
        // 31 names and 8 custom tags make 39, and "Other" is left out, which gives 38. The
        // ordinary 28 come first at 0 to 27, then the ten high ones.
        QCOMPARE(items.size(), 38);
        QCOMPARE(items.at(0), (ComboItem{"Aircraft", 15}));
        // Place 4 fits an alphabetical order that ignores case: Aircraft, Business, Corrections,
        // Emergency Ops, EMS Dispatch. With case, "EMS" would come before "Emergency".
        QCOMPARE(items.at(4), (ComboItem{"EMS Dispatch", 4}));
        QCOMPARE(items.at(27), (ComboItem{"Utilities", 34}));
        // The tags from id 208 on are listed with id 0 instead of their own, up to the last one,
        // 217.
        QCOMPARE(items.at(28), (ComboItem{"Custom 1", 0}));
        QCOMPARE(items.at(37), (ComboItem{"Racing Teams", 0}));
        QVERIFY(!texts_of(items).contains("Other"));
        QCOMPARE(value_list("FuncTag"), items);
        const QList<ComboItem> withNone = value_list("Service Type", 1);
        QCOMPARE(withNone.at(0), (ComboItem{"None", 0}));
        QCOMPARE(withNone.at(1), (ComboItem{"Aircraft", 15}));
    }

    void programListsFeedTheirKeys() {
        ValueTables& t = value_tables();
        t.bank_group_list = {"a"};
        QVERIFY(value_list("Bank Group").isEmpty()); // only entry 0: nothing
        // With more than one entry the whole list is used, entry 0 included.
        t.bank_group_list = {"a", "b", "c"};
        QCOMPARE(texts_of(value_list("Bank Group")), (QStringList{"a", "b", "c"}));
        t.trunk_systems = {{"North", 5}, {"South", 7}, {"East", 9}};
        QCOMPARE(value_list("Trunk System", 1),
                 (QList<ComboItem>{{"None", 0}, {"North", 5}, {"South", 7}, {"East", 9}}));

        // The reset inside this call empties the value tables, so the lists for model 101 are
        // filled after it.
        use_model(101);
        value_tables().mode_list = {"FM", "dummy", "", "AM", "Dummy"};
        // Empty texts and the exact word "dummy" are skipped. "Dummy" with a capital stays, so the
        // comparison looks at case.
        QCOMPARE(texts_of(value_list("Mode")), (QStringList{"FM", "AM", "Dummy"}));
        // Entry 0 stays empty; the offsets use 1 to 39.
        QStringList offsets(40);
        for (int n = 1; n <= 39; ++n)
            offsets[n] = QString("%1.000").arg(n);
        value_tables().offset_list = offsets;
        const QStringList off = texts_of(value_list("Offset", 1));
        // The added "None" and the list's own "None" make 2, and 39 offsets with each sign make
        // 78. Offset +n is at n + 1, so +39 is at 40 and -1 follows at 41.
        QCOMPARE(off.size(), 80);
        QCOMPARE(off.mid(0, 3), (QStringList{"None", "None", "+1: +1.000"}));
        QCOMPARE(off.at(40), QString("+39: +39.000"));
        QCOMPARE(off.at(41), QString("-1: -1.000"));
        QCOMPARE(off.last(), QString("-39: -39.000"));

        use_model(1500);
        value_tables().step_list = {"5", "6.25", "10", "12.5", "25"};
        // On this model the step and bandwidth lists of the program come back unchanged and in the
        // same order.
        QCOMPARE(texts_of(value_list("Step FM")), value_tables().step_list);
        value_tables().bandwidth_list = {"6k", "15k"};
        QCOMPARE(texts_of(value_list("IF Bandwidth")), value_tables().bandwidth_list);
    }

    void callingTwiceGivesTheSameList() {
        // Guards against a list that is kept between calls and grows: the second call must not add
        // to the items of the first.
        QCOMPARE(value_list("Alert Light", 1), value_list("Alert Light", 1));
    }
};

QTEST_GUILESS_MAIN(TestValueLists)
#include "tst_value_lists.moc"
