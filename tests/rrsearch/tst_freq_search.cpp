// The frequency search without its window: the typed frequency, the state plan, the subtone
// filter and its list, the mode cells, the listing with its county names, the web pages of a
// row, the remembered values, and the searches against the stand-in on 127.0.0.1.
#include "client_fixture.h"
#include "core/item_key.h"
#include "core/settings/store.h"
#include "core/settings/test_hooks.h"
#include "core/settings/writes.h"
#include "rrimport/import_handlers.h"
#include "rrsearch/freq_search.h"
#include "rrsearch/hit_cells.h"
#include "rrsearch/result_actions.h"
#include "rrsearch/search_freq.h"
#include "rrsearch/search_settings.h"
#include "rrsearch/tag_search.h"
#include "search_fixtures.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_settings.h"

#include <QStandardItemModel>

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;
using namespace qurel::rrsearch;

using namespace fixtures;

namespace {

// Mode "4" is listed as FMN and tag 3 has a name in the filled table, so a listed row has text in
// both columns. The ids of system and agency keep their defaults.
RrSearchHit make_hit(double out, const QString& tone, qint32 ctid) {
    RrSearchHit h;
    h.out = out;
    h.tone = tone;
    h.ctid = ctid;
    h.mode = QStringLiteral("4");
    h.tags = {RrTag{3, QString()}};
    h.tag_count = 1;
    return h;
}

// The index is the position in the state list and the id is the number sent to the service; the
// two differ, as in position 5 and id 6 for California.
StateChoice chosen(int index, const char* text, qint32 id) {
    return {index, QLatin1String(text), id};
}

// Reads one column from top to bottom, so that a test can compare rows, their order and their
// number in one step.
QStringList column(const QStandardItemModel& list, ResultColumn c) {
    QStringList cells;
    for (int r = 0; r < list.rowCount(); ++r)
        cells << result_cell(list, r, c);
    return cells;
}

} // namespace

// The slots up to the column widths call the functions directly. The later ones each build a
// CallingFixture of their own, so replies scripted for one test do not reach the next.
class TestFreqSearch : public QObject {
    Q_OBJECT
private slots:
    // The mode cells and the service tag names are looked up in these tables, so they are filled
    // once before the first test.
    void initTestCase() {
        fill_rr_modes();
        fill_rr_service_tags();
    }

