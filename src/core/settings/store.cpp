#include "core/settings/store.h"

#include "core/blank_trim.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/settings/file_write.h"
#include "core/settings/state.h"
#include "core/settings/sync_private.h"
#include "core/settings/test_hooks.h"
#include "core/settings/view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <limits>
#include <optional>
#include <utility>

namespace qurel::core {

using namespace settings_internal;

namespace {

void close_store() {
    Store& st = store();
    if (st.view) {
        sync_open_file();
        delete st.view;
        st.view = nullptr;
        st.sync_posted = false;
    }
    st.index.clear();
    st.indexed_keys.clear();
    st.values.reset();
    st.held.clear();
    st.written.clear();
    st.pending.clear();
    st.trouble = {};
    st.given_up.clear();
    st.file_seen = false;
    st.open_path.clear();
}

QString default_settings_path() {
    static const QRegularExpression kUnsafe(QStringLiteral("[^A-Za-z0-9_-]"));
    QString app = state().edition_name;
    app.replace(kUnsafe, QStringLiteral("_"));
    if (app.isEmpty()) app = QStringLiteral("Qurel");
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Qurel/") + app + QStringLiteral(".ini");
}

bool writable_now();

void open_file(const QString& path) {
    Store& st = store();
    st.view = new SettingsView;
    st.open_path = path;
    QString why;
    st.read_problem = st.view->look(path, &why) == SettingsView::Look::Unreadable ? why : QString();
    st.writable = writable_now();
    st.file_seen = st.file_seen || QFileInfo::exists(path);
    st.view->settings().installEventFilter(&event_loop_sync());
}

// The view of the file in use, opened where it is not yet.
QSettings& open_settings() {
    Store& st = store();
    const QString path = st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
    if (st.view && st.open_path == path) return st.view->settings();
    close_store();
    open_file(path);
    follow_view();
    if (!st.post_routine_added) {
        qAddPostRoutine(close_store);
        st.post_routine_added = true;
    }
    return st.view->settings();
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

// Which setting a key path and name are, whatever their letter case.
QString setting_id(const QStringList& parts, const QString& name) {
    return (parts.join(u'/') + u'/' + name).toLower();
}

// Keeps the value of the setting id for the next sync, which the event loop runs soon.
void set_value(const QString& id, const Store::Written& value, const Place& place) {
    Store& st = store();
    st.pending.insert(id, value);
    st.given_up.remove(id); // (a value given up before is no longer what the run keeps)
    if (!place.exists) st.index.add(place.group, place.name);
    post_sync();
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

// How the writes running now take a write: not at all (a start records it; outside every
// scope it is refused), as a change (a close's value that differs from its window's start,
// which is later than any read of the window's), or where it is new to the run (a command's).
enum class Taken {
    No,
    Changed,
    IfNew
};

Taken taken_by_scope(const QString& id, const QString& data) {
    const WriteScope* scope = store().scope;
    if (!scope) {
        qWarning("settings: a write of %s outside every window's or command's writes is refused",
                 qPrintable(id));
        state().reg_last_result = kRegNoWriter;
        return Taken::No;
    }
    state().reg_last_result = kRegOk;
    switch (scope->kind) {
    case WriteScope::Kind::Start:
        scope->start->insert(id, data);
        return Taken::No;
    case WriteScope::Kind::Close: {
        const auto start = scope->start->constFind(id);
        if (start != scope->start->cend() && *start == data) return Taken::No;
        return start == scope->start->cend() ? Taken::IfNew : Taken::Changed;
    }
    case WriteScope::Kind::Command:
        break;
    }
    return Taken::IfNew;
}

// Whether a write of the file can be made now: its folder, made where it is missing, takes a
// new file, and the file, where it exists, may be written.
bool writable_now() {
    const QString& path = store().open_path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return settings_file_write_problem(path).isEmpty();
}

// Whether the file can take a write now. A folder that is away takes it for its return (a look
// now would make the folder anew).
bool can_write() {
    Store& st = store();
    if (st.writable || folder_away()) return true;
    st.writable = writable_now(); // it may be writable again
    return st.writable;
}

// Writes one value taken by the writes running now (taken), where the run does not hold it so
// already. False when the file cannot take it.
bool store_taken(const QStringList& parts, const QString& name, const QString& id,
                 const QString& data, Taken taken) {
    Store& st = store();
    open_settings();
    const Place place = locate(parts, name);
    const auto held = st.held.constFind(id);
    if (taken == Taken::IfNew && held != st.held.cend() && *held == data &&
        (place.exists || !st.written.contains(id)))
        return true; // no change of this run's (what it wrote and the file lost, it writes again)
    if (!can_write()) {
        state().reg_last_result = kRegAccessDenied;
        st.scope->refused = true;
        return false;
    }
    // spelled as the file spells it, or as this run first wrote it
    const Store::Written value{place.group.split(u'/', Qt::SkipEmptyParts), place.name, data};
    set_value(id, value, place);
    st.written.insert(id, value);
    st.held.insert(id, data);
    return true;
}

// A command stored data for the setting id: the open windows' starts that hold it move.
void move_window_starts(const QString& id, const QString& data) {
    for (QHash<QString, QString>* start : std::as_const(store().starts)) {
        const auto at = start->find(id);
        if (at != start->end()) *at = data;
    }
}

// Writes one value (a number's decimal text or a trimmed text) under the key path, where the
// writes running now take it and the run does not hold it so already.
bool store_value(qint32 root, const QString& subkey, const QString& name, const QString& data) {
    std::optional<QStringList> parts;
    if (!check_place(root, subkey, name, parts)) return false;
    const QString id = setting_id(*parts, name);
    const Taken taken = taken_by_scope(id, data);
    if (taken == Taken::No) return state().reg_last_result == kRegOk;
    const bool stored = store_taken(*parts, name, id, data, taken);
    if (stored && store().scope->kind == WriteScope::Kind::Command) move_window_starts(id, data);
    return stored;
}

// What the run holds for a setting it reads: what it read, the latest it knows of the value.
void hold_read(const QString& id, const QString& data) { store().held.insert(id, data); }

// The value under the key path; where there is none, start_text (when given) counts as what
// this copy read of it.
QVariant read_value(qint32 root, const QString& subkey, const QString& name,
                    const QString* start_text) {
    std::optional<QStringList> parts;
    if (!check_place(root, subkey, name, parts)) return QString();
    qint32& result = state().reg_last_result;
    QSettings& s = open_settings();
    const Place place = locate(*parts, name);
    const QString id = setting_id(*parts, name);
    if (const auto mine = store().pending.constFind(id); mine != store().pending.cend()) {
        result = kRegOk; // written, and on its way to the file
        return from_stored(mine->data);
    }
    if (!place.exists) {
        if (start_text) hold_read(id, *start_text);
        result = kRegNotFound;
        return QString();
    }
    result = kRegOk;
    const std::optional<QString> text = stored_text(s.value(place.key()));
    if (text) hold_read(id, *text);
    return from_stored(text);
}

} // namespace

QString setting_key_path(const QString& section) {
    QString path = QStringLiteral("Software\\Qurel\\") + state().edition_name;
    if (!section.isEmpty()) path += u'\\' + section;
    return path;
}

QString settings_by_hand_advice(const QString& section, const QString& key, const QString& example,
                                const QString& what) {
    // The store keeps a key path as one group of the file and the rest of the path in the key.
    // The group is read in whichever spelling the file gives it (the first in code-unit order,
    // where it has several): the line of the advice is that one.
    const QString path = setting_key_path(section);
    const QString first = path.left(path.indexOf(u'\\'));
    open_settings();
    const QString spelled = store().index.group(QString(), first);
    const QString group = u'[' + (spelled.isEmpty() ? first : spelled) + u']';
    const QString line_start = path.mid(path.indexOf(u'\\') + 1) + u'\\' + key + u'=';
    return QStringLiteral("in the settings file %1, find the line that starts with %2 below the "
                          "line %3 (and above the next line in brackets, where there is one) and "
                          "change it; where the file has no such line there, add it right below "
                          "the line %3 (and that line too, where the file has none). A line of "
                          "that start anywhere else is not read. %4 goes after the \"=\", "
                          "followed by an \"x\" and nothing else, as in:\n%3\n%2%5x")
        .arg(settings_file(), line_start, group, what, example);
}

QVariant reg_get_value(qint32 root, const QString& subkey, const QString& name) {
    return read_value(root, subkey, name, nullptr);
}

QVariant reg_get_value_or(qint32 root, const QString& subkey, const QString& name,
                          const QString& start_text) {
    return read_value(root, subkey, name, &start_text);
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
    QString fallback = default_value;
    fallback.chop(1);
    const QVariant v = reg_get_value_or(kRootCurrentUser, setting_key_path(section), key,
                                        trim_blanks(fallback + QStringLiteral("x")));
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

void note_setting_start(const QString& key, const QString& value, const QString& section) {
    std::optional<QStringList> parts;
    if (!check_place(kRootCurrentUser, setting_key_path(section), key, parts)) return;
    open_settings();
    if (!locate(*parts, key).exists)
        hold_read(setting_id(*parts, key), trim_blanks(value + QStringLiteral("x")));
}

void hold_window_start(QHash<QString, QString>* start) {
    if (!store().starts.contains(start)) store().starts.append(start);
}

void let_go_window_start(QHash<QString, QString>* start) { store().starts.removeAll(start); }

bool run_writes(WriteScope scope, const std::function<void()>& writes) {
    Store& st = store();
    WriteScope* const outer = std::exchange(st.scope, &scope);
    writes();
    st.scope = outer;
    return !scope.refused;
}

void set_settings_file(const QString& path) {
    close_store();
    store().chosen_path = path;
}

QString settings_read_problem() {
    open_settings();
    return store().read_problem;
}

QString settings_file() {
    const Store& st = store();
    return st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
}

QString settings_write_problem() { return settings_file_write_problem(settings_file()); }

} // namespace qurel::core
