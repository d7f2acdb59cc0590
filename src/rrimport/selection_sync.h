// The ticks of the two trees carried over to the list rows by key, and the groups of the
// ticked conventional frequencies numbered and counted.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

#include <QString>
#include <QStringList>
#include <array>

namespace qurel::rrimport {

// Every row of the five lists unticked, then ticked again where a ticked tree node carries
// its key: tv1 onto the conventional list, or in the trunked view tv1 onto the site
// frequencies and sites and tv2 onto the talkgroups and their categories.
void sync_listviews(ImportInput& in);

inline constexpr int kManagedGroups = 20;

// Groups 1 to 20 (slot 0 unused) with their counts of ticked frequencies, numbered in the
// order their first ticked frequency comes; the further groups by name, once each.
struct GroupTable {
    std::array<int, kManagedGroups + 1> count{};
    std::array<QString, kManagedGroups + 1> name;
    QStringList left_out;
};

GroupTable build_groupienumbers250(const ImportInput& in);

} // namespace qurel::rrimport
