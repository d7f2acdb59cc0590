// The one start of a model for tests: program, model and engine state as the start-up leaves
// them, empty value tables and the model's column set. Documents (with their staging grids)
// and the service fakes come on top: see tests/document/document_fixture.h and
// support/fakes.h.
#pragma once

#include "grid/engine_state.h"
#include "model/column_sets.h"
#include "support/model_reset.h"

using namespace qurel::model;
using namespace qurel::grid;

// The grid engine's state back to that of program start.
inline void reset_engine_state() { engine_state() = EngineState{}; }

inline void start_model(qint16 model, qint16 sub_model = 0) {
    reset_state_for_model100(sub_model);
    if (model != 100 && !apply_model_limits(state(), model)) state().modelnumber = model;
    reset_model_state();
    reset_engine_state();
    reset_value_tables();
    apply_caption_defaults();
    set_model_columns(model);
}
