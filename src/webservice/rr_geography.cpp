/*
 * Fetches a country's states and agencies, or a state's systems, agencies and counties, into the
 * shared RrGeography, and finds names in those lists by id. The country lists can also be fetched
 * by a background call, which uses the same reader as the direct one. The name lookups send
 * nothing: they see only what an earlier fetch stored, so the country must be fetched before state
 * names and the state before county names.
 */
#include "webservice/rr_geography.h"

#include "webservice/answer_reader.h"
#include "webservice/background_call.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kCountryInfoMethod = 13;
constexpr qint32 kStateInfoMethod = 14;

// The first counted entry of that id that has a name; the spare and empty items never match.
template <typename Entry, typename Id, typename Name>
QString name_by_id(const QList<Entry>& list, qint16 count, qint32 id, Id get_id, Name get_name) {
    // Bounded by the count as well as the size, since the list also holds a spare entry. With
    // count 2 and three entries only indexes 0 and 1 are compared.
    for (qsizetype i = 0; i < count && i < list.size(); ++i)
        if (get_id(list[i]) == id && !get_name(list[i]).isEmpty()) return get_name(list[i]);
    // Also the answer when nothing has been fetched yet, so callers cannot tell that case from an
    // id that does not exist.
    return QStringLiteral("Unknown");
}

} // namespace

RrGeography& rr_geography() {
    static RrGeography geography;
    return geography;
}

void reset_rr_geography() { rr_geography() = RrGeography{}; }

namespace {

// The country's lists from getCountryInfo's result; false where one did not fit.
bool read_country_lists(const XmlElement* r, RrCountryLists& c) {
    // Both lists are tried even if the first does not fit; one failure is enough to make the
    // result false.
    bool fits = true;
    if (const XmlElement* states = present_list(r, u"stateList"))
        fits &= fill_list(states, c.stateList, c.stateCount, 1,
                          [](RrCountryEntry& e, const XmlElement* item) {
                              read_field(item, u"stid", e.id);
                              read_field(item, u"stateCode", e.code);
                              read_field(item, u"stateName", e.name);
                          });
    // Agencies use the same entry type as states, but no code is read for them.
    if (const XmlElement* agencies = present_list(r, u"agencyList"))
        fits &= fill_list(agencies, c.agencyList, c.agencyCount, 1,
                          [](RrCountryEntry& e, const XmlElement* item) {
                              read_field(item, u"aid", e.id);
                              read_field(item, u"aName", e.name);
                          });
    return fits;
}

} // namespace

bool getCountryInfo(qint32 coid) {
    RrCountryLists& c = rr_geography().country;
    // The old lists are gone before the request is sent, so name lookups after a failure here give
    // "Unknown".
    c = RrCountryLists{};
    SoapCall call(kCountryInfoMethod);
    call.add(QStringLiteral("coid"), coid);
    if (!call.send() || !call.answer_expected(true)) return false;
    return read_country_lists(call.result(), c);
}

BackgroundCall* country_info_in_background(QObject* owner, qint32 coid) {
    return BackgroundCall::send(owner, kCountryInfoMethod, {{QStringLiteral("coid"), coid}},
                                [](const XmlElement* r) {
                                    // Reads into a local object and moves it into place only if
                                    // everything fitted. Until then, and after an answer that did
                                    // not fit, the shared country lists keep their earlier
                                    // contents, unlike in getCountryInfo.
                                    RrCountryLists lists;
                                    if (read_country_lists(r, lists))
                                        rr_geography().country = std::move(lists);
                                });
}

bool getStateInfo(qint32 stid) {
    RrStateRecord& s = rr_geography().state;
    s = RrStateRecord{};
    SoapCall call(kStateInfoMethod);
    call.add(QStringLiteral("stid"), stid);
    if (!call.send() || !call.answer_expected()) return false;
    const XmlElement* r = call.result();
    // An empty answer is a success that leaves the record at its defaults, so a caller who needs a
    // real state should check stid.
    if (call.result_nil() || !has_children(r)) return true;
    read_field(r, u"stid", s.stid);
    read_field(r, u"stateName", s.stateName);
    read_field(r, u"stateEntityType", s.stateEntityType);
    bool fits = true;
    // A list that is missing is skipped and keeps count 0; one that does not fit turns the result
    // false, but the lists after it are still read.
    if (const XmlElement* l = present_list(r, u"trsList"))
        fits &= fill_list(l, s.trsList, s.trsCount, 1, read_trs_entry);
    if (const XmlElement* l = present_list(r, u"agencyList"))
        fits &= fill_list(l, s.agencyList, s.agencyCount, 1, read_agency_entry);
    if (const XmlElement* l = present_list(r, u"countyList"))
        fits &= fill_list(l, s.countyList, s.countyCount, 1,
                          [](RrCountyEntry& e, const XmlElement* item) {
                              read_field(item, u"ctid", e.ctid);
                              read_field(item, u"countyName", e.countyName);
                              read_field(item, u"countyHeader", e.countyHeader);
                          });
    return fits;
}

// Searches the stored country only, so a state of another country gives "Unknown" until that
// country is fetched.
QString state_name_by_id(qint32 stid) {
    const RrCountryLists& c = rr_geography().country;
    return name_by_id(
        c.stateList, c.stateCount, stid, [](const RrCountryEntry& e) { return e.id; },
        [](const RrCountryEntry& e) { return e.name; });
}

// Knows only the counties of the state fetched last. After getStateInfo for a different state, a
// ctid that was found before can give "Unknown".
QString county_name_by_id(qint32 ctid) {
    const RrStateRecord& s = rr_geography().state;
    return name_by_id(
        s.countyList, s.countyCount, ctid, [](const RrCountyEntry& e) { return e.ctid; },
        [](const RrCountyEntry& e) { return e.countyName; });
}

} // namespace qurel::webservice
