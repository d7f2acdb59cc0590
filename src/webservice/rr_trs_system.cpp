/*
 * Fetches one trunked system's details and its sites, each with a separate call into its own part
 * of the shared RrTrsSystem. Neither needs the other to have run: getTrsDetails replaces only the
 * system record, getTrsSites only the site list and its count. Both empty their part before
 * sending, take a nil result as an empty success, and return false when the call fails or a list
 * does not fit.
 */
#include "webservice/rr_trs_system.h"

#include "webservice/answer_conversions.h"
#include "webservice/answer_reader.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kTrsDetailsMethod = 2;
constexpr qint32 kTrsSitesMethod = 4;
constexpr const char16_t* kFleetmapFields[kFleetmapBlocks] = {u"b0", u"b1", u"b2", u"b3",
                                                              u"b4", u"b5", u"b6", u"b7"};

// The ids in field `id` of the items of list child `name`, then a spare.
bool read_ids(const XmlElement* r, QStringView name, QStringView id, QList<qint32>& ids,
              qint16& count) {
    // An absent list resets only the count and leaves ids alone; getTrsDetails passes the lists of
    // a fresh record, which already hold just the 0 spare.
    count = 0;
    const XmlElement* list = present_list(r, name);
    if (!list) return true;
    return fill_list(list, ids, count, 1,
                     [&](qint32& target, const XmlElement* item) { read_field(item, id, target); });
}

// Fills one site. The verdicts of its nested lists are gathered with &=, which does not
// short-circuit, so a misfit in the licenses still lets the band plan and frequencies be read.
bool read_site(RrSite& s, const XmlElement* item) {
    read_field(item, u"siteId", s.siteId);
    read_field(item, u"sid", s.sid);
    read_field(item, u"siteNumber", s.siteNumber);
    read_field(item, u"siteDescr", s.siteDescr);
    read_field(item, u"siteNeighbors", s.siteNeighbors);
    read_field(item, u"siteLocation", s.siteLocation);
    // The comparison is exact: only the spelling "Null" is dropped, other text is stored as sent.
    if (const auto ctid = child_text(item, u"siteCtid"); ctid && *ctid != u"Null")
        s.siteCtid = *ctid;
    read_field(item, u"siteCt", s.siteCt);
    read_field(item, u"siteModulation", s.siteModulation);
    read_field(item, u"siteNotes", s.siteNotes);
    read_field(item, u"lat", s.lat);
    read_field(item, u"lon", s.lon);
    read_field(item, u"range", s.range);
    read_field(item, u"ran", s.ran);
    read_field(item, u"rebanded", s.rebanded);
    read_field(item, u"splinter", s.splinter);
    bool fits = true;
    if (const XmlElement* l = present_list(item, u"siteLicenses"))
        fits &= fill_list(
            l, s.siteLicenses, s.licenseCount, 1,
            [](QString& license, const XmlElement* i) { read_field(i, u"license", license); });
    fits &= read_bandplan(item, s.bandplan, s.bandplanCount);
    if (const XmlElement* l = present_list(item, u"siteFreqs"))
        fits &= fill_list(l, s.siteFreqs, s.freqCount, 1, [](RrSiteFreq& f, const XmlElement* i) {
            read_field(i, u"lcn", f.lcn);
            // Taken as text and converted by text_to_freq; without a freq field the entry keeps 0.
            if (const auto text = child_text(i, u"freq")) f.freq = text_to_freq(*text);
            read_field(i, u"use", f.use);
            read_field(i, u"colorCode", f.colorCode);
            read_field(i, u"ch_id", f.ch_id);
        });
    return fits;
}

} // namespace

RrTrsSystem& rr_trs_system() {
    static RrTrsSystem data;
    return data;
}

void reset_rr_trs_system() { rr_trs_system() = RrTrsSystem{}; }

bool getTrsDetails(qint32 sid) {
    // The reference stays valid through the exchange even if reset_rr_trs_system() runs meanwhile,
    // because the reset assigns into the same static object.
    RrSystemRecord& s = rr_trs_system().system;
    s = RrSystemRecord{};
    SoapCall call(kTrsDetailsMethod);
    call.add(QStringLiteral("sid"), sid);
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    const XmlElement* r = call.result();
    read_field(r, u"sName", s.sName);
    read_field(r, u"sType", s.sType);
    read_field(r, u"sFlavor", s.sFlavor);
    read_field(r, u"sVoice", s.sVoice);
    read_field(r, u"sCity", s.sCity);
    bool fits = read_ids(r, u"sCounty", u"ctid", s.sCounty, s.sCountyCount);
    fits &= read_ids(r, u"sState", u"stid", s.sState, s.sStateCount);
    read_field(r, u"sCountry", s.sCountry);
    read_field(r, u"lat", s.lat);
    read_field(r, u"lon", s.lon);
    read_field(r, u"range", s.range);
    read_field(r, u"lastUpdated", s.lastUpdated);
    if (const XmlElement* l = present_list(r, u"sysid"))
        fits &= fill_list(l, s.sysid, s.sysidCount, 1, [](RrTextTriple& t, const XmlElement* i) {
            // The triple is kept as sysid, ct, wacn, so wacn goes to third and ct to second,
            // unlike the order of these reads.
            read_field(i, u"sysid", t.first);
            read_field(i, u"wacn", t.third);
            read_field(i, u"ct", t.second);
        });
    fits &= read_bandplan(r, s.bandplan, s.bandplanCount);
    if (const XmlElement* map = present_list(r, u"fleetmap")) {
        // Marks that the map was present, whatever its blocks hold; b0 then goes to fleetmap[0]
        // and b7 to fleetmap[7].
        s.hasFleetmap = -1;
        for (int b = 0; b < kFleetmapBlocks; ++b)
            read_field(map, QStringView(kFleetmapFields[b]), s.fleetmap[size_t(b)]);
    }
    return fits;
}

bool getTrsSites(qint32 sid) {
    RrTrsSystem& d = rr_trs_system();
    // One empty spare and count 0 are also what a nil result leaves behind.
    d.rr_sites = {RrSite{}};
    d.rr_site_count = 0;
    SoapCall call(kTrsSitesMethod);
    call.add(QStringLiteral("sid"), sid);
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    bool fits = true;
    // One site's misfit makes the whole call return false, but the lambda hands nothing back to
    // fill_list, so it does not end the reading of the sites after it.
    fits &= fill_list(call.result(), d.rr_sites, d.rr_site_count, 1,
                      [&](RrSite& s, const XmlElement* item) { fits &= read_site(s, item); });
    return fits;
}

} // namespace qurel::webservice
