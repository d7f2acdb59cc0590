// Putting a downloaded PSR-100/WS1010 image into the program: the radio's variant, the
// program's image and the document, replaced together.
#pragma once

#include "core/namespaces.h"

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {
class Gre100Image;
} // namespace qurel::image

namespace qurel::transfer {

class ScannerHost;

// The variant becomes sub_model (with its channels per bank and the grids laid out again,
// after a beep) when it differs; the document is cleared as File > New clears it and the
// image decoded into it; the image becomes the program's image; data_modified is set.
void apply_download(const Gre100Image& image, int variant, ScannerHost& host);

} // namespace qurel::transfer
