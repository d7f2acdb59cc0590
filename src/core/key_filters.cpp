#include "core/key_filters.h"

#include "core/modified_flag.h"
#include "core/program_state.h"

#include <span>

namespace {

struct CodeRange {
    int lo;
    int hi;
};

constexpr int kNoUpperLimit = 0x7fffffff;

// A filter lists either the codes it accepts or the codes it rejects.
struct KeyFilter {
    bool listsAccepted;
    std::span<const CodeRange> ranges;
    bool marksModified;
};

constexpr CodeRange kNameRejects[] = {{13, 13}, {25, 30}, {34, 34}, {44, 44}, {58, 58},
                                      {61, 61}, {92, 92}, {123, kNoUpperLimit}};
constexpr CodeRange kDigitsAccepts[] = {{0, 12}, {14, 24}, {48, 57}};
constexpr CodeRange kHexAccepts[] = {{0, 24}, {32, 32}, {48, 57}, {65, 70}, {97, 102}};
constexpr CodeRange kFreqAccepts[] = {{0, 12}, {14, 24}, {45, 46}, {48, 57}};

constexpr KeyFilter kName{false, kNameRejects, true};
constexpr KeyFilter kDigits{true, kDigitsAccepts, true};
constexpr KeyFilter kHex{true, kHexAccepts, false};
constexpr KeyFilter kFreq{true, kFreqAccepts, false};

bool run_filter(const KeyFilter& f, int key) {
    bool listed = false;
    for (const CodeRange& r : f.ranges)
        listed = listed || (key >= r.lo && key <= r.hi);
    const bool accepted = listed == f.listsAccepted;
    if (accepted && f.marksModified)
        set_data_modified(1);
    return accepted;
}

} // namespace

bool key_filter_name(int key) { return run_filter(kName, key); }
bool key_filter_digits(int key) { return run_filter(kDigits, key); }
bool key_filter_hex(int key) { return run_filter(kHex, key); }
bool key_filter_freq(int key) { return run_filter(kFreq, key); }
