// set_scanner's rows: the model profile of every model code as data.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>

namespace qurel::mainwin {

// What set_scanner did with a model code.
enum class ModelRowResult {
    Applied, // a row of the model was applied
    Nothing, // a known code whose row sets nothing
    Unknown, // no row: "please define scanner model" is due
};

// Applies the row of the model code to the program state, the model profile and the
// column set. The caption and tab captions are left to the caller.
ModelRowResult apply_model_row(qint16 model);

} // namespace qurel::mainwin
