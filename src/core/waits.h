// Waits that keep the program's windows alive: pending events run while the caller waits.
#pragma once

#include <functional>

namespace qurel::core {

// The longest wait, in seconds.
inline constexpr float kMaxWaitSecs = 5.0f;

// Waits the given number of seconds (at most 5) on a monotonic clock while pending events
// are handled. A value above 5 is set to 5, also in the caller's variable; 0, a negative value
// or a non-number returns at once. Returns at once when state().wait_cancel is 1 (the main
// window is closing) and ends early when it becomes 1 during the wait or when the application
// is quitting. A wait started by an event handler while another wait runs returns at once.
// It also ends once stop() says so: it asks at its start, every 50 ms and at each
// wake_waits().
void wait_secs(float& seconds, const std::function<bool()>& stop = {});

// Has the running wait ask its stop() at once (something it may wait for has changed).
void wake_waits();

} // namespace qurel::core
