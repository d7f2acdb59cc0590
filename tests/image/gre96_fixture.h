// Shared set-up of the PRO-96/PRO-2096 image tests: model 96 on top of the PSR-300 family's.
#pragma once

#include "gre300_fixture.h"

inline void start_model96() {
    start_model300();
    apply_model_limits(state(), 96);
    state().num_chan = 50;
    state().edition_name = QStringLiteral("JIX096");
    set_model_columns(96);
}
