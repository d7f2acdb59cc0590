/*
 * Loads a trunked system's talkgroups in two stages that share one RrTalkgroupData.
 * getTrsTalkgroupCats must come first, since it builds the category list; getTrsTalkgroups then
 * fills the talkgroups of one entry, chosen by its slot in that list. Loading the categories again
 * drops the talkgroups read so far. Both treat a nil result as success with nothing listed.
 */
#include "webservice/rr_talkgroups.h"

#include "webservice/answer_reader.h"
#include "webservice/client_report.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

constexpr qint32 kTalkgroupsMethod = 0;
constexpr qint32 kTalkgroupCatsMethod = 1;

bool read_talkgroup(RrTalkgroup& t, const XmlElement* item) {
    read_field(item, u"tgId", t.tgId);
    read_field(item, u"tgDec", t.tgDec);
    read_field(item, u"tgSubfleet", t.tgSubfleet);
    read_flag(item, u"tgLtr", t.tgLtr);
    read_field(item, u"tgDescr", t.tgDescr);
    t.tgDescr = semicolons(t.tgDescr);
    read_field(item, u"tgAlpha", t.tgAlpha);
    t.tgAlpha = semicolons(t.tgAlpha);
    read_field(item, u"tgMode", t.tgMode);
    read_field(item, u"enc", t.enc);
    read_field(item, u"tgSlot", t.tgSlot);
    // A misfit in the tags does not stop the read: the fields below are still filled and the
    // verdict is returned at the end.
    const bool fits = read_tags(item, t.tags, t.tagCount, false);
    read_field(item, u"tgCid", t.tgCid);
    read_field(item, u"tgSort", t.tgSort);
    read_field(item, u"tgDate", t.tgDate);
    return fits;
}

} // namespace

RrTalkgroupData& rr_talkgroups() {
    static RrTalkgroupData data;
    return data;
}

void reset_rr_talkgroups() { rr_talkgroups() = RrTalkgroupData{}; }

bool getTrsTalkgroupCats(qint32 sid) {
    RrTalkgroupData& d = rr_talkgroups();
    d = RrTalkgroupData{};
    SoapCall call(kTalkgroupCatsMethod);
    call.add(QStringLiteral("sid"), sid);
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    return fill_list(call.result(), d.rr_tg_categories, d.rr_tg_category_count, 1,
                     [](RrTgCategory& c, const XmlElement* item) {
                         read_field(item, u"tgCid", c.tgCid);
                         read_field(item, u"sid", c.sid);
                         read_field(item, u"tgCname", c.tgCname);
                         // Tests the stored text rather than the outcome of the read, so a missing
                         // name and an empty one both become "All".
                         if (c.tgCname.isEmpty()) c.tgCname = QStringLiteral("All");
                         read_field(item, u"tgSort", c.tgSort);
                         read_field(item, u"tgSortBy", c.tgSortBy);
                         read_field(item, u"lat", c.lat);
                         read_field(item, u"lon", c.lon);
                         read_field(item, u"range", c.range);
                         read_field(item, u"lastUpdated", c.lastUpdated);
                     });
}

bool getTrsTalkgroups(qint32 slot, qint32 sid, qint32 tgCid, qint32 tgTag, qint32 tgDec) {
    RrTalkgroupData& d = rr_talkgroups();
    // With 3 categories listed, slots 0 to 2 pass; slot 3 is the empty spare and is refused by the
    // count, although the list has a fourth element.
    if (slot < 0 || slot >= d.rr_tg_category_count || slot >= d.rr_tg_categories.size()) {
        set_last_error(QStringLiteral("There is no talkgroup category %1.").arg(slot));
        return false;
    }
    d.rr_tg_categories[slot].talkgroups = {RrTalkgroup{}};
    d.rr_tg_categories[slot].talkgroupCount = 0;
    SoapCall call(kTalkgroupsMethod);
    call.add(QStringLiteral("sid"), sid);
    call.add(QStringLiteral("tgCid"), tgCid);
    call.add(QStringLiteral("tgTag"), tgTag);
    call.add(QStringLiteral("tgDec"), tgDec);
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    // Timers run during the exchange and may have emptied the categories: look again.
    if (slot >= d.rr_tg_categories.size()) return false;
    // Bound only now: a reference taken before send() could dangle once the list was replaced
    // during the exchange.
    RrTgCategory& target = d.rr_tg_categories[slot];
    bool fits = true;
    // Two verdicts meet here: read_talkgroup's for each tag list, gathered in fits by the lambda,
    // and fill_list's for the talkgroups themselves.
    fits &=
        fill_list(call.result(), target.talkgroups, target.talkgroupCount, 1,
                  [&](RrTalkgroup& t, const XmlElement* item) { fits &= read_talkgroup(t, item); });
    return fits;
}

} // namespace qurel::webservice
