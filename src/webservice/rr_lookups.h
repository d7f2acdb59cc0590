// The service's small lookup lists (service tags, modes, trunked-system types, flavors and
// voice types, metro areas): one family of method calls described by one table.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>

namespace qurel::webservice {

// One entry: the id (tagId, mode, sType or mid), the second id of flavors and voice types
// (sFlavor, sVoice; 0 elsewhere), and the description.
struct RrLookupEntry {
    qint32 id = 0;
    qint32 sub_id = 0;
    QString descr;
};

// Entries 0 to count - 1 hold the answer's items, entry count is an empty spare.
struct RrLookupList {
    QList<RrLookupEntry> entries{RrLookupEntry{}};
    qint16 count = 0;
};

enum class LookupKind {
    Tag,
    Mode,
    TrsType,
    TrsFlavor,
    TrsVoice,
    MetroArea
};
inline constexpr int kLookupKindCount = 6;

struct RrLookups {
    RrLookupList lists[kLookupKindCount];
    RrLookupList& of(LookupKind kind) { return lists[int(kind)]; }
};

RrLookups& rr_lookups();
void reset_rr_lookups();

// How one list is fetched: the method, its request parameter and the answer's fields.
struct LookupMethod {
    LookupKind kind;
    qint32 method_index;
    const char* parameter;
    const char16_t* id_field;
    bool id_16bit;
    const char16_t* sub_field; // nullptr when the list has no second id
    const char16_t* descr_field;
};

const LookupMethod& lookup_method(LookupKind kind);

// Fetches a list, sending id as the method's parameter. The list is emptied first, so a
// failed call never leaves an earlier answer in it. True when the answer was read.
// getTrsFlavor also names the flavors 0 to 99 in rr_flavor_names.
bool fetch_lookup(LookupKind kind, qint32 id);

inline bool getTag(qint32 id) { return fetch_lookup(LookupKind::Tag, id); }
inline bool getMode(qint32 id) { return fetch_lookup(LookupKind::Mode, id); }
inline bool getTrsType(qint32 id) { return fetch_lookup(LookupKind::TrsType, id); }
inline bool getTrsFlavor(qint32 id) { return fetch_lookup(LookupKind::TrsFlavor, id); }
inline bool getTrsVoice(qint32 id) { return fetch_lookup(LookupKind::TrsVoice, id); }
inline bool getMetroArea(qint32 id) { return fetch_lookup(LookupKind::MetroArea, id); }

} // namespace qurel::webservice
