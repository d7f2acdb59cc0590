/*
 * Puts the column captions of a model into the shared model state. set_model_columns looks up the
 * set for a model code and apply_set writes it; the set_columns functions go to apply_set
 * directly. The caption lists are numbered from 1, while the tables here count from 0.
 * state().modelnumber must already be set, because one set changes alpha_len only on a certain
 * model.
 */
#include "model/column_sets.h"

#include "core/program_state.h"
#include "model/model_state.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace qurel::model {

namespace {

// The longest list now holds eight captions, so the fill loops stop at a nullptr; the bound
// matters once a list uses all nine.
constexpr int kMaxSetColumns = 9;
using Captions = std::array<const char*, kMaxSetColumns>; // unused entries stay nullptr

struct ColumnSet {
    Captions chan;
    Captions tg;
    Captions limit;
    bool tone_from_entry4;  // tone_caption follows channel entry 4
    qint16 alpha_len;       // 0: alpha_len keeps its value
    qint16 alpha_len_model; // 0: every model of the set, else only this model code
};

// Used as the index into kSets, so both must keep the same order.
enum SetId {
    Set100,
    Set135,
    Set137,
    Set160,
    Set200,
    Set444,
    Set96_300
};

// clang-format off
const ColumnSet kSets[] = {
    // Set100
    {{"Frequency", "Tag (file only)", "Delay", "LockOut"}, {}, {}, false, 0, 0},
    // Set135
    {{"Frequency", "Tag (file only)", "Delay", "LockOut", "Priority"}, {}, {}, false, 0, 0},
    // Set137
    {{"Frequency", "Alpha Tag", "Car#", "Primary", "Delay", "LockOut", "Priority",
      kCommentsCaptionRef},
     {}, {}, false, 12, 0},
    // Set160
    {{"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Delay", "LockOut", "Priority",
      kCommentsCaptionRef},
     {"Talkgroup", kAlphaCaptionRef, "LockOut", "Priority", kCommentsCaptionRef},
     {}, true, 0, 0},
    // Set200
    {{"Frequency", "Alpha Tag", "Mode", "Attenuator", "Select", "RF Amplifier",
      kCommentsCaptionRef},
     {},
     {"Start Frequency", "Stop Frequency", "Step", kAlphaCaptionRef, "Mode", "Attenuator",
      "RF Amplifier", kCommentsCaptionRef},
     false, 0, 0},
    // Set444
    {{"Frequency", "Alpha Tag", "Car#", "Delay", "LockOut", "Priority"}, {}, {}, false, 12, 0},
    // Set96_300
    {{"Frequency", "Alpha Tag", "Mode", "PL/DPL", "Attenuator", "Delay", "LockOut",
      kCommentsCaptionRef},
     {"Talkgroup", kAlphaCaptionRef, "LockOut", kCommentsCaptionRef},
     {}, true, 12, 96},
};
// clang-format on

struct ModelSet {
    std::array<qint16, 8> models; // unused entries stay 0
    SetId set;
};

const ModelSet kModelSets[] = {
    {{100}, Set100},
    {{135}, Set135},
    {{137}, Set137},
    {{160}, Set160},
    {{200, 201}, Set200},
    {{444}, Set444},
    {{96, 2096, 97, 163, 164, 300, 400, 2055}, Set96_300},
};

// Writes a caption list from entry 1 upward; caption variables are read as they are reached.
void fill_list(CaptionList& list, const Captions& captions) {
    for (int i = 0; i < kMaxSetColumns && captions[size_t(i)]; ++i)
        list[size_t(i) + 1] = resolve_caption(captions[size_t(i)]);
}

// Clearing comes first so that no captions of a longer, earlier set remain. The channel list is
// filled before the other two because it sets alpha_caption and tone_caption, which references
// resolved later may read.
void apply_set(SetId id) {
    const ColumnSet& set = kSets[id];
    ModelState& m = model_state();
    clear_column_names();
    for (int i = 0; i < kMaxSetColumns && set.chan[size_t(i)]; ++i) {
        const int entry = i + 1;
        m.chan_colnames[size_t(entry)] = resolve_caption(set.chan[size_t(i)]);
        if (entry == 2) m.alpha_caption = m.chan_colnames[2];
        if (entry == 4 && set.tone_from_entry4) m.tone_caption = m.chan_colnames[4];
    }
    // With Set96_300, model 96 gets an alpha_len of 12, while model 300 keeps the value it had.
    if (set.alpha_len != 0 &&
        (set.alpha_len_model == 0 || state().modelnumber == set.alpha_len_model))
        state().alpha_len = set.alpha_len;
    fill_list(m.tg_colnames, set.tg);
    fill_list(m.limit_colnames, set.limit);
}

} // namespace

// Searches downward, so a blank between filled entries is still counted: entries 1 and 3 filled
// give 3. Entry 0 is ignored.
int caption_count(const CaptionList& list) {
    for (int i = kColumnNames - 1; i > 0; --i)
        if (!list[size_t(i)].isEmpty()) return i;
    return 0;
}

// Leaves alpha_len alone; entry 0 of each list is blanked too.
void clear_column_names() {
    ModelState& m = model_state();
    for (CaptionList* list : {&m.chan_colnames, &m.tg_colnames, &m.limit_colnames})
        list->fill(QString());
    m.alpha_caption.clear();
    m.tone_caption.clear();
}

void set_columns100() { apply_set(Set100); }
void set_columns135() { apply_set(Set135); }
void set_columns137() { apply_set(Set137); }
void set_columns160() { apply_set(Set160); }
void set_columns200() { apply_set(Set200); }
void set_columns444() { apply_set(Set444); }
void set_columns96_300() { apply_set(Set96_300); }

bool set_model_columns(qint16 model) {
    // The unused places in models are 0, so without the test for 0 a model code of 0 would match
    // the first row and get Set100.
    for (const ModelSet& ms : kModelSets)
        if (model != 0 && std::find(ms.models.begin(), ms.models.end(), model) != ms.models.end()) {
            apply_set(ms.set);
            return true;
        }
    return false;
}

void set_tab_captions(qint16) {
    model_state().tab_flag = kTrue;
    model_state().tab_flag = kFalse;
}

} // namespace qurel::model
