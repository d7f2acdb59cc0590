// A trunked system's details (type, places, system ids, band plan, fleet map) and its sites
// with their licenses, band plans and frequencies.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"

#include <array>

namespace qurel::webservice {

inline constexpr int kFleetmapBlocks = 8;

struct RrSystemRecord {
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    QList<qint32> sCounty{0}; // county ids, then a spare
    QList<qint32> sState{0};  // state ids, then a spare
    QString sCountry;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<RrTextTriple> sysid{RrTextTriple{}};                    // sysid, ct, wacn
    QList<RrTextTriple> bandplan{RrTextTriple{}, RrTextTriple{}}; // base, spacing, offset
    std::array<QString, kFleetmapBlocks> fleetmap{};              // b0 to b7
    qint16 hasFleetmap = 0; // -1 when the answer carried a fleet map
    qint16 sCountyCount = 0;
    qint16 sStateCount = 0;
    qint16 sysidCount = 0;
    qint16 bandplanCount = 0;
};

struct RrSiteFreq {
    qint16 lcn = 0;
    double freq = 0; // MHz
    QString use;
    QString colorCode;
    QString ch_id;
    qint16 selected = 0;
};

struct RrSite {
    qint16 siteId = 0;
    qint32 sid = 0;
    qint32 siteNumber = 0;
    QString siteDescr;
    QString siteNeighbors;
    QString siteLocation;
    QString siteCtid; // empty when the service sends null or "Null"
    QString siteCt;
    QString siteModulation;
    QString siteNotes;
    double lat = 0;
    double lon = 0;
    double range = 0;
    qint32 splinter = 0;
    qint32 rebanded = 0;
    QList<QString> siteLicenses;
    QList<RrSiteFreq> siteFreqs;
    QList<RrTextTriple> bandplan;
    qint16 licenseCount = 0;
    qint16 freqCount = 0;
    qint16 bandplanCount = 0;
    qint16 selected = 0;
    qint16 siteMark = 0;
    QString ran;
};

struct RrTrsSystem {
    RrSystemRecord system;
    QList<RrSite> rr_sites{RrSite{}};
    qint16 rr_site_count = 0;
};

RrTrsSystem& rr_trs_system();
void reset_rr_trs_system();

// The details of system sid into rr_trs_system().system, emptied first (so a fleet map or
// band plan of an earlier system never shows as this one's).
bool getTrsDetails(qint32 sid);

// The sites of system sid, the list emptied first.
bool getTrsSites(qint32 sid);

} // namespace qurel::webservice
