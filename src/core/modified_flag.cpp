/*
 * Stores the flag in the program state before calling the one listener, which thus reads the new
 * value; going from 1 to -1 stays silent.
 */
#include "core/modified_flag.h"

#include "core/program_state.h"

#include <utility>

namespace qurel::core {

namespace {
ModifiedListener& listener() {
    static ModifiedListener l;
    return l;
}
} // namespace

void set_modified_listener(ModifiedListener l) { listener() = std::move(l); }

void set_data_modified(qint16 value) {
    qint16& flag = state().data_modified;
    const bool was = flag != 0;
    flag = value;
    if (was != (value != 0) && listener()) listener()(value != 0);
}

} // namespace qurel::core
