// The web pages of a listed hit: which "View" buttons have a page for the selected row, and
// its address on the service's https site.
#pragma once

#include "core/namespaces.h"

#include <QUrl>
#include <array>

class QStandardItemModel;

namespace qurel::rrsearch {

// The "View" buttons in their order; "View Callsign Info" has no page.
enum class ViewPage {
    County,
    System,
    Agency,
    Callsign,
};
inline constexpr int kViewButtons = 4;

// The page of a button for row (0-based) of the result list: the id of the row as a positive
// whole number on the service's site; invalid for no row, an id of 0 or the callsign button.
QUrl view_page(ViewPage page, const QStandardItemModel& list, int row);

// Which buttons have a page for the row (all false for no row): they show green.
std::array<bool, kViewButtons> pages_available(const QStandardItemModel& list, int row);

} // namespace qurel::rrsearch
