// Puts a model in place for a grid test: program, model and engine state as the start-up
// leaves them, with the model's column set.
#pragma once

#include "core/program_state.h"
#include "grid/engine_state.h"
#include "model/column_sets.h"
#include "model/model_state.h"
#include "model/value_tables.h"

inline void start_model(qint16 model, qint16 sub_model = 0) {
    reset_state_for_model100(sub_model);
    if (model != 100 && !apply_model_limits(state(), model)) state().modelnumber = model;
    reset_model_state();
    reset_engine_state();
    reset_value_tables();
    apply_caption_defaults();
    set_model_columns(model);
}
