// The 396 family's builders as the Import command calls them.
#include "rrimport/host_trunk_builders.h"

void HostTrunkBuilders::data396(const ImportInput&) { not_available_yet(); }

void HostTrunkBuilders::site396(const ImportInput&, int, const QString&, bool, bool) {
    not_available_yet();
}

void HostTrunkBuilders::conv396(const ImportInput&, const GroupTable&) { not_available_yet(); }
