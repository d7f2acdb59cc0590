// The comma records and file lines the trunk-tree import builders write, each kind laid out
// once as a field list, and the routines that fill them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One record kind or file-line layout.
enum class RecordKind {
    Sin245,       // system header: type, system id, name, updated, second type, sequence
    Uid245,       // the UID editor node
    Gin245,       // group: category, latitude, longitude, range
    Sif245,       // site: site row, system id, name, lat, lon, range, band-plan text, width
    Tfq245,       // trunk frequency: frequency, channel, colour code, RAN
    GroupLine245, // group-file line: number, id, tag, mode, service tag, LED colour, pattern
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

// The fixed band-plan record of the rebanded 800 MHz plan.
inline constexpr char kMcpFixed[] =
    "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,";

// A node key: the prefix, then each number with at least `width` digits (zeros in front),
// joined by "-": ("SYS-", {7}) gives SYS-007, ("TFQ-", {7, 2, 12}) gives TFQ-007-002-012.
QString node_key(const QString& prefix, const QList<int>& numbers, int width = 3);
// A number with at least `width` digits, zeros in front ("-" before them when negative).
QString padded_number(int value, int width = 3);
