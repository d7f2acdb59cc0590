// The import browser against the stand-in on 127.0.0.1: the location chain and the views, the
// conventional, agency and trunked listings with their keys, lines, columns, counters and
// filters, the trunk panel, the node checks with the recount, and the XML file commands.
#include "browser_case.h"
#include "core/item_key.h"
#include "core/text_file.h"
#include "hostile_xml.h"
#include "core/tree_items.h"
#include "rrimport/tree_rows.h"
#include "rrimport/trunk_info.h"
#include "rrimport/xml_files.h"
#include "webservice/answer_conversions.h"

#include <QFile>
#include <QLocale>
#include <functional>

using namespace qurel::core;
using namespace qurel::webservice;
using namespace qurel::rrimport;

namespace {

// Text is read as UTF-8 and nothing is trimmed or sorted, so the blanks and the order in each
// expected list must match the window's exactly.
QList<ChoiceEntry> entries(std::initializer_list<std::pair<const char*, int>> list) {
    QList<ChoiceEntry> out;
    for (const auto& [text, data] : list)
        out << ChoiceEntry{QString::fromUtf8(text), data};
    return out;
}

// Counts at every depth below the invisible root. The walk goes into a node whether or not its own
// key matched, so frequency nodes are found under categories whose keys begin differently. The
// lambda is a std::function because it has to call itself by name.
int nodes_with_prefix(const QStandardItemModel& tree, const char* prefix) {
    int n = 0;
    std::function<void(const QStandardItem*)> walk = [&](const QStandardItem* p) {
        for (int r = 0; r < p->rowCount(); ++r) {
            if (item_key(p->child(r)).startsWith(QLatin1String(prefix))) ++n;
            walk(p->child(r));
        }
    };
    walk(tree.invisibleRootItem());
    return n;
}

// The number is padded to four digits before the point and four after it, so 46.54 reads
// 0046.5400. The padding makes text order in the tree agree with frequency order: 0046 comes
// before 0154, while plain "154.235" would sort before "46.54".
const QString kLine46 = QStringLiteral(
    "  0046.5400  FM    Colorcode:1  [FD;N]  / North; 'Main'Dispatch  / Fire Dispatch /Upd: "
    "2024-07-08");
const QString kLine154 = QStringLiteral(
    "  0154.2350  FMN   136.5 PL    [FD;N]  / North; 'Main'Dispatch  / Law Dispatch /Upd: "
    "2024-07-08");

// An answer of method the reader refuses: a list one entry longer than a count holds, where
// the method's answer has a list; for the ZIP code, which has none, an answer with nothing.
StandInReply refused_answer(const QString& method) {
    using fixtures::el;
    using fixtures::list_el;
    // The same long list serves every method; only the element it is wrapped in changes, so that
    // the reader meets it where that method's answer has a list.
    const QList<QByteArray> too_many = fixtures::too_many_items();
    if (method == u"getZipcodeInfo") return StandInReply::answer(QByteArray());
    if (method == u"getCountryInfo") return StandInReply::answer(list_el("stateList", too_many));
    if (method == u"getStateInfo") return StandInReply::answer(list_el("countyList", too_many));
    if (method == u"getCountyInfo") return StandInReply::answer(list_el("cats", too_many));
    // A readable name comes before the long list, so this answer starts well and is refused only
    // at the list.
    if (method == u"getTrsDetails")
        return StandInReply::answer(el("sName", "LA Regional") + list_el("sysid", too_many));
    if (method == u"getAgencyInfo")
        return StandInReply::answer(el("aid", "90") + list_el("cats", too_many));
    return StandInReply::list(too_many); // the sites, categories, talkgroups, frequencies
}

} // namespace

class TestImportBrowser : public QObject {
    Q_OBJECT

private slots:
    void stateCountyAndViewsFillTheLists() {
        BrowserCase c;
        // The flavor name has to be in the table before the county's systems are listed below,
        // because the entry's text is put together from it: "LA Regional / Motorola / Phase II".
        rr_tables().rr_flavor_names[2] = QStringLiteral("Phase II");
        QCOMPARE(c.session.states.value(1).text, QStringLiteral("CA / California"));
        c.b.choose_state(1);
        QCOMPARE(c.b.counties,
                 entries({{">>>  Select  <<<", -1}, {"Los Angeles", 1}, {"Statewide", 2}}));
        QVERIFY(c.statuses.contains(QStringLiteral("Wait retrieving data from database..")));
        QVERIFY(c.statuses.contains(QStringLiteral("Please select County or Agency:")));
        // a state with agencies starts in "Agencies" with the state's agencies
        QCOMPARE(c.b.selected_view, 2);
        // The array is indexed by view number: 0 the trunked systems, 1 the county frequencies, 2
        // the agencies. With a state but no county, 0 and 2 alone can be chosen.
        QCOMPARE(c.b.view_enabled, (std::array<bool, 4>{true, false, true, false}));
        QCOMPARE(c.b.systems, entries({{"   >>> Select <<<", -1}, {"CHP", 0}, {"Cal Fire", 1}}));
        // list_source tells whose entries the list holds. It is 1 here for the state's agencies, 2
        // further down for the county's alone, 0 for the entries of view 3, and 1 again when state
        // agencies follow the county's.
        QCOMPARE(c.b.list_source, 1);
        c.b.choose_view(0);
        QCOMPARE(c.b.systems.value(1).text,
                 QStringLiteral("Statewide P25 / Project 25 /Updated: 2024-01-02"));

        // Cleared so that the whole run of messages can be compared, order included; above,
        // contains() leaves room for others.
        c.statuses.clear();
        c.b.choose_county(1);
        QCOMPARE(c.statuses, (QStringList{"Wait retrieving data from database...",
                                          "Wait retrieving data from database....", "Done"}));
        QCOMPARE(c.b.county_position, (std::array<QString, 3>{"34.05", "-118.25", "25"}));
        QCOMPARE(c.b.county_updated, QStringLiteral("2024-03-04"));
        // Choosing a county selects no view, unlike choosing a state with agencies. The system
        // list therefore stays disabled until a view is chosen.
        QCOMPARE(c.b.selected_view, -1);
        QCOMPARE(c.b.view_enabled, (std::array<bool, 4>{true, true, true, false}));
        QVERIFY(!c.b.system_enabled);
        c.b.choose_view(0);
        QCOMPARE(c.b.systems.value(1).text,
                 QStringLiteral("LA Regional / Motorola / Phase II /Updated: 2024-01-02"));
        QCOMPARE(c.b.system_caption, QStringLiteral("Trunk Systems:"));
        c.b.choose_view(2);
        QCOMPARE(c.b.systems, entries({{"   >>> Select <<<", -1}, {"LAPD", 0}}));
        QCOMPARE(c.b.list_source, 2);
        c.b.choose_view(3);
        QCOMPARE(c.b.systems, entries({{"   >>> Select <<<", -1}, {"US Coast Guard", 0}}));
        QCOMPARE(c.b.list_source, 0);
        // Choosing view 1 fetches the frequencies at once, so the replies have to be scripted
        // before it.
        c.script_county_freqs();
        c.b.choose_view(1);
        // View 1 lists the county's frequencies directly. There is no system to pick, so the list
        // is emptied and disabled.
        QVERIFY(c.b.systems.isEmpty() && !c.b.system_enabled);
        QCOMPARE(c.b.system_caption, QStringLiteral("Agency:"));

        // "Statewide" offers the state's agencies, after the county's in "Agencies"
        c.b.choose_county(2);
        // This list is filled by the county choice itself, before any view is chosen, and its
        // first entry is spaced differently from the one choose_view writes.
        QCOMPARE(c.b.systems, entries({{">>>  Select  <<<", -1}, {"CHP", 0}, {"Cal Fire", 1}}));
        c.b.choose_view(2);
        // The number beside an entry is its position in its own source list, so LAPD and CHP both
        // carry 0. The number alone does not identify an entry of this mixed list.
        QCOMPARE(c.b.systems,
                 entries({{"   >>> Select <<<", -1}, {"LAPD", 0}, {"CHP", 0}, {"Cal Fire", 1}}));
        QCOMPARE(c.b.list_source, 1);
        // a county with a range keeps it
        c.f.standin.set_default(QStringLiteral("getCountyInfo"), world::county("40"));
        c.b.choose_county(1);
        QCOMPARE(c.b.county_position[2], QStringLiteral("40"));
    }

