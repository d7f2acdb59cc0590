/*
 * Runs the two frequency searches, which differ in method, in parameter types and in how their
 * lists end. Each public function empties its own list in the shared RrSearchHits, adds its
 * parameters and hands the call to search(), which sends it and has read_hit fill one entry per
 * item. False means that the call failed, that another answer came or that some list did not fit.
 */
#include "webservice/rr_search.h"

#include "webservice/answer_reader.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kSearchCountyMethod = 18;
constexpr qint32 kSearchStateMethod = 19;

bool read_hit(RrSearchHit& h, const XmlElement* item) {
    // An item without children leaves a default entry and does not count as a misfit.
    if (!has_children(item)) return true;
    read_field(item, u"out", h.out);
    read_field(item, u"in", h.in);
    read_field(item, u"callsign", h.callsign);
    read_field(item, u"descr", h.descr);
    read_field(item, u"alpha", h.alpha);
    read_field(item, u"tone", h.tone);
    read_field(item, u"mode", h.mode);
    read_field(item, u"class", h.class_);
    read_field(item, u"scid", h.scid);
    read_field(item, u"sid", h.sid);
    read_field(item, u"aid", h.aid);
    read_field(item, u"ctid", h.ctid);
    return read_tags(item, h.tags, h.tag_count, false);
}

// Sends the search and reads its hits into list, with `spares` empty entries after them.
bool search(SoapCall& call, QList<RrSearchHit>& list, qint16& count, int spares) {
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    bool fits = true;
    // read_hit lowers fits through the captured reference while fill_list runs; &= keeps that
    // verdict, where a plain = would overwrite it.
    fits &= fill_list(call.result(), list, count, spares,
                      [&](RrSearchHit& h, const XmlElement* item) { fits &= read_hit(h, item); });
    return fits;
}

} // namespace

RrSearchHits& rr_search_hits() {
    static RrSearchHits hits;
    return hits;
}

void reset_rr_search_hits() { rr_search_hits() = RrSearchHits{}; }

bool searchCountyFreq(qint32 ctid, qint32 freq, const QString& tone) {
    RrSearchHits& h = rr_search_hits();
    h.rr_county_hits.clear();
    SoapCall call(kSearchCountyMethod);
    call.add(QStringLiteral("ctid"), ctid);
    call.add(QStringLiteral("freq"), freq);
    call.add(QStringLiteral("tone"), tone);
    // Dropped after the call: without a spare, the list's own size is the number of hits.
    qint16 count = 0;
    return search(call, h.rr_county_hits, count, 0);
}

bool searchStateFreq(qint32 stid, const QString& freq, const QString& tone) {
    RrSearchHits& h = rr_search_hits();
    h.rr_state_hits = {RrSearchHit{}};
    h.rr_state_hit_count = 0;
    SoapCall call(kSearchStateMethod);
    call.add(QStringLiteral("stid"), stid);
    call.add(QStringLiteral("freq"), freq);
    call.add(QStringLiteral("tone"), tone);
    return search(call, h.rr_state_hits, h.rr_state_hit_count, 1);
}

} // namespace qurel::webservice
