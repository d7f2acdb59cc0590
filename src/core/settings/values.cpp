#include "core/settings/values.h"

#include <QSettings>
#include <QStringList>

namespace qurel::core {

FileValues values_of(const QSettings& settings, const QStringList& keys) {
    FileValues values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        values.insert(key, settings.value(key));
    return values;
}

QString other_value_changed(const FileValues& before, const FileValues& after,
                            const QSet<QString>& written) {
    QString first;
    const auto note = [&first](const QString& key) {
        if (first.isEmpty() || key < first) first = key;
    };
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (written.contains(it.key())) continue;
        const auto now = after.constFind(it.key());
        if (now == after.cend() || *now != *it) note(it.key());
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!written.contains(it.key()) && !before.contains(it.key())) note(it.key());
    return first;
}

} // namespace qurel::core
