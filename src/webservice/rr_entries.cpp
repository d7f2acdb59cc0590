/*
 * Copies single XML items into the entry records that several calls share, and reads the tag and
 * band plan lists found below a node. The item readers have the shape fill_list expects of a
 * callback, so callers can pass them to it directly.
 */
#include "webservice/rr_entries.h"

#include "webservice/answer_reader.h"

namespace qurel::webservice {

void read_trs_entry(RrTrsEntry& e, const XmlElement* item) {
    read_field(item, u"sid", e.sid);
    read_field(item, u"sName", e.sName);
    read_field(item, u"sType", e.sType);
    read_field(item, u"sFlavor", e.sFlavor);
    read_field(item, u"sVoice", e.sVoice);
    read_field(item, u"sCity", e.sCity);
    read_field(item, u"lastUpdated", e.lastUpdated);
}

void read_agency_entry(RrAgencyEntry& e, const XmlElement* item) {
    read_field(item, u"aid", e.aid);
    read_field(item, u"aName", e.aName);
    read_field(item, u"aType", e.aType);
}

bool read_tags(const XmlElement* node, QList<RrTag>& tags, qint16& count, bool with_descr) {
    const XmlElement* list = answer_child(node, u"tags");
    if (!list || is_nil(list)) {
        tags.clear();
        count = 0;
        return true;
    }
    return fill_list(list, tags, count, 1, [&](RrTag& t, const XmlElement* item) {
        read_field(item, u"tagId", t.tagId);
        // Without descriptions the child is not looked at, so tagDescr is not set from the answer.
        if (with_descr) read_field(item, u"tagDescr", t.tagDescr);
    });
}

bool read_bandplan(const XmlElement* node, QList<RrTextTriple>& plan, qint16& count) {
    const XmlElement* list = answer_child(node, u"bandplan");
    // Only the count is reset here. With a missing list the old entries of plan remain, unlike in
    // read_tags, so readers must go by count.
    count = 0;
    if (!list || is_nil(list)) return true;
    return fill_list(list, plan, count, kBandplanSpares,
                     [](RrTextTriple& t, const XmlElement* item) {
                         read_field(item, u"base", t.first);
                         read_field(item, u"offset", t.third);
                         // An item with base and spacing but no offset ends with third as "0", so
                         // the text is not left blank.
                         if (t.third.isEmpty()) t.third = QStringLiteral("0");
                         read_field(item, u"spacing", t.second);
                     });
}

// Works on its own copy of the text, so a caller has to assign the result back.
QString semicolons(QString text) { return text.replace(u',', u';'); }

} // namespace qurel::webservice
