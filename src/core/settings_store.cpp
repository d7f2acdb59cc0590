#include "core/settings_store.h"

#include "core/blank_trim.h"
#include "core/file_stamp.h"
#include "core/lenient_number.h"
#include "core/program_state.h"
#include "core/settings_index.h"
#include "core/settings_file_write.h"
#include "core/settings_ini_edit.h"
#include "core/settings_lock.h"
#include "core/settings_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <limits>
#include <optional>
#include <utility>

namespace qurel::core {

namespace {

// How soon a sync from the event loop tries again where another copy was saving its settings.
constexpr int kBusyRetryMs = 500;

// The open settings file. The store never lets QSettings write the file it reads: what this
// copy knows of the file is its view (settings_view.h), the file's content as the last look
// found it. A sync that writes looks at the file under the copies' lock, changes the lines of
// this run's values in the content it found (settings_ini_edit.h: every other line stays as it
// is) and replaces the file by the result (settings_file_write.h: a link's target, the file's
// permissions, a disk that fills up). So a write always lands on the file as another copy left
// it, whatever the file system's clock and whoever owns the file, and QSettings never writes on
// its own (at its end, or from the event loop). The index of the names is made when the file is
// opened and again after every look that finds another content, so that finding a name never
// walks the file and the names another copy wrote or removed are found or gone.
//
// Every write runs inside a scope (settings_writes.h): a window's start records what it would
// store and writes nothing; its close passes on only what differs from that start; a command
// passes on everything. A write outside every scope is refused.
//
// A close writes what differs from its window's start: the window showed that start after any
// read of the value, so it is the change of its user's. Any other write goes to the file only
// when it differs from what the run holds for the value: the latest of what it read of it (or
// filled in itself, note_setting_start) and what it wrote, compared in the form a write stores.
// A value the run never changed is never written, so no sync carries it over what another copy
// wrote. What the run wrote is written again where the file lacks it (it was removed, whichever
// copy made it anew): a put-back, decided on the file as it is under the lock, is no change of
// this run's, and fills a setting only where the file lacks it then.
//
// Until they reach the file, this run's changes are pending here, where a read finds them.
// Whether a sync wrote them is judged by the file: it is read again afterwards, and must hold
// them. A folder that is away is no removed file: the sync fails, and neither reads (the view
// would forget every value) nor writes (nothing makes the folder anew). A sync with nothing to
// write looks at the file and waits for nothing; one that writes waits for the other copies'
// syncs no longer than the patience (settings_lock.h).
struct Store {
    // A value this run wrote: where it goes, for a look at the file at each sync.
    struct Written {
        QStringList parts;
        QString name;
        QString data;
    };
    QString chosen_path; // set by set_settings_file; empty means the default file
    QString open_path;
    SettingsView* view = nullptr;
    SettingsIndex index;
    QStringList indexed_keys;               // the file's keys the index was last made from
    QHash<QString, QString> held;           // by setting: the latest the run read or wrote of it
    QHash<QString, Written> written;        // by setting: what the run wrote
    QHash<QString, Written> pending;        // by setting: what the run wrote and the file lacks yet
    QList<QHash<QString, QString>*> starts; // the starts the open windows hold
    WriteScope* scope = nullptr;            // the writes that run now; none: a write is refused
    SyncTrouble trouble;                    // what kept the last sync from writing
    bool file_seen = false;                 // the file was there at a look of this run's
    bool writable = false;
    bool sync_posted = false; // an event-loop sync is on its way
    int syncs_held = 0;       // the event-loop syncs wait (SettingsQuestionOpen)
    bool sync_held = false;   // one came meanwhile
    bool post_routine_added = false;
};

// How long a sync may wait for another copy's: the patience, or not at all.
enum class Waiting {
    Patience,
    None
};

bool sync_open_file(Waiting waiting = Waiting::Patience);

// The sync that the event loop runs shortly after a change: the event is posted to the view's
// QSettings, and taken here.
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
    if (st.view) {
        sync_open_file();
        delete st.view;
        st.view = nullptr;
        st.sync_posted = false;
    }
    st.index.clear();
    st.indexed_keys.clear();
    st.held.clear();
    st.written.clear();
    st.pending.clear();
    st.trouble = {};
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
void reindex();

void open_file(const QString& path) {
    Store& st = store();
    st.view = new SettingsView(path);
    st.open_path = path;
    st.view->look();
    st.writable = writable_now();
    st.file_seen = st.file_seen || QFileInfo::exists(path);
    st.view->settings().installEventFilter(&event_loop_sync());
}

QSettings& open_settings() {
    Store& st = store();
    const QString path = st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
    if (st.view && st.open_path == path) return st.view->settings();
    close_store();
    open_file(path);
    reindex();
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

QString join_key(const QString& group, const QString& key) {
    return group.isEmpty() ? key : group + u'/' + key;
}

// Where a value lies in the file: its group and name in the file's spelling, the caller's for
// what the file lacks.
struct Place {
    QString group;
    QString name;
    bool exists = false; // the file holds the value
    QString key() const { return join_key(group, name); }
};

// Where a value lies in the file as this copy saw it last.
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

// Makes the index again from the file's keys, unless they are the ones it was made from, with
// the names of this run's changes that are on their way to the file.
void reindex() {
    Store& st = store();
    QStringList keys = st.view->settings().allKeys();
    if (keys == st.indexed_keys) return;
    st.index.rebuild(keys);
    st.indexed_keys = std::move(keys);
    for (const Store::Written& w : std::as_const(st.pending))
        if (const Place place = locate(w.parts, w.name); !place.exists)
            st.index.add(place.group, place.name);
}

// Which setting a key path and name are, whatever their letter case.
QString setting_id(const QStringList& parts, const QString& name) {
    return (parts.join(u'/') + u'/' + name).toLower();
}

// Keeps the value of the setting id for the next sync, which the event loop runs soon.
void set_value(const QString& id, const Store::Written& value, const Place& place) {
    Store& st = store();
    st.pending.insert(id, value);
    if (!place.exists) st.index.add(place.group, place.name);
    if (st.sync_posted) return;
    st.sync_posted = true;
    QCoreApplication::postEvent(&st.view->settings(), new QEvent(QEvent::UpdateRequest));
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

bool folder_away(const FileStamp& now);

// Why a file cannot be written at path now, in the system's words ("" when it can).
QString write_problem(const QString& path) {
    QSaveFile probe(path);
    if (!probe.open(QIODevice::WriteOnly)) return probe.errorString();
    probe.cancelWriting();
    return QString();
}

// Whether a write of the file can be made now: its folder, made where it is missing, takes a
// new file, and the file, where it exists, may be written.
bool writable_now() {
    const QString& path = store().open_path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    return write_problem(path).isEmpty();
}

// Whether the file can take a write now. A folder that is away takes it for its return (a look
// now would make the folder anew).
bool can_write() {
    Store& st = store();
    if (st.writable || folder_away(file_stamp(st.open_path))) return true;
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

QString settings_file_key(const QString& section, const QString& key) {
    // The store keeps a key path as one group of the file and the rest of the path in the key.
    const QString path = setting_key_path(section);
    return path.mid(path.indexOf(u'\\') + 1) + u'\\' + key;
}

QString settings_file_lines(const QString& section, const QString& key, const QString& value) {
    const QString path = setting_key_path(section);
    return u'[' + path.left(path.indexOf(u'\\')) + QStringLiteral("]\n") +
           settings_file_key(section, key) + u'=' + value + u'x';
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

QString settings_file() {
    const Store& st = store();
    return st.chosen_path.isEmpty() ? default_settings_path() : st.chosen_path;
}

namespace {

// The event is ours: QSettings' own handling would make a folder that is away anew.
// A sync that nobody waits for does not wait for another copy's either (the program would
// stand still meanwhile): where another copy is saving its settings, it tries again shortly.
// While a question about the settings is open, it waits for the answer.
bool EventLoopSync::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest) return false;
    Store& st = store();
    if (st.syncs_held > 0) {
        st.sync_held = true;
        return true;
    }
    st.sync_posted = false;
    if (sync_open_file(Waiting::None) || st.trouble.kind != SyncTrouble::Kind::Busy) return true;
    st.sync_posted = true;
    QTimer::singleShot(kBusyRetryMs, this, [] {
        Store& now = store();
        if (now.view && now.sync_posted) // (not where the file was closed meanwhile)
            QCoreApplication::postEvent(&now.view->settings(), new QEvent(QEvent::UpdateRequest));
    });
    return true;
}

// What the file, as the last look found it, holds for a value this run wrote: nullopt where it
// lacks it, an empty text where it holds a value of another kind. (The index also finds the
// names of this run's changes that are on their way.)
std::optional<QString> file_text(const Store::Written& w) {
    const QSettings& file = store().view->settings();
    const Place place = locate(w.parts, w.name);
    if (!place.exists || !file.contains(place.key())) return std::nullopt;
    return stored_text(file.value(place.key())).value_or(QString());
}

// Forgets the writes of this run's that the file holds another value of now: another copy
// wrote it since, and this run knows it, so it never puts its own older value back. A change
// on its way to the file is this run's latest, and stays.
void forget_overtaken_writes() {
    Store& st = store();
    for (auto it = st.written.begin(); it != st.written.end();) {
        const std::optional<QString> now = file_text(*it);
        const bool overtaken = now && *now != it->data && !st.pending.contains(it.key());
        it = overtaken ? st.written.erase(it) : std::next(it);
    }
}

// Whether the settings file's folder is away: the file was there earlier in the run, and
// its folder is not now (renamed, replaced by a file, a network folder that is gone).
bool folder_away(const FileStamp& now) {
    Store& st = store();
    if (now.exists) {
        st.file_seen = true;
        return false;
    }
    return st.file_seen && !QFileInfo(QFileInfo(st.open_path).absolutePath()).isDir();
}

// What this run wrote and the file lacks now (it was removed, and this copy or another made it
// anew). The program removes no single value, so a value the file lacks was lost with it.
QHash<QString, Store::Written> lacking_writes() {
    QHash<QString, Store::Written> lacking;
    for (auto it = store().written.cbegin(); it != store().written.cend(); ++it)
        if (!file_text(*it)) lacking.insert(it.key(), *it);
    return lacking;
}

// Looks at the file: the view takes what it holds now, the index follows, and what this run
// wrote and another copy has written anew since is forgotten (it is never put back). False
// where the file could not be read (why says why): the view stays as it was.
bool look_at_file(QString* why = nullptr) {
    const SettingsView::Look look = store().view->look(why);
    if (look == SettingsView::Look::Unreadable) return false;
    if (look == SettingsView::Look::Changed) reindex();
    forget_overtaken_writes();
    return true;
}

// What a sync writes, decided on the file as the look under the lock found it: this run's
// changes and the put-backs (what this run wrote and the file lacks), spelled as the file
// spells them.
QList<IniValue> values_to_write() {
    const Store& st = store();
    QList<IniValue> values;
    const auto add = [&values](const Store::Written& w) {
        values.append({locate(w.parts, w.name).key(), w.data});
    };
    for (const Store::Written& w : st.pending)
        add(w);
    const QHash<QString, Store::Written> lacking = lacking_writes();
    for (auto it = lacking.cbegin(); it != lacking.cend(); ++it)
        if (!st.pending.contains(it.key())) add(*it);
    return values;
}

// Whether the file, as the last look found it, holds every one of values.
bool file_holds(const QHash<QString, Store::Written>& values) {
    for (const Store::Written& w : values)
        if (file_text(w) != w.data) return false;
    return true;
}

// Notes how a sync ended, for the caller that tells the user; returns ok.
bool settle(bool ok, SyncTrouble trouble = {}) {
    store().trouble = ok ? SyncTrouble{} : std::move(trouble);
    return ok;
}

SyncTrouble not_written(const QString& why) { return {SyncTrouble::Kind::NotWritten, why}; }

// Why the copies' lock could not be had, for the user.
SyncTrouble locked_out(SettingsSyncLock::Outcome outcome) {
    switch (outcome) {
    case SettingsSyncLock::Outcome::Busy:
        return {SyncTrouble::Kind::Busy,
                QStringLiteral("another copy of the program was saving its settings to the file")};
    case SettingsSyncLock::Outcome::LeftBehind:
        return {SyncTrouble::Kind::Busy,
                QStringLiteral("a copy of the program that ended while saving its settings left "
                               "the file locked, and the lock lapses by itself within half a "
                               "minute")};
    case SettingsSyncLock::Outcome::Unwritable:
    case SettingsSyncLock::Outcome::Held:
        break;
    }
    return not_written(write_problem(store().open_path));
}

// Writes this run's changes, reads another copy's, and judges the outcome by the file. A sync
// with nothing to write looks at the file and waits for nothing. One that writes does so under
// the lock every copy's sync takes, so no other copy's write comes between its look at the file
// and its own, and puts back what this run wrote and the file lacks then; a lock not had within
// the patience fails the sync (the values wait).
bool sync_open_file(Waiting waiting) {
    Store& st = store();
    const SyncTrouble away = not_written(QStringLiteral("its folder is not there"));
    if (folder_away(file_stamp(st.open_path))) return settle(st.pending.isEmpty(), away);
    if (st.pending.isEmpty() && (!look_at_file() || lacking_writes().isEmpty()))
        return settle(true);
    QDir().mkpath(QFileInfo(st.open_path).absolutePath()); // (not one that went away)
    const SettingsSyncLock lock(st.open_path, waiting == Waiting::Patience
                                                  ? settings_lock_patience()
                                                  : std::chrono::milliseconds(0));
    if (lock.outcome() != SettingsSyncLock::Outcome::Held)
        return settle(false, locked_out(lock.outcome()));
    if (folder_away(file_stamp(st.open_path))) return settle(st.pending.isEmpty(), away);
    QString why;
    if (!look_at_file(&why))
        return settle(false, not_written(QStringLiteral("the file could not be read: ") + why));
    const QList<IniValue> values = values_to_write();
    if (!values.isEmpty()) {
        const QHash<QString, Store::Written> handed = st.pending;
        const SettingsWrite write =
            replace_settings_file(st.open_path, with_ini_values(st.view->content(), values));
        if (!write.ok) {
            st.writable = false; // looked at again on a write
            return settle(false, not_written(write.problem));
        }
        st.file_seen = true;
        if (!look_at_file() || !file_holds(handed))
            return settle(false,
                          not_written(QStringLiteral("the file did not keep what was written")));
    }
    st.pending.clear();
    return settle(true);
}

} // namespace

bool sync_settings() {
    if (!store().view) return true;
    return sync_open_file();
}

SyncTrouble last_sync_trouble() { return store().trouble; }

void drop_unsaved_settings() {
    Store& st = store();
    st.pending.clear();
    st.written.clear();
}

QString settings_write_problem() { return write_problem(settings_file()); }

SettingsQuestionOpen::SettingsQuestionOpen() { ++store().syncs_held; }

SettingsQuestionOpen::~SettingsQuestionOpen() {
    Store& st = store();
    if (--st.syncs_held > 0 || !std::exchange(st.sync_held, false)) return;
    if (st.view && st.sync_posted) // (not where the file was closed meanwhile)
        QCoreApplication::postEvent(&st.view->settings(), new QEvent(QEvent::UpdateRequest));
}

} // namespace qurel::core
