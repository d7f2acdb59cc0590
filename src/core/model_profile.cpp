/*
 * Holds the run's one ModelProfile; a reset overwrites it in place, so references stay valid.
 */
#include "core/model_profile.h"

namespace qurel::core {

namespace {
ModelProfile g_profile;
}

ModelProfile& model_profile() { return g_profile; }

void reset_model_profile() { g_profile = ModelProfile{}; }

} // namespace qurel::core
