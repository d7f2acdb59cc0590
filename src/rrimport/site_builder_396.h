// The 396 family's site import: the site node, its band-plan node and one node per ticked
// trunk frequency of the site, below the system the system builder made.
#pragma once

#include "core/namespaces.h"
#include "rrimport/tree_limit.h"
#include <QString>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

class ImportHost;
struct ImportInput;
struct TrunkImportState;

inline constexpr int kSiteFrequencies396 = 100; // trunk frequencies a site holds
inline constexpr int kSiteNameLength396 = 16;

// What the dispatcher hands over for one ticked row of the site list.
struct SiteCall396 {
    int site_row = 0;  // 1-based row of the site list
    QString site_text; // the site's description
    bool rebanded = false;
    bool splinter = false;
};

// Adds the site of `site` below the system state.import_sys_index of the host's data tree.
// Its frequencies are the ticked site-frequency rows whose key is the site's key followed by
// "d" (plain mode, or control channels only as the control-channel boxes ask); at most 100.
void create_site396(ImportHost& host, const ImportInput& in, const TrunkImportState& state,
                    SiteCall396 site, Prompter& prompter);

} // namespace qurel::rrimport
