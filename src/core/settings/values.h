// Every value of a settings file as QSettings reads it, and the check that an edit of the file's
// text changed no value but the ones it was to store.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace qurel::core {

// By key ("group/name", as QSettings::allKeys gives it): the value QSettings reads.
using FileValues = QHash<QString, QVariant>;

// The values of keys (all the file's keys where none are given: QSettings::allKeys, which costs
// many times what reading the values does).
FileValues values_of(const QSettings& settings, const QStringList& keys);

// The first key (in code-unit order) whose value after differs from before, or that only one of
// them holds, leaving out the keys of written; empty where there is none.
QString other_value_changed(const FileValues& before, const FileValues& after,
                            const QSet<QString>& written);

} // namespace qurel::core