    void normalisation_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("five decimals") << "154.45625"
                                       << "0154.45625";
        QTest::newRow("five decimals, low") << "460.00625"
                                            << "0460.00625";
        // Four decimals ending in 25 are already a full frequency, so nothing is appended.
        QTest::newRow("ends in 25") << "155.0125"
                                    << "0155.0125";
        // Four decimals ending in 12 stand for a fifth decimal left out: 851.0012 is sent as
        // 851.00125. The ending 62 in the next row is completed in the same way.
        QTest::newRow("quarter shorthand") << "851.0012"
                                           << "0851.00125";
        QTest::newRow("shorthand 62") << "154.4562"
                                      << "0154.45625";
        // Short fractions are filled with zeros to four decimals, and the whole part to four
        // digits.
        QTest::newRow("three decimals") << "155.125"
                                        << "0155.1250";
        // A fifth decimal that was typed stays as it is, even where it is not the 5 that the
        // shorthand would add.
        QTest::newRow("fifth decimal kept") << "154.45624"
                                            << "0154.45624";
        // The digits past the fifth are cut and not rounded; rounding 154.4562499 would give
        // 154.45625.
        QTest::newRow("more than five cut") << "154.4562499"
                                            << "0154.45624";
        // An empty text still gives a well-formed number, so refusing it is the work of
        // search_freq_usable and not of this function.
        QTest::newRow("empty") << ""
                               << "0000.0000";
    }
    void normalisation() {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        QCOMPARE(normalise_search_freq(typed), sent);
    }

    void usableEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("usable");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("letter first") << "a154" << false;
        QTest::newRow("number") << "154.45" << true;
        // The leading number decides: "1a" passes because it starts with a value above zero, while
        // "a154" has no number at its start.
        QTest::newRow("number then letter") << "1a" << true;
    }
    void usableEntry() {
        QFETCH(QString, typed);
        QFETCH(bool, usable);
        QCOMPARE(search_freq_usable(typed), usable);
    }

    void statePlan_data() {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("third");
        QTest::addColumn<QStringList>("plan"); // prefix:state id
        // Both 0, the prompt entry, and -1, no entry at all, count as no state.
        QTest::newRow("first only") << 5 << 0 << -1 << QStringList{"result:5"};
        QTest::newRow("three states")
            << 5 << 6 << 7 << QStringList{"result:5", "result2:6", "result3:7"};
        // A state equal to the first is left out, but the third keeps its own prefix result3. The
        // prefixes belong to the three boxes and are not handed out in sequence.
        QTest::newRow("second equal to first")
            << 5 << 5 << 7 << QStringList{"result:5", "result3:7"};
        // Equal second and third states are both searched, since a repeat is dropped where it
        // equals the first state, not where it equals the second.
        QTest::newRow("second and third equal")
            << 5 << 6 << 6 << QStringList{"result:5", "result2:6", "result3:6"};
        // Without a first state there is no plan, even though the other two are chosen.
        QTest::newRow("no first state") << 0 << 6 << 7 << QStringList{};
    }
    void statePlan() {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, third);
        QFETCH(QStringList, plan);
        // Index and id are the same number here, so the id in the plan shows which box a search
        // came from.
        auto choice = [](int index) {
            const QString text = QStringLiteral("state ") + QString::number(index);
            return StateChoice{index, text, index};
        };
        const auto result = plan_state_searches({choice(first), choice(second), choice(third)});
        // A missing first state gives an empty optional, not an empty list; the caller tells a
        // refusal by that.
        QCOMPARE(result.has_value(), !plan.isEmpty());
        QStringList got;
        for (const PlannedSearch& s : result.value_or(QList<PlannedSearch>{}))
            got << s.prefix + u':' + QString::number(s.stid);
        QCOMPARE(got, plan);
    }

    void subtoneFilter_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("passes");
        QTest::newRow("nothing chosen") << -1 << ""
                                        << "100.0 PL" << true;
        // Index 0 is the entry "None" and filters nothing, so a hit with a tone passes although
        // its text differs from the choice.
        QTest::newRow("None") << 0 << "None"
                              << "023 DPL" << true;
        QTest::newRow("equal") << 13 << "100.0 PL"
                               << "100.0 PL" << true;
        QTest::newRow("other tone") << 13 << "100.0 PL"
                                    << "103.5 PL" << false;
        // The texts are compared exactly, so codes differing in upper and lower case do not match.
        QTest::newRow("case counts") << 60 << "023 DPL"
                                     << "023 dpl" << false;
        // Once a subtone is chosen, a hit that carries none is left out.
        QTest::newRow("no tone") << 13 << "100.0 PL"
                                 << "" << false;
    }
    void subtoneFilter() {
        QFETCH(int, index);
        QFETCH(QString, choice);
        QFETCH(QString, tone);
        QFETCH(bool, passes);
        QCOMPARE(tone_passes(index, choice, tone), passes);
    }

    // The list holds the model's tones and codes and nothing blank.
    void subtoneEntries() {
        const QStringList e100 = subtone_entries(100);
        // "None" takes place 0, the 50 tones take 1 to 50, and the 112 codes start at 51, which
        // makes 163 entries.
        QCOMPARE(e100.size(), 1 + 50 + 112);
        QCOMPARE(e100[0], QStringLiteral("None"));
        QCOMPARE(e100[1], QStringLiteral("67.0 PL"));
        QCOMPARE(e100[51], QStringLiteral("006 DPL"));
        const QStringList e160 = subtone_entries(160);
        // Model 160 has the same 50 tones but 104 codes, so its list ends eight entries earlier.
        QCOMPARE(e160.size(), 1 + 50 + 104);
        for (const QStringList& list : {e100, e160})
            for (const QString& entry : list)
                QVERIFY(!entry.startsWith(u' '));
    }

    void modeCells_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("cell");
        QTest::newRow("4") << "4"
                           << "FMN";
        QTest::newRow("8") << "8"
                           << "D-STAR";
        QTest::newRow("1") << "1"
                           << "FM";
        // Numbers without a mode, a negative one, a mode's name and an empty text all give an
        // empty cell; "FM" is refused because the service sends numbers.
        for (const char* empty : {"5", "6", "7", "0", "11", "-1", "FM", ""})
            QTest::newRow(qPrintable(QStringLiteral("empty for '%1'").arg(empty)))
                << QString::fromLatin1(empty) << QString();
    }
    void modeCells() {
        QFETCH(QString, mode);
        QFETCH(QString, cell);
        QCOMPARE(mode_cell(mode), cell);
    }

    // Rows follow the hits that pass the filter; one look-up per county, none for id 0, a
    // failed one leaving the cell empty.
    void listingReusesCountyNames() {
        QStandardItemModel list;
        set_result_columns(list);
        QList<qint32> asked;
        // Stands for the service: it notes each id it is asked for and fails for 999, so the test
        // can see both what was asked and what a failure leaves behind.
        CountyNames counties([&](qint32 ctid) -> std::optional<QString> {
            asked << ctid;
            if (ctid == 999) return std::nullopt;
            return QStringLiteral("County %1").arg(ctid);
        });
        // The third hit has another tone, so its county 194 must not be looked up. The last two
        // share county 999, whose failed look-up is remembered and not tried again.
        const QList<RrSearchHit> hits{make_hit(154.45625, "100.0 PL", 193),
                                      make_hit(460.5, "100.0 PL", 0),
                                      make_hit(155.0, "103.5 PL", 194),
                                      make_hit(155.5, "100.0 PL", 193),
                                      make_hit(156.0, "100.0 PL", 999),
                                      make_hit(157.0, "100.0 PL", 999),
                                      RrSearchHit{} /* spare, past the count */};
        int redraws = 0;
        const HitListing how{QStringLiteral("result2"), QStringLiteral("NY / New York"), 13,
                             QStringLiteral("100.0 PL"), [&] { ++redraws; }};
        // The count 6 rules, not the length of the list: the seventh entry is not read as a hit.
        list_hits(list, hits, 6, how, counties);
        QCOMPARE(list.rowCount(), 5);
        // One redraw follows each row added; the hit that was filtered out causes none.
        QCOMPARE(redraws, 5);
        QCOMPARE(asked, (QList<qint32>{193, 999}));
        // Frequencies are written without trailing zeros, so 156.0 becomes "156".
        QCOMPARE(column(list, ResultColumn::Freq),
                 (QStringList{"154.45625", "460.5", "155.5", "156", "157"}));
        QCOMPARE(column(list, ResultColumn::County),
                 (QStringList{"County 193", "", "County 193", "", ""}));
        QCOMPARE(column(list, ResultColumn::Mode).first(), QStringLiteral("FMN"));
        QCOMPARE(column(list, ResultColumn::ServiceTag).first(), service_tag_name(3));
        QVERIFY(!service_tag_name(3).isEmpty());
        QCOMPARE(column(list, ResultColumn::State).last(), QStringLiteral("NY / New York"));
        QCOMPARE(column(list, ResultColumn::Ctid), (QStringList{"193", "0", "193", "999", "999"}));
        // The key is the search's prefix and the hit's number in the answer, counted from 0. Row 2
        // holds hit 3, because hit 2 was filtered out, which gives "result2" and "3".
        QCOMPARE(item_key(list.item(2, 0)), QStringLiteral("result23"));
    }

    void viewPages_data() {
        QTest::addColumn<QString>("sid");
        QTest::addColumn<QString>("aid");
        QTest::addColumn<QString>("ctid");
        QTest::addColumn<QStringList>("pages"); // county, system, agency, callsign
        const QString site = QLatin1String(kServiceSite);
        QTest::newRow("agency and county")
            << "0"
            << "471"
            << "125"
            << QStringList{site + "/modules.php?name=RR&ctid=125", "",
                           site + "/modules.php?name=RR&aid=471", ""};
        // A negative id gives no page, just like 0.
        QTest::newRow("system only")
            << "5000"
            << "0"
            << "-3" << QStringList{"", site + "/apps/db/?sid=5000", "", ""};
        QTest::newRow("all 0") << "0"
                               << "0"
                               << "0" << QStringList{"", "", "", ""};
        // A text that is not a whole number in full gives no address, so "1&x=2" cannot add a
        // parameter of its own to the query.
        QTest::newRow("not numbers") << "12a"
                                     << ""
                                     << "1&x=2" << QStringList{"", "", "", ""};
    }
    void viewPages() {
        QFETCH(QString, sid);
        QFETCH(QString, aid);
        QFETCH(QString, ctid);
        QFETCH(QStringList, pages);
        QStandardItemModel list;
        set_result_columns(list);
        QList<QStandardItem*> row;
        // Every column needs an item, since the ids are read from columns the user does not see.
        // The model owns the items once the row is appended.
        for (int c = 0; c < kResultColumns; ++c)
            row << new QStandardItem;
        row[int(ResultColumn::Sid)]->setText(sid);
        row[int(ResultColumn::Aid)]->setText(aid);
        row[int(ResultColumn::Ctid)]->setText(ctid);
        list.appendRow(row);
        QStringList got;
        for (int b = 0; b < kViewButtons; ++b) {
            // The buttons are walked in the order of ViewPage, so got lines up with the columns of
            // expected pages. The callsign page is empty in each of the cases.
            got << view_page(ViewPage(b), list, 0).toString();
            QVERIFY(!view_page(ViewPage(b), list, 1).isValid()); // no such row
            QVERIFY(!view_page(ViewPage(b), list, -1).isValid());
        }
        QCOMPARE(got, pages);
    }

    void storedColumnWidths_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("nothing stored") << QString() << 1500;
        // A width above the largest is held to 10000, while one that is zero, negative or no
        // number falls back to the usual 1500.
        QTest::newRow("too wide") << "20000" << 10000;
        QTest::newRow("negative") << "-5" << 1500;
        QTest::newRow("no number") << "abc" << 1500;
        QTest::newRow("zero") << "0" << 1500;
        QTest::newRow("usual") << "2400" << 2400;
    }
    void storedColumnWidths() {
        QFETCH(QString, stored);
        QFETCH(int, width);
        QTemporaryDir dir;
        set_settings_file(dir.filePath(QStringLiteral("settings.ini")));
        // A null text means that nothing is written at all, which is not the same case as storing
        // an empty one.
        if (!stored.isNull())
            settings_change([&] { write_setting(QStringLiteral("listwidth3"), stored, "grid"); });
        const ColumnWidths w = load_column_widths();
        // The stored names count from 1 and the array from 0, so "listwidth3" is w[2]. The first
        // column, for which nothing was stored, keeps 1500.
        QCOMPARE(w[2], width);
        QCOMPARE(w[0], 1500);
        // The temporary folder goes at the end of the scope, so the settings are first pointed
        // away from the file in it.
        set_settings_file(QString());
    }

    // Against the stand-in: both states get the normalised text, a failed state lists nothing
    // and is named, a county is looked up once for the whole run.
    void searchAgainstTheStandIn() {
        CallingFixture f;
        QVERIFY(f.connect());
        f.standin.script("searchStateFreq",
                         StandInReply::list({hit({}), hit({.ctid = "194"}), hit({.ctid = "0"})}));
        // Replies to one method are used in the order they were scripted: California gets three
        // hits, New York this fault and Texas one hit.
        f.standin.script("searchStateFreq", StandInReply::fault("SOAP-ENV:Server", "down"));
        f.standin.script("searchStateFreq", StandInReply::list({hit({.out = "460.5"})}));
        f.standin.script("getCountyInfo", county_named("193", "Los Angeles"));
        // The second county asked for is 194. Its fault leaves that county cell empty and is not
        // part of the search's status.
        f.standin.script("getCountyInfo", StandInReply::fault("SOAP-ENV:Server", "no county"));
        SearchRequest r;
        r.typed = QStringLiteral("154.45624");
        r.states = {chosen(5, "CA / California", 6), chosen(33, "NY / New York", 36),
                    chosen(44, "TX / Texas", 48)};
        QStandardItemModel list;
        set_result_columns(list);
        list.appendRow(new QStandardItem(QStringLiteral("old row")));
        // Clears the old row, then runs the states one after the other; a failed state does not
        // keep the next one from being searched.
        const SearchOutcome out = run_freq_search(r, list);
        QCOMPARE(out.normalised, QStringLiteral("0154.45624"));
        QVERIFY(out.message.isEmpty());
        QCOMPARE(out.status, QStringLiteral("The search failed in: NY / New York (down)"));
        QStringList freqs_sent, states_sent;
        for (const StandInRequest& q : f.standin.calls_of("searchStateFreq")) {
            states_sent << q.params[0].text;
            freqs_sent << q.params[1].text;
        }
        QCOMPARE(states_sent, (QStringList{"6", "36", "48"}));
        QCOMPARE(freqs_sent, QStringList(3, "0154.45624"));
        QCOMPARE(f.standin.calls_of("getCountyInfo").size(), 2); // 193 and 194, once each
        // The last row is from Texas but has county 193, whose name is known from the first
        // state's search, so it costs no call.
        QCOMPARE(column(list, ResultColumn::County),
                 (QStringList{"Los Angeles", "", "", "Los Angeles"}));
        QCOMPARE(
            column(list, ResultColumn::State),
            (QStringList{"CA / California", "CA / California", "CA / California", "TX / Texas"}));
        // Numbering starts anew for each state: the fourth row of the list is hit 0 of the third
        // search.
        QCOMPARE(item_key(list.item(3, 0)), QStringLiteral("result30"));
    }

    // A missing frequency or first state: the message, and no request.
    void searchRefusals_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("first_state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("rows_left");
        // The frequency is checked before the list is cleared and the state after it. So a bad
        // frequency leaves the old row standing, and a missing state leaves an empty list.
        QTest::newRow("no frequency") << "" << 5 << "Please enter a frequency" << 1;
        QTest::newRow("letter") << "a1" << 5 << "Please enter a frequency" << 1;
        QTest::newRow("no state") << "154.43" << 0 << "Please select a State" << 0;
    }
    void searchRefusals() {
        QFETCH(QString, typed);
        QFETCH(int, first_state);
        QFETCH(QString, message);
        QFETCH(int, rows_left);
        CallingFixture f;
        QVERIFY(f.connect());
        SearchRequest r;
        r.typed = typed;
        // The second state is valid on purpose; it does not step in for a missing first one.
        r.states = {chosen(first_state, "CA / California", 6), chosen(3, "NY / New York", 36), {}};
        QStandardItemModel list;
        set_result_columns(list);
        list.appendRow(new QStandardItem(QStringLiteral("old row")));
        QCOMPARE(run_freq_search(r, list).message, message);
        QCOMPARE(list.rowCount(), rows_left);
        QVERIFY(f.standin.requests().isEmpty());
    }

    // Three rows keyed result0 to result2; a second search replaces them; without a county
    // or a tag nothing is sent.
    void tagSearch() {
        CallingFixture f;
        QVERIFY(f.connect());
        QStandardItemModel list;
        set_tag_columns(list);
        // One answer per search: the log and the rows below depend on each run_tag_search making a
        // single call.
        f.standin.script("getCountyFreqsByTag", three_frequencies());
        QVERIFY(run_tag_search(193, 3, list).isEmpty());
        QCOMPARE(list.rowCount(), 3);
        QCOMPARE(list.columnCount(), kTagColumns);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(item_key(list.item(r, 0)), QStringLiteral("result%1").arg(r));
        QCOMPARE(list.item(0, 0)->text(), QStringLiteral("154.43"));
        QCOMPARE(list.item(0, 1)->text(), QStringLiteral("Fire, North, Main"));
        QCOMPARE(list.item(0, 2)->text(), QStringLiteral("FD,N"));
        QVERIFY(list.item(0, 3)->text().isEmpty());
        f.standin.script("getCountyFreqsByTag",
                         StandInReply::list({frequency("9", "460.5", QByteArray())}));
        QVERIFY(run_tag_search(193, 3, list).isEmpty());
        QCOMPARE(list.rowCount(), 1);
        QCOMPARE(list.item(0, 0)->text(), QStringLiteral("460.5"));
        // The log is emptied so that the check below speaks of the two refused searches alone.
        f.standin.clear_log();
        QVERIFY(!run_tag_search(0, 3, list).isEmpty());
        QVERIFY(!run_tag_search(193, 0, list).isEmpty());
        QVERIFY(f.standin.requests().isEmpty());
        // A refused search returns its message before it touches the list, so the earlier row is
        // still there.
        QCOMPARE(list.rowCount(), 1);
        // a failed search says why: a fault, an HTTP error, a list too long for its count
        for (const QString& kind : failure_kinds()) {
            // The reply and the reason expected for it come as a pair. The second argument is the
            // answer used for the kind that the reader refuses, here a list with too many items.
            const FailedCall failure = failed_call(kind, StandInReply::list(too_many_items()));
            f.standin.script("getCountyFreqsByTag", failure.reply);
            QCOMPARE(run_tag_search(193, 3, list),
                     u"The service tag search failed: "_qs + failure.why);
        }
    }

    // Closing on the prompt entry writes no state value.
    void stateChoicesStoredOnlyWithAState() {
        CallingFixture f;
        settings_change([] {
            save_state_choices(
                {chosen(0, ">> Select State <<", 0), chosen(3, "AZ / Arizona", 4), {}});
        });
        // With the default "nonex" a value that was not stored reads as "none", which tells it
        // apart from a stored empty text. The second state was valid, yet it is not written either
        // while the first is the prompt.
        QCOMPARE(get_rr_setting("rr_src_state1_text", "nonex"), QStringLiteral("none"));
        settings_change([] {
            save_state_choices({chosen(5, "CA / California", 6), chosen(3, "AZ / Arizona", 4), {}});
        });
        QCOMPARE(get_rr_setting("rr_src_state_text", "x"), QStringLiteral("CA / California"));
        QCOMPARE(get_rr_setting("rr_src_state1_text", "x"), QStringLiteral("AZ / Arizona"));
        // The third box had no choice, so once the first state is real an empty text is stored for
        // it.
        QCOMPARE(get_rr_setting("rr_src_state2_text", "nonex"), QString());
        // The list position and the state id are stored under separate names: 5 and 6 for
        // California.
        QCOMPARE(get_rr_setting("rr_src_state_lindex", "x"), QStringLiteral("5"));
        QCOMPARE(get_rr_setting("rr_src_state_id", "x"), QStringLiteral("6"));
    }
};

QTEST_GUILESS_MAIN(TestFreqSearch)
#include "tst_freq_search.moc"
