// The talkgroup categories of a trunked system and the talkgroups of each category.
#pragma once

#include "core/namespaces.h"
#include "webservice/rr_entries.h"

namespace qurel::webservice {

struct RrTalkgroup {
    qint32 tgId = 0;
    qint32 tgDec = 0;
    QString tgSubfleet;
    qint16 tgLtr = 0; // -1 true, 0 false
    QString tgSlot;
    QString tgDescr; // "," made ";"
    QString tgAlpha; // "," made ";"
    QString tgMode;
    QString enc;
    QList<RrTag> tags; // tag ids only
    qint16 tagCount = 0;
    qint32 tgCid = 0;
    qint16 tgSort = 0;
    QString tgDate;
    qint16 selected = 0;
};

struct RrTgCategory {
    qint32 tgCid = 0;
    qint32 sid = 0;
    QString tgCname; // "All" when the service sends none
    qint16 tgSort = 0;
    qint16 tgSortBy = 0;
    double lat = 0;
    double lon = 0;
    double range = 0;
    QString lastUpdated;
    QList<RrTalkgroup> talkgroups{RrTalkgroup{}};
    qint16 talkgroupCount = 0;
    qint16 selectedCount = 0;
    qint16 categoryMark = 0;
};

struct RrTalkgroupData {
    QList<RrTgCategory> rr_tg_categories{RrTgCategory{}};
    qint16 rr_tg_category_count = 0;
};

RrTalkgroupData& rr_talkgroups();
void reset_rr_talkgroups();

// The categories of system sid (the list, with every category's talkgroups, emptied first).
bool getTrsTalkgroupCats(qint32 sid);

// The talkgroups of one category into category entry `slot`, whose talkgroups are emptied
// first. A slot outside the listed categories sends nothing and fails.
bool getTrsTalkgroups(qint32 slot, qint32 sid, qint32 tgCid, qint32 tgTag, qint32 tgDec);

} // namespace qurel::webservice
