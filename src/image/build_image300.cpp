/*
 * Builds the radio image from the document in layers: defaults first, then channels, talkgroups,
 * settings and lockouts on top. Grid row r fills slot r - 1 of its bank, since row 0 holds the
 * captions. Values that do not fit are collected in problems and the build goes on.
 */
#include "image/build_image300.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/gre300_defaults.h"
#include "image/gre300_encode.h"
#include "image/gre300_layout.h"
#include "image/gre300_settings.h"

// Changes the document itself: names stay cut afterwards. A bank without a trunk panel still has
// its name cut but keeps its enabled and closed entries.
void bank_tables_from_panels(Document& doc) {
    for (int b = 0; b < kBanks300; ++b) {
        doc.bank_names[size_t(b)] = doc.bank_names[size_t(b)].left(state().alpha_len);
        if (b >= int(doc.trunk_panels.size())) continue;
        const TrunkPanel& p = doc.trunk_panels[size_t(b)];
        doc.bank_enabled[size_t(b)] = QString::number(p.chk_enabled);
        doc.bank_closed[size_t(b)] = QString::number(p.chk_closed);
    }
}

void build_image300(Document& doc, Gre300Image& image, QStringList& problems) {
    default_image300(image);
    bank_tables_from_panels(doc);
    const Grid* first = doc.convgrid(0);
    // Looked up in the first grid and used for every bank, so all channel grids must share one
    // column order. With no first grid or no such caption, no channel is encoded.
    const int freq_col = first ? caption_column(*first, QStringLiteral("Frequency")) : -1;
    for (int b = 0; b < kBanks300 && freq_col > 0; ++b)
        if (const Grid* g = doc.convgrid(b))
            for (int r = 1; r < g->rows() && r <= kChannelsPerBank300; ++r)
                if (!g->text(r, freq_col).isEmpty())
                    encode_channel300(image, *g, b, r - 1, g->text(r, freq_col), problems);
    const Grid* tfirst = doc.trunkgrid(0);
    const int id_col = tfirst ? caption_column(*tfirst, QStringLiteral("Talkgroup")) : -1;
    for (int b = 0; b < kBanks300 && state().trunk_capable && id_col > 0; ++b) {
        const Grid* g = doc.trunkgrid(b);
        // A bank needs both its grid and its panel, as the panel is passed to the encoder with
        // each talkgroup.
        if (!g || b >= int(doc.trunk_panels.size())) continue;
        for (int r = 1; r < g->rows() && r <= kTalkgroupsPerBank300; ++r) {
            QString id = g->text(r, id_col);
            if (!id.isEmpty())
                encode_talkgroup300(image, *g, b, r - 1, id, doc.trunk_panels[size_t(b)], problems);
        }
    }
    encode_settings300(image, doc, problems);
    put_lockouts300(image, doc, problems);
}
