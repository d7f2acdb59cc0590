// Hits of the state search as the stand-in sends them, for the frequency search tests.
#pragma once

#include "answer_fixtures.h"

namespace fixtures {

// The defaults make one complete hit, so a test names just the fields it needs, as in hit({.ctid =
// "194"}). Designated initialisers must keep the order in which the fields are declared here.
struct HitFields {
    const char* out = "154.45625";
    const char* tone = "";
    const char* mode = "1";
    const char* tag = "3";
    const char* ctid = "193";
    const char* sid = "0";
    const char* aid = "471";
    const char* descr = "Fire Dispatch";
};

inline QByteArray hit(const HitFields& h) {
    return el("out", h.out) + el("in", "0") + el("callsign", "KA1") + el("descr", h.descr) +
           el("alpha", "FD") + el("tone", h.tone) + el("mode", h.mode) + el("class", "BM") +
           list_el("tags", {el("tagId", h.tag)}) + el("scid", "100") + el("sid", h.sid) +
           el("aid", h.aid) + el("ctid", h.ctid);
}

// The reply to one getCountyInfo call; the state id is 6 whatever county is asked for.
inline StandInReply county_named(const char* ctid, const char* name) {
    return StandInReply::answer(el("ctid", ctid) + el("countyName", name) + el("countyHeader", "") +
                                el("stid", "6"));
}

} // namespace fixtures
