// Damaged answers for every call: truncated, wrongly nested, huge or lying counts, deep
// nesting and random byte damage. No call may crash, hang or leave a count beyond its list.
#include "answer_fixtures.h"
#include "client_fixture.h"
#include "webservice/rr_account.h"
#include "webservice/rr_county.h"
#include "webservice/rr_freqs.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_lookups.h"
#include "webservice/rr_search.h"
#include "webservice/rr_talkgroups.h"
#include "webservice/rr_trs_system.h"

#include <QRandomGenerator>
#include <functional>

using namespace qurel::webservice;

using namespace fixtures;

namespace {

struct Wrapper {
    // Serves both as the name the envelope is built for and as the key the reply is scripted
    // under, so it must be the method the call really requests. Two functions may share one, as
    // with getCountyInfo.
    const char* method;
    StandInReply fixture;
    std::function<bool()> call;
};

QList<Wrapper> wrappers() {
    return {
        {"getTag", StandInReply::list({el("tagId", "1") + el("tagDescr", "Law")}),
         [] { return getTag(0); }},
        {"getTrsFlavor",
         StandInReply::list({el("sType", "1") + el("sFlavor", "2") + el("sFlavorDescr", "x")}),
         [] { return getTrsFlavor(0); }},
        {"getZipcodeInfo", StandInReply::answer(el("zipCode", "1") + el("city", "x")),
         [] { return getZipcodeInfo(1); }},
        {"getUserData", StandInReply::answer(el("username", "u")), [] { return getUserData(); }},
        {"getCountryInfo", country(), [] { return getCountryInfo(1); }},
        {"getStateInfo", state_info(), [] { return getStateInfo(6); }},
        {"getCountyInfo", county(), [] { return getCountyInfo(193); }},
        {"getCountyInfo", county(), [] { return get_county_record(193); }},
        {"getAgencyInfo", agency(), [] { return getAgencyInfo(90); }},
        {"getSubcatFreqs", three_frequencies(), [] { return getSubcatFreqs(1); }},
        {"getCountyFreqsByTag", three_frequencies(), [] { return getCountyFreqsByTag(1, 2); }},
        {"searchCountyFreq", three_frequencies(),
         [] { return searchCountyFreq(1, 154430, QString()); }},
        {"searchStateFreq", three_frequencies(),
         [] { return searchStateFreq(1, "154.43", QString()); }},
        {"getTrsTalkgroupCats", two_categories(), [] { return getTrsTalkgroupCats(1); }},
        {"getTrsTalkgroups", talkgroups(),
         [] {
             // Set inside the lambda so that it holds before each of this entry's calls: the
             // getTrsTalkgroupCats entry ahead of it ends on damaged answers and may leave another
             // count.
             rr_talkgroups().rr_tg_category_count = 1;
             return getTrsTalkgroups(0, 1, 1, 0, 0);
         }},
        {"getTrsDetails", system_details(), [] { return getTrsDetails(1); }},
        {"getTrsSites", two_sites(), [] { return getTrsSites(1); }},
    };
}

// Every count stays within its list (entries 0 to count - 1 exist).
void check_counts() {
    // A list may be longer than its count, never shorter: with 3 entries, counts 0 to 3 pass,
    // while 4 or -1 fails.
    auto within = [](qsizetype size, qint16 count) { QVERIFY(count >= 0 && count <= size); };
    for (const RrLookupList& l : rr_lookups().lists)
        within(l.entries.size(), l.count);
    within(rr_geography().country.stateList.size(), rr_geography().country.stateCount);
    within(rr_geography().state.countyList.size(), rr_geography().state.countyCount);
    within(rr_county_data().county.cats.size(), rr_county_data().county.catCount);
    // Runs to the count, not the list size, because entries past the count are not part of the
    // result.
    for (qsizetype i = 0; i < rr_county_data().county.catCount; ++i)
        within(rr_county_data().county.cats[i].subcats.size(),
               rr_county_data().county.cats[i].subcatCount);
    within(rr_freq_lists().rr_subcat_freqs.freqs.size(), rr_freq_lists().rr_subcat_freqs.count);
    for (qsizetype i = 0; i < rr_freq_lists().rr_subcat_freqs.count; ++i)
        within(rr_freq_lists().rr_subcat_freqs.freqs[i].tags.size(),
               rr_freq_lists().rr_subcat_freqs.freqs[i].tag_count);
    within(rr_search_hits().rr_state_hits.size(), rr_search_hits().rr_state_hit_count);
    within(rr_talkgroups().rr_tg_categories.size(), rr_talkgroups().rr_tg_category_count);
    within(rr_trs_system().rr_sites.size(), rr_trs_system().rr_site_count);
    for (qsizetype i = 0; i < rr_trs_system().rr_site_count; ++i)
        within(rr_trs_system().rr_sites[i].siteFreqs.size(), rr_trs_system().rr_sites[i].freqCount);
    within(rr_trs_system().system.bandplan.size(), rr_trs_system().system.bandplanCount);
}

// Opens all levels before closing them, so the result is well-formed: 2 gives
// `<item><item></item></item>`.
QByteArray deep_nesting(int levels) {
    QByteArray out;
    for (int i = 0; i < levels; ++i)
        out += "<item>";
    for (int i = 0; i < levels; ++i)
        out += "</item>";
    return out;
}

} // namespace

