#include "core/settings_store.h"

#include "core/blank_trim.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/settings_index.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <limits>
#include <optional>

namespace qurel::core {

namespace {

// The open settings file. One QSettings object lives as long as the file is in use; it is
// closed (and written) when another file is chosen and when the application ends. QSettings
// alone reads and writes the file: a sync takes the file's lock, reads the file as another
// instance of the program may have left it, puts this instance's changes on top and replaces
// the file before the lock is let go. The index of the names is made when the file is opened,
// follows every write and is made again after every sync that finds other names in the file,
// so that finding a name never walks the file and the names another instance wrote or removed
// are found or gone.
//
// A value is written only when it differs from what this instance last read or wrote of it:
// a value it never changed is left as another instance may have written it meanwhile.
//
// QSettings keeps the first trouble a file gave as its status for good. So the writes since
// the last sync that wrote the file are kept here too, and after a sync that met trouble the
// file is opened anew with them: the next sync tries again and tells its own outcome.
struct Store {
    QString chosen_path; // set by set_settings_file; empty means the default file
    QString open_path;
    QSettings* settings = nullptr;
    SettingsIndex index;
    QStringList indexed_keys;        // the file's keys the index was last made from
    QHash<QString, QString> seen;    // by key: the text this instance last read or wrote
    QHash<QString, QString> pending; // by key: written since the last sync that wrote the file
    bool troubled = false;           // the last sync met trouble: open the file anew
    bool writable = false;
    bool post_routine_added = false;
};

bool sync_open_file();

// QSettings writes pending changes from the event loop by itself, and reads what another
// program wrote meanwhile; that sync is ours, so that the index follows and the outcome is
// judged. A file that met trouble is opened anew by the next call of the store, not here,
// inside an event of the object that would go.
class EventLoopSync final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override;
};

EventLoopSync& event_loop_sync() {
    static EventLoopSync* const follower = new EventLoopSync;
    return *follower;
}

Store& store() {
    // Never destroyed: the application's end closes the file while Qt is still alive.
    static Store* s = new Store;
    return *s;
}

void close_store() {
    Store& st = store();
    if (st.settings) {
        st.settings->sync();
        delete st.settings;
        st.settings = nullptr;
    }
    st.index.clear();
    st.indexed_keys.clear();
    st.seen.clear();
    st.pending.clear();
    st.troubled = false;
    st.open_path.clear();
}

// Makes the index again from the file's keys, unless they are the ones it was made from: every
// name written since is among them then, and the index is the one they would give.
void reindex() {
    Store& st = store();
    QStringList keys = st.settings->allKeys();
    if (keys == st.indexed_keys) return;
    st.index.rebuild(keys);
    st.indexed_keys = std::move(keys);
}

QString default_settings_path() {
    static const QRegularExpression kUnsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString app = state().edition_name;
    app.replace(kUnsafe, QStringLiteral("_"));
    if (app.isEmpty()) app = QStringLiteral("Qurel");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Qurel/") + app + QStringLiteral(".ini");
}

void open_file(const QString& path) {
    Store& st = store();
    st.settings = new QSettings(path, QSettings::IniFormat);
    st.open_path = path;
    st.writable = st.settings->isWritable();
    st.settings->installEventFilter(&event_loop_sync());
}

// The file opened anew, with a status of its own and this instance's unwritten values on top.
void reopen_after_trouble() {
    Store& st = store();
    st.troubled = false;
    delete st.settings; // its last try to write fails as the sync did, or writes them
    open_file(st.open_path);
    for (auto it = st.pending.cbegin(); it != st.pending.cend(); ++it)
        st.settings->setValue(it.key(), it.value());
    reindex();
}

QSettings& open_settings() {
    Store& st = store();
    const QString path = st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
    if (st.settings && st.open_path == path) {
        if (st.troubled) reopen_after_trouble();
        return *st.settings;
    }
    close_store();
    open_file(path);
    reindex();
    if (!st.post_routine_added) {
        qAddPostRoutine(close_store);
        st.post_routine_added = true;
    }
    return *st.settings;
}

// The parts of a "\"-separated key path; nullopt when a part cannot be a group name.
std::optional<QStringList> split_key_path(const QString& subkey) {
    const QStringList parts = subkey.split(u'\\', Qt::SkipEmptyParts);
    for (const QString& p : parts)
        if (p.contains(u'/')) return std::nullopt;
    return parts;
}

bool valid_value_name(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\');
}

// The stored spelling of a key path: every part that exists is matched without case, the
// parts after the first missing one keep the caller's spelling. found tells whether all exist.
QString resolve_group(const QStringList& parts, bool& found) {
    const SettingsIndex& index = store().index;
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

QString join_key(const QString& group, const QString& key) {
    return group.isEmpty() ? key : group + u'/' + key;
}

// A value that is stored as a number: numbers, flags (True is -1) and texts that read as a
// number as a whole.
std::optional<double> numeric_value(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
        return v.toBool() ? -1.0 : 0.0;
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return v.toDouble();
    case QMetaType::QString:
        return convert_number(v.toString());
    default:
        return std::nullopt;
    }
}

// Numbers are kept as their plain decimal text. A stored text never looks like that: a text
// that reads as a number is always stored as a number.
std::optional<qint32> stored_number(const QString& text) {
    static const QRegularExpression kInteger(QStringLiteral("^-?[0-9]{1,10}$"));
    if (!kInteger.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

// The text a value is kept as; nullopt for a value of another kind.
std::optional<QString> stored_text(const QVariant& raw) {
    if (raw.typeId() == QMetaType::QString) return raw.toString();
    if (raw.typeId() == QMetaType::QStringList) // an unquoted "a,b" written by hand
        return raw.toStringList().join(u',');
    return std::nullopt;
}

QVariant from_stored(const std::optional<QString>& text) {
    if (!text) return QString();
    if (const auto n = stored_number(*text)) return int(*n);
    const qsizetype nul = text->indexOf(QChar(u'\0'));
    return nul < 0 ? *text : text->left(nul);
}

bool check_place(qint32 root, const QString& subkey, const QString& name,
                 std::optional<QStringList>& parts) {
    qint32& result = state().reg_last_result;
    if (root != kRootCurrentUser) {
        result = kRegInvalidRoot;
        return false;
    }
    parts = split_key_path(subkey);
    if (!parts || !valid_value_name(name)) {
        result = kRegInvalidParameter;
        return false;
    }
    return true;
}

// Writes one value (a number's decimal text or a trimmed text) under the key path.
bool store_value(qint32 root, const QString& subkey, const QString& name, const QString& data) {
    std::optional<QStringList> parts;
    if (!check_place(root, subkey, name, parts)) return false;
    qint32& result = state().reg_last_result;
    Store& st = store();
    QSettings& s = open_settings();
    if (!st.writable) st.writable = s.isWritable(); // it may be writable again
    if (!st.writable) {
        result = kRegAccessDenied;
        return false;
    }
    result = kRegOk;
    bool found = false;
    const QString group = resolve_group(*parts, found);
    const QString existing = found ? st.index.value_name(group, name) : QString();
    const QString key = join_key(group, existing.isEmpty() ? name : existing);
    const auto seen = st.seen.constFind(key);
    if (seen != st.seen.cend() && *seen == data) return true; // unchanged by this instance
    s.setValue(key, data);
    st.seen.insert(key, data);
    st.pending.insert(key, data);
    if (existing.isEmpty()) st.index.add(group, name);
    return true;
}

} // namespace

QString setting_key_path(const QString& section) {
    QString path = QStringLiteral("Software\\Qurel\\") + state().edition_name;
    if (!section.isEmpty()) path += u'\\' + section;
    return path;
}

QVariant reg_get_value(qint32 root, const QString& subkey, const QString& name) {
    std::optional<QStringList> parts;
    if (!check_place(root, subkey, name, parts)) return QString();
    qint32& result = state().reg_last_result;
    QSettings& s = open_settings();
    bool found = false;
    const QString group = resolve_group(*parts, found);
    if (!found) {
        result = kRegNotFound;
        return QString();
    }
    const QString key = store().index.value_name(group, name);
    if (key.isEmpty()) {
        result = kRegNotFound;
        return QString();
    }
    result = kRegOk;
    const QString full_key = join_key(group, key);
    const std::optional<QString> text = stored_text(s.value(full_key));
    if (text) store().seen.insert(full_key, *text);
    return from_stored(text);
}

bool reg_set_value(qint32 root, const QString& subkey, const QString& name, const QVariant& value) {
    if (const auto number = numeric_value(value)) {
        const auto n = to_int32(*number);
        if (!n) {
            state().reg_last_result = kRegInvalidParameter;
            return false;
        }
        return store_value(root, subkey, name, QString::number(*n));
    }
    return store_value(root, subkey, name, trim_blanks(value.toString()));
}

bool reg_set_text(qint32 root, const QString& subkey, const QString& name, const QString& text) {
    return store_value(root, subkey, name, text);
}

QString read_setting(const QString& key, const QString& default_value, const QString& section) {
    const QVariant v = reg_get_value(kRootCurrentUser, setting_key_path(section), key);
    QString text;
    if (v.typeId() == QMetaType::Int)
        text = QString::number(v.toInt());
    else
        text = v.toString();
    if (v.typeId() != QMetaType::Int && text.isEmpty()) text = default_value;
    text.chop(1);
    return text;
}

void write_setting(const QString& key, const QString& value, const QString& section) {
    // Always text: the appended "x" keeps the value from reading as a number.
    store_value(kRootCurrentUser, setting_key_path(section), key,
                trim_blanks(value + QStringLiteral("x")));
}

void set_settings_file(const QString& path) {
    close_store();
    store().chosen_path = path;
}

QString settings_file() {
    const Store& st = store();
    return st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
}

namespace {

bool EventLoopSync::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest && !store().troubled) sync_open_file();
    return false; // QSettings then finds nothing left to write
}

// Writes this instance's changes, reads another's, and judges the outcome.
bool sync_open_file() {
    Store& st = store();
    QSettings& s = *st.settings;
    s.sync();
    // A line QSettings cannot read (a format error) does not keep the file from being written.
    const bool written = s.status() != QSettings::AccessError;
    if (written) st.pending.clear();
    if (s.status() == QSettings::AccessError) st.writable = false; // looked at again on a write
    st.troubled = s.status() != QSettings::NoError;
    reindex();
    return written;
}

} // namespace

bool sync_settings() {
    Store& st = store();
    if (!st.settings) return true;
    if (st.troubled) reopen_after_trouble();
    return sync_open_file();
}

QString settings_write_problem() {
    QSaveFile probe(settings_file());
    if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    probe.cancelWriting();
    return QString();
}

} // namespace qurel::core
