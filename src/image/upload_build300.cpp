/*
 * Builds one or two images from the same pass over the document. The defaults go in first, then
 * channels, talkgroups, settings and lockout lists are written over them in that order. A null
 * image97 skips each step for the second image. The encoders add to one shared problem list and
 * the build does not stop for an entry in it.
 */
#include "image/upload_build300.h"

#include "core/program_state.h"
#include "document/document.h"
#include "image/build_steps.h"
#include "image/gre300_defaults.h"
#include "image/gre300_encode.h"
#include "image/gre300_layout.h"
#include "image/gre300_settings.h"
#include "image/gre97_defaults.h"
#include "image/gre97_encode.h"
#include "image/gre97_layout.h"

namespace qurel::image {

// This changes the document itself: building an image also shortens the stored bank names for
// good. A bank without a panel has its name cut but keeps its enabled and closed texts.
void bank_tables_from_panels(Document& doc) {
    for (int b = 0; b < kBanks300; ++b) {
        doc.bank_names[size_t(b)] = doc.bank_names[size_t(b)].left(state().alpha_len);
        if (b >= int(doc.trunk_panels.size())) continue;
        const TrunkPanel& p = doc.trunk_panels[size_t(b)];
        doc.bank_enabled[size_t(b)] = QString::number(p.chk_enabled);
        doc.bank_closed[size_t(b)] = QString::number(p.chk_closed);
    }
}

QStringList prepare_upload300(Document& doc, Gre300Image& image300, Gre97Image* image97,
                              const std::function<void(const QString&)>& status) {
    QStringList problems;
    default_image300(image300);
    if (image97) default_image97(*image97);
    bank_tables_from_panels(doc);

    const int freq_col = build_column(doc.convgrid(0), "Frequency");
    // The column test sits in the loop condition, so a missing column skips all the banks and
    // their status messages.
    for (int b = 0; b < kBanks300 && freq_col > 0; ++b) {
        build_status(status, QStringLiteral("Create Upload Image %1").arg(b));
        const Grid* g = doc.convgrid(b);
        for (int r = 1; g && r < g->rows() && r <= kChannelsPerBank300; ++r) {
            const QString freq = g->text(r, freq_col);
            if (freq.isEmpty()) continue;
            // Row 0 is passed over and the encoders count from 0, so grid row 1 is handed on as 0.
            encode_channel300(image300, *g, b, r - 1, freq, problems);
            if (image97) encode_channel97(*image97, *g, b, r - 1, freq, problems);
        }
    }

    const int id_col = build_column(doc.trunkgrid(0), "Talkgroup");
    for (int b = 0; b < kBanks300 && state().trunk_capable && id_col > 0; ++b) {
        build_status(status, QStringLiteral("Create Upload T Image %1").arg(b));
        const Grid* g = doc.trunkgrid(b);
        if (!g || b >= int(doc.trunk_panels.size())) continue;
        const TrunkPanel& panel = doc.trunk_panels[size_t(b)];
        for (int r = 1; r < g->rows() && r <= kTalkgroupsPerBank300; ++r) {
            if (g->text(r, id_col).isEmpty()) continue;
            QString id = g->text(r, id_col);
            encode_talkgroup300(image300, *g, b, r - 1, id, panel, problems);
            // The text is read from the grid again so that the second encoder starts from the
            // cell, whatever the first did with the variable.
            id = g->text(r, id_col);
            if (image97) encode_talkgroup97(*image97, *g, b, r - 1, id, panel, problems);
        }
    }

    encode_settings300(image300, doc, problems);
    if (image97) encode_settings97(*image97, doc, problems);
    // The length is taken before the lockout lists are written, and a mismatch adds a warning
    // without stopping the build.
    const int length = int(image300.joined().size());
    if (length != kImageLen300)
        problems << QStringLiteral("Warning: data_string length problem") + QString::number(length);
    put_lockouts300(image300, doc, problems);
    if (image97) put_lockouts97(*image97, doc, problems);
    // Both images' encoders report into this list, so the same message from both is kept once.
    problems.removeDuplicates();
    build_status(status, QStringLiteral("Ok"));
    return problems;
}

} // namespace qurel::image
