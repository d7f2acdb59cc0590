#include "core/settings/values.h"

#include <QDataStream>
#include <QHash>
#include <QSet>
#include <QIODevice>
#include <QSettings>
#include <algorithm>

namespace qurel::core {

namespace {

// Whether QSettings looks key up as it is spelled: not empty, no slash at either end, no two
// slashes together.
bool is_tidy(const QString& key) {
    const QChar* const chars = key.constData();
    const qsizetype size = key.size();
    if (size == 0 || chars[0] == u'/' || chars[size - 1] == u'/') return false;
    for (qsizetype i = 1; i < size - 1; ++i) // (one pass: most keys are short)
        if (chars[i] == u'/' && chars[i + 1] == u'/') return false;
    return true;
}

QByteArray kept_bytes(const QVariant& value) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << value;
    return bytes;
}

// Whether two values read the same: equal, or of one type and kept as the same bytes (a NaN
// equals nothing, itself neither, yet reads as before).
bool same_value(const QVariant& a, const QVariant& b) {
    if (a == b) return true;
    return a.metaType() == b.metaType() && kept_bytes(a) == kept_bytes(b);
}

// The first key (in code-unit order) whose value after differs from before, or that only one of
// them holds, leaving out the keys of written; empty where there is none.
QString other_value_changed(const FileValues& before, const FileValues& after,
                            const QSet<QString>& written) {
    // Both in key order: one walk through the two side by side.
    auto b = before.cbegin(), a = after.cbegin();
    while (b != before.cend() || a != after.cend()) {
        const bool only_before = a == after.cend() || (b != before.cend() && b->key < a->key);
        const bool only_after = !only_before && (b == before.cend() || a->key < b->key);
        const QString& key = only_before ? b->key : a->key;
        const bool differs = only_before || only_after || !same_value(b->value, a->value);
        if (differs && !written.contains(key)) return key;
        if (!only_after) ++b;
        if (!only_before) ++a;
    }
    return QString();
}

// The value of key in values, or nullptr where they lack it.
const QVariant* value_in(const FileValues& values, const QString& key) {
    const auto at =
        std::lower_bound(values.cbegin(), values.cend(), key,
                         [](const FileValue& v, const QString& k) { return v.key < k; });
    return at != values.cend() && at->key == key ? &at->value : nullptr;
}

} // namespace

QStringList reachable_keys(QStringList all_keys) {
    all_keys.removeIf([](const QString& key) { return !is_tidy(key); });
    return all_keys;
}

FileValues values_of(const QSettings& settings, const QStringList& keys) {
    FileValues values;
    values.reserve(keys.size());
    for (const QString& key : keys)
        values.append({key, settings.value(key)});
    return values;
}

std::optional<QString> stored_text(const QVariant& raw) {
    if (raw.typeId() == QMetaType::QString) return raw.toString();
    if (raw.typeId() == QMetaType::QStringList) return raw.toStringList().join(u',');
    return std::nullopt;
}

EditCheck check_edit(const FileValues& before, const FileValues& after,
                     const QList<IniValue>& written) {
    QHash<QString, QString> stored; // by key: the text stored last
    for (const IniValue& v : written)
        stored.insert(v.key, v.text);
    EditCheck check;
    check.changed =
        other_value_changed(before, after, QSet<QString>(stored.keyBegin(), stored.keyEnd()));
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QVariant* now = value_in(after, it.key());
        if (!now || stored_text(*now) != *it) check.unkept.append(it.key());
    }
    return check;
}

} // namespace qurel::core
