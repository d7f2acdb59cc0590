// Resets of the model tables' state that tests make between cases.
#pragma once

#include "model/model_state.h"
#include "model/value_tables.h"
#include "support/program_reset.h"

using namespace qurel::model;

// Captions, preset search table and tab flag back to the zeroed state of process start.
inline void reset_model_state() { model_state() = ModelState{}; }

// Back to the empty value lists of process start.
inline void reset_value_tables() { value_tables() = ValueTables{}; }
