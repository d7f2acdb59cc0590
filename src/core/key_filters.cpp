/*
 * Decides whether a typed character code may enter a text box. Each kind of box has a constant
 * filter, a list of code ranges that are either accepted or rejected, and one shared test reads
 * them all. The typing filters also mark the data as modified where their filter asks for it,
 * while the two plain checks only give the answer.
 */
#include "core/key_filters.h"

#include "core/key_codes.h"
#include "core/modified_flag.h"
#include "core/program_state.h"

#include <span>

namespace qurel::core {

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

// Control keys come as their codes: 0 to 24 with Enter (vk::Enter) among them.
constexpr int kLastControl = 24;
constexpr CodeRange kControlsBeforeEnter{0, vk::Enter - 1};
constexpr CodeRange kControlsAfterEnter{vk::Enter + 1, kLastControl};
constexpr CodeRange kDigits{'0', '9'};

constexpr CodeRange kNameRejects[] = {
    {vk::Enter, vk::Enter}, {25, 30}, {'"', '"'}, {',', ','}, {':', ':'}, {'=', '='}, {'\\', '\\'},
    {'{', kNoUpperLimit}};
constexpr CodeRange kDigitsAccepts[] = {kControlsBeforeEnter, kControlsAfterEnter, kDigits};
constexpr CodeRange kHexAccepts[] = {
    {0, kLastControl}, {vk::Space, vk::Space}, kDigits, {'A', 'F'}, {'a', 'f'}};
// "-" and "." are neighbours (45 and 46), so one range holds just these two.
constexpr CodeRange kFreqAccepts[] = {
    kControlsBeforeEnter, kControlsAfterEnter, {'-', '.'}, kDigits};

constexpr KeyFilter kName{false, kNameRejects, true};
constexpr KeyFilter kDigitsFilter{true, kDigitsAccepts, true};
constexpr KeyFilter kHex{true, kHexAccepts, false};
constexpr KeyFilter kFreq{true, kFreqAccepts, false};

// Being listed means accepted or rejected depending on the filter: Enter is listed in the name
// filter's rejects, so true is compared with false and it is refused.
bool accepts(const KeyFilter& f, int key) {
    bool listed = false;
    for (const CodeRange& r : f.ranges)
        listed = listed || (key >= r.lo && key <= r.hi);
    return listed == f.listsAccepted;
}

// A refused key leaves the modified flag alone.
bool run_filter(const KeyFilter& f, int key) {
    const bool accepted = accepts(f, key);
    if (accepted && f.marksModified) set_data_modified(1);
    return accepted;
}

} // namespace

bool key_filter_name(int key) { return run_filter(kName, key); }
bool key_filter_digits(int key) { return run_filter(kDigitsFilter, key); }
bool key_filter_hex(int key) { return run_filter(kHex, key); }
bool key_filter_freq(int key) { return run_filter(kFreq, key); }

bool name_key_accepted(int key) { return accepts(kName, key); }
bool digits_key_accepted(int key) { return accepts(kDigitsFilter, key); }

} // namespace qurel::core
