// The document's unsaved-changes flag: the one way to write data_modified, and the listener
// that hears when it changes.
#pragma once

#include <QtGlobal>
#include <functional>

namespace qurel::core {

// Called with the new state whenever data_modified changes between set and clear.
using ModifiedListener = std::function<void(bool modified)>;

// Installs the listener (the document's notifier); an empty one removes it.
void set_modified_listener(ModifiedListener listener);

// Writes data_modified (1 set, 0 clear) and tells the listener when the state changed.
void set_data_modified(qint16 value);

} // namespace qurel::core
