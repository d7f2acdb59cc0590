/*
 * Keeps one replaceable callback and calls it around each guard's lifetime; an empty callback is
 * skipped.
 */
#include "grid/busy_pointer.h"

#include <utility>

namespace qurel::grid {

namespace {
BusyPointerHook& hook() {
    static BusyPointerHook h;
    return h;
}
} // namespace

void set_busy_pointer_hook(BusyPointerHook h) { hook() = std::move(h); }

BusyPointer::BusyPointer() {
    if (hook()) hook()(true);
}

BusyPointer::~BusyPointer() {
    if (hook()) hook()(false);
}

} // namespace qurel::grid
