// The PSR-100/WS1010 image build behind Scanner > Upload and saving a ".bin" file.
#pragma once

#include "core/namespaces.h"
#include "core/status_fn.h"

#include <QString>

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::image {

class Gre100Image;

inline constexpr qint16 kBuildImage100 = 0; // "prepare upload 100"
inline constexpr qint16 kBuildIcom = 1;     // "prepare upload icom"

// Index 0 rebuilds the image from scratch for the current sub_model: its factory image, every
// non-empty "Frequency" cell of banks 0 to 9 through the channel encoder, then the US or UK
// settings encoder. Index 1 shows "Creating Data" through `status`, runs the Icom hook (which
// does nothing) and empties the status again. Any other index does nothing.
void prepare_upload100(qint16 index, Document& doc, Gre100Image& image,
                       const StatusFn& status = {});

} // namespace qurel::image
