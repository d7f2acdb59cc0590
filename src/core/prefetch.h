// Hints that fetch memory into the processor's caches ahead of use: a walk over thousands of
// heap blocks, each found through another, then waits for several blocks at a time instead of
// for each in turn.
#pragma once

#include "core/namespaces.h"

#include <cstddef>

namespace qurel::core {

// How many steps ahead of a walk over heap blocks the blocks it will need are asked for.
inline constexpr int kPrefetchAhead = 4;
// Bytes of a cache line, the unit a hint fetches.
inline constexpr std::size_t kCacheLine = 64;

// Asks for the cache line at p to be fetched for reading, or for writing. A hint only: it
// never faults, whatever the address, and does nothing where the compiler offers no hint.
inline void prefetch_for_read([[maybe_unused]] const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p, 0);
#endif
}
inline void prefetch_for_write([[maybe_unused]] const void* p) {
#if defined(__GNUC__)
    __builtin_prefetch(p, 1);
#endif
}
// Asks for every cache line of the bytes bytes at p to be fetched for writing.
inline void prefetch_range_for_write(const void* p, std::size_t bytes) {
    const char* begin = static_cast<const char*>(p);
    for (std::size_t at = 0; at < bytes; at += kCacheLine)
        prefetch_for_write(begin + at);
}

} // namespace qurel::core
