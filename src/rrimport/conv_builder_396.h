// The 396 family's conventional import: one conventional system of the data tree with a group
// node per subcategory and a frequency node per ticked frequency row.
#pragma once

#include "core/namespaces.h"

namespace qurel::core {
class Prompter;
} // namespace qurel::core

namespace qurel::document {
class Document;
} // namespace qurel::document

namespace qurel::rrimport {

class ImportHost;
struct ImportInput;

// Builds the ticked rows of the conventional list as a new system of the host's data tree,
// grouped by subcategory (at most 20; the frequencies of further subcategories are named in
// one message and left out), then has the host rebuild its browser. The host of a model
// without that window says so.
void maak_detemp396(ImportHost& host, Document& doc, const ImportInput& in, Prompter& prompter);

} // namespace qurel::rrimport
