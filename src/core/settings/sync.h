// The settings store's sync: this run's changes written to the settings file, and what another
// copy of the program wrote read from it; why the last sync did not write; the question about
// the session's settings, during which the event loop's sync waits.
#pragma once

#include <QString>
#include <QStringList>

namespace qurel::core {

// Writes pending changes to the file, and reads what another program (a second copy) wrote
// since the last look: its names are found from then on and the names it removed are gone.
// What this run wrote and the file lacks (it was removed meanwhile, whichever copy made it
// anew) goes into it again, unless the run has since seen another copy's value of it. While the
// file's folder is away (renamed, a network folder), nothing is read or written and nothing
// makes the folder anew (at the application's end neither): a sync with changes to write fails
// then, one without says true. False when what was to be written is not in the file
// afterwards; the changes stay pending, the next sync tries again, and last_sync_trouble says
// why. A sync waits for another copy's no longer than the patience (settings/lock.h). Changes
// are also written (and read) from the event loop shortly after they are made, by a sync that
// waits for no other copy's (where another copy is saving its settings, it tries again
// shortly), and when the application ends.
bool sync_settings();

// What kept the last sync from writing: nothing, a lock on the file for longer than the
// patience (Busy: another copy of the program that was saving its settings; LeftBehind: a lock
// that a copy which ended while saving left, which lapses by itself, or one the user must
// remove: this user may not, or it is no plain file), the file or its folder (NotWritten), or
// values the file cannot keep as they are, given up while the rest was written (GivenUp); why
// says which in words for the user ("its folder is not there").
struct SyncTrouble {
    enum class Kind {
        None,
        Busy,
        LeftBehind,
        NotWritten,
        GivenUp
    };
    Kind kind = Kind::None;
    QString why;
};
SyncTrouble last_sync_trouble();

// The values this run gave up since the last call (the file could not keep them as they are,
// and no later sync writes them), by their keys in the file ("Software/Qurel/JIX404/k"),
// whichever sync gave them up: the event loop's, a caller's or the end's. A later write of the
// same setting takes it off the list. The caller tells the user of them; a sync that says true
// later does not clear them.
QStringList take_given_up_settings();

// Gives up what this run wrote and the file lacks (the user chose to end without it): no later
// sync, the application's end among them, writes it.
void drop_pending_settings();

// What the store left alone beside the settings file since the last call, in words for the user,
// each once a run: files at the names of a save's earlier content that no user who may write
// the file made there for it (settings/in_place.h). They are never read as settings and never
// stop a save; the caller tells the user.
QStringList take_settings_strangers();

// Held while the user is asked what to do with this session's settings: the sync the event loop
// runs after a change (or tries again while another copy saves) waits for the answer, so what
// the user chooses is what happens. sync_settings still writes. The sync that waited runs once
// the question is gone.
class SettingsQuestionOpen {
public:
    SettingsQuestionOpen();
    ~SettingsQuestionOpen();
    SettingsQuestionOpen(const SettingsQuestionOpen&) = delete;
    SettingsQuestionOpen& operator=(const SettingsQuestionOpen&) = delete;
};

} // namespace qurel::core