    void failedFetchesLeaveListsEmpty() {
        BrowserCase c;
        // Starts from filled lists, so that the empty ones below are the work of the failed fetch
        // and not the initial state.
        c.choose_county();
        // A scripted reply is used once. The next getStateInfo falls back to the default answer,
        // which is why the same choice works again below.
        c.f.standin.script(QStringLiteral("getStateInfo"), StandInReply::fault("S", "down"));
        c.b.choose_state(1);
        QVERIFY(c.b.counties.isEmpty());
        QCOMPARE(c.b.view_enabled, (std::array<bool, 4>{}));
        // an entry position the lists no longer hold fetches nothing
        c.b.choose_state(1);
        c.b.choose_county(1);
        c.b.choose_view(0);
        // The count is cleared after the view was filled: entry 1 is still on offer, but the
        // county record has no system at its position.
        rr_county_data().county.trsCount = 0;
        c.f.standin.clear_log();
        c.b.choose_system(1);
        QCOMPARE(c.methods(), QStringList());
        // The tree and the panel stay blank too, so the early end leaves no half-built listing.
        QCOMPARE(c.b.tv1.rowCount(), 0);
        QCOMPARE(c.b.panel.value(PanelLabel::Type), QString());
    }

    void conventionalListing() {
        BrowserCase c;
        c.script_county_freqs();
        c.choose_county();
        c.f.standin.clear_log();
        c.b.choose_view(1);
        // One call for each sub-category: one under the first category and three under the second.
        QCOMPARE(c.methods(), QStringList(4, QStringLiteral("getSubcatFreqs")));
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getSubcatFreqs"))[3].params[0].text,
                 QStringLiteral("203"));
        // Categories keep the order of the answer, so "Law" stands before "Fire, Rescue".
        QCOMPARE(c.children(c.b.tv1.invisibleRootItem()), (QStringList{"Law", "Fire, Rescue"}));
        QStandardItem* fire = c.b.tv1.find_key(QStringLiteral("c2"));
        // Sub-categories are in text order here, while their keys keep the place in the answer.
        // "Tac" is c2s1 and "Empty" c2s2, yet "Fire, Main", which is c2s3, is the second child.
        // Look nodes up by key, not by row.
        QCOMPARE(c.children(fire),
                 (QStringList{"Empty", "Fire, Main / 14 Frequencies", "Tac / 3 Frequencies"}));
        QCOMPARE(item_key(fire->child(1)), QStringLiteral("c2s3"));
        QVERIFY(c.b.tv1.find_key(QStringLiteral("cvfr-c2s3d14")));
        // A sub-category answered with no frequencies keeps its node, without children and without
        // a count in its text.
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("c2s2"))->rowCount(), 0);
        QCOMPARE(c.children(c.b.tv1.find_key(QStringLiteral("c1s1"))),
                 (QStringList{kLine46, kLine154}));
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("c1s1"))->text(),
                 QStringLiteral("Dispatch / 2 Frequencies"));
        // untagged, tag 208 and mode -1 are listed; modes 99, 0 and -1 read the first mode
        QCOMPARE(c.children(c.b.tv1.find_key(QStringLiteral("c2s1"))),
                 (QStringList{"  0453.1000  FM        [FD;N]  / North; 'Main'Dispatch  /  /Upd: "
                              "2024-07-08",
                              "  0453.2000  FM    D023    [FD;N]  / North; 'Main'Dispatch  / "
                              "Custom 1 /Upd: 2024-07-08",
                              "  0453.3000  FM        [FD;N]  / North; 'Main'Dispatch  / Fire "
                              "Dispatch /Upd: 2024-07-08"}));

        // the list: thirteen columns, rows in frequency order
        const QStandardItemModel& conv = c.b.list(ImportList::ConvFreqs);
        QCOMPARE(conv.columnCount(), 13);
        // Two from "Dispatch", three from "Tac" and fourteen from "Fire, Main" make 19.
        QCOMPARE(conv.rowCount(), 19);
        // The order is numeric. As text, "154.235" would come before "46.54".
        QCOMPARE(c.column(conv, 0).mid(0, 4), (QStringList{"46.54", "154.235", "453.1", "453.2"}));
        // The list joins sub-category and category with "#/#" and keeps the raw numbers next to
        // the texts: tag 3 stands alone in column 5 and as "3/Fire Dispatch" in column 9.
        QCOMPARE(c.row(conv, 0),
                 (QStringList{"46.54", "North; 'Main'Dispatch", "FD;N", "", "Dispatch#/#Law", "3",
                              "Dispatch", "1", "34.5,-118.25,25", "3/Fire Dispatch", "1", "2",
                              "2024-07-08"}));
        // The lowest frequency is row 0, but its key ends in d2. The key links the row to its tree
        // node and must not be worked out from the row number.
        QCOMPARE(item_key(conv.item(0)), QStringLiteral("cvfr-c1s1d2"));
        // The list turns commas inside names into semicolons, so "Fire, Rescue" becomes "Fire;
        // Rescue", while the tree keeps the comma. It also keeps mode 99 as it came, where the
        // tree line shows FM, and leaves both tag columns blank for an untagged frequency.
        QCOMPARE(c.row(conv, 2).mid(4, 6),
                 (QStringList{"Tac#/#Fire; Rescue", "", "Tac", "99", "34.5,-118.25,25", ""}));
        QCOMPARE(c.row(conv, 3)[9], QStringLiteral("208/Custom 1"));
        QCOMPARE(c.row(conv, 18)[6], QStringLiteral("Fire; Main"));

        // Tag 3 is on one frequency of "Dispatch", one of "Tac" and all fourteen of "Fire, Main":
        // 16. With the one of tag 2 that is 17 of the 19 rows; the untagged one and tag 208 raise
        // no counter.
        QCOMPARE(c.b.svc_count[3].count, 16);
        // The color marks a counter that has counted something; tag 4 occurs nowhere in these
        // answers.
        QVERIFY(c.b.svc_count[3].cyan && !c.b.svc_count[4].cyan);
        QCOMPARE(c.b.svc_count[2].count, 1);
        QCOMPARE(c.statuses.last(), QStringLiteral("Done."));
        QVERIFY(
            c.statuses.contains(QStringLiteral("Wait retrieving data from database..... 50 %")));
        QVERIFY(c.b.county_freqs_cached);
        // The tick count is written by a timer after the listing has returned, so it has to be
        // waited for.
        QTRY_COMPARE(c.b.tick_count_text, QStringLiteral("0 / 19"));

        // listed again from the county record: nothing is sent
        c.f.standin.clear_log();
        // county_freqs_cached is set by now, so the listing is built from the record in memory.
        c.b.ShowConv();
        QCOMPARE(c.methods(), QStringList());
        QCOMPARE(c.b.list(ImportList::ConvFreqs).rowCount(), 19);
        QCOMPARE(c.children(c.b.tv1.find_key(QStringLiteral("c1s1"))),
                 (QStringList{kLine46, kLine154}));
        // The counters start again with each listing: 16, not 32.
        QCOMPARE(c.b.svc_count[3].count, 16);
    }

    // A listing replaces the one before: listed again from the county record it gives the
    // same rows with none ticked, fetched with fewer frequencies it keeps no row of the longer
    // one, and a trunked listing empties the frequency list.
    void listingReplacesTheLast() {
        BrowserCase c;
        c.script_county_freqs();
        c.choose_county();
        c.b.choose_view(1);
        QStandardItemModel& conv = c.b.list(ImportList::ConvFreqs);
        // The key is added behind the thirteen columns, at index 13. Two listings are equal only
        // if each row also points to the same tree node.
        const auto rows = [&] {
            QList<QStringList> out;
            for (int r = 0; r < conv.rowCount(); ++r)
                out << c.row(conv, r) + QStringList{item_key(conv.item(r))};
            return out;
        };
        const auto ticked = [&] {
            int n = 0;
            for (int r = 0; r < conv.rowCount(); ++r)
                n += conv.index(r, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
            return n;
        };
        // the tree's nodes in tree order: depth, key, text and tick
        const auto nodes = [](const QStandardItemModel& tree) {
            // The tick is the last field, so an unticked node's line ends in " 0". The check at
            // the end of this test relies on that.
            QStringList out;
            std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& p,
                                                                    int depth) {
                for (int r = 0; r < tree.rowCount(p); ++r) {
                    const QModelIndex n = tree.index(r, 0, p);
                    out << QStringLiteral("%1 %2 %3 %4")
                               .arg(depth)
                               .arg(n.data(kItemKeyRole).toString(), n.data().toString())
                               .arg(n.data(Qt::CheckStateRole).toInt());
                    walk(n, depth + 1);
                }
            };
            walk(QModelIndex(), 0);
            return out;
        };
        const QList<QStringList> first = rows();
        const QStringList first_nodes = nodes(c.b.tv1);
        QCOMPARE(first.size(), 19);
        // Two categories, four sub-categories and nineteen frequencies.
        QCOMPARE(first_nodes.size(), 2 + 4 + 19);
        // The first and the last row are ticked, so a listing that cleared only part of the rows
        // would be noticed.
        conv.setData(conv.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        conv.setData(conv.index(18, 0), Qt::Checked, Qt::CheckStateRole);
        QCOMPARE(ticked(), 2);
        // Ticks and text in the tree are changed as well. A rebuild that reused an old node would
        // carry one of them over.
        c.b.tv1.find_key(QStringLiteral("c2"))->setCheckState(Qt::Checked);
        c.b.tv1.find_key(QStringLiteral("cvfr-c1s1d1"))->setText(QStringLiteral("changed"));
        QVERIFY(nodes(c.b.tv1) != first_nodes);

        c.b.ShowConv();
        QCOMPARE(rows(), first);
        QCOMPARE(ticked(), 0);
        QCOMPARE(nodes(c.b.tv1), first_nodes);
        // The tree's own count must agree with a walk over its nodes; a node left behind would
        // make the two differ.
        QCOMPARE(c.b.tv1.node_count(), first_nodes.size());

        // Without the flag ShowConv fetches again, and it now gets the shorter answers: 2 + 3 + 2
        // = 7 frequencies instead of 19.
        c.b.county_freqs_cached = false;
        c.script_county_freqs(2);
        c.b.ShowConv();
        QCOMPARE(c.column(conv, 0),
                 (QStringList{"46.54", "154.235", "453.1", "453.2", "453.3", "460", "460.025"}));
        // From index 12 on, a row made by rows() holds its date and then its key.
        QCOMPARE(rows().value(6).mid(12),
                 (QStringList{"2024-07-08", QStringLiteral("cvfr-c2s3d2")}));
        QCOMPARE(c.b.tv1.node_count(), nodes(c.b.tv1).size());
        // d14 existed in the longer listing alone. Looking it up must give null, not a node that
        // has been deleted.
        QVERIFY(!c.b.tv1.find_key(QStringLiteral("cvfr-c2s3d14")));
        QVERIFY(c.b.tv1.find_key(QStringLiteral("cvfr-c2s3d2")));

        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        // The trunked listing does not use the frequency list, yet it must clear it, or rows would
        // stay whose tree nodes are gone.
        QCOMPARE(conv.rowCount(), 0);
        QCOMPARE(c.column(c.b.list(ImportList::Sites), 1), (QStringList{"Hill; North", "Valley"}));
        // the sites' tree takes the frequencies' nodes: none of their keys or ticks is left
        QVERIFY(!c.b.tv1.find_key(QStringLiteral("c1")));
        QCOMPARE(c.b.tv1.node_count(), nodes(c.b.tv1).size());
        for (const QString& node : nodes(c.b.tv1))
            QVERIFY2(!node.contains(QStringLiteral("cvfr-")) && node.endsWith(QStringLiteral(" 0")),
                     qPrintable(node));
    }

    // The status at the end of a handler's run of calls says what the calls returned: every call
    // the window's handlers make, failing by a SOAP fault, an HTTP error or an answer the
    // reader refuses (a list too long for its count; for the ZIP code, an answer that finds
    // nothing), ends it with the failure and its reason, never with the handler's "Done". A
    // listing's word of what it left empty stays, whatever handler it ran in.
    void aFailedCallEndsTheStatus_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("kind");
        // Each pair is a handler and one call it makes. A handler that makes several calls appears
        // once for each, so a failure is tried at every stage of its run.
        const QList<std::pair<const char*, const char*>> handlers{
            {"country", "getCountryInfo"},     {"state", "getStateInfo"},
            {"county", "getCountyInfo"},       {"ZIP code", "getZipcodeInfo"},
            {"system", "getTrsSites"},         {"system", "getTrsDetails"},
            {"system", "getTrsTalkgroupCats"}, {"system", "getTrsTalkgroups"},
            {"agency", "getAgencyInfo"},       {"agency", "getSubcatFreqs"},
            {"listing", "getSubcatFreqs"}};
        for (const auto& [handler, method] : handlers)
            for (const QString& kind : fixtures::failure_kinds())
                QTest::addRow("%s, %s, %s", handler, method, qPrintable(kind))
                    << QString::fromLatin1(handler) << QString::fromLatin1(method) << kind;
    }
    void aFailedCallEndsTheStatus() {
        QFETCH(QString, handler);
        QFETCH(QString, method);
        QFETCH(QString, kind);
        BrowserCase c;
        c.f.standin.set_default(QStringLiteral("getAgencyInfo"), fixtures::agency());
        // Replies are handed out in the order they were scripted. When the talkgroups are to fail,
        // good ones must not be queued ahead of the failing one scripted below.
        if (method != u"getTrsTalkgroups") c.script_talkgroups();
        // These steps bring the window to the point just before the handler under test; the state
        // and country handlers need nothing chosen first.
        if (handler != "state" && handler != "country") c.b.choose_state(1);
        if (handler == "system" || handler == "agency" || handler == "listing") {
            c.b.choose_county(1);
            // The preparation has to end well, or a failure found later could be left over from
            // it.
            QCOMPARE(c.session.status(), QStringLiteral("Done"));
        }
        if (handler == "system") c.b.choose_view(0);
        if (handler == "agency") c.b.choose_view(2);
        // The reason expected depends on the kind of failure. The text passed here is for the
        // refused answer; a ZIP code has its own, as its refused answer is empty and has no long
        // list.
        const fixtures::FailedCall failure = fixtures::failed_call(
            kind, refused_answer(method),
            method == u"getZipcodeInfo"
                ? QStringLiteral("The web service found nothing for zip code 90012.")
                : fixtures::kTooManyWhy);
        const QString& why = failure.why;
        // Scripted after the preparation, since the calls made there would otherwise use it up.
        c.f.standin.script(method, failure.reply);
        c.f.standin.clear_log();
        if (handler == "country")
            c.session.choose_country(1);
        else if (handler == "state")
            c.b.choose_state(1);
        else if (handler == "county")
            c.b.choose_county(1);
        else if (handler == "ZIP code")
            c.b.zip_entered(QStringLiteral("90012"));
        else if (handler == "system" || handler == "agency")
            c.b.choose_system(1);
        else
            c.b.choose_view(1);
        // Makes sure the failing call was really sent. Without it a handler that stopped earlier
        // would be blamed for the wrong status.
        QVERIFY(c.methods().contains(method));
        QVERIFY2(c.session.status().startsWith(QLatin1String(kCallFailed) + why),
                 qPrintable(c.session.status()));
        // A failed sub-category does not stop the listing. The status therefore carries the reason
        // first and then the names left empty, from the agency handler as well as from the county
        // listing.
        if (method == u"getSubcatFreqs")
            QVERIFY2(c.session.status().contains(u"Not read, listed empty: "),
                     qPrintable(c.session.status()));
        // Even after a failure the status is not shown in red.
        QVERIFY(!c.session.status_red());
    }

    // A run whose every call is answered leaves no word of an earlier run that failed.
    void aRunThatSucceedsEndsAnEarlierFailure() {
        BrowserCase c;
        c.f.standin.script(QStringLiteral("getStateInfo"), StandInReply::fault("Server", "busy"));
        c.b.choose_state(1);
        QVERIFY(c.session.status().startsWith(QLatin1String(kCallFailed)));
        // This run has a closing message of its own, and it replaces the failure.
        c.session.choose_country(1);
        QCOMPARE(c.session.status(), QStringLiteral("Please select State."));
        c.f.standin.script(QStringLiteral("getStateInfo"), StandInReply::fault("Server", "busy"));
        c.b.choose_state(1);
        QVERIFY(c.session.status().startsWith(QLatin1String(kCallFailed)));
        {
            // The braces matter: the run ends when the scope object is destroyed, and the closing
            // status is there only after that.
            BusyScope quiet_run(c.session); // a run with no word of its own, answered
            QVERIFY(getCountryInfo(1));
        }
        QCOMPARE(c.session.status(), QStringLiteral("Done"));
    }

    void failedSubcategoryIsListedEmpty() {
        BrowserCase c;
        const QString m = QStringLiteral("getSubcatFreqs");
        // The four replies go to the sub-categories in the order of the answer: c1s1 gets two
        // frequencies, c2s1 the fault, c2s2 an empty list and c2s3 two frequencies.
        c.f.standin.script(m, world::dispatch_freqs());
        c.f.standin.script(m,
                           StandInReply::fault(QStringLiteral("Server"), QStringLiteral("busy")));
        c.f.standin.script(m, StandInReply::list({}));
        c.f.standin.script(m, world::many_freqs(2));
        c.choose_county();
        c.b.choose_view(1);
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("c2s1"))->text(), QStringLiteral("Tac"));
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("c2s1"))->rowCount(), 0);
        // 2 + 0 + 0 + 2: the listing went on after the fault.
        QCOMPARE(c.b.list(ImportList::ConvFreqs).rowCount(), 4);
        QCOMPARE(c.session.status(),
                 QStringLiteral("The web service call failed: busy Not read, listed empty: Tac."));
        // An incomplete listing is not kept. Were the flag set, ShowConv would list "Tac" empty
        // from memory from then on; as it is, all four sub-categories are fetched again.
        QVERIFY(!c.b.county_freqs_cached);
        c.f.standin.clear_log();
        c.b.ShowConv();
        QCOMPARE(c.methods().size(), 4);
    }

    void serviceTagFilter_data() {
        QTest::addColumn<bool>("filter");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("nodes");
        // The seven are four of tag 3, one of tag 2, one untagged and one of tag 208. The rows
        // below follow from this: 2 pass without a box, 2 + 4 = 6 with tag 3 ticked, and 6 + 1 = 7
        // with tag 2 as well.
        QTest::newRow("off") << false << QList<int>{} << 7;
        // untagged and tag 208 have no box: they pass
        QTest::newRow("on, none") << true << QList<int>{} << 2;
        QTest::newRow("on, 3") << true << QList<int>{3} << 6;
        QTest::newRow("on, 2 and 3") << true << QList<int>{2, 3} << 7;
    }
    void serviceTagFilter() {
        QFETCH(bool, filter);
        QFETCH(QList<int>, ticked);
        QFETCH(int, nodes);
        BrowserCase c;
        c.script_county_freqs(2);
        // The settings are in place before the listing is built, as the filter is applied while
        // the nodes are made.
        c.settings.checks[QStringLiteral("servicefilter")] = filter;
        for (int t : ticked)
            c.settings.checks[QStringLiteral("service%1").arg(t)] = 1;
        c.choose_county();
        c.b.choose_view(1);
        QCOMPARE(nodes_with_prefix(c.b.tv1, kFrequencyKeyPrefix), nodes);
        // The filter takes nodes from the tree and nothing else. The list keeps all seven rows,
        // the sub-category's text still says 2, and the counter still counts the four of tag 3.
        QCOMPARE(c.b.list(ImportList::ConvFreqs).rowCount(), 7);
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("c2s3"))->text(),
                 QStringLiteral("Fire, Main / 2 Frequencies"));
        QCOMPARE(c.b.svc_count[3].count, 4);
    }

    void counterHoldsAt999() {
        BrowserCase c;
        // With the one in "Dispatch" and the one in "Tac", 1003 frequencies have tag 3, more than
        // the caption's three digits can show.
        c.script_county_freqs(1001);
        c.choose_county();
        c.b.choose_view(1);
        QCOMPARE(c.b.svc_count[3].caption(), QStringLiteral("999"));
    }

    void agencyListing() {
        BrowserCase c;
        // A default and not a scripted reply, because the agency is asked for again by the second
        // listing below.
        c.f.standin.set_default(QStringLiteral("getAgencyInfo"), fixtures::agency());
        c.f.standin.script(QStringLiteral("getSubcatFreqs"), world::dispatch_freqs());
        c.choose_county();
        c.b.choose_view(2);
        c.b.choose_system(1);
        // The call carries the agency's id from the county record, not the position of the entry
        // in the list.
        QCOMPARE(c.f.standin.calls_of(QStringLiteral("getAgencyInfo"))[0].params[0].text,
                 QStringLiteral("90"));
        QVERIFY(c.statuses.contains(QStringLiteral("Wait retrieving data from database.......")));
        QVERIFY(c.statuses.contains(QStringLiteral("Done....")));
        QCOMPARE(c.session.status(), QStringLiteral("Done"));
        // An agency line differs from a county line: it has "CT:" before the tone, keeps the line
        // break inside the description and shows no update date.
        QCOMPARE(c.children(c.b.tv1.find_key(QStringLiteral("c1s1"))).value(0),
                 QStringLiteral("  0046.5400  FM    CT:   [FD;N]  / North; 'Main'\nDispatch  / "
                                "Fire Dispatch"));
        const QStandardItemModel& conv = c.b.list(ImportList::ConvFreqs);
        // The joined column differs from the county listing too: single slashes, and a third part
        // after the category. The tag column holds the number without its name, and the position
        // is the county's own with its range of 25.
        QCOMPARE(c.row(conv, 0).mid(4, 6),
                 (QStringList{"Dispatch; North/Fire; Rescue/34.05", "3", "Dispatch; North", "1",
                              "34.05,-118.25,25", "3"}));
        // a second listing fetches again
        c.f.standin.clear_log();
        // ShowAgency keeps no record to list from, unlike ShowConv with its cached county
        // frequencies.
        c.b.ShowAgency();
        QCOMPARE(c.methods().size(), 2);
    }

    void trunkedListing() {
        BrowserCase c;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.f.standin.clear_log();
        c.b.choose_system(1);
        // The order is fixed: sites, system details, categories, then the talkgroups once for each
        // of the two categories.
        QCOMPARE(c.methods(), (QStringList{"getTrsSites", "getTrsDetails", "getTrsTalkgroupCats",
                                           "getTrsTalkgroups", "getTrsTalkgroups"}));
        QStandardItem* root = c.b.tv1.find_key(QStringLiteral("cc1"));
        QCOMPARE(root->text(), QStringLiteral("Sites: 2"));
        QCOMPARE(c.children(root), (QStringList{"Hill; North  Channels: 02  GPS: 34.25 /-118.5",
                                                "Valley  Channels: 02  / Rebanded"}));
        QCOMPARE(c.b.tv1.find_key(QStringLiteral("cc1s2d2"))->text(),
                 QStringLiteral("Frequency:   0852.2375  LCN: 2 1-2 / a / CC:3"));
        // One rebanded site, here the second, is enough to mark the whole system.
        QVERIFY(c.b.system_rebanded);
        QCOMPARE(c.row(c.b.list(ImportList::Sites), 0),
                 (QStringList{"0", "Hill; North", "0", "cc1s1", "0", "0", "34.25", "-118.5", "30",
                              "193", ""}));
        // Two sites with two channels each fill rows 0 to 3, so row 3 is the second channel of the
        // second site, as its key cc1s2d2 says.
        QCOMPARE(c.row(c.b.list(ImportList::SiteFreqs), 3),
                 (QStringList{"3", "Valley", "852.2375", "2", "a", "cc1s2d2", "1/2", "3", "1-2",
                              "RAN=7", ""}));

        QStandardItem* groups = c.b.tv2.find_key(QStringLiteral("c2"));
        QCOMPARE(groups->text(), QStringLiteral("TalkGroups: 6"));
        QCOMPARE(c.children(groups), (QStringList{"Fire /1 Tgid", "Law, City /4 Tgid's"}));
        // Talkgroup keys count from d0, whereas frequency keys count from d1.
        QCOMPARE(c.b.tv2.find_key(QStringLiteral("tgr-c2s1d0"))->text(),
                 QStringLiteral("ID:   100  [") + center_text12(QStringLiteral("ABC")) +
                     QStringLiteral("]  Ops; 'A'/1 / Fire Dispatch /Upd: 2024-02-03"));
        // mode "E" is listed but has no node
        QCOMPARE(c.children(c.b.tv2.find_key(QStringLiteral("c2s2"))).size(), 3);
        QVERIFY(!c.b.tv2.find_key(QStringLiteral("tgr-c2s2d3")));
        const QStandardItemModel& tgs = c.b.list(ImportList::Talkgroups);
        QCOMPARE(tgs.rowCount(), 5);
        // The comma in the category's name becomes a semicolon in this list, as in the frequency
        // list; the list of categories below keeps it.
        QCOMPARE(c.row(tgs, 2), (QStringList{"2", "202", "Ops; 'A'", "ABC", "Law; City", "1", "208",
                                             "M", "", "34.5,-118.25,12.5", "", "2024-02-03"}));
        QCOMPARE(c.row(tgs, 3)[6], QString());
        QCOMPARE(item_key(tgs.item(4)), QStringLiteral("tgr-c2s2d3"));
        QCOMPARE(c.column(c.b.list(ImportList::TalkgroupCats), 0),
                 (QStringList{"Fire", "Law, City"}));
        QCOMPARE(c.b.type_count, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
        // The service counters cover three of the five rows. The other two, one of tag 208 and one
        // without a tag, have no counter. A talkgroup without a node is still counted.
        QCOMPARE(c.b.svc_count[2].count, 2);
        QCOMPARE(c.b.svc_count[3].count, 1);
        QCOMPARE(c.b.svc_total(), 3);
        QCOMPARE(c.b.panel.value(PanelLabel::Sites), QStringLiteral("2"));
        QCOMPARE(c.b.panel.value(PanelLabel::Groups), QStringLiteral("6"));
        QCOMPARE(c.b.panel.value(PanelLabel::Type), QStringLiteral("Motorola"));
        QVERIFY(c.statuses.contains(QStringLiteral("Done...")));
        // The total is the number of talkgroup nodes, four, not the five rows of the list.
        QTRY_COMPARE(c.b.tick_count_text, QStringLiteral("0 / 4"));

        // The last column is passed by reference: -1 asks for all of them, and the number used, 3,
        // is written back. Columns are counted from 1 here.
        int last = -1;
        QCOMPARE(list_CopyToClip(c.b.list(ImportList::TalkgroupCats), true, 1, last, true), 0);
        QCOMPARE(last, 3);
        QCOMPARE(c.f.fakes.clipboard->contents,
                 QStringLiteral("Groups:\t# TGid's:\t\t\r\nFire\t\t\r\nLaw, City\t\t\r\n"));
        // Columns 1 to 2 of the row with index 1: rows count from 0, columns from 1.
        last = 2;
        QCOMPARE(list_CopyToClip(c.b.list(ImportList::Sites), false, 1, last, false, {1}), 0);
        QCOMPARE(c.f.fakes.clipboard->contents, QStringLiteral("1\tValley\r\n"));
        // A last column beyond the list's eleven is refused with -1, and the clipboard keeps what
        // the copy before it put there.
        last = 40;
        QCOMPARE(list_CopyToClip(c.b.list(ImportList::Sites), false, 1, last, true), -1);
        QCOMPARE(c.f.fakes.clipboard->contents, QStringLiteral("1\tValley\r\n"));
    }

    // The talkgroup categories are gone when the first category's fetch returns (timers ran
    // during it): the listing stops there, with that category's row listed and no node of it
    // left behind anywhere.
    void talkgroupCategoriesGoneDuringTheFetch() {
        BrowserCase c;
        // The categories are fetched directly, so that ShowCountyTrs can be called alone and the
        // log then holds just the talkgroup calls.
        QVERIFY(getTrsTalkgroupCats(6000));
        c.script_talkgroups();
        c.f.standin.clear_log();
        // A timer of zero runs as soon as events are processed, which first happens while the
        // talkgroup fetch waits for its answer. It must be started before ShowCountyTrs.
        QTimer::singleShot(0, [] {
            rr_talkgroups().rr_tg_categories.clear();
            rr_talkgroups().rr_tg_category_count = 0;
        });
        c.b.ShowCountyTrs();
        // The second category is never asked for: after each fetch the categories have to be
        // looked at again, as the ones seen before it may no longer exist.
        QCOMPARE(c.methods(), QStringList{QStringLiteral("getTrsTalkgroups")});
        QCOMPARE(c.column(c.b.list(ImportList::TalkgroupCats), 0), QStringList{"Fire"});
        // The group root c2 is the one node left; the category's own node is gone from the tree
        // and from the count.
        QCOMPARE(c.b.tv2.node_count(), 1);
        QCOMPARE(c.b.tv2.find_key(QStringLiteral("c2"))->rowCount(), 0);
    }

    void talkgroupFilters_data() {
        QTest::addColumn<QList<int>>("kinds_off");
        QTest::addColumn<bool>("service_filter");
        QTest::addColumn<QList<int>>("tags");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("all") << QList<int>{} << false << QList<int>{}
                             << QList<int>{100, 201, 202, 203};
        // Indexes 0 to 3 are the kinds of talkgroup, and each of the four shown belongs to one of
        // them, so with all four off nothing is left.
        QTest::newRow("no kinds") << QList<int>{0, 1, 2, 3} << false << QList<int>{}
                                  << QList<int>{};
        QTest::newRow("no digital")
            << QList<int>{1} << false << QList<int>{} << QList<int>{100, 202, 203};
        // 201 is also the one hidden by switching kind 1 off. Kind and encryption are separate
        // conditions, and failing either one hides the node.
        QTest::newRow("no full enc")
            << QList<int>{4} << false << QList<int>{} << QList<int>{100, 202, 203};
        QTest::newRow("no part enc")
            << QList<int>{5} << false << QList<int>{} << QList<int>{100, 201, 203};
        // 203 has no tag and 202 has tag 208, for which there is no box, so both pass even with no
        // tag ticked. Ticking tag 3 adds 100.
        QTest::newRow("tags, none") << QList<int>{} << true << QList<int>{} << QList<int>{202, 203};
        QTest::newRow("tags, 3") << QList<int>{} << true << QList<int>{3}
                                 << QList<int>{100, 202, 203};
    }
    void talkgroupFilters() {
        QFETCH(QList<int>, kinds_off);
        QFETCH(bool, service_filter);
        QFETCH(QList<int>, tags);
        QFETCH(QList<int>, shown);
        BrowserCase c;
        // Kinds are shown unless switched off: the row "all" sets none of these and sees all four.
        for (int k : kinds_off)
            c.settings.checks[QStringLiteral("tfilter%1").arg(k)] = 0;
        c.settings.checks[QStringLiteral("servicefilter")] = service_filter;
        for (int t : tags)
            c.settings.checks[QStringLiteral("service%1").arg(t)] = 1;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        QList<int> ids;
        for (const QStandardItemModel* m : {&c.b.tv2})
            for (int r = 0; r < m->rowCount(); ++r)
                for (const QString& cat : {QStringLiteral("c2s1"), QStringLiteral("c2s2")})
                    if (QStandardItem* n = c.b.tv2.find_key(cat))
                        for (int t = 0; t < n->rowCount(); ++t)
                            ids << n->child(t)->text().mid(4, 5).trimmed().toInt();
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, shown);
        QCOMPARE(c.b.list(ImportList::Talkgroups).rowCount(), 5);
        // Counts and list rows are the same for every row of the table: the filters decide about
        // nodes alone. The six ones come from four talkgroups, because 201 and 202 count for their
        // encryption as well as for their kind.
        QCOMPARE(c.b.type_count, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    }

    void trunkPanel_data() {
        QTest::addColumn<bool>("has_fleetmap");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("bases");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("fleet_text");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("type_name");
        // Eight empty texts, one for each code a fleet map can hold.
        const QStringList none(8);
        QTest::newRow("no fleet map")
            << false << QStringList() << QStringList() << 1 << " - - - - - - - - " << none << ""
            << "Motorola";
        // Three of the eight codes are set. The unset ones show as blanks between the dashes and
        // leave their sizes empty. The base 135.99 lies just below the first band, so there is no
        // mark.
        QTest::newRow("2, A, B") << true << QStringList{"2", "A", "B"} << QStringList{"135.99"} << 2
                                 << "2-A-B- - - - - "
                                 << QStringList{"0", "1", "2", "", "", "", "", ""} << ""
                                 << "Edacs";
        QTest::newRow("136") << false << QStringList() << QStringList{"136"} << 90
                             << " - - - - - - - - " << none << "VHF"
                             << "Other";
        // The mark follows the first base. From 136 up to just below 200 it is VHF, whatever the
        // second entry says, and from 200 on it is UHF.
        QTest::newRow("199.99") << false << QStringList() << QStringList{"199.99", "851"} << 8
                                << " - - - - - - - - " << none << "VHF"
                                << "Project 25";
        // Type 300 has no name, so the label is empty. Five entries are more than one or two rows
        // of the band plan and must all be kept.
        QTest::newRow("200, five entries")
            << false << QStringList() << QStringList{"200", "1", "2", "3", "4"} << 300
            << " - - - - - - - - " << none << "UHF"
            << "";
    }
    void trunkPanel() {
        QFETCH(bool, has_fleetmap);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, bases);
        QFETCH(int, type);
        QFETCH(QString, fleet_text);
        QFETCH(QStringList, sizes);
        QFETCH(QString, mark);
        QFETCH(QString, type_name);
        BrowserCase c;
        // The record is filled by hand and ShowTrsInfo reads it from there; nothing is fetched in
        // this test.
        RrSystemRecord& s = rr_trs_system().system;
        s.hasFleetmap = has_fleetmap ? -1 : 0;
        for (int k = 0; k < codes.size(); ++k)
            s.fleetmap[std::size_t(k)] = codes[k];
        s.bandplan.clear();
        for (const QString& b : bases)
            s.bandplan << RrTextTriple{b, QStringLiteral("12.5"), QStringLiteral("380")};
        // The count is stored apart from the list, so both have to be set together.
        s.bandplanCount = qint16(bases.size());
        s.sType = qint16(type);
        s.sVoice = 2;
        s.sFlavor = 150;
        s.lat = 34.5;
        c.b.ShowTrsInfo();
        const TrunkInfoPanel& p = c.b.panel;
        QCOMPARE(p.value(PanelLabel::Fleetmap), fleet_text);
        QCOMPARE(QStringList(p.fleet_sizes.begin(), p.fleet_sizes.end()), sizes);
        QCOMPARE(p.band_mark, mark);
        QCOMPARE(p.value(PanelLabel::Type), type_name);
        // The voice number is 2 in every row, but it has a name for type 1 only: voice names
        // depend on the system type.
        QCOMPARE(p.value(PanelLabel::Voice), type == 1 ? QStringLiteral("Analog") : QString());
        // Flavor 150 has no name. The name label stays empty, while the number is still shown.
        QCOMPARE(p.value(PanelLabel::Flavor), QString());
        QCOMPARE(p.value(PanelLabel::FlavorNumber), QStringLiteral("150"));
        QCOMPARE(p.value(PanelLabel::Latitude), QStringLiteral("34.5"));
        QCOMPARE(p.band_plan.size(), bases.size());
        if (!bases.isEmpty()) {
            // The record's triple is base, 12.5, 380, and the panel's row is base, 380, 12.5: the
            // last two change places.
            QCOMPARE(p.band_plan[0], (BandRow{bases[0], "380", "12.5"}));
            QCOMPARE(p.band_labels[0], p.band_plan[0]);
        }
        // With fewer than three entries both sides are empty, so unused labels must have been
        // cleared.
        QCOMPARE(p.band_labels[2].base, bases.value(2));
        QCOMPARE(c.session.status(), QStringLiteral("Done.."));
    }

    void nodeChecks_data() {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<bool>("recount");
        // c2s1 is ticked from the start, so it appears in every row that ticks something.
        QTest::newRow("tick category")
            << 1 << "c1" << true << QStringList{"c1",   "c1s1",        "cvfr-c1s1d1", "cvfr-c1s1d2",
                                                "c1s2", "cvfr-c1s2d1", "c2s1"}
            << true;
        // A tick goes down to the children and never up: the parent c1 stays unticked.
        QTest::newRow("tick sub-category")
            << 1 << "c1s1" << true << QStringList{"c1s1", "cvfr-c1s1d1", "cvfr-c1s1d2", "c2s1"}
            << true;
        QTest::newRow("tick single")
            << 1 << "cvfr-c1s2d1" << true << QStringList{"cvfr-c1s2d1", "c2s1"} << true;
        const QStringList c1_all{"c1", "c1s1", "cvfr-c1s1d1", "cvfr-c1s1d2", "c1s2", "cvfr-c1s2d1"};
        // the unticks start from everything ticked
        QTest::newRow("untick category") << 1 << "c1" << false << QStringList{"c2", "c2s1"} << true;
        // Unticking works downwards as well: c1 keeps its tick although c1s1 below it has lost its
        // own.
        QTest::newRow("untick sub-category")
            << 1 << "c1s1" << false << QStringList{"c1", "c1s2", "cvfr-c1s2d1", "c2", "c2s1"}
            << true;
        QTest::newRow("untick single kept")
            << 1 << "c2s1" << false << c1_all + QStringList{"c2"} << true;
        // The ticks spread just as in view 1, but in view 0 this tree holds sites, and ticking
        // them must not start the recount.
        QTest::newRow("site tick in trunk view")
            << 0 << "c1" << true << QStringList{"c1",   "c1s1",        "cvfr-c1s1d1", "cvfr-c1s1d2",
                                                "c1s2", "cvfr-c1s2d1", "c2s1"}
            << false;
    }
    void nodeChecks() {
        QFETCH(int, view);
        QFETCH(QString, key);
        QFETCH(bool, tick);
        QFETCH(QStringList, ticked);
        QFETCH(bool, recount);
        BrowserCase c;
        // c1 (s1: d1 d2, s2: d1), c2 (s1 ticked and alone: a single node)
        auto* c1 = tree_new_node(QStringLiteral("c1"), QStringLiteral("A"));
        auto* s1 = tree_new_node(QStringLiteral("c1s1"), QStringLiteral("S1"));
        s1->appendRow(tree_new_node(QStringLiteral("cvfr-c1s1d1"), QStringLiteral("1")));
        s1->appendRow(tree_new_node(QStringLiteral("cvfr-c1s1d2"), QStringLiteral("2")));
        auto* s2 = tree_new_node(QStringLiteral("c1s2"), QStringLiteral("S2"));
        s2->appendRow(tree_new_node(QStringLiteral("cvfr-c1s2d1"), QStringLiteral("3")));
        c1->appendRow({s1});
        c1->appendRow({s2});
        auto* c2 = tree_new_node(QStringLiteral("c2"), QStringLiteral("B"));
        auto* lone = tree_new_node(QStringLiteral("c2s1"), QStringLiteral("S"));
        // Ticked before it joins the tree, so no handler runs for it.
        lone->setCheckState(Qt::Checked);
        c2->appendRow(tree_new_node(QStringLiteral("cvfr-c2s1d1"), QStringLiteral("4")));
        c.b.tv1.appendRow(c1);
        c.b.tv1.appendRow(c2);
        // c2 joins the tree with one child, which is then swapped for another. The tree thus has
        // to follow a removal and an insertion under a node it already holds.
        c2->removeRow(0);
        c2->appendRow(lone);
        // Set directly, because choosing the view would fetch and replace the nodes built above.
        c.b.view_type = qint16(view);
        if (!tick) {
            c1->setCheckState(Qt::Checked);
            c2->setCheckState(Qt::Checked);
            // Ticking the two categories may have started the timer. It is stopped so that the
            // state checked below comes from the one change under test.
            c.b.recount_timer.stop();
        }
        QVERIFY(!c.b.recount_timer.isActive());
        // Changing the check state runs the tree's handler at once; the ticks are complete when
        // the call returns.
        c.b.tv1.find_key(key)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
        QStringList now;
        std::function<void(QStandardItem*)> walk = [&](QStandardItem* p) {
            for (int r = 0; r < p->rowCount(); ++r) {
                if (p->child(r)->checkState() == Qt::Checked) now << item_key(p->child(r));
                walk(p->child(r));
            }
        };
        // Parents are noted before their children, so the expected keys are written in tree order.
        walk(c.b.tv1.invisibleRootItem());
        QCOMPARE(now, ticked);
        QCOMPARE(c.b.recount_timer.isActive(), recount);
        QVERIFY(c.b.import_enabled);
        // The three frequency nodes make the total. The ticked c2s1 is no frequency and does not
        // count.
        if (recount) QTRY_VERIFY(c.b.tick_count_text.endsWith(QStringLiteral(" / 3")));
    }

    void talkgroupTickRestartsRecountInTrunkView() {
        BrowserCase c;
        c.choose_county();
        c.b.choose_view(0);
        c.script_talkgroups();
        c.b.choose_system(1);
        // Waits for the listing's own recount first, so that the text that follows can only come
        // from the tick.
        QTRY_COMPARE(c.b.tick_count_text, QStringLiteral("0 / 4"));
        c.b.tv2.find_key(QStringLiteral("c2"))->setCheckState(Qt::Checked);
        // The tick on the root passes through the category down to the talkgroup, two levels
        // below.
        QVERIFY(c.b.tv2.find_key(QStringLiteral("tgr-c2s2d2"))->checkState() == Qt::Checked);
        QTRY_COMPARE(c.b.tick_count_text, QStringLiteral("4 / 4"));
    }

    void zipCode() {
        BrowserCase c;
        c.f.standin.set_default(
            QStringLiteral("getZipcodeInfo"),
            StandInReply::answer(fixtures::el("zipCode", "90012") + fixtures::el("lat", "34.06") +
                                 fixtures::el("lon", "-118.24") +
                                 fixtures::el("city", "Los Angeles") + fixtures::el("stid", "6") +
                                 fixtures::el("ctid", "193")));
        // Empty, too long, a letter among the digits, and 2 to the power of 32, which would become
        // 0 if it were cut to 32 bits. Each gives one message, and nothing is sent.
        for (const char* bad : {"", "123456", "9001a", "4294967296"}) {
            c.f.fakes.prompter->shown.clear();
            c.b.zip_entered(QLatin1String(bad));
            QCOMPARE(c.f.fakes.prompter->texts(), QStringList{kZipDigitsMessage});
        }
        QCOMPARE(c.methods(), QStringList());
        c.b.zip_entered(QStringLiteral("90012"));
        QVERIFY(c.b.zip_found);
        QCOMPARE(c.b.zip_labels, (std::array<QString, 3>{"34.06", "-118.24", "Los Angeles"}));
        // The answer's ids 6 and 193 are looked up in the lists; the indexes are positions there,
        // not the ids.
        QCOMPARE(c.b.state_index, 1);
        QCOMPARE(c.b.county_index, 1);
        // Moves away from the county, so that the click on the city has to bring back the one the
        // ZIP code found.
        c.b.choose_county(0);
        c.b.city_clicked();
        QCOMPARE(c.b.county_index, 1);
    }

    void decimalCommaLocaleWritesPoints() {
        const QLocale before;
        // Set before the window exists, so that everything it formats runs under the German
        // default, where 46.54 would be written 46,54.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        {
            BrowserCase c;
            c.script_county_freqs(1);
            c.choose_county();
            c.b.choose_view(1);
            QCOMPARE(c.b.county_position, (std::array<QString, 3>{"34.05", "-118.25", "25"}));
            QCOMPARE(c.row(c.b.list(ImportList::ConvFreqs), 0)[0], QStringLiteral("46.54"));
            // The position joins its three numbers with commas. A decimal comma would make
            // "34,5,-118,25,25", which can no longer be taken apart.
            QCOMPARE(c.row(c.b.list(ImportList::ConvFreqs), 0)[8],
                     QStringLiteral("34.5,-118.25,25"));
            c.b.choose_view(0);
            c.script_talkgroups();
            c.b.choose_system(1);
            QCOMPARE(c.b.panel.value(PanelLabel::Longitude), QStringLiteral("-118.25"));
            QCOMPARE(c.row(c.b.list(ImportList::SiteFreqs), 0)[2], QStringLiteral("851.0125"));
        }
        QLocale::setDefault(before);
    }

    // Saved again byte for byte; the client reads the text as it reads an answer.
    void xmlFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << "a\r\nb\r\nc\r\n";
        QTest::newRow("LF") << QByteArray("<a>\n<b/>\n</a>\n") << "<a>\n<b/>\n</a>\n";
        QTest::newRow("CR only") << QByteArray("a\rb\r") << "a\rb\r";
        QTest::newRow("empty") << QByteArray() << QString();
        // The length is given because every second byte here is zero, and a plain string would end
        // at the first one. The mark is not part of the text that is read.
        QTest::newRow("UTF-16 with a mark")
            << QByteArray("\xff\xfe<\0a\0/\0>\0\xe4\0", 12) << "<a/>\u00e4";
    }
    void xmlFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        BrowserCase c;
        // A known earlier text, so that a load that changed nothing would be seen, even with the
        // empty file.
        rr_loaded_xml() = QByteArray("before");
        const QString in = c.f.dir.filePath(QStringLiteral("in.xml"));
        const QString out = c.f.dir.filePath(QStringLiteral("out.xml"));
        QVERIFY(write_file_bytes(in, bytes).ok);
        // The dialogs take these in order: the load gets the first and the save the second.
        c.f.fakes.files->choices << FileChoice{in} << FileChoice{out};
        load_xml_file();
        save_xml_file();
        QCOMPARE(read_file_bytes(out).bytes, bytes);
        // Loading keeps the bytes for saving and, apart from them, the decoded text; saving the
        // text instead would change the encoding.
        QCOMPARE(ws().last_http_text, text);
        QCOMPARE(c.f.fakes.files->requests[0].title, QStringLiteral("Load XML File"));
        QVERIFY(c.f.fakes.files->requests[1].save);
        QVERIFY(c.f.fakes.prompter->shown.isEmpty());
        // cancelled dialogs end quietly; a missing file keeps the text loaded before
        load_xml_file();
        save_xml_file();
        c.f.fakes.files->choices << FileChoice{c.f.dir.filePath(QStringLiteral("none.xml"))};
        load_xml_file();
        QVERIFY(c.f.fakes.prompter->texts().value(0).startsWith(QStringLiteral("Load XML: ")));
        // Neither the cancelled dialogs nor the failed read touched the loaded bytes.
        QCOMPARE(rr_loaded_xml(), bytes);
    }

    // A file holding a document type declaration, which no answer of the service holds, is
    // refused in whatever encoding it comes, and the text loaded before stays; inside CDATA the
    // keyword is text.
    void xmlFileWithADocumentTypeIsRefused_data() {
        using namespace hostile;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loaded");
        const QString dtd = QLatin1String(kDocumentType);
        // The same document in each encoding: the check has to work on decoded text, since the
        // keyword's bytes differ from one encoding to the next.
        for (const Encoding& e : kEncodings)
            QTest::newRow(e.name) << encoded(dtd + QStringLiteral("<r/>"), e) << false;
        QTest::newRow("after the declaration and a comment")
            << "<?xml version=\"1.0\"?>\r\n<!-- saved answer -->" + dtd.toUtf8() + "<r/>" << false;
        // This row guards against refusing too much: a plain search for the keyword would reject
        // this file.
        QTest::newRow("in CDATA") << "<r><![CDATA[" + dtd.toUtf8() + "]]></r>" << true;
    }
    void xmlFileWithADocumentTypeIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loaded);
        BrowserCase c;
        rr_loaded_xml() = QByteArray("before");
        const QString in = c.f.dir.filePath(QStringLiteral("in.xml"));
        QVERIFY(write_file_bytes(in, bytes).ok);
        c.f.fakes.files->choices << FileChoice{in};
        load_xml_file();
        QCOMPARE(rr_loaded_xml(), loaded ? bytes : QByteArray("before"));
        // The refusal names the file and the reason in a single message, and a file that loads
        // brings up none.
        QCOMPARE(c.f.fakes.prompter->texts(),
                 loaded ? QStringList()
                        : QStringList{QStringLiteral("Load XML: 321 - ") + in +
                                      QStringLiteral(" is not loaded: ") +
                                      hostile::kDocumentTypeMessage});
    }

    void xmlSaveBeforeLoadAndFailedSave() {
        BrowserCase c;
        // Emptied first, because an earlier test may have left a text in it.
        rr_loaded_xml().clear();
        const QString out = c.f.dir.filePath(QStringLiteral("first.xml"));
        // The second path lies in a folder that does not exist, so opening it for writing fails.
        c.f.fakes.files->choices << FileChoice{out}
                                 << FileChoice{c.f.dir.filePath(QStringLiteral("no/such/x.xml"))};
        save_xml_file();
        // Saving with nothing loaded is no error: it writes a file of zero bytes.
        QVERIFY(QFile::exists(out));
        QCOMPARE(read_file_bytes(out).bytes, QByteArray());
        save_xml_file();
        QVERIFY(c.f.fakes.prompter->texts().value(0).startsWith(QStringLiteral("Save XML: ")));
    }
};

// Starts a core application without a graphical one. The timers and the waiting comparisons need
// its event loop; the models need no display.
QTEST_GUILESS_MAIN(TestImportBrowser)
#include "tst_import_browser.moc"
