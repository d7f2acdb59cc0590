// What the 245 family's trunk and conventional builders share: the group slots of an
// import, a group's position, the group files in the work folder (one per slot, one line per
// talkgroup or frequency, Windows-1252 with CR LF) and the tree header row.
#pragma once

#include "core/namespaces.h"
#include "rrimport/trunk_rows.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class HostTree;
class LimitedTree;

inline constexpr char kNoNewSystem[] = "Error, can not create new system: ";

// The number of a new system of the tree with its table row marked in use; 0, after saying
// why, when no number is free or the tree is at its limit.
int take_system_number(HostTree& tree, LimitedTree& nodes, Prompter& prompter);

// The slot of a category: the one that holds it, else the first free one (taken now, also
// by an empty category, which so keeps a slot of its own), else -1 when all are taken.
int group_slot(std::vector<GroupSlot>& groups, const QString& category);

// Latitude, longitude and range of a group: the item's own "lat,lon,range" unless that is
// empty, "0,0,0" or ",,"; else the county's when its latitude and longitude are known;
// else "0.000000", "-00.000000", "0.0".
QStringList group_position(const QString& gps, const std::array<QString, 3>& county);

// Row 0 of the tree header: in use, "RR import", and the GPS default of the options.
void fill_tree_header(Document& doc);

inline constexpr char kGroupFileFailed[] = "Could not write the group file ";

// The group file of a system and slot: "GRP-999-" system "-" slot ".tmp", three digits each.
QString group_file_name(int system, int slot);

// Makes `temp_folder` when missing, removes the files an earlier system of the number left
// there, and writes the lines of each slot to its group file; a file that cannot be written
// is named in one message.
void write_group_files(const QString& temp_folder, int system,
                       const QMap<int, QStringList>& lines_by_slot, Prompter& prompter);

} // namespace qurel::rrimport