class TestAnswerFuzz : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, not before each answer.
    void init() {
        reset_rr_lookups();
        reset_rr_account();
        reset_rr_geography();
        reset_rr_county_data();
        reset_rr_freq_lists();
        reset_rr_search_hits();
        reset_rr_talkgroups();
        reset_rr_trs_system();
    }

    void damagedAnswersToEveryCall() {
        CallingFixture f;
        QVERIFY(f.connect());
        ws().post_timeout_ms = 2000;
        // The fixed seed repeats the same damage on every run. Adding or reordering wrappers
        // shifts the draws for those that follow.
        QRandomGenerator random(20261213);
        for (const Wrapper& w : wrappers()) {
            const QByteArray good = w.fixture.envelope(QLatin1String(w.method));
            QList<QByteArray> bodies;
            // Cuts are in thousandths of the length: of 2000 bytes, 10 keeps 21 and 600 keeps
            // 1201.
            for (int cut : {10, 100, 300, 600})
                bodies << good.left(good.size() * cut / 1000 + 1);
            bodies << good.left(good.size() - 30);
            // `replace` edits in place, so each variant starts again from a fresh copy.
            QByteArray nested = good;
            bodies << nested.replace("<item>", "<item><item>");
            nested = good;
            bodies << nested.replace("</item>", "</item></item>");
            QByteArray lying = good;
            // The digits go in front of the real count, so `[3]` becomes `[21474836473]`, more
            // than 32 bits hold.
            bodies << lying.replace("[", "[2147483647").replace("arrayType=\"", "arrayType=\"-5");
            bodies << StandInReply::answer(deep_nesting(kMaxXmlDepth + 20))
                          .envelope(QLatin1String(w.method));
            bodies << StandInReply::answer(deep_nesting(60)).envelope(QLatin1String(w.method));
            // 40000 entries exceed 32767, the largest value a qint16 count can hold.
            bodies << StandInReply::list(QList<QByteArray>(40000, "<a>1</a>"))
                          .envelope(QLatin1String(w.method));
            for (int n = 0; n < 12; ++n) {
                QByteArray damaged = good;
                // Between 1 and 12 draws; a position may repeat, so fewer bytes can differ.
                for (int k = 0; k < 1 + n; ++k)
                    damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
                bodies << damaged;
            }
            for (const QByteArray& body : bodies) {
                // Status 200 presents the body as an ordinary answer, leaving the damage to the
                // answer's reader.
                f.standin.script(QLatin1String(w.method), StandInReply::http(200, body));
                // The result is ignored, since some damage still leaves a readable answer; only
                // the state afterwards counts.
                w.call();
                check_counts();
                QVERIFY(!ws().busy);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAnswerFuzz)
#include "tst_answer_fuzz.moc"
