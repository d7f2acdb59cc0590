#include "core/settings/sync.h"

#include "core/file_stamp.h"
#include "core/settings/file_write.h"
#include "core/settings/in_place.h"
#include "core/settings/ini_edit.h"
#include "core/settings/lock.h"
#include "core/settings/state.h"
#include "core/settings/sync_private.h"
#include "core/settings/test_hooks.h"
#include "core/settings/view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <optional>
#include <utility>

namespace qurel::core {

using namespace settings_internal;

namespace {

// The values the tests make the file unable to keep (test_hooks.h).
std::function<bool(const QString&, const QString&)>& unkeepable() {
    static std::function<bool(const QString&, const QString&)> hook;
    return hook;
}

// How soon a sync from the event loop tries again where another copy was saving its settings
// or a lock left behind was yet to lapse.
constexpr int kBusyRetryMs = 500;

// The sync that the event loop runs shortly after a change: the event is posted to the view's
// QSettings, and taken here.
class EventLoopSync final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override;
};

// Posts again the event-loop sync that is on its way (not where the file was closed meanwhile).
void post_sync_again() {
    if (std::exchange(store().sync_posted, false)) post_sync();
}

// Whether a sync that failed so may go through a little later: the lock of another copy's save,
// or one left behind (which lapses, or which the user may remove).
bool sync_may_come_through(const SyncTrouble& trouble) {
    return trouble.kind == SyncTrouble::Kind::Busy || trouble.kind == SyncTrouble::Kind::LeftBehind;
}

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
    if (sync_open_file(Waiting::None) || !sync_may_come_through(st.trouble)) return true;
    st.sync_posted = true;
    QTimer::singleShot(kBusyRetryMs, this, [] { post_sync_again(); });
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

// What this run wrote and the file lacks now (it was removed, and this copy or another made it
// anew). The program removes no single value, so a value the file lacks was lost with it.
QHash<QString, Store::Written> lacking_writes() {
    QHash<QString, Store::Written> lacking;
    for (auto it = store().written.cbegin(); it != store().written.cend(); ++it)
        if (!file_text(*it)) lacking.insert(it.key(), *it);
    return lacking;
}

// Looks at the file (at from: the file the settings path leads to, whose lock a sync holds, or
// the path itself, which the system follows): the view takes what it holds now, the index
// follows, and what this run wrote and another copy has written anew since is forgotten (it is
// never put back). False where the file could not be read (why says why): the view stays as it
// was.
bool look_at_file(const QString& from, QString* why = nullptr) {
    const SettingsView::Look look = store().view->look(from, why);
    if (look == SettingsView::Look::Unreadable) return false;
    if (look == SettingsView::Look::Changed) follow_view();
    forget_overtaken_writes();
    return true;
}

// What a sync writes, decided on the file as the look under the lock found it: this run's
// changes and the put-backs (what this run wrote and the file lacks), spelled as the file
// spells them, each with the setting it is.
struct ToWrite {
    QList<IniValue> values;
    QStringList ids; // by value: its setting
};
ToWrite values_to_write() {
    const Store& st = store();
    ToWrite to_write;
    const auto add = [&to_write](const QString& id, const Store::Written& w) {
        to_write.values.append({locate(w.parts, w.name).key(), w.data});
        to_write.ids.append(id);
    };
    for (auto it = st.pending.cbegin(); it != st.pending.cend(); ++it)
        add(it.key(), *it);
    const QHash<QString, Store::Written> lacking = lacking_writes();
    for (auto it = lacking.cbegin(); it != lacking.cend(); ++it)
        if (!st.pending.contains(it.key())) add(it.key(), *it);
    return to_write;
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

SyncTrouble write_trouble(const QString& why) { return {SyncTrouble::Kind::NotWritten, why}; }

QString seconds(qint64 n) {
    return n == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(n);
}

// Why the copies' lock could not be had, for the user.
SyncTrouble locked_out(const SettingsSyncLock& lock) {
    const QString lock_file = QDir::toNativeSeparators(lock.lock_file());
    switch (lock.outcome()) {
    case SettingsSyncLock::Outcome::Busy:
        return {SyncTrouble::Kind::Busy,
                QStringLiteral("another copy of the program was saving its settings to the file")};
    case SettingsSyncLock::Outcome::LeftBehind:
        return {SyncTrouble::Kind::LeftBehind,
                QStringLiteral("a copy of the program that ended while saving its settings left "
                               "the file locked, and the lock lapses by itself within %1")
                    .arg(seconds(std::max<qint64>(1, lock.lapses_in().count())))};
    case SettingsSyncLock::Outcome::Unreadable:
        return {SyncTrouble::Kind::Busy,
                QStringLiteral("the lock file %1, which this user may not read, was made by "
                               "another user's program: it is waited for, never removed. Where "
                               "no program is saving these settings now, remove it, and the "
                               "settings can be saved")
                    .arg(lock_file)};
    case SettingsSyncLock::Outcome::Stuck:
        return {SyncTrouble::Kind::LeftBehind,
                QStringLiteral("no program holds the lock file %1, which this user may not "
                               "remove, so it never lapses: remove it, and the settings can be "
                               "saved")
                    .arg(lock_file)};
    case SettingsSyncLock::Outcome::NoPlainFile:
        return {SyncTrouble::Kind::LeftBehind,
                QStringLiteral("the lock file %1 is not a plain file, so it never lapses: "
                               "remove it, and the settings can be saved")
                    .arg(lock_file)};
    case SettingsSyncLock::Outcome::Unwritable:
    case SettingsSyncLock::Outcome::Held:
        break;
    }
    const QString problem = settings_file_write_problem(store().open_path);
    return write_trouble(!problem.isEmpty()
                             ? problem
                             : QStringLiteral("its lock file %1 could not be made").arg(lock_file));
}

// Shows the file as the values to write make it (the edit of the content the look under the
// lock found), where QSettings reads it so: every value this copy did not write as it read it
// before, and every value it stores as stored. A value QSettings would read otherwise however
// it is written is left out of the values (unkept names it), and the rest shown. Else the view
// stays as the file holds it (from), and why says what would change.
bool show_edit(ToWrite& to_write, const QString& from, QStringList& unkept, QString& why) {
    Store& st = store();
    const FileValues before = file_values();
    const QByteArray found = st.view->content();
    while (!to_write.values.isEmpty()) {
        if (!st.view->show(with_ini_values(found, to_write.values))) {
            why = QStringLiteral("no room in memory for it");
            look_at_file(from);
            return false;
        }
        FileValues after = values_of(st.view->settings(), st.view->keys());
        EditCheck check = check_edit(before, after, to_write.values);
        if (unkeepable())
            for (const IniValue& v : std::as_const(to_write.values))
                if (unkeepable()(v.key, v.text) && !check.unkept.contains(v.key))
                    check.unkept.append(v.key);
        if (!check.changed.isEmpty()) {
            why = QStringLiteral("a change of the file's text would have changed the value %1, "
                                 "which this copy did not write")
                      .arg(check.changed);
            look_at_file(from);
            return false;
        }
        if (check.unkept.isEmpty()) {
            st.values = std::move(after);
            for (const IniValue& v : std::as_const(to_write.values)) { // (put-backs among them)
                const qsizetype slash = v.key.lastIndexOf(u'/');
                st.index.add(slash < 0 ? QString() : v.key.left(slash), v.key.mid(slash + 1));
            }
            return true;
        }
        for (qsizetype i = to_write.values.size() - 1; i >= 0; --i) {
            if (!check.unkept.contains(to_write.values[i].key)) continue;
            if (!unkept.contains(to_write.ids[i])) unkept.append(to_write.ids[i]);
            to_write.values.removeAt(i);
            to_write.ids.removeAt(i);
        }
    }
    look_at_file(from);
    return true; // (nothing left to write)
}

// Gives up values this run wrote that the file cannot keep as they are: no later sync writes
// them again, and they wait to be told (take_given_up_settings). Says which, for the user.
SyncTrouble give_up(const QStringList& ids) {
    Store& st = store();
    QStringList keys;
    for (const QString& id : ids) {
        const auto w = st.written.constFind(id);
        if (w != st.written.cend()) {
            keys.append(locate(w->parts, w->name).key());
            st.given_up.insert(id, keys.back());
        }
        st.pending.remove(id);
        st.written.remove(id);
    }
    return {SyncTrouble::Kind::GivenUp,
            QStringLiteral("the file cannot keep the value %1 as it is (QSettings would read it "
                           "otherwise), so it was not saved")
                .arg(keys.join(QStringLiteral(", ")))};
}

// Takes the lock of the file the settings path leads to (target), waiting no longer than
// waiting allows, in all. A link turned while the lock was waited for leads to another file
// then, whose lock is taken in turn (within what is left of the patience), so that the look,
// the lock and the write meet one file: the one the link names once its lock is had. False
// where there is none to lock (target.problem says why).
bool lock_target(Waiting waiting, SettingsTarget& target, std::optional<SettingsSyncLock>& lock) {
    constexpr int kTurnsOfTheLink = 3; // a link turned more often in a row refuses the save
    const QDeadlineTimer deadline(waiting == Waiting::Patience ? settings_lock_patience()
                                                               : std::chrono::milliseconds(0));
    for (int turn = 1;; ++turn) {
        lock.emplace(target.path, std::chrono::milliseconds(deadline.remainingTime()),
                     store().open_path);
        if (lock->outcome() != SettingsSyncLock::Outcome::Held) return true;
        const SettingsTarget now = settings_target(store().open_path);
        if (now.problem.isEmpty() && now.path == target.path) return true;
        lock.reset();
        target = now;
        if (!target.problem.isEmpty()) return false;
        if (turn == kTurnsOfTheLink) {
            target.problem = QStringLiteral("the file could not be written: its link was turned "
                                            "to another file while it was saved");
            return false;
        }
    }
}

} // namespace

bool settings_internal::sync_open_file(Waiting waiting) {
    Store& st = store();
    const SyncTrouble away = write_trouble(QStringLiteral("its folder is not there"));
    if (folder_away()) return settle(st.pending.isEmpty(), away);
    if (st.pending.isEmpty() && (!look_at_file(st.open_path) || lacking_writes().isEmpty()))
        return settle(true);
    QDir().mkpath(QFileInfo(st.open_path).absolutePath()); // (not one that went away)
    SettingsTarget target = settings_target(st.open_path);
    if (!target.problem.isEmpty()) return settle(false, write_trouble(target.problem));
    std::optional<SettingsSyncLock> lock;
    if (!lock_target(waiting, target, lock)) return settle(false, write_trouble(target.problem));
    if (lock->outcome() != SettingsSyncLock::Outcome::Held) return settle(false, locked_out(*lock));
    if (folder_away()) return settle(st.pending.isEmpty(), away);
    QString why;
    if (!look_at_file(target.path, &why))
        return settle(false, write_trouble(QStringLiteral("the file could not be read: ") + why));
    ToWrite to_write = values_to_write();
    QStringList unkept;
    if (!to_write.values.isEmpty()) {
        const QHash<QString, Store::Written> handed = st.pending;
        if (!show_edit(to_write, target.path, unkept, why))
            return settle(false, write_trouble(why));
        if (!to_write.values.isEmpty()) {
            const SettingsWrite write = replace_settings_file(target.path, st.view->content());
            if (!write.ok) {
                look_at_file(target.path);
                st.writable = false; // looked at again on a write
                return settle(false, write_trouble(write.problem));
            }
            st.file_seen = true;
            QHash<QString, Store::Written> expected = handed;
            for (const QString& id : std::as_const(unkept))
                expected.remove(id);
            if (!look_at_file(target.path) || !file_holds(expected))
                return settle(
                    false, write_trouble(QStringLiteral("the file did not keep what was written")));
        }
    }
    if (!unkept.isEmpty()) {
        const SyncTrouble given_up = give_up(unkept);
        st.pending.clear();
        return settle(false, given_up);
    }
    st.pending.clear();
    return settle(true);
}

namespace settings_internal {

QObject& event_loop_sync() {
    static EventLoopSync* const follower = new EventLoopSync;
    return *follower;
}

void post_sync() {
    Store& st = store();
    if (st.sync_posted || !st.view) return;
    st.sync_posted = true;
    QCoreApplication::postEvent(&st.view->settings(), new QEvent(QEvent::UpdateRequest));
}

} // namespace settings_internal

bool sync_settings() {
    if (!store().view) return true;
    return sync_open_file();
}

SyncTrouble last_sync_trouble() { return store().trouble; }

void set_settings_unkeepable(std::function<bool(const QString&, const QString&)> unkeepable_) {
    unkeepable() = std::move(unkeepable_);
}

QStringList take_given_up_settings() {
    QStringList keys(store().given_up.cbegin(), store().given_up.cend());
    keys.sort();
    store().given_up.clear();
    return keys;
}

void drop_pending_settings() {
    Store& st = store();
    st.pending.clear();
    st.written.clear();
}

QStringList take_settings_strangers() { return take_strangers_beside_settings(); }

SettingsQuestionOpen::SettingsQuestionOpen() { ++store().syncs_held; }

SettingsQuestionOpen::~SettingsQuestionOpen() {
    Store& st = store();
    if (--st.syncs_held > 0 || !std::exchange(st.sync_held, false)) return;
    post_sync_again();
}

} // namespace qurel::core