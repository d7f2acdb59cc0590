// The 500 family's builders as the Import command calls them.
#include "rrimport/conv_builder_500.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/import_host.h"
#include "rrimport/site_builder_500.h"
#include "rrimport/trunk_builder_500.h"

namespace qurel::rrimport {

int HostTrunkBuilders::count_cc_500(const ImportInput& in) {
    return qurel::rrimport::count_cc_500(in, state_);
}

void HostTrunkBuilders::create_data500(const ImportInput& in, bool reband) {
    qurel::rrimport::create_data500(host_, doc_, in, reband, state_, prompter_);
}

void HostTrunkBuilders::create_site500(const ImportInput& in, const QString&) {
    qurel::rrimport::create_site500(doc_, in, state_, prompter_);
}

// The last call of a trunk import: the next import starts its slots and scan-list question
// afresh.
void HostTrunkBuilders::count_objects() {
    host_.count_objects();
    state_.site_freq_count = -1;
    state_.scan_list_refused = false;
}

void HostTrunkBuilders::conv500(const ImportInput& in, const GroupTable& groups) {
    maak_detemp500(host_, in, groups, prompter_);
}

} // namespace qurel::rrimport
