#include "core/settings/state.h"

#include "core/file_stamp.h"
#include "core/settings/view.h"

#include <QFileInfo>

namespace qurel::core::settings_internal {

Store& store() {
    // Never destroyed: the application's end closes the file while Qt is still alive.
    static Store* s = new Store;
    return *s;
}

namespace {

// The stored spelling of a key path: every part that exists is matched without case, the
// parts after the first missing one keep the caller's spelling. found tells whether all exist.
QString resolve_group(const SettingsIndex& index, const QStringList& parts, bool& found) {
    QString path;
    found = true;
    for (const QString& part : parts) {
        QString match;
        if (found) match = index.group(path, part);
        if (match.isEmpty()) {
            found = false;
            match = part;
        }
        path = path.isEmpty() ? match : path + u'/' + match;
    }
    return path;
}

} // namespace

Place locate(const QStringList& parts, const QString& name) {
    const SettingsIndex& index = store().index;
    bool found = false;
    Place p;
    p.group = resolve_group(index, parts, found);
    const QString existing = found ? index.value_name(p.group, name) : QString();
    p.exists = !existing.isEmpty();
    p.name = p.exists ? existing : name;
    return p;
}

void follow_view() {
    Store& st = store();
    st.values.reset();
    const QStringList& keys = st.view->keys();
    if (keys == st.indexed_keys) return;
    st.index.rebuild(keys);
    st.indexed_keys = keys;
    for (const Store::Written& w : std::as_const(st.pending))
        if (const Place place = locate(w.parts, w.name); !place.exists)
            st.index.add(place.group, place.name);
}

const FileValues& file_values() {
    Store& st = store();
    if (!st.values) st.values = values_of(st.view->settings(), st.view->keys());
    return *st.values;
}

bool folder_away() {
    Store& st = store();
    if (file_stamp(st.open_path).exists) {
        st.file_seen = true;
        return false;
    }
    return st.file_seen && !QFileInfo(QFileInfo(st.open_path).absolutePath()).isDir();
}

} // namespace qurel::core::settings_internal
