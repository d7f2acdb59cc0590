// Country and state information: the country's states and national agencies, one state's
// trunked systems, agencies and counties, and the names of state and county ids.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"

class QObject;

namespace qurel::webservice {

class BackgroundCall;

struct RrCountryEntry {
    qint32 id = 0;
    QString name;
    QString code; // states only
};

// Lists keep entries 0 to count - 1 and an empty spare entry count.
struct RrCountryLists {
    QList<RrCountryEntry> stateList{RrCountryEntry{}};
    qint16 stateCount = 0;
    QList<RrCountryEntry> agencyList{RrCountryEntry{}};
    qint16 agencyCount = 0;
};

struct RrCountyEntry {
    qint32 ctid = 0;
    QString countyName;
    QString countyHeader;
};

struct RrStateRecord {
    qint32 stid = 0;
    QString stateName;
    QString stateEntityType;
    QList<RrTrsEntry> trsList{RrTrsEntry{}};
    QList<RrAgencyEntry> agencyList{RrAgencyEntry{}};
    QList<RrCountyEntry> countyList{RrCountyEntry{}};
    qint16 trsCount = 0;
    qint16 agencyCount = 0;
    qint16 countyCount = 0;
};

struct RrGeography {
    RrCountryLists country;
    RrStateRecord state;
};

RrGeography& rr_geography();
void reset_rr_geography();

// Each call empties what it fills before it asks, so a failed call leaves nothing of an
// earlier answer. True when the method's answer was read.
bool getCountryInfo(qint32 coid); // an answer of another method fails without a message
bool getStateInfo(qint32 stid);
// getCountryInfo as a call nobody waits for (the keep-alive, background_call.h): its answer,
// where every list fits, replaces the country's lists; anything else leaves them as they are.
BackgroundCall* country_info_in_background(QObject* owner, qint32 coid);

// The name of the state or county of that id among the listed ones; "Unknown" when none.
QString state_name_by_id(qint32 stid);
QString county_name_by_id(qint32 ctid);

} // namespace qurel::webservice
