// The per-system record table of the tree-based models: 1000 systems of 26 text fields.
#pragma once

#include <QString>
#include <vector>

namespace qurel::core {

class SysTable {
public:
    static constexpr int kSystems = 1000; // systems 0..999
    static constexpr int kFields = 26;    // fields 0..25

    SysTable();

    // The field of a system; an empty text when either index is out of range.
    QString at(int system, int field) const;
    // Sets the field of a system; false (and nothing written) when an index is out of range.
    bool set(int system, int field, const QString& value);
    // Empties every field.
    void clear();

private:
    static bool in_range(int system, int field);
    std::vector<QString> values_;
};

// The one table of the run.
SysTable& sys_table();

} // namespace qurel::core
