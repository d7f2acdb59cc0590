// Entry records shared by several answers: tags, three-text records, trunked systems and
// agencies of a state or county, and their readers.
#pragma once

#include "core/namespaces.h"
#include "webservice/xml_tree.h"

#include <QList>
#include <QString>

namespace qurel::webservice {

struct RrTag {
    qint32 tagId = 0;
    QString tagDescr;
};

// Three texts; in a system id list: sysid, ct, wacn; in a band plan: base, spacing, offset.
struct RrTextTriple {
    QString first;
    QString second;
    QString third;
};

struct RrTrsEntry {
    qint32 sid = 0;
    QString sName;
    qint16 sType = 0;
    qint16 sFlavor = 0;
    qint16 sVoice = 0;
    QString sCity;
    QString lastUpdated;
};

struct RrAgencyEntry {
    qint32 aid = 0;
    QString aName;
    qint16 aType = 0; // stays 0 when the service sends "Null"
};

// Band plans keep two empty entries after their items.
inline constexpr int kBandplanSpares = 2;

void read_trs_entry(RrTrsEntry& e, const XmlElement* item);
void read_agency_entry(RrAgencyEntry& e, const XmlElement* item);

// The tags of the child "tags" of node: entries 0 to count - 1 and a spare; with descriptions
// when asked. A missing or nil child gives no entries and count 0. False when the list is
// longer than a count can hold (a failed call, set_last_error).
bool read_tags(const XmlElement* node, QList<RrTag>& tags, qint16& count, bool with_descr);

// The band plan in the child "bandplan" of node: base, spacing and offset ("0" when empty),
// two spare entries. A missing or nil child gives count 0.
bool read_bandplan(const XmlElement* node, QList<RrTextTriple>& plan, qint16& count);

// Every "," of text made ";".
QString semicolons(QString text);

} // namespace qurel::webservice
