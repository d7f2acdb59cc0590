// A ticked row of the trunk builders' talkgroup list, for the trunk-tree families' tests.
#pragma once

#include "rrimport/trunk_rows.h"

using namespace qurel::rrimport;

inline TalkgroupRow ticked_talkgroup(const QString& id, const QString& description,
                                     const QString& group, const QString& mode = "D",
                                     const QString& tag = QString()) {
    TalkgroupRow row;
    row.ticked = true;
    row.talkgroup = id;
    row.description = description;
    row.group = group;
    row.mode = mode;
    row.tag = tag;
    return row;
}
