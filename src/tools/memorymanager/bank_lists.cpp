/*
 * Builds the list text of each bank in bank order, so that an entry's position in a list filled
 * from it is the bank index.
 */
#include "tools/memorymanager/bank_lists.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"

#include <array>

namespace qurel::tools {

const QString kEmptyBankMark = QStringLiteral("  -  EMPTY");

namespace {

struct TypeTag {
    const char* type;
    const char* tag;
};
constexpr std::array<TypeTag, 3> kTypeTags{{{"1", " /Mot"}, {"2", " /Edacs"}, {"3", " /Ltr"}}};

QString type_tag(const QString& type) {
    // A type without a row in the table, such as "0", gets no tag.
    for (const TypeTag& t : kTypeTags)
        if (type == QLatin1String(t.type)) return QLatin1String(t.tag);
    return QString();
}

} // namespace

QStringList list_banks(const Document& doc) {
    QStringList entries;
    // num_banks is held to the size of the bank tables, because bank_names is indexed without a
    // check.
    const int banks = qMin(int(state().num_banks), kBankTableEntries);
    for (int i = 0; i < banks; ++i) {
        const QString mark = g_is_empty(doc.convgrid(i)) ? kEmptyBankMark : QStringLiteral(" ");
        entries << QString::number(i + state().bank_offset) + QStringLiteral(": ") +
                       doc.bank_names[size_t(i)] + mark + type_tag(doc.trunk_type.at(i));
    }
    return entries;
}

} // namespace qurel::tools
