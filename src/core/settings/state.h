// The settings store's own state and what its value calls (store.cpp) and its sync (sync.cpp)
// both use of it: where a value lies in the file, the index and the values of the view, and
// whether the file's folder is away. Nothing outside the store includes it.
#pragma once

#include "core/settings/index.h"
#include "core/settings/store.h"
#include "core/settings/sync.h"
#include "core/settings/values.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QSettings;

namespace qurel::core {

class SettingsView;

namespace settings_internal {

// The open settings file. The store never lets QSettings write the file it reads: what this
// copy knows of the file is its view (settings/view.h), the file's content as the last look
// found it. A sync that writes looks at the file under the copies' lock, changes the lines of
// this run's values in the content it found (settings/ini_edit.h: every other line stays as it
// is) and replaces the file by the result (settings/file_write.h: a link's target, the file's
// permissions, a disk that fills up). So a write always lands on the file as another copy left
// it, whatever the file system's clock and whoever owns the file, and QSettings never writes on
// its own (at its end, or from the event loop). The index of the names is made when the file is
// opened and again after every look that finds another content, so that finding a name never
// walks the file and the names another copy wrote or removed are found or gone.
//
// Every write runs inside a scope (settings/writes.h): a window's start records what it would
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
// syncs no longer than the patience (settings/lock.h).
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
    QStringList indexed_keys;         // the file's keys the index was last made from
    std::optional<FileValues> values; // the values the view shows (read when a save needs them)
    QHash<QString, QString> held;     // by setting: the latest the run read or wrote of it
    QHash<QString, Written> written;  // by setting: what the run wrote
    QHash<QString, Written> pending;  // by setting: what the run wrote and the file lacks yet
    QList<QHash<QString, QString>*> starts; // the starts the open windows hold
    WriteScope* scope = nullptr;            // the writes that run now; none: a write is refused
    SyncTrouble trouble;                    // what kept the last sync from writing
    QHash<QString, QString> given_up;       // by setting: its key, given up (the user not told yet)
    QString read_problem;                   // why the file could not be read when opened
    bool file_seen = false;                 // the file was there at a look of this run's
    bool writable = false;
    bool sync_posted = false; // an event-loop sync is on its way
    int syncs_held = 0;       // the event-loop syncs wait (SettingsQuestionOpen)
    bool sync_held = false;   // one came meanwhile
    bool post_routine_added = false;
};

Store& store();

// Where a value lies in the file: its group and name in the file's spelling, the caller's for
// what the file lacks.
struct Place {
    QString group;
    QString name;
    bool exists = false; // the file holds the value
    QString key() const { return group.isEmpty() ? name : group + u'/' + name; }
};

// Where a value lies in the file as this copy saw it last.
Place locate(const QStringList& parts, const QString& name);

// The index of the names follows what the view shows now (made again unless the file's keys
// are the ones it was made from), with the names of this run's changes that are on their way
// to the file. The values are read when a save needs them (file_values).
void follow_view();

// The values the view shows.
const FileValues& file_values();

// Whether the settings file's folder is away: the file was there earlier in the run, and its
// folder is not now (renamed, replaced by a file, a network folder that is gone).
bool folder_away();

} // namespace settings_internal

} // namespace qurel::core
