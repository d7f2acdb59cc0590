/*
 * Keeps constant id and name tables and copies them into one shared RrTables object, which the
 * name lookups then read by id. Nothing is copied until the matching fill function runs, so a
 * lookup made earlier gives an empty string. The state list is the exception, since
 * fill_state_combo fills the state rows itself before it reads them. Filling again overwrites the
 * same slots, and a reset empties them until the next fill.
 */
#include "webservice/lookup_tables.h"

#include <algorithm>

namespace qurel::webservice {

namespace {

struct IdName {
    int id;
    const char* name;
};

// The id is used directly as the array index, so it must stay below kTrunkTypeCount. Ids in the
// gap from 13 to 89 keep an empty name.
constexpr IdName kTrunkTypes[] = {
    {0, "Motorola"},   {1, "Motorola"},    {2, "Edacs"},   {3, "LTR"},        {4, "MPT-1327"},
    {5, "TETRA"},      {6, "Midland CMS"}, {7, "OpenSky"}, {8, "Project 25"}, {9, "iDEN"},
    {10, "SmarTrunk"}, {11, "NXDN"},       {12, "DMR"},    {90, "Other"},     {91, "Unknown"},
};

// The largest id, 217, is the last valid index of a list of kServiceTagCount (218) entries; a
// higher id needs that constant raised first. The 39 rows and one blank make the 40 entries of the
// sorted list.
constexpr IdName kServiceTags[] = {
    {1, "Multi-Dispatch"}, {2, "Law Dispatch"},
    {3, "Fire Dispatch"},  {4, "EMS Dispatch"},
    {6, "Multi-TAC"},      {7, "Law TAC"},
    {8, "Fire-Tac"},       {9, "EMS-Tac"},
    {11, "Interop"},       {12, "Hospital"},
    {13, "Ham"},           {14, "Public Works"},
    {15, "Aircraft"},      {16, "Federal"},
    {17, "Business"},      {20, "Railroad"},
    {21, "Other"},         {22, "Multi-Talk"},
    {23, "Law-Talk"},      {24, "Fire-Talk"},
    {25, "EMS-Talk"},      {26, "Transportation"},
    {29, "Emergency Ops"}, {30, "Military"},
    {31, "Media"},         {32, "Schools"},
    {33, "Security"},      {34, "Utilities"},
    {37, "Corrections"},   {208, "Custom 1"},
    {209, "Custom 2"},     {210, "Custom 3"},
    {211, "Custom 4"},     {212, "Custom 5"},
    {213, "Custom 6"},     {214, "Custom 7"},
    {215, "Custom 8"},     {216, "Racing Officials"},
    {217, "Racing Teams"},
};
// Tag ids up to this one are sorted by name; the custom and racing tags follow in id order.
constexpr int kLastSortedTagId = 37;

// Ids 5 to 7 are unused and keep empty names; the largest, 10, just fits kModeCount (11).
constexpr IdName kModes[] = {
    {1, "FM"}, {2, "P25"}, {3, "AM"}, {4, "FMN"}, {8, "D-STAR"}, {9, "USB"}, {10, "LSB"},
};

struct StateData {
    const char* name;
    int id;
    const char* code;
};

// Rows stand in the order the choice list shows, by name and not by id: Puerto Rico (57) comes
// before Rhode Island (44). A row index is therefore no state id. With fewer rows than
// kFilledStateRows this would still compile, leaving null names at the end.
constexpr StateData kStates[kFilledStateRows] = {
    {"Alabama", 1, "AL"},         {"Alaska", 2, "AK"},        {"Arizona", 4, "AZ"},
    {"Arkansas", 5, "AR"},        {"California", 6, "CA"},    {"Colorado", 8, "CO"},
    {"Connecticut", 9, "CT"},     {"Delaware", 10, "DE"},     {"District of Columbia", 11, "DC"},
    {"Florida", 12, "FL"},        {"Georgia", 13, "GA"},      {"Hawaii", 15, "HI"},
    {"Idaho", 16, "ID"},          {"Illinois", 17, "IL"},     {"Indiana", 18, "IN"},
    {"Iowa", 19, "IA"},           {"Kansas", 20, "KS"},       {"Kentucky", 21, "KY"},
    {"Louisiana", 22, "LA"},      {"Maine", 23, "ME"},        {"Maryland", 24, "MD"},
    {"Massachusetts", 25, "MA"},  {"Michigan", 26, "MI"},     {"Minnesota", 27, "MN"},
    {"Mississippi", 28, "MS"},    {"Missouri", 29, "MO"},     {"Montana", 30, "MT"},
    {"Nebraska", 31, "NE"},       {"Nevada", 32, "NV"},       {"New Hampshire", 33, "NH"},
    {"New Jersey", 34, "NJ"},     {"New Mexico", 35, "NM"},   {"New York", 36, "NY"},
    {"North Carolina", 37, "NC"}, {"North Dakota", 38, "ND"}, {"Ohio", 39, "OH"},
    {"Oklahoma", 40, "OK"},       {"Oregon", 41, "OR"},       {"Pennsylvania", 42, "PA"},
    {"Puerto Rico", 57, "PR"},    {"Rhode Island", 44, "RI"}, {"South Carolina", 45, "SC"},
    {"South Dakota", 46, "SD"},   {"Tennessee", 47, "TN"},    {"Texas", 48, "TX"},
    {"Utah", 49, "UT"},           {"Vermont", 50, "VT"},      {"Virgin Islands", 181, "VI"},
    {"Virginia", 51, "VA"},       {"Washington", 53, "WA"},   {"West Virginia", 54, "WV"},
    {"Wisconsin", 55, "WI"},      {"Wyoming", 56, "WY"},
};

struct Region {
    const char* name;
    int id;
};

constexpr Region kOtherRegions[] = {
    {"UK - Engeland", 601}, {"UK - Engeland", 602}, {"UK - Engeland", 603},
    {"UK - Engeland", 604}, {"UK - Engeland", 605}, {"NL - Countrywide", 223},
    {"UK - Ireland", 622},
};

// The sign is tested before the cast to size_t, because a negative id would otherwise become a
// huge index.
template <typename Table> QString entry(const Table& table, qint32 id) {
    return id >= 0 && id < qint32(table.size()) ? table[size_t(id)] : QString();
}

} // namespace

// The object is created on the first call and lives until the program ends, so the reference stays
// valid.
RrTables& rr_tables() {
    static RrTables tables;
    return tables;
}

// Assigns new contents to the same object, so references obtained from rr_tables() earlier see the
// emptied tables.
void reset_rr_tables() { rr_tables() = RrTables{}; }

QString trunk_type_name(qint32 id) { return entry(rr_tables().rr_trunk_types, id); }

QString service_tag_name(qint32 id) {
    const QList<QString>& tags = rr_tables().rr_service_tags;
    // Before the fill the list has size 0, so this range test also covers the unfilled case.
    return id >= 0 && id < tags.size() ? tags[id] : QString();
}

QString mode_name(qint32 id) { return entry(rr_tables().rr_modes, id); }

void fill_rr_trunk_types() {
    RrTables& t = rr_tables();
    for (const IdName& e : kTrunkTypes)
        t.rr_trunk_types[size_t(e.id)] = QLatin1String(e.name);
    t.rr_flavor_names.fill(QString());
}

void fill_rr_service_tags() {
    RrTables& t = rr_tables();
    // Starts from 218 empty strings, which makes the indexed writes below valid and drops whatever
    // an earlier fill left.
    t.rr_service_tags = QList<QString>(kServiceTagCount);
    QList<QString> sorted;
    QList<QString> tail;
    for (const IdName& e : kServiceTags) {
        t.rr_service_tags[e.id] = QLatin1String(e.name);
        (e.id <= kLastSortedTagId ? sorted : tail) << QLatin1String(e.name);
    }
    // Ignoring case puts "Emergency Ops" before "EMS Dispatch"; a case-sensitive comparison would
    // reverse them, as "M" sorts before "m".
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // One blank, 29 sorted names and 10 custom or racing names give 40 entries. A position in this
    // list is not a tag id.
    t.rr_service_tags_sorted = QList<QString>{QString()} + sorted + tail;
}

void fill_rr_modes() {
    for (const IdName& e : kModes)
        rr_tables().rr_modes[size_t(e.id)] = QLatin1String(e.name);
}

// Writes rows 0 to 52 only; the remaining rows up to kStateRows are left as they are.
void fill_rr_states() {
    for (int i = 0; i < kFilledStateRows; ++i)
        rr_tables().rr_states[size_t(i)] = {QLatin1String(kStates[i].name),
                                            QString::number(kStates[i].id),
                                            QLatin1String(kStates[i].code)};
}

void fill_state_combo(ChoiceList& combo) {
    combo.clear();
    // Must come before the loop below, which reads its texts and ids from the shared rows.
    fill_rr_states();
    // The prompt carries 0, which no state or region uses as its id, so it can be told from a real
    // choice.
    combo.add(QStringLiteral(">> Select State <<"), 0);
    for (int i = 0; i < kFilledStateRows; ++i) {
        const RrStateRow& row = rr_tables().rr_states[size_t(i)];
        combo.add(row.code + QStringLiteral(" / ") + row.name, row.id.toInt());
    }
    // Several regions share one name and differ only in the id stored with them, so a choice must
    // be identified by its data, not its text.
    for (const Region& r : kOtherRegions)
        combo.add(QLatin1String(r.name), r.id);
    combo.set_enabled(true);
}

} // namespace qurel::webservice
