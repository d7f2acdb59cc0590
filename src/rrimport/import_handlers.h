// The import window's small rules: fleet-map codes, the scan-list caption, the list offset,
// the filter status colours and switches, and the web pages of the chosen entries.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_settings.h"

#include <QString>
#include <QUrl>
#include <array>

namespace qurel::rrimport {

// The fleet-map size of a block code ("A" -> "1" ...), or "" for an unknown code.
QString lookup_fm(const QString& code);

// "-1-3-20" for scan lists 1, 3 and 20 ticked; "" for none.
QString scan_list_caption(const std::array<bool, kUserScanLists>& ticked);

// The first channel of "List n" (n the chosen index; -1 none).
int list_offset_for(int index);

// The colours of the filter status labels.
inline constexpr int kFilterGreen = 0x00FF00;
inline constexpr int kFilterGrey = 0x808080;
inline constexpr int kFilterRed = 0xFF0000;
// A talkgroup kind's label: green when its box is ticked (or greyed), grey when cleared.
int talkgroup_label_colour(int state);
// The service-tag label: grey when the filter is off, green when on, red when on with no tag.
int service_label_colour(const ImportSettings& s);
// "All On" for the talkgroup kinds; "All On" and "All Off" for the service tags ("All On"
// leaves 35 and 36 cleared).
void all_talkgroup_kinds_on(ImportSettings& s);
void all_service_tags(ImportSettings& s, bool on);
// The caption of the service-tag box of id: the tag's name for ids 1 to 37 that have one,
// "Data" and "Depreciated" for 35 and 36, the id itself for the rest.
QString service_box_caption(int id);

// The service's web site.
inline constexpr char kServiceSite[] = "https://www.radioreference.com";
// The site's two forms of an entry's page: "/apps/db/?key=id" (the View buttons) and
// "/modules.php?name=RR&key=id" (the caption double-clicks; systems under name=TRSDB).
enum class PageForm {
    Database,
    Modules
};
// The page of an entry; invalid for an id of 0 or less.
QUrl entry_page(const char* key, qint32 id, PageForm form = PageForm::Database);

// The views of the browser.
enum class ViewKind {
    TrunkSystems = 0,
    Conventional = 1,
    Agencies = 2,
    NationWide = 3
};
// The page of the chosen county: sel_county is the county box's item data (0 the prompt).
QUrl county_page(qint32 sel_county, PageForm form = PageForm::Database);
// The page of the chosen system or agency; county_first: the county box shows its prompt.
QUrl system_page(ViewKind view, qint32 sel_system, bool county_first,
                 PageForm form = PageForm::Database);

} // namespace qurel::rrimport
