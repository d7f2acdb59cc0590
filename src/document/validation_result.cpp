/*
 * Holds the one validation result shared by the whole program, handed out by reference so callers
 * can update it, and words the refusal message.
 */
#include "document/validation_result.h"

namespace qurel::document {

namespace {
ValidationResult g_last;
}

ValidationResult& last_validation() { return g_last; }

QString refused_cells_message(const ValidationResult& result) {
    return QStringLiteral("%1 cell(s) hold values the radio cannot take; they are marked in "
                          "the grids. Please correct them first. (The data file can still "
                          "be saved.)")
        .arg(result.refused);
}

} // namespace qurel::document
