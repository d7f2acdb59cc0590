/*
 * Settles the variant first, so that the document has its new size before the image is decoded
 * into it.
 */
#include "transfer/download_apply.h"

#include "core/modified_flag.h"
#include "core/program_state.h"
#include "core/services.h"
#include "document/document.h"
#include "image/gre100_decode.h"
#include "image/gre100_layout.h"
#include "transfer/scanner_host.h"

namespace qurel::transfer {

void apply_download(const Gre100Image& image, int variant, ScannerHost& host) {
    Document& doc = host.document();
    ProgramState& s = state();
    if (s.sub_model != variant) {
        beep();
        s.sub_model = qint16(variant);
        // Both state values are set before the resize and the host's notice, so either one finds
        // the new variant.
        s.num_chan = channels_for_sub_model(s.sub_model);
        doc.resize_for_model();
        host.sub_model_changed();
    }
    Gre100Image factory;
    // factory is not read afterwards; the call is made for what it does to doc.
    decode_default_image100(factory, doc); // File > New: the factory settings, then cleared
    doc.reset();
    gre100_image() = image;
    decode_image100(image, doc);
    set_data_modified(1);
}

} // namespace qurel::transfer
