// County and agency information: a county's or an agency's own fields and its frequency
// categories with their sub-categories; a county's trunked systems and agencies.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"
#include "webservice/rr_freqs.h"

namespace qurel::webservice {

struct RrSubcategory {
    qint32 scid = 0;
    QString scName;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QList<RrFreq> freqs{RrFreq{}}; // the import window copies a sub-category's frequencies here
    qint16 freqCount = 0;
    qint16 selectedCount = 0;
    qint16 selected = 0;
};

struct RrCategory {
    qint32 cid = 0;
    QString cName;
    QList<RrSubcategory> subcats{RrSubcategory{}};
    qint16 subcatCount = 0;
    qint16 selectedCount = 0;
    qint16 selected = 0;
};

struct RrCountyRecord {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
    qint32 stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<RrCategory> cats{RrCategory{}};
    QList<RrTrsEntry> trsList{RrTrsEntry{}};
    QList<RrAgencyEntry> agencyList{RrAgencyEntry{}};
    qint16 catCount = 0;
    qint16 trsCount = 0;
    qint16 agencyCount = 0;
};

struct RrAgencyRecord {
    qint32 aid = 0;
    QString agencyName; // "," made ";"
    QString agencyType;
    qint32 ctid = 0;
    qint32 stid = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<RrCategory> cats{RrCategory{}};
    qint16 catCount = 0;
};

struct RrCountyData {
    RrCountyRecord county;
    RrAgencyRecord agency;
};

RrCountyData& rr_county_data();
void reset_rr_county_data();

// The county with its lists (emptied first). True when the answer was read.
bool getCountyInfo(qint32 ctid);
// Only the county's own fields (emptied first); its lists stay as they were.
bool get_county_record(qint32 ctid);
// The agency with its categories (emptied first); sub-category names get ";" for ",".
bool getAgencyInfo(qint32 aid);

} // namespace qurel::webservice
