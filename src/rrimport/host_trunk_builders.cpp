/*
 * Routes the Import command's calls to the builder of one model family. The host, document and
 * prompter are held by reference and must outlive this object, while the folder path is its own
 * copy.
 */
#include "rrimport/host_trunk_builders.h"

#include "rrimport/host_tree.h"
#include "rrimport/import_host.h"

#include <utility>

namespace qurel::rrimport {

namespace {
constexpr qint16 kModel396 = 396;
}

HostTrunkBuilders::HostTrunkBuilders(ImportHost& host, Document& doc, Prompter& prompter,
                                     QString temp_folder)
    : host_(host), doc_(doc), prompter_(prompter), temp_folder_(std::move(temp_folder)) {}

int HostTrunkBuilders::object_count() {
    HostTree* tree = host_.tv_data();
    // A host without a data tree counts as zero objects.
    return tree ? tree->count() : 0;
}

void HostTrunkBuilders::create_data_tree(qint16 model, const ImportInput& in) {
    // Models other than 396 all go to the 245 builder, so a further family needs a branch here and
    // in create_site_tree.
    if (model == kModel396)
        data396(in);
    else
        data245(in);
}

void HostTrunkBuilders::create_site_tree(qint16 model, const ImportInput& in, int row,
                                         const QString& site_name, bool reband, bool splinter) {
    if (model == kModel396)
        site396(in, row, site_name, reband, splinter);
    else
        site245(in, row, site_name, reband, splinter);
}

void HostTrunkBuilders::create_browser_tree() { host_.create_browser_tree(); }

void HostTrunkBuilders::maak_detemp_tree(qint16 model, const ImportInput& in,
                                         const GroupTable& groups) {
    switch (model) {
    case 245:
        conv245(in, groups);
        break;
    case kModel396:
        conv396(in, groups);
        break;
    // Model 0 selects the 500 family; an unlisted number is not refused but falls to the default
    // branch.
    case 0:
        conv500(in, groups);
        break;
    default: // 230, 330 and 996
        conv330(model, in, groups);
        break;
    }
}

} // namespace qurel::rrimport
