/*
 * Builds a tab caption; a bank outside bank_names still gets its number, so with bank_offset 1
 * bank 0 without a name reads "1: ".
 */
#include "document/bank_caption.h"

#include "core/program_state.h"
#include "document/document.h"

namespace qurel::document {

QString bank_caption(const Document& doc, int bank) {
    const QString name =
        bank >= 0 && bank < int(doc.bank_names.size()) ? doc.bank_names[size_t(bank)] : QString();
    return QString::number(bank + state().bank_offset) + QStringLiteral(": ") + name.trimmed();
}

} // namespace qurel::document
