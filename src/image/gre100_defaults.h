// The factory-default contents of the PSR-100/WS1010 memory image, byte for byte.
#pragma once

#include "core/namespaces.h"

#include <QtGlobal>

namespace qurel::image {

class Gre100Image;

// PSR-100/PSR-200 and the US radios: record 0 empty, records 1 to 116; record 103 in its
// WS1025 form when ws1025 is set. Record 117 keeps what it held.
void default_image100(Gre100Image& image, bool ws1025);

// WS1010 UK: record 0 empty, records 1 to 117.
void default_image1010uk(Gre100Image& image);

// WS1025 UK: record 0 empty, records 1 to 110; records 111 to 117 keep what they held.
void default_image1025uk(Gre100Image& image);

// The defaults of a radio variant, as the image build and New both start from: the base
// image in the sub-model's layout, then the UK image of sub-model 5 or 6 over it.
void default_image_for(Gre100Image& image, qint16 sub_model);

} // namespace qurel::image
