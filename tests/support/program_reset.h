// Resets of the core state that tests make between cases: the program state and the file
// dialog's memory.
#pragma once

#include "core/file_dialog.h"
#include "core/program_state.h"

using namespace qurel::core;

// Back to the zeroed state of process start.
inline void reset_state() { state() = ProgramState{}; }

// Zeroed state, start-up defaults and model 100 with the given variant: what most tests need.
inline void reset_state_for_model100(qint16 sub_model = 0) {
    reset_state();
    ProgramState& s = state();
    apply_startup_defaults(s);
    apply_model_limits(s, 100);
    s.sub_model = sub_model;
    s.num_chan = channels_for_sub_model(sub_model);
}

// Forgets what earlier dialogs left behind (title, filter, start folder).
inline void reset_file_dialog_memory() { file_dialog_memory() = FileDialogMemory{}; }
