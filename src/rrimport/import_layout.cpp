/*
 * Works out what the import window shows as a plain ImportLayout value, touching no window itself.
 * The model number is looked up twice: through its family for the tabs and option flags, and
 * directly for the import target rows. The quick-key, tag and bank lists are then filled from
 * constants and the caller's names. Models 0 and 245 also have special cases written into
 * import_layout, so a change to either means looking beyond the tables.
 */
#include "rrimport/import_layout.h"

#include <algorithm>

namespace qurel::rrimport {

namespace {

// A model belongs in one of these two lists at most; a number in neither, other than 0, counts as
// NotDefined.
constexpr qint16 kConventionalOnly[] = {20,  75,  83,   95,   100,  101,  125,  135,  137,  200,
                                        230, 370, 1005, 1006, 1020, 1030, 1500, 2300, 5001, 8200};
constexpr qint16 kTrunkCapable[] = {96, 160, 245, 250, 300, 330, 396, 996};
// Model 100 is among them: its main window and data file number the banks from 1, and the
// import's bank list names them alike.
constexpr qint16 kBankBaseOne[] = {75, 83, 95, 100, 125, 250, 370};
constexpr int kFirstTagId = 1;
constexpr int kLastTagId = 37;
constexpr int kQuickKeysWide = 100;
constexpr int kQuickKeysNarrow = 10;
constexpr int kListChoices = 5;
constexpr qint16 kNarrowQuickKeyEditions[] = {1230, 1246};

// N is deduced from the array, so a model can be added to a list without changing a count.
template <std::size_t N> bool is_in(const qint16 (&list)[N], qint16 v) {
    return std::find(std::begin(list), std::end(list), v) != std::end(list);
}

// The tabs each family switches on (2, 6, 8, 9); 245 adds the alert colours.
struct FamilyRow {
    ModelFamily family;
    bool trunk_options, scan_lists, tg_filters;
    bool trunk_option, filter_labels, not_defined;
};
// Needs a row for each ModelFamily value, since import_layout uses the search result without
// testing for the end.
constexpr FamilyRow kFamilies[] = {
    {ModelFamily::ConventionalOnly, false, false, false, false, false, false},
    {ModelFamily::TrunkCapable, true, false, true, true, true, false},
    {ModelFamily::ModelZero, true, true, true, true, true, false},
    {ModelFamily::NotDefined, false, false, true, false, true, true},
};

// The import target rows by model; the last row is every other model.
struct TargetRow {
    QList<qint16> models;
    const char* caption;
    bool target_frame, bank_row, quick_key_row, channel_row, find_free_qkey, gps_option,
        untagged_frame;
};
// The row with no models must stay last: the search stops before it and falls back on it.
const QList<TargetRow>& target_rows() {
    static const QList<TargetRow> rows{
        {{396}, "System Name:", true, false, true, false, true, true, false},
        {{245}, "System Name:", true, false, false, false, false, true, true},
        {{230, 330, 996}, "System Name:", true, false, true, false, false, false, false},
        {{0}, "Trunk System Name:", false, true, false, true, false, false, false},
        {{}, "Bank Name:", true, true, false, true, false, false, false},
    };
    return rows;
}

struct EditionRow {
    qint16 modelnumber2;
    const char* name;
};
constexpr EditionRow kEditions[] = {{1433, "JIX433"}, {1250, "JIX250"}, {1083, "JIX83"},
                                    {1008, "JIX8"},   {1898, "JIX898"}, {1246, "JIX246"}};

// Indexed by the value of ImportTab, so the order here must follow that enum.
const char* const kTabCaptions[kImportTabCount] = {
    "Data",       "Alpha Tag Options", "Trunk Options", "trunk",       "conv",
    "Trunk Info", "ScanLists",         "Service Tags",  "TG Filters:", "Led Colors:"};

} // namespace

// Model 0 is in neither list, so without its own test it would come out as NotDefined.
ModelFamily model_family(qint16 modelnumber) {
    if (modelnumber == 0) return ModelFamily::ModelZero;
    if (is_in(kConventionalOnly, modelnumber)) return ModelFamily::ConventionalOnly;
    if (is_in(kTrunkCapable, modelnumber)) return ModelFamily::TrunkCapable;
    return ModelFamily::NotDefined;
}

QString edition_for_model2(qint16 modelnumber2) {
    for (const EditionRow& e : kEditions)
        if (e.modelnumber2 == modelnumber2) return QLatin1String(e.name);
    return QString();
}

const char* import_tab_caption(ImportTab tab) { return kTabCaptions[int(tab)]; }

// Position and id differ: Germany has id 55 but position 8.
int country_index(qint32 id) {
    for (std::size_t i = 0; i < kCountries.size(); ++i)
        if (kCountries[i].id == id) return int(i);
    return -1;
}

// Column order must agree with the column enums of import_input.h, which index the row cells:
// conv_mode is 7, and "Mode:" stands at 7. A third number sets fixed_width, which replaces the
// factor once it is 0 or more; columns without one keep -1 and scale with the list.
const QList<ColumnHeader>& list_headers(int list) {
    static const QList<ColumnHeader> lists[kListCount] = {
        {{"#", 0.05},
         {"Talkgroup:", 0.05},
         {"Description:", 0.05},
         {"Display:", 0.05},
         {"Group:", 0.05},
         {"Subfleet:", 0.05},
         {"tag:", 0.05},
         {"mode:", 0.05},
         {"", 0, 0.1},
         {"gps:", 0.05},
         {"slot:", 0.05},
         {"date:", 0.2}},
        {{"#", 0.08},
         {"Site:", 0.15},
         {"Freq:", 0.15},
         {"LCN:", 0.1},
         {"Data", 0.2},
         {"key", 0.1},
         {"id", 0.1},
         {"colorcode", 0.1},
         {"ch_id", 0.1},
         {"RAN", 0.1},
         {"upd", 0.1}},
        {{"#", 0.1},
         {"Site:", 0.1},
         {"ID:", 0.1},
         {"key:", 0.1},
         {"reband:", 0.1},
         {"splinter:", 0.1},
         {"lat:", 0.1},
         {"lon:", 0.1},
         {"range", 0.1},
         {"county", 0.1},
         {"upd:", 0.2}},
        {{"Frequencies:", 0.1},
         {"Description:", 0.1},
         {"Display:", 0.1},
         {"Subtone:", 0.1},
         {"SubCategory/Category:", 0.1},
         {"Callsign:", 0.1},
         {"SubCategory:", 0.1},
         {"Mode:", 0.1},
         {"GPS:", 0.1},
         {"Service:", 0.1},
         {"CC", 0.1},
         {"slut", 0.1},
         {"upd:", 0.2}},
        {{"Groups:", 0.7}, {"# TGid's:", 0.25}, {"", 0, 0}},
    };
    static const QList<ColumnHeader> none;
    // Both results are statics, so the returned reference stays valid after the call.
    return list >= 0 && list < kListCount ? lists[list] : none;
}

ImportLayout import_layout(qint16 modelnumber, qint16 modelnumber2, qint16 num_banks,
                           const QStringList& bank_names, const QStringList& service_tags) {
    ImportLayout l;
    l.family = model_family(modelnumber);
    const FamilyRow& f = *std::find_if(std::begin(kFamilies), std::end(kFamilies),
                                       [&](const FamilyRow& r) { return r.family == l.family; });
    // Returns a reference, so the assignments below write straight into l.tabs. Tabs not assigned
    // here, such as Trunk and TrunkInfo, keep the false they start with.
    auto tab = [&](ImportTab t) -> bool& { return l.tabs[std::size_t(t)]; };
    tab(ImportTab::Data) = tab(ImportTab::AlphaTags) = tab(ImportTab::ServiceTags) = true;
    tab(ImportTab::TrunkOptions) = f.trunk_options;
    tab(ImportTab::ScanLists) = f.scan_lists;
    tab(ImportTab::TgFilters) = f.tg_filters;
    tab(ImportTab::LedColors) = modelnumber == 245;
    l.trunk_option = f.trunk_option;
    l.filter_labels = f.filter_labels;
    l.not_defined = f.not_defined;

    // "None" takes item 0, so item k stands for key k - 1, as quick_key_item expects.
    l.quick_keys << QStringLiteral("None");
    const int keys =
        is_in(kNarrowQuickKeyEditions, modelnumber2) ? kQuickKeysNarrow : kQuickKeysWide;
    for (int k = 0; k < keys; ++k)
        l.quick_keys << QString::number(k);

    const QList<TargetRow>& rows = target_rows();
    // The range ends one row early, so a model without a match, such as 250, leaves row on the
    // last entry, "Bank Name:".
    auto row = std::find_if(rows.begin(), rows.end() - 1,
                            [&](const TargetRow& r) { return r.models.contains(modelnumber); });
    l.target_caption = QLatin1String(row->caption);
    l.target_frame = row->target_frame;
    l.bank_row = row->bank_row;
    l.quick_key_row = row->quick_key_row;
    l.channel_row = row->channel_row;
    l.find_free_qkey = row->find_free_qkey;
    l.gps_option = row->gps_option;
    l.untagged_frame = row->untagged_frame;
    l.clear_bottom_caption = modelnumber == 0;

    QList<ChoiceEntry> tags;
    // service_tags is indexed by tag id, with entry 0 skipped; a short table simply ends the loop
    // early.
    for (int id = kFirstTagId; id <= kLastTagId && id < service_tags.size(); ++id)
        if (!service_tags[id].isEmpty()) {
            tags << ChoiceEntry{service_tags[id], id};
            // Holds names without ids, and empty names are skipped, so a position here is not a
            // tag id: with tag 2 unnamed, tag 3 follows tag 1.
            l.alert_tags << service_tags[id];
        }
    if (modelnumber == 245) {
        // The leading space sorts this entry ahead of names that start with a letter or digit. It
        // is added after alert_tags is filled, so the alert rows don't offer it.
        tags << ChoiceEntry{QStringLiteral(" Leave Untagged"), 0};
        // Stable, so names equal but for case stay in id order.
        std::stable_sort(tags.begin(), tags.end(), [](const ChoiceEntry& a, const ChoiceEntry& b) {
            return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
        });
        l.untagged_conv = l.untagged_trunk = tags;
    }

    // Model 0 is not in the list, so its base is 0 although its entries are captioned from 1.
    l.bank_base = is_in(kBankBaseOne, modelnumber) ? 1 : 0;
    if (modelnumber == 0) {
        for (int n = 1; n <= 20; ++n)
            l.bank_list << QStringLiteral("ScanList %1").arg(n);
    } else {
        // Lists at most 101 banks. One without a name still gets its entry, so with base 1 the
        // first reads "Bank 1: ". The name is filled in last, so a percent mark in it isn't taken
        // for a placeholder.
        for (int i = 0; i < num_banks && i <= 100; ++i)
            l.bank_list << QStringLiteral("Bank %1: %2")
                               .arg(i + l.bank_base)
                               .arg(i < bank_names.size() ? bank_names[i] : QString());
    }
    // Counts from 0, so the number in the text equals the index that list_offset_for multiplies.
    for (int n = 0; n < kListChoices; ++n)
        l.list_choices << QStringLiteral("List %1").arg(n);
    return l;
}

} // namespace qurel::rrimport
