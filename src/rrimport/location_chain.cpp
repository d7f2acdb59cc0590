// The location chain (state, county, system, ZIP code) and the view switch. Every position
// taken from a list entry is checked against the list it indexes when it is used, and a choice
// whose record cannot be fetched leaves that record, and the lists built from it, empty.
#include "core/lenient_number.h"
#include "core/services.h"
#include "rrimport/import_browser.h"
#include "webservice/lookup_tables.h"
#include "webservice/rr_account.h"
#include "webservice/rr_county.h"
#include "webservice/rr_geography.h"
#include "webservice/rr_talkgroups.h"
#include "webservice/rr_trs_system.h"

namespace qurel::rrimport {

namespace {

constexpr int kMaxZipDigits = 5;
constexpr char kRangeWhenNone[] = "25";

// Entry pos of a list holding count entries, or nullptr outside it.
template <class List> auto* entry_at(List& list, qint32 count, qint32 pos) {
    // Both the record's count and the list's real length bound pos, so a count larger than the
    // list cannot lead past its end.
    return pos >= 0 && pos < count && pos < list.size() ? &list[pos] : nullptr;
}

QString flavor_name(qint16 flavor) {
    const auto& names = rr_tables().rr_flavor_names;
    return flavor >= 0 && flavor < qint16(names.size()) ? names[std::size_t(flavor)] : QString();
}

QString system_entry_text(const RrTrsEntry& e, bool with_flavor) {
    QString text = e.sName + QStringLiteral(" / ") + trunk_type_name(e.sType);
    if (with_flavor) text += QStringLiteral(" / ") + flavor_name(e.sFlavor);
    return text + QStringLiteral(" /Updated: ") + e.lastUpdated;
}

template <class List, class Name>
void add_entries(QList<ChoiceEntry>& out, const List& list, qint32 count, Name name) {
    const qsizetype n = std::min<qsizetype>(count, list.size());
    // data is the zero-based place in the record's list. choose_system adds 1 to get system_pos,
    // so the prompt's -1 becomes 0, no choice.
    for (qsizetype i = 0; i < n; ++i)
        out << ChoiceEntry{name(list[i]), qint32(i)};
}

QString agency_name(const RrAgencyEntry& a) { return a.aName; }

} // namespace

// Loads the chosen state, refills the county list and opens a first view, which leads on through
// choose_view to choose_system. An index without an entry leaves state_pos at 0 and ends before
// any call is made.
void ImportBrowser::choose_state(int index) {
    if (listing_) return;
    view_enabled.fill(false);
    selected_view = -1;
    county_freqs_cached = false;
    import_enabled = true;
    state_index = index;
    const ChoiceEntry* chosen = entry_at(session_.states, qint32(session_.states.size()), index);
    // state_pos counts from 1 and 0 means none: an entry with data 4 gives 5, and stateList[4] is
    // read below.
    state_pos = chosen ? chosen->data + 1 : 0;
    if (state_pos < 1) {
        emit changed();
        return;
    }
    BusyScope busy(session_);
    session_.show_progress(QStringLiteral("Wait retrieving data from database.."));
    list_source = 1;
    counties.clear();
    county_index = -1;
    systems.clear();
    system_index = -1;
    reset_pane();
    system_enabled = system_white = false;
    RrCountryLists& country = rr_geography().country;
    if (const RrCountryEntry* st = entry_at(country.stateList, country.stateCount, state_pos - 1))
        getStateInfo(st->id);
    else
        rr_geography().state = RrStateRecord{};
    const RrStateRecord& state = rr_geography().state;
    if (state.countyCount >= 1) {
        counties << ChoiceEntry{QLatin1String(kCountyListPrompt), -1};
        session_.set_done_status(QStringLiteral("Please select County or Agency:"));
        const qsizetype n = std::min<qsizetype>(state.countyCount, state.countyList.size());
        // County entries carry i + 1, unlike those of add_entries, so list index and data agree:
        // countyList[0] sits at index 1 with data 1, after the prompt.
        for (qsizetype i = 0; i < n; ++i)
            counties << ChoiceEntry{state.countyList[i].countyName, qint32(i + 1)};
        county_enabled = true;
        choose_county(0);
    }
    // Set only after choose_county(0), which clears every view flag and returns at the prompt
    // without a fetch.
    view_enabled[0] = state.trsCount >= 1;
    view_enabled[2] = state.agencyCount >= 1;
    emit changed();
    if (view_enabled[2])
        choose_view(int(ViewKind::Agencies));
    else if (view_enabled[0])
        choose_view(int(ViewKind::TrunkSystems));
}

// Loads the chosen county and sets which views it offers, but opens none: selected_view is left at
// -1 for choose_view to set. The prompt at index 0 ends early, after the state's own agencies have
// been offered again.
void ImportBrowser::choose_county(int index) {
    if (listing_) return;
    view_enabled.fill(false);
    selected_view = -1;
    county_freqs_cached = false;
    for (QString& s : county_position)
        s.clear();
    county_page_enabled = index > 0;
    const RrStateRecord& state = rr_geography().state;
    if (index == 0) view_enabled[2] = state.agencyCount >= 1;
    import_enabled = true;
    county_index = index;
    const ChoiceEntry* chosen = entry_at(counties, qint32(counties.size()), index);
    county_pos = chosen ? chosen->data : -1;
    // county_pos is -1 without an entry, so past this test chosen is never null.
    if (county_pos < 1) {
        emit changed();
        return;
    }
    const QString county_text = chosen->text;
    BusyScope busy(session_);
    session_.show_progress(QStringLiteral("Wait retrieving data from database..."));
    list_source = 2;
    systems.clear();
    system_index = -1;
    reset_pane();
    system_enabled = system_white = false;
    emit changed();
    if (const RrCountyEntry* e = entry_at(state.countyList, state.countyCount, county_pos - 1))
        getCountyInfo(e->ctid);
    else
        rr_county_data().county = RrCountyRecord{};
    const RrCountyRecord& county = rr_county_data().county;
    county_updated = county.lastUpdated;
    systems << ChoiceEntry{QLatin1String(kCountyListPrompt), -1};
    session_.show_progress(QStringLiteral("Wait retrieving data from database...."));
    view_enabled[0] = county.trsCount >= 1;
    view_enabled[1] = county.catCount >= 1;
    view_enabled[2] = county.agencyCount >= 1;
    // The statewide entry offers the state's agencies in place of the county's. list_source 1
    // makes choose_system look the id up in the state's list, where these positions belong.
    if (county_text == QLatin1String(kStatewide)) {
        const RrStateRecord& st = rr_geography().state;
        view_enabled[2] = st.agencyCount >= 1;
        if (view_enabled[2]) {
            list_source = 1;
            add_entries(systems, st.agencyList, st.agencyCount, agency_name);
        }
    }
    county_position = {written_as_text(county.lat), written_as_text(county.lon),
                       written_as_text(county.range)};
    if (leading_number(county_position[2]) == 0) county_position[2] = QLatin1String(kRangeWhenNone);
    session_.set_done_status(QStringLiteral("Done"));
    emit changed();
}

// Fetches and shows the record behind a system or agency entry. view_type picks the kind of
// record, and county_index or list_source the list that system_pos indexes, so they must still
// describe the entries in systems.
void ImportBrowser::choose_system(int index) {
    if (listing_) return;
    system_page_enabled = index > 0;
    if (index < 0) {
        emit changed();
        return;
    }
    import_enabled = true;
    system_index = index;
    const ChoiceEntry* chosen = entry_at(systems, qint32(systems.size()), index);
    system_pos = qint16(chosen ? chosen->data + 1 : 0);
    reset_pane();
    emit changed();
    // The prompt's data -1 gives system_pos 0: the pane is cleared and nothing is fetched. The
    // first real entry has data 0 and system_pos 1, which leads back to pos 0 below.
    if (system_pos <= 0) return;
    BusyScope busy(session_);
    session_.show_progress(QStringLiteral("Wait retrieving data from database....."));
    const qint32 pos = system_pos - 1;
    const RrStateRecord& state = rr_geography().state;
    const RrCountyRecord& county = rr_county_data().county;
    switch (ViewKind(view_type)) {
    case ViewKind::TrunkSystems: {
        site_selected_count = group_selected_count = 0;
        // The same county test as in choose_view, so pos indexes the list the entries were made
        // from.
        const RrTrsEntry* e = county_index >= 1 ? entry_at(county.trsList, county.trsCount, pos)
                                                : entry_at(state.trsList, state.trsCount, pos);
        details_read_ = false;
        if (e) {
            const qint32 sid = e->sid;
            getTrsSites(sid);
            // Only this call decides whether ShowTrsInfo fills the panel; the results of the other
            // two are not looked at.
            details_read_ = getTrsDetails(sid);
            getTrsTalkgroupCats(sid);
        } else {
            reset_rr_trs_system();
            reset_rr_talkgroups();
        }
        ShowTrsInfo();
        ShowCountyTrs();
        break;
    }
    case ViewKind::Conventional:
        conv_selected_count = 0;
        list_source = 3;
        break;
    case ViewKind::Agencies:
    case ViewKind::NationWide: {
        conv_selected_count = 0;
        const RrCountryLists& country = rr_geography().country;
        qint32 aid = 0;
        if (view_type == int(ViewKind::NationWide)) {
            if (const auto* a = entry_at(country.agencyList, country.agencyCount, pos)) aid = a->id;
        } else if (list_source == 1) {
            if (const auto* a = entry_at(state.agencyList, state.agencyCount, pos)) aid = a->aid;
        } else if (list_source == 2) {
            if (const auto* a = entry_at(county.agencyList, county.agencyCount, pos)) aid = a->aid;
        } else {
            // Leaves the switch: any other list_source names no agency list to index, so the
            // agency record stays and ShowAgency is not called.
            break;
        }
        // aid 0 means no entry was found and skips the call. A failed call empties the record in
        // the same way, so the previous agency's data is not left in place.
        if (aid == 0 || !getAgencyInfo(aid)) rr_county_data().agency = RrAgencyRecord{};
        ShowAgency();
        break;
    }
    }
    session_.set_done_status(QStringLiteral("Done"));
    emit changed();
}

// details_read_ is set by choose_system; without details the panel goes back to default values
// instead of keeping the last system's.
void ImportBrowser::ShowTrsInfo() {
    BusyScope busy(session_);
    if (details_read_)
        fill_trunk_info(panel);
    else
        panel = TrunkInfoPanel{};
    session_.set_done_status(QStringLiteral("Done.."));
    emit changed();
}

// Rebuilds the system list for a view and selects its prompt. Calls with selected false are
// ignored, as are indexes outside the view options. The entries come from the records already
// loaded for the country, state and county.
void ImportBrowser::choose_view(int index, bool selected) {
    if (listing_ || !selected || index < 0 || index >= kViewOptionCount) return;
    conv_selected_count = 0;
    view_type = qint16(index);
    selected_view = index;
    systems.clear();
    system_index = -1;
    system_enabled = false;
    if (index != int(ViewKind::Conventional)) {
        system_enabled = system_white = true;
        systems << ChoiceEntry{QLatin1String(kSystemListPrompt), -1};
    }
    const RrStateRecord& state = rr_geography().state;
    const RrCountyRecord& county = rr_county_data().county;
    const bool county_chosen = county_index > 0;
    switch (ViewKind(index)) {
    case ViewKind::TrunkSystems:
        if (county_chosen)
            add_entries(systems, county.trsList, county.trsCount,
                        [](const RrTrsEntry& e) { return system_entry_text(e, true); });
        else
            add_entries(systems, state.trsList, state.trsCount,
                        [](const RrTrsEntry& e) { return system_entry_text(e, false); });
        panel.clear_values();
        system_caption = QStringLiteral("Trunk Systems:");
        break;
    case ViewKind::Conventional:
        list_source = 3;
        system_caption = QStringLiteral("Agency:");
        emit changed();
        ShowConv();
        return;
    case ViewKind::Agencies: {
        system_caption = QStringLiteral("Agency:");
        if (county_chosen) {
            // list_source tells choose_system whose agency list the positions belong to: 2 the
            // county's, 1 the state's.
            list_source = 2;
            add_entries(systems, county.agencyList, county.agencyCount, agency_name);
        } else {
            list_source = 1;
            add_entries(systems, state.agencyList, state.agencyCount, agency_name);
        }
        const ChoiceEntry* c = entry_at(counties, qint32(counties.size()), county_index);
        if (c && c->text == QLatin1String(kStatewide)) {
            list_source = 1;
            add_entries(systems, state.agencyList, state.agencyCount, agency_name);
        }
        break;
    }
    case ViewKind::NationWide: {
        system_caption = QStringLiteral("Agency:");
        list_source = 0;
        const RrCountryLists& country = rr_geography().country;
        add_entries(systems, country.agencyList, country.agencyCount,
                    [](const RrCountryEntry& e) { return e.name; });
        break;
    }
    }
    emit changed();
    // Index 0 is the prompt in an enabled list, so this clears the pane and fetches nothing.
    if (system_enabled) choose_system(0);
}

// Shows the current view again when the "servicefilter" box is set; the nationwide view is left as
// it is.
void ImportBrowser::apply_service_filter() {
    if (!check(QStringLiteral("servicefilter"))) return;
    switch (ViewKind(view_type)) {
    case ViewKind::TrunkSystems:
        ShowCountyTrs();
        break;
    case ViewKind::Conventional:
        ShowConv();
        break;
    case ViewKind::Agencies:
        ShowAgency();
        break;
    case ViewKind::NationWide:
        break;
    }
}

// Chooses the county with this id among the loaded state's entries. Without a match it gives false
// and the present choice stays. The search starts at 1 to pass over the prompt, and data - 1
// undoes the i + 1 of choose_state.
bool ImportBrowser::select_county_by_id(qint32 ctid) {
    const RrStateRecord& state = rr_geography().state;
    for (int i = 1; i < counties.size(); ++i) {
        const RrCountyEntry* e =
            entry_at(state.countyList, state.countyCount, counties[i].data - 1);
        if (e && e->ctid == ctid) {
            choose_county(i);
            return true;
        }
    }
    return false;
}

// Takes one to five ASCII digits. The limit keeps the number within 99999, so toInt in zip_entered
// cannot overflow; other Unicode digits, which QChar::isDigit would accept, are refused.
bool zip_text_valid(const QString& text) {
    if (text.isEmpty() || text.size() > kMaxZipDigits) return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

void ImportBrowser::zip_entered(const QString& text) {
    // Cleared first, so that city_clicked does nothing after an entry that was refused or broken
    // off.
    zip_found = false;
    if (!session_.logged_in || listing_) return;
    if (!zip_text_valid(text)) {
        prompter().message(QLatin1String(kZipDigitsMessage));
        return;
    }
    BusyScope busy(session_);
    getZipcodeInfo(text.toInt());
    if (exchange_chain_cancelled()) return; // broken off: no further call
    // A copy, so ctid still belongs to this answer after choose_state has made its own calls.
    const RrZipRecord zip = rr_account().zip;
    zip_labels[0] = zip.lat;
    zip_labels[1] = zip.lon;
    zip_found = zip.stid != 0;
    if (!zip_found) {
        session_.zip_text.clear();
        emit changed();
        return;
    }
    const RrCountryLists& country = rr_geography().country;
    if (country.stateCount <= 0) return;
    zip_labels[2] = zip.city;
    emit changed();
    for (int i = 0; i < session_.states.size(); ++i) {
        const RrCountryEntry* st =
            entry_at(country.stateList, country.stateCount, session_.states[i].data);
        if (st && st->id == zip.stid) {
            choose_state(i);
            break;
        }
    }
    // The state has to be chosen first, because choose_state refills the county list that this
    // search runs through.
    select_county_by_id(zip.ctid);
}

// Returns to the ZIP code's county after another was chosen, but only within the loaded state, as
// the search covers that state's counties.
void ImportBrowser::city_clicked() {
    if (zip_found) select_county_by_id(rr_account().zip.ctid);
}

} // namespace qurel::rrimport
