// Frequency search: the database entries that use a frequency within one county or one state.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"

namespace qurel::webservice {

struct RrSearchHit {
    double out = 0;
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString spare_text1;
    QString spare_text2;
    QString spare_text3;
    QString tone;
    QString mode;
    QString class_;    // the answer's "class"
    QList<RrTag> tags; // tag ids only
    qint16 tag_count = 0;
    qint32 scid = 0;
    qint32 sid = 0;
    qint32 aid = 0;
    qint32 ctid = 0;
};

struct RrSearchHits {
    QList<RrSearchHit> rr_county_hits;               // one entry per hit, no spare
    QList<RrSearchHit> rr_state_hits{RrSearchHit{}}; // entries 0 to count - 1 and a spare
    qint16 rr_state_hit_count = 0;
};

RrSearchHits& rr_search_hits();
void reset_rr_search_hits();

// The county search sends the frequency as a whole number, the state search as text; tone is
// sent as text in both. Each empties its list first. True when the answer was read.
bool searchCountyFreq(qint32 ctid, qint32 freq, const QString& tone);
bool searchStateFreq(qint32 stid, const QString& freq, const QString& tone);

} // namespace qurel::webservice
