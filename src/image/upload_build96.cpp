/*
 * Builds the image in one pass: the defaults and the tail defaults first, then channels,
 * talkgroups, settings and lockout lists over them. It shares bank_tables_from_panels with the 300
 * build, so the document's bank names are cut here too. Problems are collected while the build
 * runs on to its end.
 */
#include "image/upload_build96.h"

#include "core/program_state.h"
#include "document/document.h"
#include "image/build_steps.h"
#include "image/gre96_defaults.h"
#include "image/gre96_image.h"
#include "image/gre96_settings.h"
#include "image/upload_build300.h"

namespace qurel::image {

QStringList prepare_upload96(Document& doc, DtsImage& image,
                             const std::function<void(const QString&)>& status) {
    QStringList problems;
    default_image96(image);
    default_tail96(image);
    bank_tables_from_panels(doc);

    const int freq_col = build_column(doc.convgrid(0), "Frequency");
    for (int b = 0; b < kBanks96 && freq_col > 0; ++b) {
        build_status(status, QStringLiteral("Create Upload Image %1").arg(b));
        const Grid* g = doc.convgrid(b);
        for (int r = 1; g && r < g->rows() && r <= kChannelsPerBank96; ++r) {
            const QString freq = g->text(r, freq_col);
            if (freq.isEmpty()) continue;
            encode_channel_gre96(*g, b, r - 1, freq);
            encode_channel96(image, *g, b, r - 1, freq, problems);
        }
    }

    const int id_col = build_column(doc.trunkgrid(0), "Talkgroup");
    // On a model that is not trunk-capable, or without a "Talkgroup" column, the whole loop is
    // skipped and the image keeps what the defaults put there.
    for (int b = 0; b < kBanks96 && state().trunk_capable && id_col > 0; ++b) {
        build_status(status, QStringLiteral("Create Upload T Image %1").arg(b));
        const Grid* g = doc.trunkgrid(b);
        if (!g || b >= int(doc.trunk_panels.size())) continue;
        // The talkgroup encoder receives the grid row itself, counted from 1, whereas the channel
        // encoders above receive r - 1.
        for (int r = 1; r < g->rows() && r <= kTalkgroupsPerBank96; ++r)
            if (!g->text(r, id_col).isEmpty())
                encode_talkgroup96(image, *g, b, r, g->text(r, id_col), doc.trunk_panels[size_t(b)],
                                   problems);
    }

    encode_settings96(image, doc, problems);
    put_lockouts96(image, doc, problems);
    // Here the length is measured after the lockout lists, so it covers everything written to the
    // image.
    const int length = int(image.joined().size());
    if (length != kImageLen96)
        problems << QStringLiteral("Warning: data_string length problem for DTS model:") +
                        QString::number(length);
    problems.removeDuplicates();
    build_status(status, QStringLiteral("Ok"));
    return problems;
}

} // namespace qurel::image
