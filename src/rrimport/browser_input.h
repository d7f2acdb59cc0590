// The Import command's input taken from the browser: the five lists with their keys, ticks
// and cells, the two trees' ticks, the view, the location texts, the trunk panel's captions
// and the system record's band plan. The window adds its own boxes.
#pragma once

#include "core/namespaces.h"
#include "rrimport/import_input.h"

namespace qurel::rrimport {

class ImportBrowser;

// Everything of `in` the browser knows; the boxes of the window keep their defaults.
ImportInput import_input_from(const ImportBrowser& b);

} // namespace qurel::rrimport
