/*
 * Fetches the service's small id-and-description lists through one shared path, driven by a table
 * with one row per list. fetch_lookup takes the row for the requested kind, empties that kind's
 * list in the shared RrLookups, sends the call and has read_id and read_field fill each entry. A
 * nil result counts as success with an empty list.
 */
#include "webservice/rr_lookups.h"

#include "webservice/answer_reader.h"
#include "webservice/lookup_tables.h"
#include "webservice/soap_client.h"

namespace qurel::webservice {

namespace {

// Indexed by int(kind), so the rows must stay in the order of LookupKind: TrsVoice is 4 and must
// find the fifth row.
constexpr LookupMethod kMethods[kLookupKindCount] = {
    {LookupKind::Tag, 7, "id", u"tagId", false, nullptr, u"tagDescr"},
    {LookupKind::Mode, 8, "mode", u"mode", true, nullptr, u"modeName"},
    {LookupKind::TrsType, 9, "id", u"sType", true, nullptr, u"sTypeDescr"},
    {LookupKind::TrsFlavor, 10, "id", u"sType", true, u"sFlavor", u"sFlavorDescr"},
    {LookupKind::TrsVoice, 11, "id", u"sType", true, u"sVoice", u"sVoiceDescr"},
    {LookupKind::MetroArea, 23, "mid", u"mid", false, nullptr, u"metroName"},
};

void read_id(const XmlElement* item, const char16_t* field, bool is_16bit, qint32& target) {
    if (!is_16bit) {
        read_field(item, QStringView(field), target);
        return;
    }
    // The target keeps its value, 0 in a fresh entry, when the 16-bit read fails.
    qint16 small = 0;
    if (read_field(item, QStringView(field), small)) target = small;
}

} // namespace

RrLookups& rr_lookups() {
    static RrLookups lookups;
    return lookups;
}

void reset_rr_lookups() { rr_lookups() = RrLookups{}; }

const LookupMethod& lookup_method(LookupKind kind) { return kMethods[int(kind)]; }

bool fetch_lookup(LookupKind kind, qint32 id) {
    const LookupMethod& m = lookup_method(kind);
    RrLookupList& list = rr_lookups().of(kind);
    list = RrLookupList{};
    SoapCall call(m.method_index);
    call.add(QLatin1String(m.parameter), id);
    if (!call.send() || !call.answer_expected()) return false;
    if (call.result_nil()) return true;
    const bool fitted = fill_list(call.result(), list.entries, list.count, 1,
                                  [&](RrLookupEntry& e, const XmlElement* item) {
                                      read_id(item, m.id_field, m.id_16bit, e.id);
                                      if (m.sub_field) read_id(item, m.sub_field, true, e.sub_id);
                                      read_field(item, QStringView(m.descr_field), e.descr);
                                  });
    // Names are copied even when fitted is false. The range check keeps sub_id inside
    // rr_flavor_names; of two entries with the same sub_id the later one wins.
    if (kind == LookupKind::TrsFlavor)
        for (qsizetype i = 0; i < list.count; ++i)
            if (list.entries[i].sub_id >= 0 && list.entries[i].sub_id < kFlavorCount)
                rr_tables().rr_flavor_names[size_t(list.entries[i].sub_id)] = list.entries[i].descr;
    return fitted;
}

} // namespace qurel::webservice
