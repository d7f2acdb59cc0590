// The 245 family's builders as the Import command calls them.
#include "rrimport/conv_builder_245.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/site_builder_245.h"
#include "rrimport/tree_builder_245.h"
#include "rrimport/trunk_rows_input.h"

namespace qurel::rrimport {

// Converts the input to rows and clears the system index first, so that an index from an earlier
// import cannot pass for this one's.
void HostTrunkBuilders::data245(const ImportInput& in) {
    TrunkRows rows = trunk_rows_from(in);
    state_.import_sys_index = -1;
    create_data245(host_, doc_, rows, state_, temp_folder_, prompter_);
}

// Converts the input afresh, so changes to the rows in data245 do not show here; what carries over
// between the calls is state_.
void HostTrunkBuilders::site245(const ImportInput& in, int row, const QString& site_name,
                                bool reband, bool splinter) {
    create_site245(host_, trunk_rows_from(in), site_rows_from(in), state_,
                   {row, site_name, reband, splinter}, county_lookup_, prompter_);
}

// The group table is ignored.
void HostTrunkBuilders::conv245(const ImportInput& in, const GroupTable&) {
    maak_detemp245(host_, doc_, conv_rows_from(in), state_, temp_folder_, prompter_);
}

} // namespace qurel::rrimport
