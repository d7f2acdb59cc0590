// The 330, 230 and 996 families' builders as the Import command calls them. The system
// number comes from the family window, not from the command: the system builder takes a
// free one and the site builders follow it.
#include "rrimport/conv_builder_330.h"
#include "rrimport/host_trunk_builders.h"
#include "rrimport/site_builder_330.h"
#include "rrimport/site_builder_996.h"
#include "rrimport/tree_builder_330.h"

namespace qurel::rrimport {

void HostTrunkBuilders::create_data330(const ImportInput& in, int) {
    next_site330_ = 0;
    qurel::rrimport::create_data330(host_, doc_, in, state_, temp_folder_, prompter_);
}

void HostTrunkBuilders::create_site330s(const ImportInput& in, int) {
    qurel::rrimport::create_site330s(doc_, in, state_.import_sys_index);
}

// The command names the site by its text; the site is the next ticked row of that text, so
// two sites of one name each get their own frequencies.
void HostTrunkBuilders::create_site330(const ImportInput& in, int, const QString& name) {
    if (state_.import_sys_index < 0) return;
    const QList<ImportListRow>& sites = in.list(ImportListId::Sites);
    for (int i = next_site330_; i < sites.size(); ++i) {
        if (!sites[i].checked || sites[i].cell(site_name) != name) continue;
        next_site330_ = i + 1;
        create_site996(host_, doc_, in, state_.import_sys_index, sites[i],
                       state_.use_tag_filters == 1);
        return;
    }
}

void HostTrunkBuilders::conv330(qint16, const ImportInput& in, const GroupTable& groups) {
    maak_detemp330(host_, doc_, in, groups, temp_folder_, prompter_);
}

} // namespace qurel::rrimport
