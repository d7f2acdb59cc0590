/*
 * Turns a scanner model code into settings: a constant table holds one row per group of codes, and
 * applying a code copies its row into the shared program state and model profile, then sets the
 * column set. Optional values a row omits stay as they were, so the outcome can depend on the
 * model applied before; texts, tree switch and image sizes are written for each applied row. Rows
 * without an edition name only make their codes known and change nothing.
 */
#include "mainwin/model_rows.h"

#include "core/model_profile.h"
#include "core/program_state.h"
#include "model/column_sets.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace qurel::mainwin {

namespace {

using Flag = std::optional<qint16>; // kTrue / kFalse; empty: the row leaves it
using Num = std::optional<qint16>;

// One row of the table. The rows use designated initializers, which must name the fields in the
// order declared here. An optional field left out means the target is not touched, while a plain
// field left out still writes its default.
struct ModelRow {
    // The search takes the first row that lists a code, so a code belongs in one row only.
    std::vector<qint16> codes;
    const char* edition_name = nullptr; // nullptr: the row writes no texts
    const char* model_list_text = "";
    const char* version_text = "";
    Num num_banks{}, num_chan{}, chan_base{}, chan_numbering{};
    Num tg_subbanks{}, tg_per_subbank{}, modelnumber2{};
    // Three states matter: the 160 row writes kFalse to tg_subbank_panel, the 96 row writes kTrue,
    // and the 135 row leaves whatever is there.
    Flag has_trunk{}, has_search_ranges{}, cnvg_nodes{}, tg_subbank_panel{}, bnames_enable_col{};
    Flag tone_ctcss{}, tone_dcs{}, tone_search{}, band_custom{}, lgrid_on{}, tag_tools{},
        psr300_family{};
    Flag mode_am{}, mode_fm{}, mode_wfm{}, mode_sfm{}, mode_nfm{}, mode_ltr{}, mode_scat{},
        mode_p25{};
    Flag mode_ctcss{}, mode_dcs{};
    Num search_count{}, search_label_base{};
    // Plain bool, so a row that omits it switches the tree off instead of leaving it.
    bool tree = false; // the row builds a navigation tree
    // Not optional either: a row without image sizes resets all three to 0, so those of an earlier
    // model do not linger.
    qint16 image_records = 0;
    qint32 image_len = 0, image_len_old = 0;
    bool columns = true; // the row sets a column set
};

// Inside put below, T is the template parameter and hides this constant.
constexpr qint16 T = kTrue;
constexpr qint16 F = kFalse;

const std::vector<ModelRow>& rows() {
    // Built once, on the first call, and constant from then on, so references into it stay valid.
    static const std::vector<ModelRow> table = [] {
        std::vector<ModelRow> t;
        t.push_back(
            {.codes = {100},
             .edition_name = "JIX404",
             .model_list_text = "WS1010,WS1025,PRO-649,PRO-650,PRO-404,PRO-405,PSR100,PSR200",
             .version_text = "2.10 build 1",
             .num_banks = 10,
             .num_chan = 20,
             .chan_base = 1,
             .chan_numbering = 0,
             .modelnumber2 = 1100,
             .has_trunk = F,
             .has_search_ranges = T,
             .band_custom = T,
             .tag_tools = F,
             .tree = true,
             .image_records = 118});
        // Differs from the 100 row in more than its texts: has_search_ranges is written as false,
        // and chan_numbering keeps its former value.
        t.push_back({.codes = {444},
                     .edition_name = "JIX444",
                     .model_list_text = "Radioshack PRO-444",
                     .version_text = "0.80 build 1",
                     .num_banks = 10,
                     .num_chan = 20,
                     .chan_base = 1,
                     .modelnumber2 = 1100,
                     .has_trunk = F,
                     .has_search_ranges = F,
                     .band_custom = T,
                     .tag_tools = F,
                     .tree = true,
                     .image_records = 118});
        t.push_back({.codes = {135},
                     .edition_name = "JIX135",
                     .model_list_text = "Radioshack PRO-135 & PRO-136",
                     .version_text = "1.22 build 1",
                     .num_banks = 10,
                     .num_chan = 20,
                     .modelnumber2 = 1135});
        t.push_back({.codes = {137},
                     .edition_name = "JIX137",
                     .model_list_text = "Radioshack PRO-137",
                     .version_text = "1.22 build 1",
                     .num_banks = 10,
                     .num_chan = 100,
                     .modelnumber2 = 1137,
                     .has_search_ranges = T,
                     .bnames_enable_col = T});
        t.push_back({.codes = {160},
                     .edition_name = "JIX160",
                     .model_list_text = "Radioshack PRO-160 & PRO-162",
                     .version_text = "1.22 build 1",
                     .num_banks = 20,
                     .num_chan = 50,
                     .tg_subbanks = 10,
                     .tg_per_subbank = 10,
                     .modelnumber2 = 1160,
                     .has_trunk = T,
                     .has_search_ranges = T,
                     .cnvg_nodes = T,
                     .tg_subbank_panel = F,
                     .tone_ctcss = T,
                     .tone_dcs = T,
                     .tone_search = T,
                     .mode_am = F,
                     .mode_fm = F,
                     .mode_ltr = T,
                     .mode_scat = T,
                     .tree = true});
        // The one row with a search_count, so it alone changes srange_rows (to 41) and
        // srange_first (to 0).
        t.push_back({.codes = {200},
                     .edition_name = "JIX2000",
                     .model_list_text = "AOR SR2000(A)",
                     .version_text = "1.03 build 1",
                     .num_banks = 10,
                     .num_chan = 100,
                     .modelnumber2 = 1200,
                     .band_custom = T,
                     .lgrid_on = T,
                     .mode_fm = F,
                     .mode_wfm = T,
                     .mode_sfm = T,
                     .mode_nfm = T,
                     .search_count = 41,
                     .search_label_base = 0,
                     .tree = true});
        // Uses the same tree shape as model 200, but leaves modelnumber2, lgrid_on and the mode
        // flags as they were.
        t.push_back({.codes = {201},
                     .edition_name = "JIX-alfa",
                     .model_list_text = "AOR AR-ALPHA",
                     .version_text = "0.80 build 1",
                     .num_banks = 10,
                     .num_chan = 100,
                     .tree = true});
        t.push_back({.codes = {96, 2096},
                     .edition_name = "JIX96",
                     .model_list_text = "Radioshack PRO-96/PRO-2096/DTS-96",
                     .version_text = "1.24 build - 001",
                     .num_banks = 10,
                     .num_chan = 50,
                     .chan_base = 0,
                     .chan_numbering = 2,
                     .tg_subbanks = 5,
                     .tg_per_subbank = 30,
                     .modelnumber2 = 2,
                     .has_trunk = T,
                     .has_search_ranges = T,
                     .cnvg_nodes = T,
                     .tg_subbank_panel = T,
                     .tone_ctcss = T,
                     .tone_dcs = T,
                     .mode_p25 = T,
                     .mode_ctcss = T,
                     .mode_dcs = T,
                     .tree = true,
                     .image_records = 511,
                     .image_len = 32704});
        // Six codes share these values; this is the only row with an image_len_old other than 0.
        t.push_back({.codes = {97, 163, 164, 300, 400, 2055},
                     .edition_name = "JIX300",
                     .model_list_text = "GRE PSR300/400(C) RS PRO163/164/97/2055 MFJ8322",
                     .version_text = "1.22 build 4",
                     .num_banks = 10,
                     .num_chan = 100,
                     .chan_numbering = 2,
                     .tg_subbanks = 5,
                     .tg_per_subbank = 30,
                     .modelnumber2 = 1300,
                     .has_trunk = T,
                     .has_search_ranges = T,
                     .cnvg_nodes = T,
                     .tg_subbank_panel = T,
                     .tone_ctcss = T,
                     .tone_dcs = T,
                     .psr300_family = T,
                     .mode_ltr = T,
                     .mode_p25 = F,
                     .mode_ctcss = T,
                     .mode_dcs = T,
                     .tree = true,
                     .image_records = 814,
                     .image_len = 52032,
                     .image_len_old = 51072});
        // Rows that only run the empty family hook, and rows that set nothing.
        t.push_back({.codes = {75, 125, 370, 705, 1001, 1005, 1006, 1020, 1030, 1090, 1500},
                     .columns = false});
        // Same outcome as the row before: the codes count as known, so the caller gets Nothing and
        // not Unknown.
        t.push_back({.codes = {101, 2300, 5001, 8200}, .columns = false});
        return t;
    }();
    return table;
}

// Writes the target only when the row holds a value; the cast converts the row's number to the
// target's own type.
template <typename T, typename V> void put(T& target, const std::optional<V>& value) {
    if (value) target = T(*value);
}

} // namespace

