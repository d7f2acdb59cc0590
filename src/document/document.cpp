/*
 * Creates, lays out and clears the grids and tables of a document to suit the model and bank count
 * in the program state. resize_for_model comes first: it makes the bank grids and trunk panels
 * that reset and the grid lookups work on. reset then blanks them, fills in the defaults and ends
 * with announce_reload, so that listeners read finished values. Bank grids are held by pointer and
 * reused, and forget_grid is called for a grid before it is destroyed.
 */
#include "document/document.h"

#include "core/program_state.h"
#include "grid/engine_state.h"
#include "grid/grid_access.h"
#include "grid/grid_setup.h"
#include "grid/record_layouts.h"
#include "model/band_plans.h"
#include "model/search_defaults.h"

#include <algorithm>

namespace qurel::document {

namespace {

constexpr int kSameCols = 4;
constexpr int kNamedBanks8200 = 10; // model 8200: "Bank A".."Bank J", then "Bank a".."Bank j"

// Grows or shrinks a list of grids to n, keeping the grids that stay.
void resize_grids(std::vector<std::unique_ptr<Grid>>& grids, int n) {
    // A negative count is treated as 0. forget_grid must run before the resize below, while the
    // pointers are still valid. Growing the vector moves only the owning pointers, so a Grid* held
    // by a view stays good for each grid that is kept.
    n = std::max(0, n);
    for (size_t i = size_t(n); i < grids.size(); ++i)
        forget_grid(grids[i].get());
    grids.resize(size_t(n));
    for (auto& g : grids)
        if (!g) g = std::make_unique<Grid>();
}

void lay_out_samegrid(Grid& g) {
    // One more row for the captions: 7 data rows make 8.
    const int rows = fips_rows(state().modelnumber) + 1;
    g.clear();
    g.set_size(rows, kSameCols);
    const char* captions[kSameCols] = {"#", "FIPS Code", "Alpha Tag", "LockOut"};
    for (int c = 0; c < kSameCols; ++c)
        g.set_text(0, c, QString::fromLatin1(captions[c]));
    for (int r = 1; r < rows; ++r)
        g.set_text(r, 0, QString::number(r));
}

bool trunking() { return state().trunk_capable != 0; }

} // namespace

int fips_rows(qint16 model) {
    static constexpr qint16 kProSeries[] = {96, 2096, 97, 163, 164, 300, 400, 2055};
    return std::find(std::begin(kProSeries), std::end(kProSeries), model) != std::end(kProSeries)
               ? kFipsRowsPro
               : kFipsRows;
}

TrunkPanel new_trunk_panel() {
    TrunkPanel p;
    // Everything else comes from the default values of TrunkPanel; each of these two models
    // differs in one box.
    if (state().modelnumber == 160) p.cm_step[0] = 2;
    if (state().modelnumber == 96) p.cm_afs = 0;
    return p;
}

Document::Document() = default;

// The member grids are not in the bank lists, so they are forgotten one by one; resizing the lists
// to 0 forgets and frees the bank grids.
Document::~Document() {
    for (const Grid* g :
         {&savegrid, &tsavegrid, &opengrid, &topengrid, &tempgrid, &tvgrid, &limgrid, &samegrid})
        forget_grid(g);
    resize_grids(conv_, 0);
    resize_grids(trunk_, 0);
}

Grid* Document::convgrid(int bank) {
    return bank >= 0 && bank < int(conv_.size()) ? conv_[size_t(bank)].get() : nullptr;
}

const Grid* Document::convgrid(int bank) const {
    // Shares the bounds check of the other overload, which changes nothing; the result becomes
    // const again on return.
    return const_cast<Document*>(this)->convgrid(bank);
}

Grid* Document::trunkgrid(int bank) {
    return bank >= 0 && bank < int(trunk_.size()) ? trunk_[size_t(bank)].get() : nullptr;
}

const Grid* Document::trunkgrid(int bank) const {
    return const_cast<Document*>(this)->trunkgrid(bank);
}

void Document::resize_for_model() {
    const ProgramState& s = state();
    // One more than num_banks, for the spare: 10 banks give 11 grids. The clamp keeps the highest
    // index at 100, the last entry of bank_names.
    const int banks = std::clamp(int(s.num_banks), 0, kBankTableEntries - 1) + 1;
    resize_grids(conv_, banks);
    // A model without trunking gets an empty list, so trunkgrid answers nullptr for every bank.
    resize_grids(trunk_, trunking() ? banks : 0);
    trunk_panels.assign(trunking() ? size_t(banks) : 0, new_trunk_panel());
    setup_bank_grids();
    for (auto& g : trunk_)
        setup_tgrid(g.get());
    setup_grid_tv(&tvgrid, 0);
    if (s.lgrid_on) setup_lgrid(&limgrid);
    define_staging_grids(&savegrid, &opengrid, &tsavegrid, &topengrid);
    tempgrid.clear();
    lay_out_samegrid(samegrid);
}

void Document::setup_bank_grids() {
    for (int b = 0; b < int(conv_.size()); ++b) {
        Grid* g = conv_[size_t(b)].get();
        // Read before setup_grid lays the grid out anew, and put back below only when the number
        // of columns is unchanged.
        QList<int> widths;
        for (int c = 0; c < g->cols(); ++c)
            widths << g->col_width(c);
        setup_grid(g, b);
        if (g->cols() != widths.size()) continue; // other columns: their own widths
        for (int c = 0; c < g->cols(); ++c)
            g->set_col_width(c, widths[c]);
    }
}

void Document::all_banks_on() {
    for (int n = chk_bank_first; n <= chk_bank_last; ++n)
        chk_prio[size_t(n)] = 0;
    for (int n = chk_bank_first; n <= chk_bank_last; ++n)
        chk_prio[size_t(n)] = 1;
    // Sent once after both loops, so listeners see only the final ticks.
    emit notifier.panel_values_changed();
}

void Document::announce_reload() {
    for (int b = 0; b < bank_grid_count(); ++b) {
        emit notifier.grid_reloaded(convgrid(b));
        if (Grid* t = trunkgrid(b)) emit notifier.grid_reloaded(t);
    }
    emit notifier.bank_names_changed();
    emit notifier.panel_values_changed();
}

void Document::reset() {
    const ProgramState& s = state();
    // Runs over the spare grid too, since bank_grid_count counts it.
    for (int b = 0; b < bank_grid_count(); ++b) {
        g_clear_grid(convgrid(b));
        if (trunking()) {
            g_clear_grid(trunkgrid(b));
            clear_trunk_system(*this, b);
        }
    }
    g_clear_grid(&tvgrid);
    if (s.lgrid_on) g_clear_grid(&limgrid);

    // Must come before fill_default_bandplans below, or the defaults would be wiped again.
    clear_bandplans(*this);
    clear_channel_memory();
    // This already emits panel_values_changed while later steps are outstanding; announce_reload
    // at the end repeats the signal once all values are set.
    all_banks_on();
    txt_pri[kTxtPriFrequency].clear();
    fill_default_bandplans(*this);

    if (s.modelnumber == 8200) {
        for (int i = 0; i < kNamedBanks8200; ++i) {
            // i = 0 names bank 0 "Bank A" and bank 10 "Bank a", so the loop covers banks 0 to 19.
            bank_names[size_t(i)] = QStringLiteral("Bank ") + QChar(u'A' + i);
            bank_names[size_t(i + kNamedBanks8200)] = QStringLiteral("Bank ") + QChar(u'a' + i);
        }
    } else if (!s.global_bank_names) {
        // Inclusive, so the spare bank is named too: with num_banks 10 and bank_offset 1 the names
        // run from "Bank 1" to "Bank 11". The cap keeps the index inside both tables.
        const int last = std::min(int(s.num_banks), kBankTableEntries - 1);
        for (int i = 0; i <= last; ++i) {
            bank_names[size_t(i)] = QStringLiteral("Bank ") + QString::number(i + s.bank_offset);
            bank_enabled[size_t(i)] = QStringLiteral("1");
        }
    }

    reset_search_settings(*this);
    clear_fips(*this);
    for (int k = 0; k < kWebsiteEntries - 1; ++k)
        website_list[size_t(k)].clear();

    // Overwritten in place, so the number of panels stays as resize_for_model set it.
    for (TrunkPanel& p : trunk_panels)
        p = new_trunk_panel();
    announce_reload();
}

Document& document() {
    static Document doc;
    // A static's initializer runs once, so the notifier is hooked up on the first call only and
    // after doc exists. A Document made elsewhere, as in a test, is not hooked up here.
    static const bool listening = (doc.notifier.listen_to_modified_flag(), true);
    Q_UNUSED(listening);
    return doc;
}

} // namespace qurel::document
