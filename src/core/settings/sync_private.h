// What the settings store's value calls (store.cpp) use of its sync (sync.cpp): a sync of the
// open file, and the one the event loop runs shortly after a change. Nothing outside the store
// includes it.
#pragma once

class QObject;

namespace qurel::core::settings_internal {

// How long a sync may wait for another copy's: the patience, or not at all.
enum class Waiting {
    Patience,
    None
};

// Writes this run's changes and reads another copy's; true where what was to be written is in
// the file afterwards.
bool sync_open_file(Waiting waiting = Waiting::Patience);

// Asks the event loop for a sync soon, once.
void post_sync();

// The sync the event loop runs: it is posted to the view's QSettings, which this object
// follows.
QObject& event_loop_sync();

} // namespace qurel::core::settings_internal
