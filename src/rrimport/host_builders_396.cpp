// The 396 family's builders as the Import command calls them.
#include "rrimport/conv_builder_396.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/site_builder_396.h"
#include "rrimport/tree_builder_396.h"
#include "rrimport/trunk_rows_input.h"

namespace qurel::rrimport {

// The rows live for this call alone; state_ is passed on as earlier calls left it, with no reset
// here.
void HostTrunkBuilders::data396(const ImportInput& in) {
    TrunkRows rows = trunk_rows_from(in);
    create_data396(host_, doc_, rows, state_, prompter_);
}

// Hands over the unconverted input, unlike data396, with the row and its options bundled into one
// argument.
void HostTrunkBuilders::site396(const ImportInput& in, int row, const QString& site_name,
                                bool reband, bool splinter) {
    create_site396(host_, in, state_, {row, site_name, reband, splinter}, prompter_);
}

// Neither the group table nor state_ reaches this builder.
void HostTrunkBuilders::conv396(const ImportInput& in, const GroupTable&) {
    maak_detemp396(host_, doc_, in, prompter_);
}

} // namespace qurel::rrimport
