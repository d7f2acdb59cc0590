// Conventional frequency lists: the frequencies of a sub-category and those of a county that
// carry one service tag.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"

namespace qurel::webservice {

struct RrFreq {
    qint32 fid = 0;
    double out = 0; // MHz
    double in = 0;
    QString callsign;
    QString descr;
    QString alpha;
    QString colorCode;
    QString spare_text;
    QString slot;
    QString tone;
    QString mode;
    QString class_; // the answer's "class"
    QList<RrTag> tags;
    qint16 tag_count = 0;
    qint32 spare_num = 0;
    qint16 sort = 0;
    QString lastUpdated;
    qint16 import_mark = 0;
};

// Entries 0 to count - 1 and an empty spare.
struct RrFreqList {
    QList<RrFreq> freqs{RrFreq{}};
    qint16 count = 0;
};

struct RrFreqLists {
    RrFreqList rr_subcat_freqs;
    RrFreqList rr_tag_freqs;
};

RrFreqLists& rr_freq_lists();
void reset_rr_freq_lists();

// The frequencies of a sub-category: out and in read as frequency texts, "," in descr and
// alpha made ";", tags with descriptions. The list is emptied first.
bool getSubcatFreqs(qint32 scid);

// The frequencies of county ctid with service tag `tag`: out and in read as numbers, descr and
// alpha as sent, no colour code or slot, tag ids only. The list is emptied first.
bool getCountyFreqsByTag(qint32 ctid, qint32 tag);

} // namespace qurel::webservice
