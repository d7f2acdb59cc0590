/*
 * Fetches a county or an agency from the web service into the shared RrCountyData. Each call
 * empties its target, sends one request and copies the answer's fields, then its nested lists
 * where wanted. County and agency share the category reader, and the two county calls share the
 * request and the reader of the plain fields. A false result can mean a failed call or a list that
 * did not fit, and in the second case the record keeps what was read.
 */
#include "webservice/rr_county.h"

#include "webservice/answer_reader.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kCountyInfoMethod = 15;
constexpr qint32 kAgencyInfoMethod = 16;
// The county calls name the service's namespace with a trailing "/".
constexpr char kCountyNamespaceSuffix[] = "/";

// Categories with their sub-categories; agencies' sub-category names get ";" for ",".
bool read_categories(const XmlElement* r, QList<RrCategory>& cats, qint16& count,
                     bool semicolon_names) {
    // Set before the list is looked for, so a missing list gives count 0 and still counts as
    // success.
    count = 0;
    const XmlElement* list = present_list(r, u"cats");
    if (!list) return true;
    bool fits = true;
    // The lambda clears fits as well when a sub-list is too long. The right side of &= is
    // evaluated completely before fits is read, so a false set inside is kept.
    fits &= fill_list(list, cats, count, 1, [&](RrCategory& c, const XmlElement* item) {
        read_field(item, u"cid", c.cid);
        read_field(item, u"cName", c.cName);
        const XmlElement* subs = present_list(item, u"subcats");
        if (!subs) {
            // Removes the blank entry a category starts with, so without a sub-list subcats is
            // really empty and index 0 must not be read.
            c.subcats.clear();
            return;
        }
        fits &= fill_list(subs, c.subcats, c.subcatCount, 1,
                          [&](RrSubcategory& s, const XmlElement* sub) {
                              read_field(sub, u"scid", s.scid);
                              read_field(sub, u"scName", s.scName);
                              if (semicolon_names) s.scName = semicolons(s.scName);
                              read_field(sub, u"lat", s.lat);
                              read_field(sub, u"lon", s.lon);
                              read_field(sub, u"range", s.range);
                          });
    });
    return fits;
}

// Covers the same eight fields as read_own_fields. A field added there must be added here too, or
// a failed get_county_record would still show its earlier value.
void clear_own_fields(RrCountyRecord& c) {
    const RrCountyRecord empty;
    c.ctid = empty.ctid;
    c.countyName.clear();
    c.countyHeader.clear();
    c.stid = empty.stid;
    c.lat = c.lon = c.range = 0;
    c.lastUpdated.clear();
}

void read_own_fields(RrCountyRecord& c, const XmlElement* r) {
    read_field(r, u"ctid", c.ctid);
    read_field(r, u"countyName", c.countyName);
    read_field(r, u"countyHeader", c.countyHeader);
    read_field(r, u"stid", c.stid);
    read_field(r, u"lat", c.lat);
    read_field(r, u"lon", c.lon);
    read_field(r, u"range", c.range);
    read_field(r, u"lastUpdated", c.lastUpdated);
}

// Sends the county request; the answer's structure, or nullptr when the call failed.
const XmlElement* county_answer(SoapCall& call, qint32 ctid) {
    // The result is read through call, which is why both callers create it themselves and keep it
    // in scope while they copy fields.
    call.add(QStringLiteral("ctid"), ctid);
    if (!call.send() || !call.answer_expected()) return nullptr;
    return call.result();
}

} // namespace

RrCountyData& rr_county_data() {
    static RrCountyData data;
    return data;
}

void reset_rr_county_data() { rr_county_data() = RrCountyData{}; }

bool getCountyInfo(qint32 ctid) {
    RrCountyRecord& c = rr_county_data().county;
    // Replaces the whole record, lists included; get_county_record must not do this.
    c = RrCountyRecord{};
    SoapCall call(kCountyInfoMethod, QLatin1String(kCountyNamespaceSuffix));
    const XmlElement* r = county_answer(call, ctid);
    if (!r) return false;
    read_own_fields(c, r);
    bool fits = read_categories(r, c.cats, c.catCount, false);
    // A missing list is no error: its count stays 0 and the list keeps its single blank entry.
    if (const XmlElement* l = present_list(r, u"trsList"))
        fits &= fill_list(l, c.trsList, c.trsCount, 1, read_trs_entry);
    if (const XmlElement* l = present_list(r, u"agencyList"))
        fits &= fill_list(l, c.agencyList, c.agencyCount, 1, read_agency_entry);
    return fits;
}

bool get_county_record(qint32 ctid) {
    RrCountyRecord& c = rr_county_data().county;
    // Clears field by field because assigning a new record would also empty the categories,
    // systems and agencies. Those lists may then belong to a county fetched earlier with another
    // ctid.
    clear_own_fields(c);
    SoapCall call(kCountyInfoMethod, QLatin1String(kCountyNamespaceSuffix));
    const XmlElement* r = county_answer(call, ctid);
    if (!r) return false;
    read_own_fields(c, r);
    return true;
}

bool getAgencyInfo(qint32 aid) {
    RrAgencyRecord& a = rr_county_data().agency;
    a = RrAgencyRecord{};
    SoapCall call(kAgencyInfoMethod);
    call.add(QStringLiteral("aid"), aid);
    if (!call.send() || !call.answer_expected()) return false;
    const XmlElement* r = call.result();
    // An empty answer is a success with an empty record, so aid is still 0 afterwards.
    if (call.result_nil() || !has_children(r)) return true;
    read_field(r, u"aid", a.aid);
    read_field(r, u"agencyName", a.agencyName);
    a.agencyName = semicolons(a.agencyName);
    read_field(r, u"agencyType", a.agencyType);
    read_field(r, u"ctid", a.ctid);
    read_field(r, u"stid", a.stid);
    read_field(r, u"lat", a.lat);
    read_field(r, u"lon", a.lon);
    read_field(r, u"range", a.range);
    read_field(r, u"lastUpdated", a.lastUpdated);
    return read_categories(r, a.cats, a.catCount, true);
}

} // namespace qurel::webservice
