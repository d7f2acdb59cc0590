// The 245 family's builders as the Import command calls them.
#include "rrimport/host_trunk_builders.h"

void HostTrunkBuilders::data245(const ImportInput&) { not_available_yet(); }

void HostTrunkBuilders::site245(const ImportInput&, int, const QString&, bool, bool) {
    not_available_yet();
}

void HostTrunkBuilders::conv245(const ImportInput&, const GroupTable&) { not_available_yet(); }
