// The 500 family's builders as the Import command calls them.
#include "rrimport/host_trunk_builders.h"

#include "rrimport/import_host.h"

int HostTrunkBuilders::count_cc_500(const ImportInput&) { return 0; }

void HostTrunkBuilders::create_data500(const ImportInput&, bool) { not_available_yet(); }

void HostTrunkBuilders::create_site500(const ImportInput&, const QString&) { not_available_yet(); }

void HostTrunkBuilders::count_objects() { host_.count_objects(); }

void HostTrunkBuilders::conv500(const ImportInput&, const GroupTable&) { not_available_yet(); }
