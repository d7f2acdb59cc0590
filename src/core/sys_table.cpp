/*
 * Keeps a fixed grid of texts in one flat vector, row after row, and checks both indexes before an
 * element is touched.
 */
#include "core/sys_table.h"

namespace qurel::core {

SysTable::SysTable() : values_(static_cast<size_t>(kSystems) * kFields) {}

bool SysTable::in_range(int system, int field) {
    return system >= 0 && system < kSystems && field >= 0 && field < kFields;
}

QString SysTable::at(int system, int field) const {
    if (!in_range(system, field)) return {};
    // Rows are kFields long, so system 2, field 3 is element 2 * 26 + 3 = 55.
    return values_[static_cast<size_t>(system) * kFields + field];
}

bool SysTable::set(int system, int field, const QString& value) {
    if (!in_range(system, field)) return false;
    values_[static_cast<size_t>(system) * kFields + field] = value;
    return true;
}

void SysTable::clear() {
    for (QString& v : values_)
        v.clear();
}

SysTable& sys_table() {
    static SysTable table;
    return table;
}

} // namespace qurel::core
