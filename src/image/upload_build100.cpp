/*
 * Builds the image by laying down the defaults first and then encoding channels and settings over
 * them, so whatever is not encoded keeps its default. The variant derived from sub_model picks the
 * defaults, the channel count handed to the encoder and the settings encoder.
 */
#include "image/upload_build100.h"

#include "core/program_state.h"
#include "document/document.h"
#include "grid/grid_access.h"
#include "image/gre100_defaults.h"
#include "image/gre100_encode_channel.h"
#include "image/gre100_encode_settings.h"
#include "image/gre100_layout.h"
#include "image/receiver_hooks.h"

namespace qurel::image {

namespace {

void build_image(Document& doc, Gre100Image& image) {
    const Gre100Variant v = gre100_variant(state().sub_model);
    default_image_for(image, v.sub_model);
    const Grid* first = doc.convgrid(0);
    const int col = first ? caption_column(*first, QStringLiteral("Frequency")) : -1;
    for (int bank = 0; bank < kBanks100; ++bank) {
        const Grid* grid = doc.convgrid(bank);
        // If bank 0 has no grid or no "Frequency" column, every bank is skipped here, yet the
        // settings are still encoded afterwards.
        if (!grid || col < 1) continue;
        for (int row = 1; row < grid->rows(); ++row)
            if (!grid->text(row, col).isEmpty())
                encode_channel100(image, *grid, bank, row, col, v.num_chan);
    }
    if (v.uk)
        encode_settings100uk(image, doc);
    else
        encode_settings100(image, doc, v.ws1025);
}

} // namespace

void prepare_upload100(qint16 index, Document& doc, Gre100Image& image, const StatusFn& status) {
    if (index == kBuildImage100) {
        build_image(doc, image);
    } else if (index == kBuildIcom) {
        // The callback defaults to empty, so it is tested before each call.
        if (status) status(QStringLiteral("Creating Data"));
        icom_noop();
        if (status) status(QString());
    }
}

} // namespace qurel::image
