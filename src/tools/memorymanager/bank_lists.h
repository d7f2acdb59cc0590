// The entry texts of the memory manager's two bank lists.
#pragma once

#include "core/namespaces.h"

#include <QStringList>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::tools {

// Mark of a bank whose channel grid holds no frequency.
extern const QString kEmptyBankMark;

// One entry per bank 0 to num_banks - 1: the bank's number as the tree shows it, ": ", its
// name as stored, the empty mark (or one blank) and the trunk-type tag.
QStringList list_banks(const Document& doc);

} // namespace qurel::tools