// Looks the code up first, so Unknown and Nothing return before a single write. After that the
// order matters for the talkgroup sizes: tg_per_bank and the two copies in the program state are
// taken from profile fields that must already be updated.
ModelRowResult apply_model_row(qint16 model) {
    const auto& table = rows();
    const auto it = std::find_if(table.begin(), table.end(), [model](const ModelRow& r) {
        return std::find(r.codes.begin(), r.codes.end(), model) != r.codes.end();
    });
    if (it == table.end()) return ModelRowResult::Unknown;
    const ModelRow& row = *it;
    // A missing edition name marks the whole row as empty, so the former model's state and profile
    // stay in force for such codes.
    if (!row.edition_name) return ModelRowResult::Nothing;

    ProgramState& s = state();
    ModelProfile& p = model_profile();
    s.edition_name = QString::fromLatin1(row.edition_name);
    p.model_list_text = QString::fromLatin1(row.model_list_text);
    p.version_text = QString::fromLatin1(row.version_text);
    put(s.num_banks, row.num_banks);
    put(s.num_chan, row.num_chan);
    put(s.chan_base, row.chan_base);
    put(s.chan_numbering, row.chan_numbering);
    put(p.tg_subbanks, row.tg_subbanks);
    put(p.tg_per_subbank, row.tg_per_subbank);
    // Derived from the profile, not the row: a row without the two factors recomputes the product
    // from the values already there. For model 96 it is 5 * 30 = 150, for model 160 it is 10 * 10
    // = 100.
    p.tg_per_bank = qint16(p.tg_subbanks * p.tg_per_subbank);
    s.tg_groups = p.tg_subbanks;
    s.tg_group_size = p.tg_per_subbank;
    put(p.modelnumber2, row.modelnumber2);
    put(s.trunk_capable, row.has_trunk);
    put(p.has_search_ranges, row.has_search_ranges);
    put(p.cnvg_nodes, row.cnvg_nodes);
    put(p.tg_subbank_panel, row.tg_subbank_panel);
    put(p.bnames_enable_col, row.bnames_enable_col);
    put(p.tone_ctcss, row.tone_ctcss);
    put(p.tone_dcs, row.tone_dcs);
    put(s.tone_search, row.tone_search);
    put(s.band_custom, row.band_custom);
    put(s.lgrid_on, row.lgrid_on);
    put(p.tag_tools, row.tag_tools);
    put(s.psr300_flag, row.psr300_family);
    // The first pair fixes the element type for the braced ones after it, so the ten targets must
    // share one type. They are held as pointers because the loop copies each pair, and the write
    // must reach the state itself.
    for (auto [target, value] : {std::pair{&s.mode_am, row.mode_am},
                                 {&s.mode_fm, row.mode_fm},
                                 {&s.mode_wfm, row.mode_wfm},
                                 {&s.mode_sfm, row.mode_sfm},
                                 {&s.mode_nfm, row.mode_nfm},
                                 {&s.mode_ltr, row.mode_ltr},
                                 {&s.mode_scat, row.mode_scat},
                                 {&s.mode_p25, row.mode_p25},
                                 {&s.mode_ctcss, row.mode_ctcss},
                                 {&s.mode_dcs, row.mode_dcs}})
        put(*target, value);
    put(p.search_count, row.search_count);
    put(p.search_label_base, row.search_label_base);
    // Tests the row, not the profile, because p.search_count may still hold an earlier model's
    // number.
    if (row.search_count) {
        s.srange_rows = *row.search_count;
        s.srange_first = row.search_label_base.value_or(0);
    }
    // Written both ways for each applied row. A row with tree = true needs its codes in the tree
    // shape table too, as NavTree::build stops when it finds no shape.
    p.tree_on = row.tree ? kTrue : kFalse;
    s.tree_built = p.tree_on;
    p.image_records = row.image_records;
    p.image_len = row.image_len;
    p.image_len_old = row.image_len_old;
    if (row.columns) set_model_columns(model);
    return ModelRowResult::Applied;
}

} // namespace qurel::mainwin
