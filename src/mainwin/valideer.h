// Whole-document validation before the document leaves the program (save, upload, the
// memory manager, the Check button): every bank grid, the search-limit and FIPS grids, the
// search limit, the FIPS list and, on trunk-capable models, the trunk panels into their
// records.
#pragma once

#include "core/namespaces.h"
#include "document/validation_result.h"

#include <QString>
#include <functional>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::mainwin {

// Where the run shows its progress: status panel 1 and the one-line status label.
struct ValidationStatus {
    std::function<void(const QString&)> panel1;
    std::function<void(const QString&)> label5;
};

// Runs the validation. It lets pending window events other than user input run once per
// bank; a start while a run is going on does nothing and answers ran == false. The status
// ends on "Validate Ok" and "Done" when nothing was refused; otherwise panel 1 tells how
// many cells were refused (they stay marked) and changed. A run that ran is also kept as
// last_validation().
ValidationResult valideer(Document& doc, const ValidationStatus& status = {});

} // namespace qurel::mainwin
