// The 330, 230 and 996 families' builders as the Import command calls them.
#include "rrimport/host_trunk_builders.h"

void HostTrunkBuilders::create_data330(const ImportInput&, int) { not_available_yet(); }

void HostTrunkBuilders::create_site330s(const ImportInput&, int) { not_available_yet(); }

void HostTrunkBuilders::create_site330(const ImportInput&, int, const QString&) {
    not_available_yet();
}

void HostTrunkBuilders::conv330(qint16, const ImportInput&, const GroupTable&) {
    not_available_yet();
}
