/*
 * Builds the web address behind a "View" button from an id cell of the selected row. The button
 * picks a route, the route names the id column, and the id completes the query; an aid of 42 gives
 * "name=RR&aid=42".
 */
#include "rrsearch/result_actions.h"

#include "rrimport/import_handlers.h"
#include "rrsearch/result_list.h"

namespace qurel::rrsearch {

namespace {

struct PageRoute {
    ResultColumn id_column;
    const char* path;
    const char* query; // the id follows it
};

// By button: the id cell and the page it opens.
constexpr PageRoute kRoutes[] = {
    {ResultColumn::Ctid, "/modules.php", "name=RR&ctid="},
    {ResultColumn::Sid, "/apps/db/", "sid="},
    {ResultColumn::Aid, "/modules.php", "name=RR&aid="},
};

} // namespace

QUrl view_page(ViewPage page, const QStandardItemModel& list, int row) {
    // The button's value is the index into kRoutes, so both must keep the same order. Callsign is
    // 3, past the three routes, and gives an invalid address.
    const int index = int(page);
    if (index < 0 || index >= int(std::size(kRoutes))) return QUrl();
    const PageRoute& route = kRoutes[index];
    const qint32 id = result_id(list, row, route.id_column);
    if (id <= 0) return QUrl();
    QUrl url{QString::fromLatin1(kServiceSite)};
    url.setPath(QLatin1String(route.path));
    url.setQuery(QLatin1String(route.query) + QString::number(id));
    return url;
}

// Asks view_page itself, so a button is ready exactly when its address is valid.
std::array<bool, kViewButtons> pages_available(const QStandardItemModel& list, int row) {
    std::array<bool, kViewButtons> ready{};
    for (int b = 0; b < kViewButtons; ++b)
        ready[std::size_t(b)] = view_page(ViewPage(b), list, row).isValid();
    return ready;
}

} // namespace qurel::rrsearch
