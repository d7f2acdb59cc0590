/*
 * Finds the stored spelling of a group or value name whatever case it is asked in. rebuild empties
 * both tables and hands each key to add, which notes the value name and the groups on its path.
 * Only the name is folded, so a path is resolved from the top down, passing each parent in its
 * stored spelling.
 */
#include "core/settings/index.h"

namespace qurel::core {

QString SettingsIndex::entry(const QString& parent, const QString& name) {
    // A name never holds "/", so the last "/" of the entry ends the parent's path.
    return parent + u'/' + name.toCaseFolded();
}

void SettingsIndex::keep_first(QHash<QString, QString>& names, const QString& parent,
                               const QString& name) {
    QString& stored = names[entry(parent, name)];
    if (stored.isEmpty() || name < stored) stored = name;
}

void SettingsIndex::clear() {
    groups_.clear();
    values_.clear();
}

void SettingsIndex::rebuild(const QStringList& all_keys) {
    clear();
    for (const QString& key : all_keys) {
        const qsizetype slash = key.lastIndexOf(u'/');
        add(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1));
    }
}

QString SettingsIndex::group(const QString& parent, const QString& part) const {
    return groups_.value(entry(parent, part));
}

QString SettingsIndex::value_name(const QString& group, const QString& name) const {
    return values_.value(entry(group, name));
}

void SettingsIndex::add(const QString& group, const QString& name) {
    keep_first(values_, group, name);
    qsizetype start = 0;
    while (start < group.size()) {
        qsizetype end = group.indexOf(u'/', start);
        if (end < 0) end = group.size();
        // For "a/b" the passes note "a" under "", then, at start 2, "b" under "a".
        keep_first(groups_, group.left(start > 0 ? start - 1 : 0), group.mid(start, end - start));
        start = end + 1;
    }
}

} // namespace qurel::core
