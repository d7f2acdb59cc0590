// The 245 family's site import: one site node of the system the trunk builder made, its
// band-plan node and a node per ticked trunk frequency of the site.
#pragma once

#include "core/namespaces.h"
#include "rrimport/tree_limit.h"
#include "rrimport/trunk_rows.h"

#include <QString>
#include <functional>
#include <optional>

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::rrimport {

class ImportHost;

// A county's position as the web service gives it.
struct CountyPosition {
    double lat = 0;
    double lon = 0;
    double range = 0;
};
// Asks the web service for a county; nullopt when it gives no answer.
using CountyLookup = std::function<std::optional<CountyPosition>(qint32 county_id)>;
// The web service's county record (only the county's own fields are fetched).
std::optional<CountyPosition> service_county_position(qint32 county_id);

// The site the Import command hands over: its 1-based row of the site list, its "Site:"
// text and its rebanded and splinter marks (set only on Motorola systems).
struct SiteCall {
    int row = 0;
    QString text;
    bool rebanded = false;
    bool splinter = false;
};

// Adds the site under the system left in `state.import_sys_index`. A site without a
// position of its own takes its county's (looked up by `county`), or keeps the list's when
// the lookup fails or answers with no numbers. Control-channel mode or plain mode chooses the site's frequencies, at
// most 100 of them.
void create_site245(ImportHost& host, const TrunkRows& rows, const SiteRows& sites,
                    const TrunkImportState& state, const SiteCall& site, const CountyLookup& county,
                    Prompter& prompter);

} // namespace qurel::rrimport
