// The spelling of a settings file's groups and value names, found without regard to case
// without walking the file.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace qurel::core {

// Every group and value name of one settings file, by its parent group's stored spelling and
// its own name folded to one case. Where a file holds a name in several spellings, the first
// in code-unit order is the one found, as in a sorted listing of the group.
class SettingsIndex {
public:
    // Indexes every key of a file ("group/sub/name" paths, as QSettings::allKeys gives them).
    void rebuild(const QStringList& all_keys);
    void clear();

    // The stored spelling of the group part inside the group parent ("" is the top), or the
    // empty text when it does not exist.
    QString group(const QString& parent, const QString& part) const;

    // The stored spelling of the value name inside group, or the empty text.
    QString value_name(const QString& group, const QString& name) const;

    // Notes a value written under group (a "/" path in stored spelling) and name: the groups on
    // the path and the name exist from now on.
    void add(const QString& group, const QString& name);

private:
    static QString entry(const QString& parent, const QString& name);
    static void keep_first(QHash<QString, QString>& names, const QString& parent,
                           const QString& name);

    QHash<QString, QString> groups_;
    QHash<QString, QString> values_;
};

} // namespace qurel::core
