// What the last whole-document validation found, for the commands that send the document
// to the radio: a radio image is built or uploaded only while no cell was refused.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {

struct ValidationResult {
    bool ran = false; // false when a run was already going on (the second start is refused)
    int changed = 0;  // cells rewritten or replaced by a default
    int refused = 0;  // cells kept as typed and marked: not fit for the radio image
    bool fit_for_radio() const { return ran && refused == 0; }
};

// The result of the last validation that ran.
ValidationResult& last_validation();

// The message shown when a radio image build or upload stops because cells were refused.
QString refused_cells_message(const ValidationResult& result);

} // namespace qurel::document
