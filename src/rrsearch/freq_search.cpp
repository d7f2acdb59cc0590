/*
 * Turns one request into rows of the result list plus an outcome that carries the texts to show.
 * The entry is checked first, then the list is emptied, then the chosen states are asked one after
 * another, with each state's hits listed before the next is asked. One failing state does not stop
 * the others.
 */
#include "rrsearch/freq_search.h"

#include "core/lenient_number.h"
#include "rrsearch/search_freq.h"
#include "webservice/rr_search.h"
#include "webservice/soap_client.h"

#include <QStandardItemModel>
#include <QStringList>

namespace qurel::rrsearch {

namespace {

// The county search of the hidden option: nothing of its answer is listed.
void search_county(const SearchRequest& r) {
    const std::optional<qint32> freq = to_int32(leading_number(r.typed));
    if (r.county_id > 0 && freq) searchCountyFreq(r.county_id, *freq, QString());
}

} // namespace

SearchOutcome run_freq_search(const SearchRequest& r, QStandardItemModel& list,
                              const CountyNames::LookUp& look_up) {
    SearchOutcome out;
    out.normalised = normalise_search_freq(r.typed);
    if (!search_freq_usable(r.typed)) {
        out.message = QStringLiteral("Please enter a frequency");
        return out;
    }
    if (r.scope == SearchScope::County) search_county(r);
    // Emptied between the two checks: an unusable entry keeps the old rows, while a request
    // without a state plan returns with an empty list.
    list.removeRows(0, list.rowCount());
    const std::optional<QList<PlannedSearch>> plan = plan_state_searches(r.states);
    if (!plan) {
        out.message = QStringLiteral("Please select a State");
        return out;
    }
    if (r.scope != SearchScope::State) return out;
    // One cache serves all the states of the run, so a county id that turns up again costs no
    // second look-up.
    CountyNames counties(look_up);
    QStringList failed;
    QString why; // the latest failed search's reason
    for (const PlannedSearch& s : *plan) {
        if (!searchStateFreq(s.stid, out.normalised, QString())) {
            failed << s.state_text;
            why = ws().last_error;
            continue;
        }
        const RrSearchHits& hits = rr_search_hits();
        list_hits(list, hits.rr_state_hits, hits.rr_state_hit_count,
                  HitListing{s.prefix, s.state_text, r.tone_index, r.tone_text, r.row_added},
                  counties);
    }
    // With two failed states A and B the text ends "A, B (reason)", where the reason is B's alone.
    if (!failed.isEmpty())
        out.status = QStringLiteral("The search failed in: ") + failed.join(QStringLiteral(", ")) +
                     QStringLiteral(" (") + why + u')';
    out.county_look_ups = counties.look_ups();
    return out;
}

} // namespace qurel::rrsearch
