// The comma records and file lines the trunk-tree import builders write, each kind laid out
// once as a field list, and the routines that fill them.
#pragma once

#include "core/namespaces.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace qurel::rrimport {

// One record kind or file-line layout.
enum class RecordKind {
    Sin245,       // system header: type, system id, name, updated, second type, sequence
    Uid245,       // the UID editor node
    Gin245,       // group: category, latitude, longitude, range
    Sif245,       // site: site row, system id, name, lat, lon, range, band-plan text, width
    Tfq245,       // trunk frequency: frequency, channel, colour code, RAN
    GroupLine245, // group-file line: number, id, tag, mode, service tag, LED colour, pattern
    Sin396,       // system header: type, name, quick key ("." on a trunked system)
    Trn396,       // trunk settings: fleet map
    Qgl396,       // the QGL node
    Gin396,       // group: category, GPS field
    Gin396Gps,    // group with a position: category, latitude, longitude, range
    Tid396,       // talkgroup: id, tag, mode
    Tid396Edacs,  // the same on EDACS systems, without the last four fields
    Sif396,       // site without GPS: name, quick key, band-plan text, width
    Sif396Gps,    // site with GPS: name, quick key, lat, lon, range, band-plan text, width
    Tfq396Type1,  // trunk frequency by channel number: frequency, channel
    Tfq396Type2,  // frequency, channel, colour code, RAN
    Tfq396Type3,  // frequency
    Tfq396Type4,  // frequency, channel, colour code
    Frq396,       // conventional frequency: frequency, tag, tone code, mode, NAC
    // 245 family, conventional import:
    SinConv245,      // system header with a name: name, sequence
    SinConv245Plain, // system header without a name
    GinConv245,      // group: sub-category, latitude, longitude, range
    FreqLine245,     // group-file line: number, frequency, tag, tone kind, tone, service tag
    // 396 family, conventional system:
    Gin396Conv,    // group: subcategory, GPS field
    Gin396ConvGps, // group with a position: subcategory, latitude, longitude, range
};

// The layouts of the navigation-tree families' grid-file CHN lines after the bare "CHN".
enum class ChnKind {
    Talkgroup, // id, tag, description
    Frequency, // frequency, tag, tone, mode (written on the 1996 only), tag "/" description
};

// The layout of a kind: its fields joined by ",", where "{k}" stands for value k (a field
// may hold text around its value, as "SiteId={0}").
QString record_layout(RecordKind kind);

// The record of a kind with the values put in their fields. Each value passes
// clean_field first, so outside text never adds a field or a line; a missing value is empty.
QString build_record(RecordKind kind, const QStringList& values);

// Free text made safe for a comma record or a file line: "," becomes ";", double quotes
// and control characters (line feeds included) go.
QString clean_field(const QString& text);

// A grid-file line: the row type bare, then every field cleaned and in double quotes.
QString grid_line(const QString& row_type, const QStringList& fields);
// The CHN line of an edition (modelnumber2); nullopt for an edition without a layout of
// that kind. A talkgroup line of an edition outside the table is the bare "CHN".
std::optional<QString> chn_line(ChnKind kind, int edition, const QStringList& values);

// The fixed band-plan record of the rebanded 800 MHz plan.
inline constexpr char kMcpFixed[] =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";

// A node key: the prefix, then each number with at least `width` digits (zeros in front),
// joined by "-": ("SYS-", {7}) gives SYS-007, ("TFQ-", {7, 2, 12}) gives TFQ-007-002-012.
QString node_key(const QString& prefix, const QList<int>& numbers, int width = 3);
// A number with at least `width` digits, zeros in front ("-" before them when negative).
QString padded_number(int value, int width = 3);

} // namespace qurel::rrimport
