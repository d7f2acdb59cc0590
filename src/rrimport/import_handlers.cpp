/*
 * Answers the import window's small questions from tables, ticked boxes and loaded records. The
 * service-tag functions reach their boxes through tag_name, so colouring and switching work on the
 * same keys. For web pages, a list position becomes an id in id_at, and entry_page turns that id
 * into an address; a position with no entry gives id 0 and so an invalid URL. The county and state
 * records are read at each call, so a page follows whatever is loaded at that moment.
 */
#include "rrimport/import_handlers.h"

#include "webservice/lookup_tables.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"

#include <QUrlQuery>

namespace qurel::rrimport {

namespace {

struct FleetCode {
    const char16_t* code;
    const char16_t* size;
};
// The letters L, N and P are absent, so a size can't be counted from the letter: "K" gives "11"
// but "M" gives "12".
constexpr FleetCode kFleetCodes[] = {{u"2", u"0"},  {u"A", u"1"},  {u"B", u"2"},  {u"C", u"3"},
                                     {u"D", u"4"},  {u"E", u"5"},  {u"F", u"6"},  {u"G", u"7"},
                                     {u"H", u"8"},  {u"I", u"9"},  {u"J", u"10"}, {u"K", u"11"},
                                     {u"M", u"12"}, {u"O", u"13"}, {u"Q", u"14"}};
constexpr int kChannelsPerList = 30;
// The boxes that "All On" leaves cleared, with the captions they keep whatever the tag table
// holds.
struct DesignCaption {
    int id;
    const char* caption;
};
constexpr DesignCaption kNeverTickedTags[] = {{35, "Data"}, {36, "Depreciated"}};
// The ids whose box takes the tag's name from the tag table.
constexpr int kFirstNamedTag = 1;
constexpr int kLastNamedTag = 37;

QString tag_name(int i) { return QStringLiteral("service%1").arg(i); }

// The id of entry i of a list holding count entries, or 0 outside it.
template <class List, class Id> qint32 id_at(const List& list, qint32 count, qint32 i, Id id) {
    // Tests both the record's count and the list's real length, so a count larger than the list
    // can't index past its end.
    if (i < 0 || i >= count || i >= list.size()) return 0;
    return list[i].*id;
}

} // namespace

QString lookup_fm(const QString& code) {
    // The comparison is exact and case-sensitive: "a" finds nothing and gives the empty string.
    for (const FleetCode& f : kFleetCodes)
        if (code == QStringView(f.code)) return QString::fromUtf16(f.size);
    return QString();
}

QString scan_list_caption(const std::array<bool, kUserScanLists>& ticked) {
    QString caption;
    for (int i = 0; i < kUserScanLists; ++i)
        if (ticked[std::size_t(i)]) caption += u'-' + QString::number(i + 1);
    return caption;
}

// Index 2 gives 60; index -1 would give -30 and is raised to 0, the same as list 0.
int list_offset_for(int index) { return std::max(0, index * kChannelsPerList); }

int talkgroup_label_colour(int state) { return state != 0 ? kFilterGreen : kFilterGrey; }

int service_label_colour(const ImportSettings& s) {
    // Only state 1 counts as on here, whereas talkgroup_label_colour takes any state but 0.
    if (s.check(QStringLiteral("servicefilter")) != 1) return kFilterGrey;
    for (int i = 0; i < kServiceTagBoxes; ++i)
        if (s.check(tag_name(i)) == 1) return kFilterGreen;
    return kFilterRed;
}

void all_talkgroup_kinds_on(ImportSettings& s) {
    for (int i = 0; i < kTalkgroupKinds; ++i)
        s.checks[QStringLiteral("tfilter%1").arg(i)] = 1;
}

void all_service_tags(ImportSettings& s, bool on) {
    for (int i = 0; i < kServiceTagBoxes; ++i)
        s.checks[tag_name(i)] = on ? 1 : 0;
    // Must follow the loop above, as it overwrites the 1 just stored for these ids.
    for (const DesignCaption& d : kNeverTickedTags)
        s.checks[tag_name(d.id)] = 0;
}

QString service_box_caption(int id) {
    // Looked up first because 35 and 36 also lie in the named range and would otherwise take the
    // table's name.
    for (const DesignCaption& d : kNeverTickedTags)
        if (d.id == id) return QLatin1String(d.caption);
    const QString name =
        id >= kFirstNamedTag && id <= kLastNamedTag ? service_tag_name(id) : QString();
    return name.isEmpty() ? QString::number(id) : name;
}

QUrl entry_page(const char* key, qint32 id, PageForm form) {
    if (id <= 0) return QUrl();
    QUrl url{QString::fromLatin1(kServiceSite)};
    QUrlQuery q;
    if (form == PageForm::Database) {
        url.setPath(QStringLiteral("/apps/db/"));
    } else {
        url.setPath(QStringLiteral("/modules.php"));
        // Added before the key, so system 12 gives "/modules.php?name=TRSDB&sid=12".
        q.addQueryItem(QStringLiteral("name"),
                       qstrcmp(key, "sid") == 0 ? QStringLiteral("TRSDB") : QStringLiteral("RR"));
    }
    q.addQueryItem(QLatin1String(key), QString::number(id));
    url.setQuery(q);
    return url;
}

QUrl county_page(qint32 sel_county, PageForm form) {
    const RrStateRecord& st = rr_geography().state;
    // County 1 is entry 0 of the list; the prompt's 0 becomes -1, which id_at turns into id 0.
    return entry_page(
        "ctid", id_at(st.countyList, st.countyCount, sel_county - 1, &RrCountyEntry::ctid), form);
}

QUrl system_page(ViewKind view, qint32 sel_system, bool county_first, PageForm form) {
    const RrStateRecord& st = rr_geography().state;
    const RrCountyRecord& co = rr_county_data().county;
    // sel_system is already 0-based, unlike sel_county. The nationwide view ignores county_first,
    // having a single list.
    switch (view) {
    case ViewKind::TrunkSystems:
        return entry_page("sid",
                          county_first
                              ? id_at(st.trsList, st.trsCount, sel_system, &RrTrsEntry::sid)
                              : id_at(co.trsList, co.trsCount, sel_system, &RrTrsEntry::sid),
                          form);
    case ViewKind::NationWide: {
        const RrCountryLists& c = rr_geography().country;
        return entry_page(
            "aid", id_at(c.agencyList, c.agencyCount, sel_system, &RrCountryEntry::id), form);
    }
    case ViewKind::Conventional:
    case ViewKind::Agencies:
        return entry_page(
            "aid",
            county_first ? id_at(st.agencyList, st.agencyCount, sel_system, &RrAgencyEntry::aid)
                         : id_at(co.agencyList, co.agencyCount, sel_system, &RrAgencyEntry::aid),
            form);
    }
    // Reached only by a value outside the enum.
    return QUrl();
}

} // namespace qurel::rrimport
