// Rules the trunk-tree import builders share: the system kind chosen from the trunk detail
// captions, talkgroup IDs, and the band-plan record of a site.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qurel::rrimport {

// The kind of a trunked system and what it writes.
struct SystemKind {
    QString kind;            // "MOT 800/900", "MOT VHF/UHF", "EDACS STANDARD", ...
    bool tag_filters = true; // the "Use Tag Filters" box
};

// The kind from the type caption, the flavor number caption and the band caption ("VHF",
// "UHF" or empty). The band refines only a Motorola kind; every other kind keeps its own.
SystemKind system_kind(const QString& type_caption, const QString& flavor_number,
                       const QString& band_caption);

// What a kind writes: the two type texts of the system record and the system-type code.
struct KindRecord {
    QString kind;
    QString sin_type;
    QString sin_type2;
    QString type_code;
};
// The record texts of a kind; nullopt for a kind the table does not know.
std::optional<KindRecord> kind_record(const QString& kind);

// A talkgroup's ID: "Talkgroup:", or "Subfleet:" when that is empty or "0"; on LTR a 4- or
// 5-character ID is padded with zeros to 6; with the flavor number "36" a 5- or 6-character
// ID gets a "-" before its last four; on EDACS with `afs` the agency-fleet-subfleet form
// (an ID that is no 16-bit number stays as it is).
QString talkgroup_id(const QString& talkgroup, const QString& subfleet, const QString& type_caption,
                     const QString& flavor_number, bool afs);

// One band-plan entry of the web service: lower edge in MHz, step in kHz, first channel.
struct PlanEntry {
    QString base;
    QString spacing;
    QString offset;
};
using BandPlan = QList<PlanEntry>;

// The band-plan record computed from a plan: "MCP,type", then for each entry its base, the
// upper edge of its segment, its spacing and its offset. The last segment ends at channel
// 759. nullopt for an empty plan or a text that is no number. The plan is not changed.
std::optional<QString> computed_mcp(const BandPlan& plan);

// Which band-plan record a site gets.
enum class McpSource {
    None,   // no band-plan node
    Fixed,  // kMcpFixed
    Site,   // computed from the site's plan
    System, // computed from the system's plan
};
McpSource choose_mcp(int site_row, const BandPlan& site, const BandPlan& system, bool rebanded);

// The record for a source; nullopt for None or a plan that does not compute.
std::optional<QString> mcp_record(McpSource source, const BandPlan& site, const BandPlan& system);

// 396 family: the mode text of a talkgroup's mode code: "Analog" for "A", "Digital" for "D"
// (either case), "All" for any other.
QString talkgroup_mode_text(const QString& code);

// 396 family: the 8-character fleet map of the size codes of blocks 0 to 7, one upper-case
// hexadecimal digit each; an empty code becomes "0" (written back), and a code that is no
// number from 0 to 14 counts as 0.
QString fleet_map(QStringList& size_codes);

} // namespace qurel::rrimport
