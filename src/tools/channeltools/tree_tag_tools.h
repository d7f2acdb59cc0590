// The alpha-tag tools on the trunk trees of the dynamic-memory families: names in the node
// records of model 396 (field 2) and of model 245 (field 4), and the group work files.
#pragma once

#include "core/namespaces.h"

#include <QString>
#include <QStringList>

namespace qurel::core {
class TreeModel;
} // namespace qurel::core

namespace qurel::tools {

struct TagToolChoice;

// Aligns (jus2) or changes the case of (jus4) the names of the ticked kinds, model 396.
void jus2(TreeModel& tree, const TagToolChoice& choice);
void jus4(TreeModel& tree, const TagToolChoice& choice);

// Changes the case of (jus5) or aligns (jus6) the names of systems, sites and groups of
// model 245, and hands each group work file of the work folder on with the case or
// alignment code.
void jus5(TreeModel& tree, const TagToolChoice& choice, const QString& temp_folder);
void jus6(TreeModel& tree, const TagToolChoice& choice, const QString& temp_folder);

// The group work files of the program's own work folder ("*.tmp", bare names, none with a
// path separator), after a leftover "temp.tmp" there was deleted. No folder: no files.
QStringList group_work_files(const QString& temp_folder);

// The per-file case and justify routines of the group work files: they change nothing in
// this edition.
void convert_tmpfile(const QString& file_name, const QString& code, int, int);
void justify_tmpfile(const QString& file_name, const QString& code, int, int);

} // namespace qurel::tools
