// The caption of a bank as its tab shows it: its number and its name.
#pragma once

#include "core/namespaces.h"

#include <QString>

namespace qurel::document {

class Document;

// The caption of bank i: i + bank_offset, ": " and the trimmed name.
QString bank_caption(const Document& doc, int bank);

} // namespace qurel::document
