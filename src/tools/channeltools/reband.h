// The rebanding calculator's work: every channel in a frequency range, on the bank shown or
// on all banks, moved by a shift and brought onto the model's channels again.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

extern const QString kRebandStartKey; // "rebandstart", read only

// The three boxes and the choice of banks.
struct RebandForm {
    QString start;
    QString stop;
    QString shift;
    bool all_banks = false;
};

// The form as the calculator opens: the stored start (866 when none), 869 and -15.
RebandForm load_reband();

// "Apply": corrects the three boxes, then, when start lies below stop (as numbers), both are
// usable and the shift is not 0 and within 100 MHz either way, moves every channel from
// start to stop (both included). Returns the number of channels that changed; the document
// is marked modified when one did.
int apply_reband(Document& doc, RebandForm& form, int current_page);

} // namespace qurel::tools
